/*
 * Forwards calls to one voice of the audio device and remembers what was last asked of it.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace engine {

void AudioSource::Play(std::string clip, bool loop) {
  clip_ = std::move(clip);
  started_ = true;
  // Clears an earlier pause, so that IsPlaying holds.
  UnPause();
  Ports().audio->Play(voice_, clip_, loop);
  // Carries the remembered volume over to the new clip.
  Ports().audio->SetVolume(voice_, volume_);
}

void AudioSource::Stop() {
  started_ = false;
  Ports().audio->Stop(voice_);
}

void AudioSource::Pause() { Ports().audio->SetPaused(voice_, paused_ = true); }
void AudioSource::UnPause() { Ports().audio->SetPaused(voice_, paused_ = false); }
void AudioSource::SetVolume(float volume) { Ports().audio->SetVolume(voice_, volume_ = volume); }

}  // namespace engine
