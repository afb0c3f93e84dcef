// Routines: functions that wait for time to pass. Start one with Component::StartRoutine, or co_await it from another.
//
// Pass their arguments by value, and never make a capturing lambda a routine. g++ 12 frees a temporary lambda or
// aggregate twice inside `co_await f(...)`, and breaks `co_await (c ? a() : b())`: name such things first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/scene/ref.h"

namespace engine {

class RoutineTask;

// What a routine is waiting for. Made by the functions below.
struct Wait {
  enum class Kind { Time, EndOfFrame };
  Kind kind = Kind::Time;
  float seconds = 0;
};

// A wait of zero lasts a frame.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Time, seconds}; }
constexpr Wait NextFrame() { return Seconds(0); }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// `co_await Until([this] { return done_; })`. Tested at once, then every frame.
template <class Condition>
struct Until {
  static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: the routine's locals outlive the wait");
  explicit Until(Condition condition) : condition(condition) {}
  Condition condition;
};

// A started routine. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineTask& task);

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<RoutineTask> task_;
};

class [[nodiscard]] Routine {
 public:
  struct Suspend {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  class promise_type {
   public:
    promise_type();
    // A member routine ends with its object, even when another object's routine awaits it.
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit promise_type(Self& self, Args&...) : self_(self.Lifetime()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    Suspend await_transform(Wait wait);
    Suspend await_transform(Routine&& nested);
    Suspend await_transform(Routine& nested) { return await_transform(std::move(nested)); }
    Suspend await_transform(const RoutineHandle& other);
    template <class Condition>
    Suspend await_transform(const Until<Condition>& until) {
      return WaitUntil(until.condition);
    }

   private:
    friend class RoutineTask;
    Suspend WaitUntil(std::function<bool()> condition);

    RoutineTask* task_ = nullptr;
    std::optional<Life> self_;
    std::exception_ptr error_;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineTask;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace engine
