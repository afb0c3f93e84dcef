/*
 * Takes the screen's size as the capture size and builds numbered file names.
 */
#include "framework/utils/taking_screen_shot.h"

#include <filesystem>
#include <regex>

#include "engine/ports/device.h"
#include "engine/ports/files.h"

using namespace engine;

namespace GFramework::Utils {

void TakingScreenShot::Start() {
  const Vec2 screen = Ports().device->ScreenSize();
  captureWidth = int(screen.x);
  captureHeight = int(screen.y);
}

std::string TakingScreenShot::uniqueFilename(int width, int height) {
  namespace fs = std::filesystem;
  const std::string extension = "png";
  // A folder set beforehand is used as it stands and must exist, or listing it throws.
  if (folder.empty()) {
    folder = Ports().files->DataFolder() + "/screenshots";
    fs::create_directories(folder);
  }
  // Counted once, from the files of this size: after three matches the name ends in _3. Later
  // calls only add one, whatever size they ask for.
  if (!counter) {
    const std::regex taken(fmt::format("screen_{}x{}.*\\.{}", width, height, extension));
    counter = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (std::regex_match(entry.path().filename().string(), taken)) ++*counter;
    }
  }
  return fmt::format("{}/screen_{}x{}_{}.{}", folder, width, height, (*counter)++, extension);
}

}  // namespace GFramework::Utils
