// The rewarded adverts of the level's screens. When none can be shown, the player is told so.
#pragma once

#include <string>

#include "framework/prelude.h"

// `done` hears whether the advert was watched to its reward; a failure has already been told to the player.
void WatchRewardedAdvert(const std::string& placement, engine::Action<bool> done);
void ShowNoAdsWarning();
