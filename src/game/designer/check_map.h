// In creative mode, once a level is set up: the seats of each colour on the board against the cats in the lines,
// in the log and in a popup, so that a designer sees at once whether a fresh map fits its lines.
#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "game/constants/enums.h"

class MapCreator;
class PassengerManager;

struct GroupColorDataCheck {
  explicit GroupColorDataCheck(ItemColor color) : Color(color) {}
  void UpdateCount(int amount) { Count += amount; }

  ItemColor Color;
  int Count = 0;
};

class CheckMap : public engine::Component {
 public:
  // One line per colour that has seats, by colour.
  static std::string BuildReport(std::vector<GroupColorDataCheck> seats, std::vector<GroupColorDataCheck> cats);

  void StartCheck();

  engine::Ref<MapCreator> mapCreator;
  engine::Ref<PassengerManager> passengerManager;

 private:
  std::vector<GroupColorDataCheck> groupCarCheck;
  std::vector<GroupColorDataCheck> groupCaTCheck;
};
