/*
 * Carries messages from announcers to the handlers subscribed for their type, through one shared
 * instance. Ordinary messages wait in a queue that Update works off within a time budget, while
 * high-priority ones are delivered inside the announcing call, ahead of those that wait.
 */
#include "framework/events/message_bus.h"

#include <algorithm>

#include "engine/ports/clock.h"

using namespace engine;

void MessageBus::Annouce(Message message) { Instance()->SendMessage(std::move(message), false); }
void MessageBus::AnnouceHighPriorityMessage(Message message) { Instance()->SendMessage(std::move(message), true); }

void MessageBus::Subscribe(MessageBusType type, Action<const Message&> handler) {
  auto& handlers = Instance()->listeners[type];
  std::erase_if(handlers, [](const auto& old) { return !old; });
  handlers.push_back(std::move(handler));
}

void MessageBus::Unsubscribe(MessageBusType type, const Action<const Message&>& handler) {
  if (!IsInstanceValid()) return;
  auto& handlers = Instance()->listeners[type];
  const auto first = std::ranges::find(handlers, handler);
  if (first != handlers.end()) handlers.erase(first);
}

void MessageBus::Initialize() {
  normalMSGs.clear();
  isInitialize = true;
}

void MessageBus::SendMessage(Message message, bool immidiately) {
  if (immidiately) return Deliver(message);
  normalMSGs.push_back(std::move(message));
}

void MessageBus::Update() {
  if (!isInitialize || normalMSGs.empty()) return;
  const Clock& clock = *Ports().clock;
  const double lastBreakTime = clock.Stopwatch();
  // At least one message goes out per update, even if it alone uses up the 1/60 s; the rest wait
  // for the next.
  do {
    // Taken off the queue before delivery, since a handler may announce more or clear the queue.
    const Message message = std::move(normalMSGs.front());
    normalMSGs.pop_front();
    Deliver(message);
  } while (!normalMSGs.empty() && clock.Stopwatch() - lastBreakTime < MAX_FRAME_TIME);
}

void MessageBus::Deliver(const Message& message) {
  // A copy, so that handlers may subscribe or unsubscribe while it is walked.
  const auto snapshot = listeners[message.messageType];
  std::for_each(snapshot.rbegin(), snapshot.rend(), [&message](const auto& handler) { handler(message); });
}
