// The overlay of the "GamePlay" scene: the HUD on its canvas, and beside it the jetpack flow and the tutorial, which
// the level finds in the scene.
#pragma once

#include "framework/prelude.h"

class BoosterJetPack;
class GamePlay_UI;
class GamePlayTutorial;

struct PlayOverlay {
  GamePlay_UI& hud;
  BoosterJetPack& jetPack;
  GamePlayTutorial& tutorial;
};

PlayOverlay BuildPlayOverlay(engine::World& world);
