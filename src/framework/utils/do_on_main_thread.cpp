/*
 * Tasks from other threads wait in a queue guarded by a mutex, and each drain runs them until none
 * are left.
 */
#include "framework/utils/do_on_main_thread.h"

using namespace engine;

namespace GFramework::Utils {

DoOnMainThread::Queue& DoOnMainThread::tasks() {
  static Queue queue;
  return queue;
}

void DoOnMainThread::QueueOnMainThread(std::function<void()> task) {
  Queue& queue = tasks();
  const std::scoped_lock hold(queue.lock);
  queue.tasks.push_back(std::move(task));
}

void DoOnMainThread::HandleTasks() {
  Queue& queue = tasks();
  for (;;) {
    std::function<void()> task;
    {
      const std::scoped_lock hold(queue.lock);
      if (queue.tasks.empty()) return;
      // Taken out under the lock but run after its release, so a task can queue another without a
      // deadlock.
      task = std::move(queue.tasks.front());
      queue.tasks.pop_front();
    }
    try {
      if (task) task();
    } catch (const std::exception& error) {
      Log("DoOnMainThread: {}", error.what());
      return;
    }
  }
}

}  // namespace GFramework::Utils
