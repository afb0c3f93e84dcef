/*
 * Emits the instantiations that the header's extern declarations make other files link to.
 */
#include "engine/scene/callback.h"

namespace engine {

template class Action<>;
template class Action<bool>;
template class Action<int>;
template class Event<>;
template class Event<bool>;
template class Event<int>;

}  // namespace engine
