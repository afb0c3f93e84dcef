/*
 * Stands in for clock, audio and storage without hardware: time follows the running world, sounds
 * are only counted, and values live in memory.
 */
#include "platform/headless/headless_platform.h"

#include "engine/scene/world.h"

namespace platform {

namespace {

double WorldTime() { return engine::World::Exists() ? engine::World::Current().RealTime() : 0; }

}  // namespace

// Whole seconds only: at 12.9 the date has moved by 12, while Stopwatch keeps the fraction.
engine::DateTime SimulatedClock::UtcNow() const { return start + std::chrono::seconds(std::int64_t(WorldTime())); }

double SimulatedClock::Stopwatch() const { return WorldTime() + spent_; }

std::optional<float> SilentAudio::ClipLength(std::string_view clip) {
  auto found = lengths_.find(clip);
  if (found == lengths_.end()) {
    // A missing clip is remembered as well, so each name is looked up once and a file added later
    // goes unnoticed.
    const bool exists = files_->HasAsset("audio/" + std::string(clip) + ".ogg");
    found = lengths_.emplace(clip, exists ? std::optional(kClipSeconds) : std::nullopt).first;
  }
  return found->second;
}

void SilentAudio::PlayOneShot(std::string_view clip, float) {
  const auto found = timesPlayed.find(clip);
  if (found != timesPlayed.end()) {
    ++found->second;
  } else {
    timesPlayed.emplace(clip, 1);
  }
}

std::optional<MemoryStore::Value> MemoryStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

}  // namespace platform
