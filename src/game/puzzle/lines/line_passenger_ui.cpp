/*
 * Builds the counter sign and the head's mat, and plays their interface clips. The sign registers
 * with the level manager in Start, and each count that it is then told replays the punch and
 * replaces the text. UIAnimControl replays a clip in the same way over a whole group.
 */
#include "game/puzzle/lines/line_passenger_ui.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

void LinePassengerUI::Start() {
  if (auto* level = LevelManager::Instance()) level->AddLinePassengerChangeObserver(this);
}

void LinePassengerUI::OnPassengerLineChange(int count) {
  // Rebind returns the sign to its rest pose first, so a count that arrives during a punch starts
  // it cleanly.
  animator->Rebind();
  animator->Play(textAnim);
  passengerCount->SetText(std::to_string(count));
}

void BuildLinePassengerUI(Object& sign) {
  // The track finds its target by name, so "Count" here must match the rect added below. The clip
  // is built once and shared by all signs.
  static const ClipPtr kPunch =
      MakeClip({.name = "Punch",
                .length = 0.18f,
                .tracks = {UniformTrack("Count", Channel::Scale, {{0, 1.25f}, {0.18f, 1, Ease::OutQuad}})}});

  // Brings canvas units down to scene size: the 400 by 190 plate becomes 4 by 1.9.
  sign.SetLocalScale(0.01f);
  sign.Add<WorldCanvas>();
  AddRect(sign, "Plate", {0, 0}, {400, 190}).Add<Image>("kit/button_blue");
  auto& counter = sign.Add<LinePassengerUI>();
  const TextStyle style{.size = 130, .outline = Rgb(0x123A7C)};
  counter.passengerCount = AddRect(sign, "Count", {0, 10}, {330, 150}).Add<Label>("", style);
  counter.animator = sign.Add<Animator>().AddState(kPunch);
  counter.textAnim = StateHash(kPunch->name);
}

void BuildHeadMark(Object& place) {
  static const MeshPtr kMat = MakeMesh([](MeshBuilder& m) {
    // Above the pavement's tiles.
    m.Flat(At(0, 0.05f, -0.25f), {1.6f, 1.9f}, 0.55f, Paint::Solid(0xFFC83C).Unlit());
    // Each layer lies 0.006 above the one before, so that their surfaces do not fight for the same
    // depth.
    m.Frame(At(0, 0.056f, -0.25f), {1.6f, 1.9f}, 0.55f, 0.1f, Paint::Solid(0xDB7C0C).Unlit());
    m.Stroke(At(0, 0.062f, -0.86f), {{-0.3f, 0.12f}, {0, -0.14f}, {0.3f, 0.12f}}, 0.08f,
             Paint::Solid(0xFFFFFF).Unlit());
  });
  place.AddChild("HeadMark").Add<MeshRenderer>(kMat);
}

void UIAnimControl::PlayAll(const ClipPtr& clip) {
  if (!clip) return;
  for (const auto& animator : listAnimControl) {
    if (!animator) continue;
    animator->Rebind();
    animator->Play(StateHash(clip->name));
  }
}

void UIAnimControl::AddAnimator(Animator& animator) {
  for (const ClipPtr& clip : {ShowAnim, HideAnim}) {
    if (clip) animator.AddState(clip);
  }
  listAnimControl.emplace_back(animator);
}
