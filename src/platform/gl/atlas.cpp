#include "platform/gl/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kMostPages = 6;
constexpr auto kTimeForArt = std::chrono::milliseconds(12);
// The first picture is part of the launch: what it shows is made then, rather than in the frames that follow it.
constexpr auto kTimeForFirstArt = std::chrono::milliseconds(60);
// What rasterising a sprite on the drawing thread is reckoned to cost a pixel; one that would overrun the frame's
// time for art goes to the thread instead, so that a large panel never holds up a frame.
constexpr auto kTimePerPixel = std::chrono::nanoseconds(20);

// Repeats the outermost pixels, so that filtering at the edge meets no neighbour.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.size + 2);
  for (int y = 0; y < bordered.size.y; ++y) {
    const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
    std::copy_n(row, bitmap.size.x, &bordered.At(1, y));
    bordered.At(0, y) = row[0];
    bordered.At(bordered.size.x - 1, y) = row[bitmap.size.x - 1];
  }
  return bordered;
}

}  // namespace

void Atlas::Prepare(float detail) {
  preparedDetail_ = detail;
  firstFrame_ = true;
  for (char32_t glyph = U'!'; glyph <= U'~'; ++glyph) rasteriser_.Request({.glyph = glyph}, /*urgent=*/false);
  for (const auto& sprite : art_.Sprites()) rasteriser_.Request(PictureOf(sprite.info.id, detail), /*urgent=*/false);
}

void Atlas::BeginFrame() {
  const bool first = std::exchange(firstFrame_, false);
  const bool quiet = !std::exchange(storedInFrame_, false);
  deadline_ = std::chrono::steady_clock::now() + (first ? kTimeForFirstArt : kTimeForArt);
  // A page made when it is needed costs that frame about 12 ms, more than a screen's first frame can spare; the next
  // one is made ahead instead, in a frame that stores nothing.
  if (preparedDetail_ && !first && quiet && !spare_)
    spare_ = gl::MakeTexture(glm::ivec2(kPageSize), nullptr, GL_CLAMP_TO_EDGE);
  if (pages_.size() <= kMostPages) return;
  // Starting afresh is rare, and drops all that is no longer shown.
  regions_.clear();
  shelves_.clear();
  pages_.clear();
}

const Atlas::Region* Atlas::Find(const engine::Quad& quad) {
  const Picture wanted = quad.glyph != 0 ? Picture{.glyph = quad.glyph} : PictureOf(quad.sprite, quad.detail);
  if (const auto found = regions_.find(wanted); found != regions_.end()) return &found->second;
  if (const auto bitmap = rasteriser_.Take(wanted)) return Store(wanted, *bitmap);
  if (pace_ == Pace::Exact || wanted == Picture()) return Store(wanted, rasteriser_.MakeNow(wanted));

  const bool isSprite = wanted.glyph == 0;
  const Region* standIn = isSprite ? Nearest(wanted) : nullptr;
  if (isSprite && !standIn && preparedDetail_) {
    const Picture prepared = PictureOf(wanted.sprite, *preparedDetail_);
    if (const auto bitmap = rasteriser_.Take(prepared)) standIn = Store(prepared, *bitmap);
  }
  if (!standIn && std::chrono::steady_clock::now() + CostOf(wanted) < deadline_) {
    return Store(wanted, rasteriser_.MakeNow(wanted));
  }
  rasteriser_.Request(wanted, /*urgent=*/true);
  return standIn;
}

// Sizes come in steps of a third of an octave, so a sprite that grows is not rasterised anew in every frame.
Picture Atlas::PictureOf(engine::SpriteId sprite, float detail) const {
  if (sprite == engine::kWhiteSprite) return {};
  const engine::Vec2 size = art_.Sprites()[sprite].info.size;
  const float stepped = std::exp2(std::ceil(std::log2(std::max(0.02f, detail)) * 3 - 0.1f) / 3);
  const float largest = float(kPageSize - 4) / std::max(size.x, size.y);
  return {sprite, std::max(1, int(size.x * std::min(stepped, largest)))};
}

std::chrono::nanoseconds Atlas::CostOf(Picture picture) const {
  if (picture.glyph != 0) return {};
  const engine::Vec2 size = art_.Sprites()[picture.sprite].info.size;
  return kTimePerPixel * std::int64_t(float(picture.width) * float(picture.width) * size.y / size.x);
}

const Atlas::Region* Atlas::Nearest(Picture picture) const {
  const auto larger = regions_.lower_bound(picture);
  if (larger != regions_.end() && larger->first.sprite == picture.sprite) return &larger->second;
  if (larger == regions_.begin() || std::prev(larger)->first.sprite != picture.sprite) return nullptr;
  return &std::prev(larger)->second;
}

const Atlas::Region* Atlas::Store(Picture picture, const Bitmap& bitmap) {
  storedInFrame_ = true;
  const Bitmap bordered = Bordered(bitmap);
  Shelf& shelf = ShelfFor(bordered.size);
  glBindTexture(GL_TEXTURE_2D, shelf.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.cursor.x, shelf.cursor.y, bordered.size.x, bordered.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, bordered.pixels.data());
  const engine::Vec2 corner = shelf.cursor + 1;
  shelf.cursor.x += bordered.size.x;
  engine::Vec2 used = bitmap.size;
  if (picture.sprite != engine::kWhiteSprite) {
    // The last row of pixels is only partly the sprite's.
    const engine::Vec2 size = art_.Sprites()[picture.sprite].info.size;
    used.y = std::min(used.y, used.x * size.y / size.x);
  }
  return &(regions_[picture] = {shelf.texture, {corner / float(kPageSize), (corner + used) / float(kPageSize)}});
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  for (Shelf& shelf : shelves_) {
    const bool suits = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 16;
    if (suits && shelf.cursor.x + size.x <= kPageSize) return shelf;
  }
  const int height = (size.y + 15) / 16 * 16;
  if (pages_.empty() || lastPageFilled_ + height > kPageSize) {
    pages_.push_back(spare_ ? *std::exchange(spare_, std::nullopt)
                            : gl::MakeTexture(glm::ivec2(kPageSize), nullptr, GL_CLAMP_TO_EDGE));
    lastPageFilled_ = 0;
  }
  shelves_.push_back({pages_.back(), {0, lastPageFilled_}, height});
  lastPageFilled_ += height;
  return shelves_.back();
}

}  // namespace platform
