// An event that outlives scenes, so that neither its raiser nor its listeners need to find the other.
// A feature declares its own: `struct MerchantCatOfferClose : EventAsset<MerchantCatOfferClose> {};`
#pragma once

#include "framework/prelude.h"

template <class Self, class... Args>
class EventAsset {
 public:
  template <class Owner, class Function>
  static void AddListener(Owner* owner, Function function) {
    Listeners().Add(owner, std::move(function));
  }
  // Removes the handler's last addition: `RemoveListener({this, &Screen::OnShown})`.
  static void RemoveListener(const engine::Action<Args...>& handler) { Listeners().RemoveLast(handler); }
  static void RaiseEvent(Args... args) { Listeners()(args...); }

 private:
  struct Shared {
    engine::Event<Args...> event;
  };
  static engine::Event<Args...>& Listeners() { return engine::World::Local<Shared>().event; }
};
