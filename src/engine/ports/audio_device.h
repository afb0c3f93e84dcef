// Sound output. A clip is named by its file in assets/audio, without the ending.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

class AudioDevice {
 public:
  // The two voices that play one long or looping clip at a time.
  enum class Voice { Music, Loop };
  // Called on the audio thread with each mixed buffer.
  using MixListener = std::function<void(std::span<const float> samples, int channels)>;

  virtual ~AudioDevice() = default;

  // In seconds; nothing when there is no such clip.
  virtual std::optional<float> ClipLength(std::string_view clip) = 0;
  virtual void PlayOneShot(std::string_view clip, float volume) = 0;

  virtual void Play(Voice voice, std::string_view clip, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;

  // Once this returns, the previous listener is not running and is never called again.
  virtual void SetMixListener(MixListener listener) = 0;
};

}  // namespace engine
