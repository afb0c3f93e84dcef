/*
 * Runs two clocks until the level ends: a car click resets the idle clock, and once that exceeds
 * timeDoNothing the other clock spaces out the sounds.
 */
#include "game/puzzle/hud/random_cat_sound.h"

#include "framework/audio/audio_controller.h"
#include "game/constants/sound_name.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

void RandomCatSound::Start() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  level->OnLevelStateChangeEvent.Add(this, &RandomCatSound::OnStateChange);
  level->OnCarClickedEvent.Add({this, [this](CarController&) { timerNothingTouch = 0; }});
}

void RandomCatSound::Update() {
  if (!startRd) return;
  timerNothingTouch += DeltaTime();
  timerPlaySound += DeltaTime();
  // Zeroing the interval as well lets the first sound come on the very frame the idle limit is
  // passed; later ones wait for a random interval.
  if (timerNothingTouch <= timeDoNothing) {
    timerPlaySound = 0;
    intervalPlaySound = 0;
    return;
  }
  if (timerPlaySound < intervalPlaySound) return;
  timerPlaySound = 0;
  Random& random = World::Current().looksRandom;
  intervalPlaySound = float(random.Range(10, 15));
  AudioController::PlaySFX(fmt::format("{}{}", SoundName::sound_cat, random.Range(1, 6)));
}
