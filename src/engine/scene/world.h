// One running game: its scene, its clocks and its frame loop. There is one world at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ports/platform.h"
#include "engine/random.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace engine {

class RoutineScheduler;
class TweenScheduler;

class World final : public Tracked {
 public:
  static constexpr float kLongestFrame = 0.1f;

  explicit World(Platform platform, std::uint64_t seed = 0);
  ~World();

  static World& Current();
  static bool Exists();

  // The world's one T, made on first use. It stands where other programs would have a static variable.
  template <class T>
  static T& Local() {
    static const std::size_t slot = NextLocalSlot();
    if (void* existing = FindLocal(slot)) return *static_cast<T*>(existing);
    return *static_cast<T*>(KeepLocal(slot, std::make_shared<T>()));
  }

  // Runs one frame that follows the last by `seconds`.
  void Step(float seconds);
  float DeltaTime() const { return deltaTime_; }
  // The sum of the capped frame times.
  double Time() const { return time_; }
  // The sum of the frame times as they really were.
  double RealTime() const { return realTime_; }
  std::uint64_t Frame() const { return frame_; }

  // An empty root object.
  Object& Create(std::string name);
  // Builds an object, then runs its creation and enable hooks.
  Object& Instantiate(std::string name, const Template& build, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  Object* FindRoot(std::string_view name) const;
  // The first T on an active object. It searches the whole scene, so keep what it finds.
  template <class T>
  T* FindFirst() const;
  // Changes whenever an object or component is added, removed, moved in the tree, shown or hidden.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

  // A scene's builder creates its root objects; their hooks run when it has returned.
  using SceneBuilder = std::function<void(World&)>;
  void AddScene(std::string name, SceneBuilder build);
  // Replaces the scene at the start of the next frame. A later request takes the place of one still waiting.
  void LoadScene(std::string name);
  bool IsLoadingScene() const { return !pendingScene_.empty(); }
  const std::string& SceneName() const { return sceneName_; }

  // Asks the application to close after this frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  Platform platform;
  Input input;
  Random gameRandom;
  Random looksRandom;

  // The phases of a frame that other systems join, in their order.
  Event<> OnInput;
  Event<> OnAnimate;
  Event<> OnLayout;

  Event<> OnSceneLoaded;
  // True on losing focus and on quitting, false on coming back.
  Event<bool> OnPause;
  Event<const std::string&> OnLog;

 private:
  friend class Component;
  friend class Object;
  friend class TweenScheduler;

  static std::size_t NextLocalSlot();
  static void* FindLocal(std::size_t slot);
  static void* KeepLocal(std::size_t slot, std::shared_ptr<void> local);

  void Schedule(Component& component);
  void RunStartHooks();
  void Tick(std::size_t phase);
  void SwitchScene();
  void DestroyDoomed();

  std::vector<void*> localsBySlot_;
  std::vector<std::shared_ptr<void>> locals_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenScheduler> tweens_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Ref<Object>> doomed_;
  // Destroyed objects keep their memory until the frame is over, so code that is running in them can finish.
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Ref<Component>> starting_;
  // The components whose enable or disable hooks are running, kept so that an activation takes no new memory.
  std::vector<Component*> activating_;
  std::array<std::vector<Ref<Component>>, 2> ticking_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  bool buildingScene_ = false;
  bool quitRequested_ = false;
  float deltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
};

template <class T>
T* World::FindFirst() const {
  T* first = nullptr;
  for (const auto& root : roots_) {
    root->ForEachInChildren<T>([&first](T& found) {
      if (!first && found.GetObject().ActiveInHierarchy()) first = &found;
    });
  }
  return first;
}

inline float DeltaTime() { return World::Current().DeltaTime(); }
inline Platform& Ports() { return World::Current().platform; }

}  // namespace engine
