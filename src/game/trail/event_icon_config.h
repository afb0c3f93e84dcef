// The icon of a reward-trail event, by what it collects.
#pragma once

#include <string>
#include <vector>

#include "game/constants/enums.h"

namespace GFramework {
class ConfigReader;
}

NAMED_ENUM(RewardTrailEventType, CatEvent = 1, Car4SeatEvent, Car6SeatEvent, Car10SeatEvent)

struct EvntIconDefine {
  RewardTrailEventType EventType = RewardTrailEventType::CatEvent;
  ItemColor EventColor = ItemColor::Undefine;
  // White art, to be shown in the tint of the event's colour.
  std::string IconSprite;

  void Read(const GFramework::ConfigReader& in);
};

struct EventIconConfig {
  std::vector<EvntIconDefine> lisEventIconDefine;

  // The first row of that kind and colour, or null.
  const EvntIconDefine* GetIncondefine(RewardTrailEventType eventType, ItemColor eventColor) const;

  void Read(const GFramework::ConfigReader& in);
};
