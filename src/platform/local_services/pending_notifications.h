// What a stand-in service has to tell its listener, held for its next Poll: the ports promise to report from there
// alone, on the main thread, and never inside the call that caused it.
#pragma once

#include <functional>
#include <vector>

namespace platform {

template <class Listener>
class PendingNotifications {
 public:
  using Notification = std::function<void(Listener&)>;

  void Add(Notification notification) { pending_.push_back(std::move(notification)); }

  // Only what was pending before this call: a notification that asks for more is told at the next. Without a
  // listener they are dropped. Neither list takes new memory once it has grown to a poll's worth.
  void Deliver(Listener* listener) {
    due_.swap(pending_);
    for (const Notification& notification : due_) {
      if (listener) notification(*listener);
    }
    due_.clear();
  }

 private:
  std::vector<Notification> pending_;
  std::vector<Notification> due_;
};

}  // namespace platform
