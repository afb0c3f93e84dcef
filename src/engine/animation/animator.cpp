/*
 * Plays one clip at a time on an object and its descendants, fading from the pose last shown. Each
 * way into a state ends in CrossFade, which binds the tracks, resets the times and puts the
 * animator on AnimatorSystem's list. The system then calls Advance on each frame to move the time,
 * show the pose, send the events and follow on to the next state. All states share bindings_,
 * which only grows, so the indices they keep stay valid. playCount_ changes with every start and
 * disable, which tells a running loop that its clip is void.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kTransitionSeconds = 0.08f;

Vec3 RestValue(const Object& object, Channel channel) {
  switch (channel) {
    case Channel::Position:
      return object.LocalPosition();
    case Channel::Rotation:
      return object.LocalEulerAngles();
    case Channel::Scale:
      return object.LocalScale();
    case Channel::Alpha:
      return Vec3(Fadable::Of(object) ? Fadable::Of(object)->Alpha() : 1);
    case Channel::Active:
      return Vec3(object.ActiveSelf() ? 1 : 0);
  }
  return Vec3(0);
}

// A rest position of 10 with a key of 5 gives 15, and a rest scale of 2 with a key of 1.5 gives 3.
// Alpha and Active ignore the rest value.
Vec3 OverRest(Channel channel, Vec3 rest, Vec3 keyed) {
  if (channel == Channel::Position || channel == Channel::Rotation) return rest + keyed;
  return channel == Channel::Scale ? rest * keyed : keyed;
}

}  // namespace

// Advances the animators that are playing; those at rest cost nothing.
class AnimatorSystem final : public Tracked {
 public:
  AnimatorSystem() { World::Current().OnAnimate.Add(this, &AnimatorSystem::Step); }

  void Watch(Animator& animator) {
    // However often an animator is started, listed_ keeps it to one entry, so it advances once a
    // frame.
    if (!std::exchange(animator.listed_, true)) playing_.emplace_back(animator);
  }

 private:
  void Step() {
    // Advancing can start other animators and so lengthen the list. The index survives that, and
    // the count taken beforehand leaves newcomers to the next frame.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
      Animator* animator = playing_[i].Get();
      if (animator && animator->clip_ && animator->IsActiveAndEnabled()) animator->Advance(DeltaTime());
    }
    // Clearing listed_ along with the entry lets Watch add the animator again later.
    std::erase_if(playing_, [](const Ref<Animator>& animator) {
      if (animator) animator->listed_ = animator->clip_ && animator->IsActiveAndEnabled();
      return !animator || !animator->listed_;
    });
  }

  std::vector<Ref<Animator>> playing_;
};

Animator& Animator::AddState(ClipPtr clip, std::string_view next) {
  const int hash = StateHash(clip->name);
  std::erase_if(states_, [hash](const State& state) { return state.hash == hash; });
  states_.push_back({.hash = hash, .next = next.empty() ? 0 : StateHash(next), .clip = std::move(clip)});
  return *this;
}

Animator& Animator::SetDefaultState(std::string_view state) {
  defaultState_ = StateHash(state);
  // On an active animator this plays at once, so the state must have been added before.
  if (IsActiveAndEnabled() && !clip_) Play(defaultState_);
  return *this;
}

Animator& Animator::When(std::string parameter, int value, std::string_view state) {
  rules_.push_back({std::move(parameter), value, StateHash(state)});
  return *this;
}

void Animator::OnEnable() {
  // Disabling clears the clip, so one found here was started while the animator was disabled; it
  // goes on in place of the default state.
  if (clip_) return World::Local<AnimatorSystem>().Watch(*this);
  if (defaultState_) Play(defaultState_);
}

void Animator::OnDisable() {
  clip_.reset();
  parameters_.clear();
  ++playCount_;
}

const Animator::State* Animator::FindState(int hash) const {
  const auto found = std::ranges::find(states_, hash, &State::hash);
  return found == states_.end() ? nullptr : &*found;
}

std::size_t Animator::Bind(const Track& track) {
  Object* object = GetObject().Find(track.path);
  if (!object) Log("missing animated object '{}' beneath '{}'", track.path, GetObject().name);
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].object == object && bindings_[i].channel == track.channel) return i;
  }
  // The rest value is read once, when a channel is first bound, and then serves every clip that
  // moves it. A missing object still gets a binding, which keeps the places in line with the
  // tracks.
  const Vec3 rest = object ? RestValue(*object, track.channel) : Vec3(0);
  bindings_.push_back({.object = object, .channel = track.channel, .rest = rest, .shown = rest});
  return bindings_.size() - 1;
}

void Animator::CrossFade(int stateHash, float seconds) {
  const auto state = std::ranges::find(states_, stateHash, &State::hash);
  if (state == states_.end()) return Log("missing animator state on '{}'", GetObject().name);
  BindState(*state);
  const auto& tracks = state->clip->tracks;

  // Channels that the new clip does not move fade too: without a track they head for rest.
  for (Binding& binding : bindings_) {
    binding.fadeFrom = binding.shown;
    binding.track = nullptr;
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) bindings_[state->bindings[i]].track = &tracks[i];
  // Holding the clip keeps alive the tracks that the bindings now point to.
  clip_ = state->clip;
  nextState_ = state->next;
  time_ = fadeTime_ = 0;
  nextEvent_ = 0;
  fadeSeconds_ = seconds;
  ++playCount_;
  World::Local<AnimatorSystem>().Watch(*this);
  ShowPose();
}

void Animator::BindState(State& state) {
  const auto& tracks = state.clip->tracks;
  while (state.bindings.size() < tracks.size()) state.bindings.push_back(Bind(tracks[state.bindings.size()]));
}

void Animator::BindStates() {
  for (State& state : states_) BindState(state);
}

void Animator::Rebind() {
  OnDisable();
  // Disabling leaves the last pose in place, so the rest pose is put back here.
  for (Binding& binding : bindings_) Show(binding, binding.rest);
  if (defaultState_) Play(defaultState_);
}

bool Animator::FollowRule(std::string_view parameter, int value) {
  const auto rule =
      std::ranges::find_if(rules_, [&](const Rule& r) { return r.parameter == parameter && r.value == value; });
  // The first matching rule wins, and counts as followed even if its state is unknown.
  if (rule != rules_.end()) CrossFade(rule->state, kTransitionSeconds);
  return rule != rules_.end();
}

void Animator::SetTrigger(std::string_view name) {
  if (!FollowRule(name, 1)) Play(name);
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto [entry, isNew] = parameters_.try_emplace(std::string(name), value);
  // Only a change follows a rule: setting 2 twice acts once. The first setting acts even when it
  // is 0.
  if (isNew || std::exchange(entry->second, value) != value) FollowRule(name, value);
}

bool Animator::IsPlaying(std::string_view state) const { return clip_ && clip_->name == state; }

float Animator::Length(std::string_view state) const {
  const State* found = FindState(StateHash(state));
  return found ? found->clip->length : 0;
}

void Animator::Advance(float seconds) {
  // This copy keeps the clip alive while a listener replaces or clears clip_.
  const ClipPtr clip = clip_;
  const unsigned play = playCount_;
  // The fade runs in plain time, untouched by speed.
  fadeTime_ += seconds;
  time_ += seconds * speed;
  const bool pastEnd = time_ >= clip->length;
  // Kept before wrapping: in a loop of 1 second, 1.1 shows the pose at 0.1 but still sends the
  // events up to the end. Events must be sorted by time.
  const float reached = time_;
  if (pastEnd && clip->loop && clip->length > 0) time_ = std::fmod(time_, clip->length);
  ShowPose();

  // A listener may play another state, or disable or destroy the object; the rest of this clip is then void.
  while (play == playCount_ && nextEvent_ < clip->events.size() && clip->events[nextEvent_].time <= reached) {
    OnClipEvent(clip->events[nextEvent_++].name);
  }
  if (play != playCount_ || !pastEnd) return;
  if (clip->loop) {
    nextEvent_ = 0;
  } else if (nextState_) {
    CrossFade(nextState_, kTransitionSeconds);
  } else if (fadeTime_ >= fadeSeconds_) {
    // Waits for the fade to end, or a clip shorter than its fade would stop before reaching its
    // last pose.
    clip_.reset();
  }
}

void Animator::ShowPose() {
  // A fade of 0 seconds gives 1 without dividing. With 0.08, 0.02 seconds in gives 0.25.
  const float blend = fadeTime_ < fadeSeconds_ ? fadeTime_ / fadeSeconds_ : 1;
  const unsigned play = playCount_;
  // Showing a value can switch objects off and so end this play, hence the check on each turn.
  for (std::size_t i = 0; i < bindings_.size() && play == playCount_; ++i) {
    Binding& binding = bindings_[i];
    // A channel that the clip does not move returns to rest and is then left to others.
    if (!binding.track && binding.shown == binding.rest) continue;
    const Vec3 value =
        binding.track ? OverRest(binding.channel, binding.rest, Evaluate(binding.track->keys, time_)) : binding.rest;
    Show(binding, blend < 1 ? glm::mix(binding.fadeFrom, value, blend) : value);
  }
}

void Animator::Show(Binding& binding, Vec3 value) {
  binding.shown = value;
  Object* object = binding.object.Get();
  if (!object) return;
  switch (binding.channel) {
    case Channel::Position:
      return object->SetLocalPosition(value);
    case Channel::Rotation:
      return object->SetLocalEulerAngles(value);
    case Channel::Scale:
      return object->SetLocalScale(value);
    case Channel::Alpha:
      if (Fadable* fadable = Fadable::Of(*object)) fadable->SetAlpha(value.x);
      return;
    case Channel::Active:
      return object->SetActive(value.x >= 0.5f);
  }
}

}  // namespace engine
