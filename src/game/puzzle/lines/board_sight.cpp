/*
 * Packs two questions about the board into functions that look at the cars only when called, so
 * each answer fits the moment a group is ordered. They hold the map by Ref and answer with an
 * empty list once it is gone.
 */
#include "game/puzzle/lines/board_sight.h"

#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

BoardColors SeeBoard(const MapCreator& map) {
  const Ref<const MapCreator> board = &map;
  return {
      .freeToLeave =
          [board] {
            std::vector<ItemColor> colors;
            if (!board) return colors;
            // A colour may be listed once per car; the sort by pattern counts only its first
            // place.
            for (const auto& car : board->GetListCarColorCanMove()) colors.push_back(car.Color());
            return colors;
          },
      .stuckInTheMiddle =
          [board] {
            std::vector<ItemColor> colors;
            if (!board) return colors;
            for (const auto& listed : board->GetAllCarByRange(MapCreator::Map_Range_1)) {
              // A car that has left the lot, or is on its way out, is no longer in anybody's way.
              const CarController* car = listed.Get();
              if (!car || !car->IsInPackingLot() || car->IsMoving()) continue;
              if (!car->CanLeave()) colors.push_back(car->Data().CarColor());
            }
            return colors;
          },
  };
}
