/*
 * Makes the GUI settings for screens that fade, each with a show and a hide clip on alpha.
 * FadeStyle is the base, and the other two change one field of its result.
 */
#include "game/art/screen_styles.h"

using namespace engine;

namespace ui {
namespace {

using GFramework::GUI::GUISettings;

ClipPtr Fade(std::string name, float from, float to, float seconds) {
  return MakeClip({.name = std::move(name),
                   .length = seconds,
                   .tracks = {UniformTrack("", Channel::Alpha, {{0, from}, {seconds, to, Ease::OutQuad}})}});
}

}  // namespace

GUISettings FadeStyle(int sortingOrder) {
  return {.sortingOrder = sortingOrder,
          .guiAnimType = GFramework::GUI::GUIAnimationType::AnimationClip,
          .showAnimClip = Fade("showAnimClip", 0, 1, 0.3f),
          .hideAnimClip = Fade("hideAnimClip", 1, 0, 0.18f)};
}

GUISettings OverlayStyle(int sortingOrder) {
  GUISettings settings = FadeStyle(sortingOrder);
  settings.processBackKey = false;
  return settings;
}

GUISettings CoverStyle(int sortingOrder) {
  GUISettings settings = FadeStyle(sortingOrder);
  // Zero length at full alpha shows the screen at once; hiding still fades over 0.18 seconds.
  settings.showAnimClip = Fade("showAnimClip", 1, 1, 0);
  return settings;
}

}  // namespace ui
