// The payload of BOOSTER_NEEDPLAY: the booster whose button should act as if it had been tapped.
#pragma once

#include "game/constants/enums.h"

struct BOOSTER_NEEDPLAY_DATA {
  explicit BOOSTER_NEEDPLAY_DATA(ItemID booster = ItemID::JETPACK) : booster(booster) {}

  ItemID Booster() const { return booster; }

  ItemID booster;
};
