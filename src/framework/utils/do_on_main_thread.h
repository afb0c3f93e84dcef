// Runs on the main thread what other threads hand it, in the order they handed it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "framework/singleton.h"

namespace GFramework::Utils {

class DoOnMainThread : public SingletonMono<DoOnMainThread> {
 public:
  // Safe from any thread.
  static void QueueOnMainThread(std::function<void()> task);
  void Initial() {}

  void Update() override { HandleTasks(); }

 private:
  // What is queued while the queue drains runs in the same frame. A task that throws ends the frame's draining.
  static void HandleTasks();

  struct Queue {
    std::mutex lock;
    std::deque<std::function<void()>> tasks;
  };
  static Queue& tasks();
};

}  // namespace GFramework::Utils
