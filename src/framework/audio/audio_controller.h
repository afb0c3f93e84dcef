// All sound of the game: the home track, the level play list, effects by clip name, and haptics.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ports/device.h"
#include "framework/singleton.h"

class AudioController : public SingletonMono<AudioController> {
 public:
  static constexpr float FiftyPercentBGMVolume = 0.5f;
  static constexpr float ThirtyPercentBGMVolume = 0.3f;
  static constexpr float DefaultBGMVolume = 1;

  // The player's three switches, kept in the key-value store.
  static bool EnableMusic();
  static bool EnableSoundFx();
  static bool EnableHaptic();
  static void SetEnableMusic(bool on);
  static void SetEnableSoundFx(bool on);
  static void SetEnableHaptic(bool on);

  // With a `delay`, a name is silent until it has not been asked for that long.
  static void PlaySFX(std::string_view soundName, float volume = 1, bool isLoop = false, float delay = 0);
  static void StopLoopSFX();

  static void InitHaptic() { MediumHaptic(); }
  static void PlayHaptic(engine::HapticType type);
  static void MediumHaptic() { PlayHaptic(engine::HapticType::MediumImpact); }
  static void HeavyHaptic() { PlayHaptic(engine::HapticType::HeavyImpact); }

  // Starts, or resumes, the music of the place where the player is.
  void PlayBgMusic();
  void PlayBgmNormal(const std::string& currentBGM);
  void PlayBgmSequence();
  void StopBgMusic(const engine::Callback& onCompleteCallback = {});
  void StopBgmNormal(const engine::Callback& onCompleteCallback = {});
  void StopBgmSequenceLoop(const engine::Callback& onCompleteCallback = {});
  void ForceStopBgMusic();
  void PauseBgMusic();
  void ResumeBgMusic();
  void SetBGMVolume(float volume);

  void Update() override;

  // Where the player is. The scene sets these.
  std::function<bool()> isInHome = [] { return false; };
  std::function<bool()> isInGamePlay = [] { return false; };
  std::vector<std::string> ListGamePlayBGM;

 private:
  static constexpr float delayBetweenSong = 10;

  // The clip's length. A clip that does not exist is logged.
  static std::optional<float> GetAudioClip(std::string_view clipName);
  bool PassesRepeatGuard(std::string_view soundName, float delay);
  // The fade is stepped by Update rather than made a tween, so that the play list moves on to its next track
  // without taking new memory.
  void FadeMusic(float volume, float seconds, std::function<void()> then = {});
  void StepFade(float deltaTime);
  // Where the volume has come to, without what was to follow.
  void StopFade();
  void FadeInTrack(const std::string& track, bool loop, float seconds);
  void FadeOutAndStop(float seconds, const engine::Callback& then);
  engine::Routine PlayList();

  engine::AudioSource pMusic{engine::AudioDevice::Voice::Music};
  engine::AudioSource pSFXLoopAudio{engine::AudioDevice::Voice::Loop};
  std::map<std::string, float, std::less<>> soundFXDelay;
  float BGMVolume = DefaultBGMVolume;
  engine::RoutineHandle bgmSequence;
  bool isPausedBGMPlayList = false;
  struct Fade {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
    std::function<void()> then;
    bool running = false;
  };

  Fade fade_;
  // The fade under way ends in silence and something waits for that.
  bool fadingOut_ = false;
};
