/*
 * Plays music, sound effects and vibration, with a stored switch for each. Music runs through one
 * source, pMusic, and one fade that Update advances; a new fade replaces the running one together
 * with what was to follow it. At home a single track loops, while in game play a routine walks
 * through a shuffled list. Stopping, switching tracks and pausing the list hang their next step on
 * the end of a fade-out.
 */
#include "framework/audio/audio_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/ports/key_value_store.h"

using namespace engine;

namespace {

constexpr float kTrackFade = 0.5f;

bool ReadSwitch(std::string_view key) {
  const auto value = Ports().store->Get(key);
  const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
  // A missing value, or one that is no integer, counts as on.
  return !number || *number > 0;
}

void WriteSwitch(std::string_view key, bool on) {
  Ports().store->Set(key, std::int64_t(on));
  Ports().store->Save();
}

}  // namespace

bool AudioController::EnableMusic() { return ReadSwitch("EnableMusic"); }
bool AudioController::EnableSoundFx() { return ReadSwitch("EnableSoundFx"); }
bool AudioController::EnableHaptic() { return ReadSwitch("EnableHaptic"); }
void AudioController::SetEnableMusic(bool on) { WriteSwitch("EnableMusic", on); }
void AudioController::SetEnableSoundFx(bool on) { WriteSwitch("EnableSoundFx", on); }
void AudioController::SetEnableHaptic(bool on) { WriteSwitch("EnableHaptic", on); }

void AudioController::PlayHaptic(HapticType type) {
  if (EnableHaptic()) Ports().device->Vibrate(type);
}

std::optional<float> AudioController::GetAudioClip(std::string_view clipName) {
  const auto length = Ports().audio->ClipLength(clipName);
  if (!length) Log("GetAudioClip not found:: {}", clipName);
  return length;
}

void AudioController::PlaySFX(std::string_view soundName, float volume, bool isLoop, float delay) {
  if (!EnableSoundFx()) return;
  AudioController& self = *Instance();
  if (!isLoop) {
    if (self.PassesRepeatGuard(soundName, delay) && GetAudioClip(soundName))
      Ports().audio->PlayOneShot(soundName, volume);
    return;
  }
  AudioSource& loop = self.pSFXLoopAudio;
  // Asking again for the loop that already plays does not restart it.
  if ((loop.IsPlaying() && loop.Clip() == soundName) || !GetAudioClip(soundName)) return;
  loop.SetVolume(volume);
  loop.Play(std::string(soundName), /*loop=*/true);
}

void AudioController::StopLoopSFX() {
  if (IsInstanceValid()) Instance()->pSFXLoopAudio.Stop();
}

bool AudioController::PassesRepeatGuard(std::string_view soundName, float delay) {
  if (delay <= 0) return true;
  const auto found = soundFXDelay.find(soundName);
  if (found == soundFXDelay.end()) {
    soundFXDelay.emplace(soundName, delay);
    return true;
  }
  // A refused request restarts the wait as well: with a delay of 0.5, a request 0.3 seconds after
  // the first is refused, and so is another 0.3 seconds later.
  return std::exchange(found->second, delay) <= 0;
}

void AudioController::Update() {
  for (auto& [name, secondsLeft] : soundFXDelay) secondsLeft = std::max(0.f, secondsLeft - DeltaTime());
  if (fade_.running) StepFade(DeltaTime());
}

void AudioController::FadeMusic(float volume, float seconds, std::function<void()> then) {
  // A fade with something to follow counts as a fade-out, even after it ends, until the next fade
  // starts. Meanwhile SetBGMVolume only stores its value, so silenced music stays silent.
  fadingOut_ = bool(then);
  fade_ = {.from = pMusic.Volume(), .to = volume, .seconds = seconds, .then = std::move(then), .running = true};
}

void AudioController::StepFade(float deltaTime) {
  fade_.elapsed += deltaTime;
  const float progress = fade_.seconds > 0 ? std::min(fade_.elapsed / fade_.seconds, 1.f) : 1;
  pMusic.SetVolume(std::lerp(fade_.from, fade_.to, progress));
  if (progress < 1) return;
  fade_.running = false;
  // What follows may start the next fade.
  const std::function<void()> then = std::exchange(fade_.then, nullptr);
  if (then) then();
}

void AudioController::StopFade() {
  fade_.running = false;
  fade_.then = nullptr;
}

void AudioController::FadeInTrack(const std::string& track, bool loop, float seconds) {
  if (!GetAudioClip(track)) return;
  // Silenced before it plays, and before FadeMusic takes the current volume as its start.
  pMusic.SetVolume(0);
  pMusic.Play(track, loop);
  FadeMusic(BGMVolume, seconds);
}

void AudioController::SetBGMVolume(float volume) {
  BGMVolume = std::clamp(volume, 0.f, 1.f);
  if (!fadingOut_) FadeMusic(BGMVolume, 0.2f);
}

void AudioController::PlayBgMusic() {
  if (!EnableMusic()) return;
  PlayBgmNormal("BGM");
  PlayBgmSequence();
}

void AudioController::PlayBgmNormal(const std::string& currentBGM) {
  if (!isInHome()) return;
  // A play list left running would later cut into the home track.
  bgmSequence.Stop();
  isPausedBGMPlayList = false;
  if (!pMusic.IsPlaying()) return FadeInTrack(currentBGM, /*loop=*/true, 4);
  if (pMusic.Clip() == currentBGM && !fadingOut_) return;
  // The name is copied into the follow-up, since the caller's string may be gone when the fade
  // ends.
  StopBgmNormal({this, [this, currentBGM] { FadeInTrack(currentBGM, /*loop=*/true, 0.2f); }});
}

void AudioController::PlayBgmSequence() {
  if (!isInGamePlay()) return;
  if (isPausedBGMPlayList) return ResumeBgMusic();
  if (bgmSequence.IsRunning() || ListGamePlayBGM.empty()) return;
  // PlayList keeps a reference into this list across its waits, so the order may change only while
  // it does not run.
  Random::Looks().Shuffle(ListGamePlayBGM);
  bgmSequence = StartRoutine(PlayList());
}

Routine AudioController::PlayList() {
  for (std::size_t next = 0;; next = (next + 1) % ListGamePlayBGM.size()) {
    const std::string& track = ListGamePlayBGM[next];
    FadeMusic(0, kTrackFade, [this] { pMusic.Stop(); });
    co_await Seconds(kTrackFade);
    co_await Until([this] { return !isPausedBGMPlayList; });
    FadeInTrack(track, /*loop=*/false, kTrackFade);
    // The next lap opens with a fade of kTrackFade, which is taken off here: a clip of 120 seconds
    // and a gap of 2 wait 121.5. A missing clip counts as length 0.
    for (float left = Ports().audio->ClipLength(track).value_or(0) + delayBetweenSong - kTrackFade; left > 0;) {
      co_await NextFrame();
      if (!isPausedBGMPlayList) left -= DeltaTime();
    }
  }
}

void AudioController::StopBgMusic(const Callback& onCompleteCallback) {
  // Both fade the one music source, so only one of them is needed.
  if (bgmSequence.IsRunning()) return StopBgmSequenceLoop(onCompleteCallback);
  StopBgmNormal(onCompleteCallback);
}

void AudioController::StopBgmNormal(const Callback& onCompleteCallback) {
  // Away from home the callback is not called.
  if (!isInHome()) return;
  FadeOutAndStop(pMusic.IsPlaying() ? 1 : 0, onCompleteCallback);
}

void AudioController::StopBgmSequenceLoop(const Callback& onCompleteCallback) {
  if (!bgmSequence.IsRunning()) return;
  bgmSequence.Stop();
  isPausedBGMPlayList = false;
  FadeOutAndStop(kTrackFade, onCompleteCallback);
}

void AudioController::FadeOutAndStop(float seconds, const Callback& then) {
  FadeMusic(0, seconds, [this, then] {
    pMusic.Stop();
    then();
  });
  // Without a fade the stop and the callback happen within this call, not at the next Update.
  if (seconds == 0) StepFade(0);
}

void AudioController::ForceStopBgMusic() {
  if (isInHome()) FadeOutAndStop(0, {});
  StopBgmSequenceLoop();
}

void AudioController::PauseBgMusic() {
  if (isInHome()) {
    // A fade left running would go on changing the volume of the paused music and then run its
    // follow-up.
    StopFade();
    pMusic.Pause();
  } else if (isInGamePlay() && bgmSequence.IsRunning() && !std::exchange(isPausedBGMPlayList, true)) {
    FadeMusic(0, kTrackFade, [this] { pMusic.Pause(); });
  }
}

void AudioController::ResumeBgMusic() {
  if (!isInGamePlay() || !std::exchange(isPausedBGMPlayList, false)) return;
  pMusic.UnPause();
  // Replaces a pause fade that is still under way, so its Pause never comes.
  FadeMusic(BGMVolume, kTrackFade);
}
