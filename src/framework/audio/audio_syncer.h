// Components that pulse with the beat of a spectrum, for a scene that fills one.
#pragma once

#include <array>
#include <vector>

#include "framework/prelude.h"

struct AudioSpectrum {
  static AudioSpectrum& Shared() { return engine::World::Local<AudioSpectrum>(); }
  float spectrumValue() const { return bands[0] * 100; }

  std::array<float, 128> bands{};
};

class AudioSyncer : public engine::Component {
 public:
  void Update() override;

  // A beat is the spectrum crossing `bias`, at most once in `timeStep` seconds.
  float bias = 0;
  float timeStep = 0;
  float timeToBeat = 0;
  float restSmoothTime = 0;
  std::size_t sampleID = 0;
  bool useCustomSpectrumValue = false;

 protected:
  virtual void OnBeat() = 0;
  // Between beats: `share` of the way back to rest.
  virtual void Relax(float share) = 0;

  engine::TweenHandle beat_;

 private:
  float Sample() const;

  float value_ = 0;
  float sinceBeat_ = 0;
};

class AudioSyncScale : public AudioSyncer {
 public:
  engine::Vec3 beatScale{1};
  engine::Vec3 restScale{1};

 private:
  void OnBeat() override;
  void Relax(float share) override;
};

// Tints the image on its object.
class AudioSyncColor : public AudioSyncer {
 public:
  std::vector<engine::Color> beatColors;
  engine::Color restColor{1};

 private:
  void OnBeat() override;
  void Relax(float share) override;
};
