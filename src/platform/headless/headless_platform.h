// The ports of a game without a window or a loudspeaker, on a simulated clock.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/audio_device.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/files.h"
#include "engine/ports/key_value_store.h"

namespace platform {

// Advances with the running world's time. Its zone is UTC. Its stopwatch also runs within a frame, by the time that
// work is said to take, so that a time budget can be tried without the real clock.
class SimulatedClock : public engine::Clock {
 public:
  explicit SimulatedClock(engine::DateTime start) : start(start) {}

  engine::DateTime UtcNow() const override;
  engine::DateTime LocalNow() const override { return UtcNow(); }
  double Stopwatch() const override;
  // Work in this frame took that long.
  void Spend(double seconds) { spent_ += seconds; }

  engine::DateTime start;

 private:
  double spent_ = 0;
};

class HeadlessDevice : public engine::Device {
 public:
  HeadlessDevice(engine::Vec2 size, bool online) : size(size), online(online) {}

  engine::Vec2 ScreenSize() const override { return size; }
  // A screen at least twice as tall as wide has a notch, as such phones do.
  engine::Rect SafeArea() const override { return {{0, size.y >= 2 * size.x ? size.y * 0.04f : 0}, size}; }
  engine::DeviceInfo Info() const override { return {"Headless", "Linux", "English", 8192, 8, 160}; }
  bool IsOnline() const override { return online; }
  void Vibrate(engine::HapticType) override { ++vibrations; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void KeepScreenAwake() override {}

  engine::Vec2 size;
  bool online;
  int vibrations = 0;
  std::vector<std::string> openedUrls;
};

// Knows which clips exist, and counts what would have been heard.
class SilentAudio : public engine::AudioDevice {
 public:
  static constexpr float kClipSeconds = 60;

  explicit SilentAudio(std::shared_ptr<engine::Files> files) : files_(std::move(files)) {}

  std::optional<float> ClipLength(std::string_view clip) override;
  void PlayOneShot(std::string_view clip, float) override;
  void Play(Voice, std::string_view clip, bool) override { PlayOneShot(clip, 1); }
  void Stop(Voice) override {}
  void SetPaused(Voice, bool) override {}
  void SetVolume(Voice, float) override {}
  void SetMixListener(MixListener) override {}

  std::map<std::string, int, std::less<>> timesPlayed;

 private:
  std::shared_ptr<engine::Files> files_;
  // By clip, as a real device keeps them: asking again takes no new memory.
  std::map<std::string, std::optional<float>, std::less<>> lengths_;
};

class MemoryStore : public engine::KeyValueStore {
 public:
  std::optional<Value> Get(std::string_view key) const override;
  void Set(std::string_view key, Value value) override { values_[std::string(key)] = std::move(value); }
  void Delete(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }
  bool Save() override { return true; }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
