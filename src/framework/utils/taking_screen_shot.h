// Names the screenshots of a capture session. Capturing itself is left to the driver's `shot` command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace GFramework::Utils {

class TakingScreenShot : public engine::Component {
 public:
  enum class Format { PNG };

  void Start() override;
  // Only raises the flag: no frame writes a file.
  void CaptureScreenshot() { captureScreenshot = true; }
  // "<folder>/screen_1080x1920_3.png"; the count goes on from the files already there.
  std::string uniqueFilename(int width, int height);

  int captureWidth = 1920;
  int captureHeight = 1080;
  std::vector<engine::Ref<engine::Object>> hideGameObjects;
  Format format = Format::PNG;
  std::string folder;
  std::optional<int> counter;
  bool captureScreenshot = false;
  bool captureVideo = false;
};

}  // namespace GFramework::Utils
