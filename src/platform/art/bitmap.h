// Pixels in memory, and the files that they come from and go to.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// Red, green, blue and premultiplied alpha, from the top left.
struct Bitmap {
  using Pixel = glm::vec<4, std::uint8_t>;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0)) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

  Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

// The picture scaled to that width, or an empty bitmap when the file cannot be drawn. Safe on any thread.
Bitmap RasteriseSvg(const std::string& path, int width);
// A view of the pixels for SDL to read.
std::shared_ptr<SDL_Surface> ToSurface(const Bitmap& bitmap);
// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
