/*
 * Lays two copies of a text end to end and moves both left, so that one follows the other. A text
 * that fits its box stays still, with the second copy hidden.
 */
#include "framework/screens/effects/moving_text_helper.h"

using namespace engine;

namespace GFramework::Helper {

void MovingTextHelper::SetSongNameAndInit(std::string_view songName) {
  for (const auto& label : {text1, text2}) {
    label->SetText(songName);
    label->FitToText(/*width=*/true);
  }
  textWidth = text1->PreferredWidth();
  bNeedScroll = textWidth > RectTransform::Of(GetObject()).Size().x;
  text1->GetRectTransform().SetAnchoredPosition({0, 0}).SetActive(true);
  text2->GetRectTransform().SetAnchoredPosition({textWidth, 0}).SetActive(bNeedScroll);
}

void MovingTextHelper::Update() {
  if (!bNeedScroll) return;
  for (const auto& label : {text1, text2}) {
    RectTransform& rect = label->GetRectTransform();
    const float x = rect.AnchoredPosition().x - 1;
    // For a width of 300, a copy that passes -300 goes back to 300, behind the other.
    rect.SetAnchoredPosition({x < -textWidth ? textWidth : x, 0});
  }
}

}  // namespace GFramework::Helper
