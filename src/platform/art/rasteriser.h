// Turns sprites and glyphs into bitmaps, at once or on a thread of its own.
#pragma once

#include <compare>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/art/art_library.h"

namespace platform {

// A sprite at a width in pixels, or a glyph.
struct Picture {
  engine::SpriteId sprite = engine::kWhiteSprite;
  int width = 0;
  char32_t glyph = 0;

  auto operator<=>(const Picture&) const = default;
};

class Rasteriser {
 public:
  explicit Rasteriser(const ArtLibrary& art) : art_(art), typeface_(art.FontPath()), threadTypeface_(art.FontPath()) {}

  // Has the thread make it: next when it is urgent, else after all that were asked for before.
  void Request(Picture picture, bool urgent);
  // Hands over what the thread has made of it, if anything.
  std::optional<Bitmap> Take(Picture picture);
  Bitmap MakeNow(Picture picture);

 private:
  struct Job {
    Picture picture;
    std::string path;
  };

  Bitmap Make(const Job& job, Typeface& typeface);
  void Work(const std::stop_token& stop);

  const ArtLibrary& art_;
  // For MakeNow, and for the thread: a face is not to be shared, and a lock on one would leave the drawing thread
  // waiting behind the thread's whole queue of glyphs.
  Typeface typeface_;
  Typeface threadTypeface_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> queue_;
  std::optional<Picture> inHand_;
  std::map<Picture, Bitmap> finished_;
  // Last, so that it ends before what it uses.
  std::jthread thread_;
};

}  // namespace platform
