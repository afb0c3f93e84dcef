#include "platform/headless/headless_platform.h"

#include "engine/scene/world.h"

namespace platform {

engine::DateTime SimulatedClock::UtcNow() const { return start + std::chrono::seconds(std::int64_t(Stopwatch())); }

double SimulatedClock::Stopwatch() const { return engine::World::Exists() ? engine::World::Current().RealTime() : 0; }

std::optional<float> SilentAudio::ClipLength(std::string_view clip) {
  if (!files_->HasAsset("audio/" + std::string(clip) + ".ogg")) return std::nullopt;
  return kClipSeconds;
}

std::optional<MemoryStore::Value> MemoryStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

}  // namespace platform
