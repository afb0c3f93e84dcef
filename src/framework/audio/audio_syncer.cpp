/*
 * Turns a spectrum level into a pulse. Update samples the shared bands, starts the subclass's
 * tween when the level crosses the bias, and lets the look ease back to rest while no tween is
 * active. The bands are read here, not filled.
 */
#include "framework/audio/audio_syncer.h"

#include "engine/ui/image.h"

using namespace engine;

float AudioSyncer::Sample() const {
  const auto& bands = AudioSpectrum::Shared().bands;
  if (!useCustomSpectrumValue) return bands.at(sampleID) * 100;
  float sum = 0;
  for (std::size_t band = 0; band < bands.size(); band += 8) sum += bands[band];
  return sum * 50;
}

void AudioSyncer::Update() {
  const float previous = std::exchange(value_, Sample());
  // Either direction counts: with a bias of 30, both 20 to 40 and 40 to 20 are beats.
  if ((previous > bias) != (value_ > bias) && sinceBeat_ > timeStep) {
    sinceBeat_ = 0;
    beat_.Kill();
    OnBeat();
  }
  sinceBeat_ += DeltaTime();
  // The cap stops a long frame from overshooting rest: 5 * 0.3 s would give 1.5.
  if (!beat_.IsActive()) Relax(std::min(1.f, restSmoothTime * DeltaTime()));
}

void AudioSyncScale::OnBeat() { beat_ = Tween().Scale(beatScale, timeToBeat).Ease(Ease::Linear); }

void AudioSyncScale::Relax(float share) {
  GetObject().SetLocalScale(glm::mix(GetObject().LocalScale(), restScale, share));
}

void AudioSyncColor::OnBeat() {
  Image* image = GetObject().Get<Image>();
  if (!image || beatColors.empty()) return;
  const Color from = image->GetColor();
  const Color to = beatColors[Random::Looks().Range(0, int(beatColors.size()))];
  beat_ = Tween().Value(0, 1, timeToBeat, [=](float t) { image->SetColor(glm::mix(from, to, t)); }).Ease(Ease::Linear);
}

void AudioSyncColor::Relax(float share) {
  if (Image* image = GetObject().Get<Image>()) image->SetColor(glm::mix(image->GetColor(), restColor, share));
}
