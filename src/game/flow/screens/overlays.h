// Three screens that are only a look.
#pragma once

#include "framework/screens/gui_base.h"

// Covers the change from one scene to another.
class Transition_Screen : public GUIBase {};

// Blocks the game while an advert, or a designer's reload, is awaited.
class LoadingAds_Screen : public GUIBase {};

// The strip behind the banner advert.
class BannerAdsBackGround : public GUIBase {};
