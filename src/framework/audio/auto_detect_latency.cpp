/*
 * Plays a short clip in rounds and averages the time from each request to the first mixed block
 * that is heard. The routine and the audio thread's listener share a single atomic time stamp,
 * which the routine resets before each round and reads after it.
 */
#include "framework/audio/auto_detect_latency.h"

#include <atomic>
#include <numeric>

#include "engine/ports/audio_device.h"
#include "engine/ports/clock.h"

using namespace engine;

namespace GFramework::Audio {

void AutoDetectLatency::GetLatency() {
  probing_.Stop();
  detectCompleted = false;
  probing_ = StartRoutine(Probe());
}

// A routine that is cut short does not reach its own removal of the listener.
void AutoDetectLatency::OnDisable() { Ports().audio->SetMixListener({}); }

Routine AutoDetectLatency::Probe() {
  constexpr double kNotHeard = -1;
  co_await Seconds(1);
  AudioDevice& audio = *Ports().audio;
  const float shortSoundLength = audio.ClipLength(shortSound).value_or(0);

  // All that the audio thread shares with this one.
  const auto endTime = std::make_shared<std::atomic<double>>(kNotHeard);
  audio.SetMixListener([endTime, clock = Ports().clock](std::span<const float> samples, int channels) {
    const auto first = samples.first(samples.size() / channels);
    double expected = kNotHeard;
    // The exchange succeeds only while the stamp is kNotHeard, so later blocks of the same sound
    // cannot replace the first time.
    if (std::accumulate(first.begin(), first.end(), 0.f) > 0)
      endTime->compare_exchange_strong(expected, clock->Stopwatch());
  });

  std::vector<double> delayTimes;
  // A clip of 0.25 s gets (3 - 1) / 0.5 = 4 rounds; a missing one gets none, which also avoids
  // dividing by zero.
  for (int times = shortSoundLength > 0 ? int((DETECT_TIME - 1) / (2 * shortSoundLength)) : 0; times > 0; --times) {
    *endTime = kNotHeard;
    const double startTime = Ports().clock->Stopwatch();
    audio.PlayOneShot(shortSound, 1);
    co_await Seconds(2 * shortSoundLength);
    if (*endTime == kNotHeard) continue;
    delayTimes.push_back(*endTime - startTime);
    Log("Delay {}: {}", delayTimes.size(), delayTimes.back());
    timeLatency = float(std::accumulate(delayTimes.begin(), delayTimes.end(), 0.0) / double(delayTimes.size()));
  }
  audio.SetMixListener({});
  detectCompleted = true;
  Log("Latency: {}", timeLatency);
}

}  // namespace GFramework::Audio
