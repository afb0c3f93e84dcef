/*
 * Builds the objects of the play scene in code and hands the managers their references to each
 * other. Construction follows those references: the lines and the board parts exist before the
 * LevelManager takes them, and the GamePlayManager comes last because it takes the LevelManager.
 * The LevelManager built here idles until its InitLevel has run, since its Update returns early
 * before that.
 */
#include "game/puzzle/level/game_play_scene.h"

#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/hud/game_play_ui_template.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/transfer_manager.h"
#include "game/puzzle/lines/line_passenger_ui.h"
#include "game/puzzle/lines/passenger_manager.h"

using namespace engine;

namespace {

// The places hang from the board, so that they share its origin.
LinePassenger& BuildLine(Object& parent, const LineLayout& layout, int index) {
  Object& object = parent.AddChild(fmt::format("Line_{}", index));
  auto& line = object.Add<LinePassenger>();
  line.poolKind = layout.poolKind;
  line.SLotForVIP = layout.firstHiddenPlace;
  line.PassengerHolder = object.AddChild("PassengerHolder");
  for (std::size_t place = 0; place < layout.places.size(); ++place) {
    Object& slot = object.AddChild(fmt::format("Place_{}", place), layout.places[place]);
    line.ListSlotInLine.emplace_back(slot.Add<SlotInLine>());
    if (place == 0) BuildHeadMark(slot);
  }
  return line;
}

}  // namespace

LineLayout PavementLine() {
  constexpr int kPlaces = 36;
  // Of the 36 places, 28 to 35 lie beyond what a phone shows, so the last eight cats of a full
  // line wait out of sight.
  LineLayout line{.firstHiddenPlace = 28};
  for (int place = 0; place < kPlaces; ++place) line.places.push_back(board::QueuePlace(place));
  return line;
}

std::vector<LineLayout> PavementLines(std::size_t count) {
  constexpr float kLineBehind = 3.4f;
  // A count of 0 still gives one line.
  std::vector<LineLayout> lines(std::max<std::size_t>(count, 1), PavementLine());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The first line keeps its places and line i moves back by 3.4 times i, so the third line (i =
    // 2) stands 6.8 behind the first.
    for (Vec3& place : lines[i].places) place.z += kLineBehind * float(i);
  }
  return lines;
}

void BuildGamePlayScene(World& world, const std::vector<LineLayout>& lines) {
  Object& board = world.Create("Board");
  board.SetPosition(board::kOrigin);

  auto& passengers = board.AddChild("PassengerManager").Add<PassengerManager>();
  for (std::size_t i = 0; i < lines.size(); ++i)
    passengers.listLinePassenger.emplace_back(BuildLine(board, lines[i], int(i)));
  // One counter serves all lines together; a scene without lines gets none.
  if (!lines.empty()) BuildLinePassengerUI(board.AddChild("LineCounter", board::kQueueCounter));

  const BoardParts parts = BuildBoard(world, board);
  BuildPlayOverlay(world);

  Object& managers = world.Create("LevelManager");
  auto& level = managers.Add<LevelManager>();
  level.passengerManager = passengers;
  level.pickupSlotManager = parts.pickupSlotManager;
  level.mapCreator = parts.mapCreator;
  level.transferManager = managers.Add<TransferManager>();

  auto& run = world.Create("GamePlayManager").Add<GamePlayManager>();
  run.levelManager = level;
}
