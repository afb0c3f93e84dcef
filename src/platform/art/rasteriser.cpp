/*
 * Passes requested pictures from the queue to the one in hand to the finished ones, where Take
 * removes them. One mutex guards all three, but drawing happens outside it. MakeNow bypasses the
 * thread and draws on the caller's, with a typeface of its own.
 */
#include "platform/art/rasteriser.h"

namespace platform {

void Rasteriser::Request(Picture picture, bool urgent) {
  const std::lock_guard lock(mutex_);
  if (inHand_ == picture || finished_.contains(picture)) return;
  // A waiting job is moved, not doubled: with A, B, C queued, an urgent C gives C, A, B.
  std::erase_if(queue_, [picture](const Job& job) { return job.picture == picture; });
  queue_.insert(urgent ? queue_.begin() : queue_.end(), {picture, art_.Sprites()[picture.sprite].path});
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  wake_.notify_one();
}

std::optional<Bitmap> Rasteriser::Take(Picture picture) {
  const std::lock_guard lock(mutex_);
  auto node = finished_.extract(picture);
  return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

Bitmap Rasteriser::MakeNow(Picture picture) {
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(queue_, [picture](const Job& job) { return job.picture == picture; });
  }
  return Make({picture, art_.Sprites()[picture.sprite].path}, typeface_);
}

Bitmap Rasteriser::Make(const Job& job, Typeface& typeface) {
  if (job.picture.glyph != 0) return typeface.DistanceField(job.picture.glyph);
  if (job.picture.sprite == engine::kWhiteSprite) return Bitmap({1, 1}, Bitmap::Pixel(255));
  Bitmap bitmap = RasteriseSvg(job.path, job.picture.width);
  return bitmap.pixels.empty() ? Bitmap({1, 1}) : bitmap;
}

void Rasteriser::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true on a stop with jobs left, hence the second test.
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(queue_.front());
    queue_.pop_front();
    inHand_ = job.picture;
    lock.unlock();
    Bitmap bitmap = Make(job, threadTypeface_);
    lock.lock();
    // Stored and cleared under one lock, so Request finds the picture in one place or the other
    // and does not queue it again.
    finished_[job.picture] = std::move(bitmap);
    inHand_.reset();
  }
}

}  // namespace platform
