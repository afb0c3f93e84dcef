// Announces changes of the player's record to whichever views are alive, without the two knowing each other.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <vector>

#include "framework/singleton.h"

enum class MessageBusType {
  NONE,
  UPDATE_TICKET,
  UPDATE_BOOSTER,
  UPDATE_NOADS,
  UPDATE_LEVELDATA,
  UPDATE_SHOP,
  BOOSTER_NEEDPLAY,
  PLAY_EFFECT_TICKET,
  UPDATE_BATLLE_PASS,
  UPDATE_LUCKY_WHEEL,
  UPDATE_CHURCH_REWARD,
  UPDATE_DAILY_REWARD,
};

struct Message {
  Message(MessageBusType messageType = MessageBusType::NONE, std::any data = {})
      : messageType(messageType), data(std::move(data)) {}

  MessageBusType messageType;
  std::any data;
};

class MessageBus : public SingletonMono<MessageBus> {
 public:
  // Queues the message for the bus's next update.
  static void Annouce(Message message);
  static void AnnouceHighPriorityMessage(Message message);

  // The handler that subscribed last is called first. It may take the message or nothing.
  static void Subscribe(MessageBusType type, engine::Action<const Message&> handler);
  template <class Owner, class Function>
  static void Subscribe(MessageBusType type, Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Subscribe(type, engine::Action<const Message&>(owner, function));
    } else if constexpr (std::is_invocable_v<Function>) {
      Subscribe(type, {owner, [call = engine::Callback(owner, std::move(function))](const Message&) { call(); }});
    } else {
      Subscribe(type, {owner, std::move(function)});
    }
  }
  // Removes the handler's first subscription: `Unsubscribe(type, {this, &CointUI::ReFreshConten})`.
  static void Unsubscribe(MessageBusType type, const engine::Action<const Message&>& handler);

  // Delivery begins here; what was announced before is dropped.
  void Initialize();
  void SendMessage(Message message, bool immidiately);
  void Update() override;

 private:
  static constexpr double MAX_FRAME_TIME = 1.0 / 60;

  void Deliver(const Message& message);

  std::map<MessageBusType, std::vector<engine::Action<const Message&>>> listeners;
  std::deque<Message> normalMSGs;
  bool isInitialize = false;
};
