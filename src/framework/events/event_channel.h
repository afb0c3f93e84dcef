// A channel of values whose listeners are components, with responses that their template wires.
#pragma once

#include <algorithm>

#include "framework/prelude.h"

namespace GFramework::Event {

struct Empty {};

template <class T>
class EventListener;

template <class T = Empty>
class EventChannel : public engine::Tracked {
 public:
  void Register(EventListener<T>& observer) {
    // Removing first keeps one entry per listener: registering A, B and then A again leaves B, A,
    // so each is raised once per value.
    Deregister(observer);
    observers.emplace_back(observer);
  }
  void Deregister(EventListener<T>& observer) { std::erase(observers, engine::Ref<EventListener<T>>(observer)); }

  void Invoke(const T& value = {}) const {
    // The loop walks a copy, because a response may register or deregister listeners and so change
    // the vector. One that leaves midway still gets this value if it is alive; one that joins
    // midway waits for the next.
    for (const auto snapshot = observers; const auto& observer : snapshot) {
      if (observer) observer->Raise(value);
    }
  }

 private:
  std::vector<engine::Ref<EventListener<T>>> observers;
};

template <class T = Empty>
class EventListener : public engine::Component {
 public:
  explicit EventListener(EventChannel<T>& channel) : eventChannel(channel) {}

  // Registers on waking, not on construction, so values invoked before then are missed.
  void Awake() override {
    if (eventChannel) eventChannel->Register(*this);
  }
  void OnDestroy() override {
    if (eventChannel) eventChannel->Deregister(*this);
  }
  void Raise(const T& value) const { responses(value); }

  engine::Event<const T&> responses;

 private:
  engine::Ref<EventChannel<T>> eventChannel;
};

using IntEventChannel = EventChannel<int>;
using FloatEventChannel = EventChannel<float>;
using IntEventListener = EventListener<int>;
using FloatEventListener = EventListener<float>;

}  // namespace GFramework::Event
