/*
 * Runs the one live world: Step moves the clocks on, swaps the scene if one was asked for, then
 * runs input, updates, routines, tweens, late updates and layout, and destroys doomed objects
 * last. Schedule lists a component for its start hook and for the ticks it wants. Those lists hold
 * Refs, so a component that is gone reads as null and is dropped. Hooks may create, enable or
 * destroy things while a loop is running, so the loops that call them go by index or over a
 * separate list.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_scheduler.h"

namespace engine {
namespace {

constexpr std::size_t kUpdate = 0;
constexpr std::size_t kLateUpdate = 1;

World* current = nullptr;

}  // namespace

World::World(Platform platform, std::uint64_t seed)
    : platform(std::move(platform)),
      gameRandom(seed),
      looksRandom(~seed),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenScheduler>()) {
  // When this throws, the destructor does not run, so `current` still points at the first world.
  if (current) throw std::logic_error("only one world can exist at a time");
  current = this;
}

World::~World() {
  // Everything is disabled before anything is destroyed, so that disable hooks still find the managers.
  for (std::size_t i = roots_.size(); i-- > 0;) {
    // A disable hook may have destroyed other roots, so the index can be past the end by now.
    if (i < roots_.size()) roots_[i]->SetActive(false);
  }
  while (!roots_.empty()) roots_.back()->DestroyImmediate();
  routines_.reset();
  tweens_.reset();
  graveyard_.clear();
  while (!locals_.empty()) locals_.pop_back();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no world is running");
  return *current;
}

bool World::Exists() { return current != nullptr; }

// Slots are numbered for the whole process while each world has its own table, so a type keeps its
// number from one world to the next.
std::size_t World::NextLocalSlot() {
  static std::size_t count = 0;
  return count++;
}

void* World::FindLocal(std::size_t slot) {
  const auto& slots = Current().localsBySlot_;
  return slot < slots.size() ? slots[slot] : nullptr;
}

// `local` arrives fully made, so any locals that its constructor used stand before it in locals_
// and are destroyed after it.
void* World::KeepLocal(std::size_t slot, std::shared_ptr<void> local) {
  World& world = Current();
  if (slot >= world.localsBySlot_.size()) world.localsBySlot_.resize(slot + 1);
  return world.localsBySlot_[slot] = world.locals_.emplace_back(std::move(local)).get();
}

void World::Step(float seconds) {
  ++frame_;
  // A frame of 0.25 s counts as 0.1 s here and in time_, but as 0.25 s in realTime_.
  deltaTime_ = std::clamp(seconds, 0.f, kLongestFrame);
  time_ += deltaTime_;
  realTime_ += seconds;

  if (IsLoadingScene()) SwitchScene();
  input.BeginFrame();
  OnInput();
  Tick(kUpdate);
  routines_->ResumeDue();
  tweens_->Step(deltaTime_);
  OnAnimate();
  Tick(kLateUpdate);
  OnLayout();
  routines_->ResumeEndOfFrame();
  DestroyDoomed();
}

void World::Schedule(Component& component) {
  if (!component.started_) starting_.emplace_back(component);
  for (std::size_t phase : {kUpdate, kLateUpdate}) {
    // The flag prevents a second entry, and so a second update per frame, when a component is
    // disabled and enabled again before Tick has dropped it.
    if (component.wantsTick_[phase] && !std::exchange(component.listedForTick_[phase], true)) {
      ticking_[phase].emplace_back(component);
    }
  }
}

void World::RunStartHooks() {
  // By index: a start hook may enable more components, which then start in this pass too.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    // A component listed twice still starts once. One that is disabled by now stays unstarted, and
    // its next Schedule lists it again.
    Component* component = starting_[i].Get();
    if (component && component->running_ && !std::exchange(component->started_, true)) component->Start();
  }
  starting_.clear();
}

void World::Tick(std::size_t phase) {
  RunStartHooks();
  auto& list = ticking_[phase];
  std::erase_if(list, [phase](const Ref<Component>& component) {
    if (component && !component->running_) component->listedForTick_[phase] = false;
    return !component || !component->running_;
  });
  // The count is fixed first, so a component that an update adds to the list waits for the next
  // pass.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->running_ || !component->started_) continue;
    phase == kUpdate ? component->Update() : component->LateUpdate();
  }
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].Get()) object->DestroyImmediate();
  }
  doomed_.clear();
  // The locals of a stopped routine may still point into the objects that are about to be freed.
  routines_->DropEnded();
  graveyard_.clear();
}

Object& World::Create(std::string name) {
  Object& object = *roots_.emplace_back(std::make_unique<Object>(std::move(name)));
  object.underConstruction_ = buildingScene_;
  object.activeInHierarchy_ = !buildingScene_;
  ++hierarchyVersion_;
  return object;
}

Object& World::Instantiate(std::string name, const Template& build, Object* parent) {
  Object& object = parent ? parent->AddChild(std::move(name)) : Create(std::move(name));
  // No hook should meet a half-built object. The old value is true for a root made while a scene
  // is being built; putting it back leaves the hooks to SwitchScene.
  const bool waitsForScene = std::exchange(object.underConstruction_, true);
  object.activeInHierarchy_ = false;
  try {
    if (build) build(object);
  } catch (...) {
    object.DestroyImmediate();
    throw;
  }
  object.underConstruction_ = waitsForScene;
  object.RefreshActive();
  return object;
}

Object* World::FindRoot(std::string_view name) const {
  const auto found = std::ranges::find_if(roots_, [name](const auto& root) { return root->name == name; });
  return found == roots_.end() ? nullptr : found->get();
}

void World::AddScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

void World::LoadScene(std::string name) {
  // Checked here so that the caller gets the error, and so that SwitchScene finds the builder
  // later.
  if (!scenes_.contains(name)) throw std::invalid_argument("no scene is named " + name);
  pendingScene_ = std::move(name);
}

void World::SwitchScene() {
  std::vector<Ref<Object>> leaving;
  for (const auto& root : roots_) {
    if (!root->survives_) leaving.emplace_back(*root);
  }
  // As at shutdown: disable hooks still find the rest of their scene.
  for (const auto& root : leaving) {
    if (root) root->SetActive(false);
  }
  for (const auto& root : leaving) {
    if (root) root->DestroyImmediate();
  }

  // The request is cleared before the builder runs, so a LoadScene from inside the builder is kept
  // for the next frame.
  sceneName_ = std::exchange(pendingScene_, {});
  buildingScene_ = true;
  scenes_.at(sceneName_)(*this);
  buildingScene_ = false;

  std::vector<Object*> arriving;
  for (const auto& root : roots_) {
    if (!std::exchange(root->underConstruction_, false)) continue;
    // Every new root gets its flags before the first hook runs, so a hook sees the whole scene as
    // active, whatever the order of the roots.
    root->RefreshActiveFlags();
    arriving.push_back(root.get());
  }
  for (Object* root : arriving) root->RunActivationHooks();
  OnSceneLoaded();
}

}  // namespace engine
