// The vocabulary of play. Saved records hold these numbers and assets hold these names, so neither may change.
#pragma once

#include "framework/utils/enum_names.h"

// TICKET is the coin; the others are the boosters.
NAMED_ENUM(ItemID, TICKET = 1, JETPACK, SORT, SHUFFLE)
// Black marks the VIP car and the special cats.
NAMED_ENUM(ItemColor, Undefine, Red, Blue, Green, Purple, Pink, Bronze, Orange, White, Yellow, Black)
NAMED_ENUM(CarType, Undefine, Car_4_seat, Car_6_seat, Car_10_seat)
NAMED_ENUM(CatType, Normal, LuckyCat, MerchantCat, MuscleCat)
NAMED_ENUM(PassengerState, Idle, RunInline, MoveToCar)
// Where the player is.
NAMED_ENUM(Placement, Home = 1, GamePlay, Endgame)
NAMED_ENUM(LineDifficulty, Normal, Hard, Stuck)
NAMED_ENUM(TutorialMechanic, Garage = 1, Conveyor, MysteryCar)
NAMED_ENUM(RoadMapDefine, Road_Default, Road_1, Road_2, Road_3, Road_4)
NAMED_ENUM(CameraMode, OrthographicCamera, PespectiveCamera)

constexpr int SeatCount(CarType type) {
  constexpr int kSeats[] = {0, 4, 6, 10};
  return kSeats[int(type)];
}
