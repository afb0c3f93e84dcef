// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Component;

// One started routine together with the nested ones that it is waiting for.
class RoutineTask final : public Tracked {
 public:
  RoutineTask(Component& owner, Routine routine);
  ~RoutineTask();

  bool IsRunning() const;
  void Stop() { stopped_ = true; }
  void Resume();
  void ResumeIfDue(Wait::Kind phase);

  void Push(Routine nested);
  void Await(Wait wait, std::function<bool()> condition = {});

 private:
  // Drops the nested routines whose objects are gone; whoever awaited them goes on.
  void DropOrphans();

  Ref<Component> owner_;
  unsigned ownerEpoch_;
  std::vector<Routine> stack_;
  bool stopped_ = false;
  bool waiting_ = false;
  Wait::Kind phase_ = Wait::Kind::Time;
  std::uint64_t waitFrame_ = 0;
  double dueTime_ = 0;
  std::function<bool()> condition_;
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void ResumeDue() { Resume(Wait::Kind::Time); }
  void ResumeEndOfFrame() { Resume(Wait::Kind::EndOfFrame); }
  void DropEnded();

 private:
  void Resume(Wait::Kind phase);

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
};

}  // namespace engine
