// Scrolls a text that is too long for its box, endlessly, by means of two copies.
#pragma once

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace GFramework::Helper {

class MovingTextHelper : public engine::Component {
 public:
  void SetSongNameAndInit(std::string_view songName);
  void Update() override;

  // Children of this object, with their anchors and pivots on the left.
  engine::Ref<engine::Label> text1;
  engine::Ref<engine::Label> text2;

 private:
  float textWidth = 0;
  bool bNeedScroll = false;
};

}  // namespace GFramework::Helper
