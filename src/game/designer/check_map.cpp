/*
 * Adds up the seats per colour over the cars on the board and the cats per colour over the lines,
 * then sets the two tallies side by side as text. StartCheck gathers both tallies afresh, passes
 * them to BuildReport and sends the result to the log and to a popup. BuildReport is static and
 * sorts its own copies, so it runs without a component and leaves the tallies in the order they
 * were gathered.
 */
#include "game/designer/check_map.h"

#include "framework/screens/gui_manager.h"
#include "framework/utils/enum_names.h"
#include "game/config/map_data.h"
#include "game/flow/screens/message_popup.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/lines/passenger_manager.h"

using namespace engine;

namespace {

// Finds the colour's tally or appends one that starts at 0, so a list holds each colour once. The
// reference points into the vector and the next append may invalidate it, so use it at once.
GroupColorDataCheck& GroupOf(std::vector<GroupColorDataCheck>& groups, ItemColor color) {
  for (GroupColorDataCheck& group : groups) {
    if (group.Color == color) return group;
  }
  return groups.emplace_back(color);
}

void ByColor(std::vector<GroupColorDataCheck>& groups) {
  std::ranges::stable_sort(groups, {}, [](const GroupColorDataCheck& group) { return int(group.Color); });
}

}  // namespace

std::string CheckMap::BuildReport(std::vector<GroupColorDataCheck> seats, std::vector<GroupColorDataCheck> cats) {
  ByColor(seats);
  ByColor(cats);
  std::string report;
  for (const GroupColorDataCheck& seat : seats) {
    // Covers a colour without cats: 12 seats then show a cat count of 0 and diff = 12. A negative
    // diff means more cats than seats.
    GroupColorDataCheck cat(ItemColor::Undefine);
    for (const GroupColorDataCheck& candidate : cats) {
      if (candidate.Color == seat.Color) cat = candidate;
    }
    const int diff = seat.Count - cat.Count;
    if (diff == 0) {
      report += fmt::format("--> Car {} [{}], Cat {} [{}], diff = {}", EnumName(seat.Color), seat.Count,
                            EnumName(cat.Color), cat.Count, 0);
    } else {
      report += fmt::format("--> Car {} [{}], Cat {} [{}], <color=#FBDE02>diff = {}</color>  ", EnumName(seat.Color),
                            seat.Count, EnumName(cat.Color), cat.Count, diff);
    }
    report += "\n--------------\n";
  }
  return report;
}

void CheckMap::StartCheck() {
  // Without clearing, a second check would add to the counts of the first.
  groupCarCheck.clear();
  groupCaTCheck.clear();
  if (mapCreator) {
    for (const Ref<CarController>& car : mapCreator->GetListCar()) {
      if (car) GroupOf(groupCarCheck, car->Data().CarColor()).UpdateCount(SeatCount(car->Data().CarType()));
    }
  }
  if (passengerManager) {
    for (ItemColor color : passengerManager->GetAllPassenger()) GroupOf(groupCaTCheck, color).UpdateCount(1);
  }
  const std::string report = BuildReport(groupCarCheck, groupCaTCheck);
  Log("{}", report);
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_MessagePopupHandler,
                                      MessagePopup::Data{.TitleId = "Level infor", .MessageId = report});
}
