/*
 * Sounds go out through SDL_mixer along three paths: one music stream, one channel kept for the
 * looping voice, and a group of channels for one-shot effects. Clips are looked up by name among
 * the assets; effects are decoded once and kept, while music is opened anew for each Play. The
 * mixer's own thread calls OnMixed with the finished sound, so the listener is the state guarded
 * by a mutex.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/log.h"
#include "platform/sdl/subsystem.h"

namespace platform {
namespace {

constexpr int kSpeakers = 2;
constexpr int kMixerChannels = 32;
constexpr int kLoopChannel = 0;
constexpr int kOneShotGroup = 1;

// Clamped and then scaled to the mixer's range of 0 to 128, so 0.5 gives 64 and 1.5 gives 128. The
// clamp also matters below zero, where the mixer takes a negative volume as a question and changes
// nothing.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class MixerAudio : public engine::AudioDevice {
 public:
  explicit MixerAudio(std::shared_ptr<engine::Files> files) : files_(std::move(files)) {
    const QuietProbing quiet;
    // The last 0 allows no change of format, so the mix is float samples for two speakers, as
    // OnMixed assumes when it casts the bytes.
    open_ = audio_.Running() && Mix_OpenAudioDevice(44100, AUDIO_F32SYS, kSpeakers, 1024, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(kMixerChannels);
    // Channel 0 stays out of the group, so a burst of effects cannot take the loop's place;
    // one-shots share channels 1 to 31.
    Mix_GroupChannels(kLoopChannel + 1, kMixerChannels - 1, kOneShotGroup);
    Mix_SetPostMix(OnMixed, this);
  }

  ~MixerAudio() override {
    if (!open_) return;
    // The callback goes first, since it points at this object. Music and effects are then freed
    // while the mixer is still open, which the members' own destruction would come too late for.
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool IsOpen() const { return open_; }

  std::optional<float> ClipLength(std::string_view clip) override {
    auto found = lengths_.find(clip);
    if (found == lengths_.end()) {
      const Stream stream = OpenStream(clip);
      // A clip that is absent or cannot be opened is remembered as having no length, so it is not
      // looked for again.
      found =
          lengths_.emplace(clip, stream ? std::optional<float>(Mix_MusicDuration(stream.get())) : std::nullopt).first;
    }
    return found->second;
  }

  void PlayOneShot(std::string_view clip, float volume) override {
    Mix_Chunk* effect = Effect(clip);
    if (!effect) return;
    int channel = Mix_GroupAvailable(kOneShotGroup);
    // With the 31 channels busy, the effect that has played longest is cut off for the new one.
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // A channel keeps its volume from the sound before, so it is set anew here.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect, 0);
  }

  void Play(Voice voice, std::string_view clip, bool loop) override {
    Stop(voice);
    if (voice == Voice::Music) {
      music_ = OpenStream(clip);
      // The two calls count differently: to play once, music takes 1 and a channel takes 0. For
      // both, -1 repeats without end.
      if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    } else if (Mix_Chunk* effect = Effect(clip)) {
      Mix_PlayChannel(kLoopChannel, effect, loop ? -1 : 0);
    }
  }

  void Stop(Voice voice) override { voice == Voice::Music ? Mix_HaltMusic() : Mix_HaltChannel(kLoopChannel); }

  void SetPaused(Voice voice, bool paused) override {
    if (voice == Voice::Music) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(kLoopChannel) : Mix_Resume(kLoopChannel);
  }

  void SetVolume(Voice voice, float volume) override {
    voice == Voice::Music ? Mix_VolumeMusic(MixerVolume(volume)) : Mix_Volume(kLoopChannel, MixerVolume(volume));
  }

  void SetMixListener(MixListener listener) override {
    // Waits for a callback in progress, so the old listener is not replaced while it runs. A
    // listener must not call this itself, as it already runs under the lock.
    const std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
  }

 private:
  using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
  using Decoded = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  static void OnMixed(void* self, Uint8* bytes, int size) {
    auto& audio = *static_cast<MixerAudio*>(self);
    const std::lock_guard lock(audio.listenerMutex_);
    // The size is in bytes: 1024 frames for two speakers at 4 bytes a sample are 8192 bytes,
    // passed on as 2048 samples.
    if (audio.listener_) audio.listener_({reinterpret_cast<const float*>(bytes), size / sizeof(float)}, kSpeakers);
  }

  template <class Load>
  auto* Open(std::string_view clip, Load load) const {
    const std::string file = fmt::format("audio/{}.ogg", clip);
    const bool exists = files_->HasAsset(file);
    auto* loaded = exists ? load(files_->AssetPath(file).c_str()) : nullptr;
    if (exists && !loaded) engine::Log("{}: cannot be played: {}", file, Mix_GetError());
    return loaded;
  }

  Stream OpenStream(std::string_view clip) const { return {Open(clip, Mix_LoadMUS), Mix_FreeMusic}; }

  Mix_Chunk* Effect(std::string_view clip) {
    auto found = effects_.find(clip);
    // A failed load is kept as null, so the clip is tried and logged once and stays silent
    // afterwards.
    if (found == effects_.end()) found = effects_.emplace(clip, Decoded(Open(clip, Mix_LoadWAV), Mix_FreeChunk)).first;
    return found->second.get();
  }

  std::shared_ptr<engine::Files> files_;
  // As a member it is built before the constructor's body opens the device and destroyed after the
  // destructor's body has closed it.
  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  Stream music_{nullptr, Mix_FreeMusic};
  std::map<std::string, Decoded, std::less<>> effects_;
  std::map<std::string, std::optional<float>, std::less<>> lengths_;
  std::mutex listenerMutex_;
  MixListener listener_;
};

}  // namespace

std::shared_ptr<engine::AudioDevice> OpenLoudspeaker(std::shared_ptr<engine::Files> files) {
  auto audio = std::make_shared<MixerAudio>(std::move(files));
  return audio->IsOpen() ? audio : nullptr;
}

}  // namespace platform
