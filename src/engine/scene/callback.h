// Callbacks and events. Each function has an owner and is never called after that owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// Written `{this, [this] { ... }}` or `{this, &Screen::OnDone}`. Calling an empty one does nothing.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(const Tracked* owner, std::function<void(Args...)> function)
      : owner_(owner->Lifetime()), function_(std::make_shared<const Function>(std::move(function))) {}
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
      : Action(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return owner_.Alive() && *function_; }
  bool IsOwnedBy(const Tracked* owner) const { return owner_ == owner->Lifetime(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function_;  // The function may replace or destroy this action.
    (*running)(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<void(Args...)>;
  Life owner_;
  std::shared_ptr<const Function> function_;
};

using Callback = Action<>;

// Raised by calling it. It calls a snapshot of its listeners, so they may subscribe or leave meanwhile.
template <class... Args>
class Event {
 public:
  void Add(Action<Args...> listener) {
    auto next = Without(nullptr);
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Action<Args...>(owner, std::move(function)));
  }
  // Removes every listener of that owner.
  void Remove(const Tracked* owner) { listeners_ = Without(owner); }
  void Clear() { listeners_.reset(); }
  bool Empty() const { return !listeners_ || listeners_->empty(); }

  void operator()(Args... args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Action<Args...>>;

  std::shared_ptr<List> Without(const Tracked* owner) const {
    auto next = std::make_shared<List>();
    if (!listeners_) return next;
    for (const auto& listener : *listeners_) {
      if (listener && !(owner && listener.IsOwnedBy(owner))) next->push_back(listener);
    }
    return next;
  }

  std::shared_ptr<const List> listeners_;
};

// Compiled once, in callback.cpp.
extern template class Action<>;
extern template class Action<bool>;
extern template class Action<int>;
extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;

}  // namespace engine
