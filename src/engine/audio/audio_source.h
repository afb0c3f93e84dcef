// One of the audio device's long voices, with the state that the device does not report back.
#pragma once

#include <string>

#include "engine/ports/audio_device.h"

namespace engine {

class AudioSource {
 public:
  explicit AudioSource(AudioDevice::Voice voice) : voice_(voice) {}

  // From its beginning.
  void Play(std::string clip, bool loop);
  void Stop();
  void Pause();
  void UnPause();
  // False while paused.
  bool IsPlaying() const { return started_ && !paused_; }
  const std::string& Clip() const { return clip_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  AudioDevice::Voice voice_;
  std::string clip_;
  float volume_ = 1;
  bool started_ = false;
  bool paused_ = false;
};

}  // namespace engine
