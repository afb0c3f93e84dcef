#include "game/puzzle/level/game_play_scene.h"

#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/boosters/booster_jet_pack.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/hud/game_play_ui_template.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/transfer_manager.h"
#include "game/puzzle/lines/line_passenger_ui.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/tutorial/game_play_tutorial.h"

namespace {

// The places hang from the board, so that they share its origin.
LinePassenger& BuildLine(Object& parent, const LineLayout& layout, int index) {
  Object& object = parent.AddChild(fmt::format("Line_{}", index));
  auto& line = object.Add<LinePassenger>();
  line.poolKind = layout.poolKind;
  line.SLotForVIP = layout.firstHiddenPlace;
  for (std::size_t place = 0; place < layout.places.size(); ++place) {
    Object& slot = object.AddChild(fmt::format("Place_{}", place), layout.places[place]);
    line.ListSlotInLine.emplace_back(slot.Add<SlotInLine>());
  }
  return line;
}

}  // namespace

LineLayout PavementLine() {
  constexpr int kPlaces = 36;
  LineLayout line{.firstHiddenPlace = 28};
  for (int place = 0; place < kPlaces; ++place) line.places.push_back(board::QueuePlace(place));
  return line;
}

void BuildGamePlayScene(World& world, const std::vector<LineLayout>& lines) {
  Object& board = world.Create("Board");
  board.SetPosition(board::kOrigin);

  auto& passengers = board.AddChild("PassengerManager").Add<PassengerManager>();
  for (std::size_t i = 0; i < lines.size(); ++i)
    passengers.listLinePassenger.emplace_back(BuildLine(board, lines[i], int(i)));
  if (!lines.empty()) BuildLinePassengerUI(board.AddChild("LineCounter", board::kQueueCounter));

  const BoardParts parts = BuildBoard(world, board);
  BuildPlayOverlay(world);

  Object& managers = world.Create("LevelManager");
  auto& level = managers.Add<LevelManager>();
  level.passengerManager = passengers;
  level.pickupSlotManager = parts.pickupSlotManager;
  level.mapCreator = parts.mapCreator;
  level.transferManager = managers.Add<TransferManager>();
  level.boosterJetPack = world.FindFirst<BoosterJetPack>();
  level.gamePlayTutorial = world.FindFirst<GamePlayTutorial>();

  auto& run = world.Create("GamePlayManager").Add<GamePlayManager>();
  run.levelManager = level;
  run.gamePlay_UI = world.FindFirst<GamePlay_UI>();
}
