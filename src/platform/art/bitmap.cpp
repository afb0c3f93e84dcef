/*
 * Scales SVG files into bitmaps with premultiplied alpha, and lends such pixels to SDL, which also
 * writes them out as PNG.
 */
#include "platform/art/bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace platform {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap RasteriseSvg(const std::string& path, int width) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
  // A height of 0 has SDL_image keep the picture's proportions.
  const Surface surface(file ? IMG_LoadSizedSVG_RW(file.get(), width, 0) : nullptr, SDL_FreeSurface);
  if (!surface) return {};
  // Rounding can add an empty column.
  Bitmap bitmap({std::min(surface->w, width), surface->h});
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows start a pitch apart, which can be more than four bytes times the width.
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
    for (int x = 0; x < bitmap.size.x; ++x, from += 4) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      const auto scaled = [from](int channel) { return (from[channel] * from[3] + 127) / 255; };
      bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), from[3]};
    }
  }
  return bitmap;
}

std::shared_ptr<SDL_Surface> ToSurface(const Bitmap& bitmap) {
  // The surface only borrows the pixels, so the bitmap must outlive it and its vector must not
  // reallocate meanwhile.
  auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * 4,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  if (IMG_SavePNG(ToSurface(bitmap).get(), path.c_str()) != 0) {
    throw std::runtime_error(path + ": cannot be written: " + SDL_GetError());
  }
}

}  // namespace platform
