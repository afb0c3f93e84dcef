// Plays clips on an object and its descendants. Each clip is a state, named as the clip is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  // When the clip has played out, `next` follows; without one its last pose holds. A state of the same name is
  // replaced.
  Animator& AddState(ClipPtr clip, std::string_view next = {});
  // The state that is entered whenever the animator is enabled.
  Animator& SetDefaultState(std::string_view state);
  // Enters `state` when the parameter takes that value. A trigger needs no rule to enter the state of its own name.
  Animator& When(std::string parameter, int value, std::string_view state);

  void Play(std::string_view state) { CrossFade(state, 0); }
  void Play(int stateHash) { CrossFade(stateHash, 0); }
  void CrossFade(std::string_view state, float seconds) { CrossFade(StateHash(state), seconds); }
  void CrossFade(int stateHash, float seconds);
  // Jumps within the playing clip, without its events.
  void SetTime(float seconds) { time_ = seconds; }
  // Back to the rest pose and the default state, with every parameter cleared.
  void Rebind();
  // Finds now, with the object at rest, what every state moves; a state is otherwise bound when it first plays. Once
  // bound, changing the clip takes no new memory.
  void BindStates();

  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value);

  // Whether that state is the present one and has not played out.
  bool IsPlaying(std::string_view state) const;
  // 0 for an unknown state.
  float Length(std::string_view state) const;

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;
  Event<const std::string&> OnClipEvent;

 private:
  friend class AnimatorSystem;

  // One channel of one object that some clip moves.
  struct Binding {
    Ref<Object> object;
    Channel channel = Channel::Position;
    Vec3 rest{0};
    Vec3 shown{0};
    Vec3 fadeFrom{0};
    const Track* track = nullptr;
  };
  struct State {
    int hash = 0;
    int next = 0;
    ClipPtr clip;
    // For each track, its place in bindings_. Filled when the state is first played.
    std::vector<std::size_t> bindings;
  };
  struct Rule {
    std::string parameter;
    int value = 0;
    int state = 0;
  };

  const State* FindState(int hash) const;
  std::size_t Bind(const Track& track);
  bool FollowRule(std::string_view parameter, int value);
  void BindState(State& state);
  void Advance(float seconds);
  void ShowPose();
  static void Show(Binding& binding, Vec3 value);

  std::vector<State> states_;
  std::vector<Binding> bindings_;
  std::vector<Rule> rules_;
  std::map<std::string, int, std::less<>> parameters_;
  int defaultState_ = 0;
  // Empty when nothing plays.
  ClipPtr clip_;
  int nextState_ = 0;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  float fadeSeconds_ = 0;
  float fadeTime_ = 0;
  unsigned playCount_ = 0;
  bool listed_ = false;
};

}  // namespace engine
