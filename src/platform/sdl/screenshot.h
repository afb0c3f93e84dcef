// Draws the running world without a display. OpenGL is opened only by the first picture.
#pragma once

#include <memory>
#include <string>

#include "platform/art/bitmap.h"
#include "platform/gl/pace.h"

namespace platform {

// Each of its calls throws std::runtime_error when there is no OpenGL.
class Screenshot {
 public:
  // At the real-time pace it draws just as the window does.
  explicit Screenshot(Pace pace = Pace::Exact);
  ~Screenshot();

  // The present frame, at the size of the world's device.
  Bitmap Take();
  void Save(const std::string& pngPath) { SavePng(Take(), pngPath); }
  // How many the last picture took.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Studio;

  Pace pace_;
  std::unique_ptr<Studio> studio_;
  int drawCalls_ = 0;
};

}  // namespace platform
