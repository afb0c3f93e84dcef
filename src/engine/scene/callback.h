// Callbacks and events. Each function has an owner and is never called after that owner is gone.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// Written `{this, [this] { ... }}` or `{this, &Screen::OnDone}`. Calling an empty one does nothing.
// A method may take none of the arguments. Actions are the same handler when one is a copy of the other, or when both
// were made from the same owner and method, so `{this, &Screen::OnDone}` written twice names one handler.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(const Tracked* owner, std::function<void(Args...)> function)
      : owner_(owner->Lifetime()), function_(std::make_shared<const Function>(std::move(function))) {}
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
      : Action(owner, Bind(owner, method)) {
    static_assert(sizeof(Method) <= sizeof(method_));
    std::memcpy(method_.data(), &method, sizeof(Method));
  }

  explicit operator bool() const { return owner_.Alive() && *function_; }
  bool IsOwnedBy(const Tracked* owner) const { return owner_ == owner->Lifetime(); }
  bool operator==(const Action& other) const {
    if (owner_ != other.owner_) return false;
    return function_ == other.function_ || (method_ != kNoMethod && method_ == other.method_);
  }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function_;  // The function may replace or destroy this action.
    (*running)(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<void(Args...)>;
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  static constexpr MethodBytes kNoMethod{};

  template <class Owner, class Method>
  static Function Bind(Owner* owner, Method method) {
    if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
      return [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    } else {
      return [owner, method](Args...) { (owner->*method)(); };
    }
  }

  Life owner_;
  std::shared_ptr<const Function> function_;
  MethodBytes method_{};  // the method's own bytes, when made from one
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
  // Removes the last time that this handler was added.
  void RemoveLast(const Action<Args...>& listener) {
    auto next = Without(nullptr);
    const auto last = std::find(next->rbegin(), next->rend(), listener);
    if (last != next->rend()) next->erase(std::next(last).base());
    listeners_ = std::move(next);
  }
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
