#include "engine/scene/ref.h"

#include <stdexcept>

namespace engine {

// Counted by hand: a weak_ptr's atomic count would be paid on every use of every handle.
Life Life::Begin() {
  Life life;
  life.block_ = new Block;
  return life;
}

void Life::Release() {
  if (--block_->holders == 0) delete block_;
}

void ThrowEmptyRef() { throw std::logic_error("an empty Ref was used"); }

}  // namespace engine
