/*
 * Turns a level written in letters into the game's own files, starts the whole game on them
 * without a window, and plays it by touches. Start replaces the level table and the map, fills the
 * store, creates the app and waits until the level takes taps. From then on time passes through
 * Frame, which Pass, RunUntil and Tap all use, so the checks for level faults run after every
 * step. TapCar, SendCar and Press first wait until their target can be touched and then go through
 * Tap.
 */
#include "support/puzzle_test.h"

#include "engine/ports/files.h"
#include "engine/ports/key_value_store.h"
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_writer.h"
#include "game/config/level_config.h"
#include "game/config/map_data.h"
#include "game/flow/game_service.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"
#include "platform/replaced_files.h"

using namespace engine;

namespace {

// A letter's place plus one is its ItemColor value: R is 1, Y is 9. The order has to stay in step
// with that enum, because both ColorOfLetter and LettersOf count on it.
constexpr std::string_view kLetters = "RBGPKZOWY";
constexpr const char* kFixtureMap = "Fixture";
// In map units: the cars of a row stand side by side, and each row stands behind the one before.
constexpr float kCarPitch = 0.8f;
constexpr float kRowPitch = 1.9f;
constexpr float kFirstRowZ = 2.4f;
// Noses toward the bays.
constexpr float kFacingSlots = 270;

struct FixtureCar {
  ItemColor color = ItemColor::Undefine;
  CarType type = CarType::Undefine;
  bool mystery = false;
  int row = 0;
};

// The smallest car that seats that many.
CarType TypeOfSeats(int seats) {
  // The types go from small to large, since the first that fits is returned. A number that fits
  // neither gets Car_10_seat, even when it is above ten.
  for (const CarType type : {CarType::Car_4_seat, CarType::Car_6_seat}) {
    if (seats <= SeatCount(type)) return type;
  }
  return CarType::Car_10_seat;
}

// "R4 B10 / G6?"
std::vector<FixtureCar> ParseCars(std::string_view text) {
  std::vector<FixtureCar> cars;
  int row = 0;
  // Words are split at spaces, so the slash between rows must stand alone.
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "/") {
      ++row;
      continue;
    }
    FixtureCar car{.color = ColorOfLetter(word[0]), .row = row};
    car.mystery = word.back() == '?';
    // std::stoi stops at the first character that is no digit, so "G6?" gives 6; a word without a
    // number after its letter throws.
    car.type = TypeOfSeats(std::stoi(word.substr(1)));
    cars.push_back(car);
  }
  return cars;
}

std::vector<CarTypeWithColor> Queue(const std::vector<FixtureCar>& cars) {
  std::vector<CarTypeWithColor> queue;
  for (const FixtureCar& car : cars) queue.push_back({car.type, car.color});
  return queue;
}

CarData CarRecord(const FixtureCar& car, Vec3 position) {
  return CarData()
      .WithCarType(car.type)
      .WithColor(car.color)
      .AtPositionAndRotation(position, kFacingSlots)
      .SetMystery(car.mystery);
}

// The cars of a garage or a belt, which stand in their storage until they come out.
std::vector<FixtureCar> Stored(std::string_view text, std::vector<CarData>& cars, bool inGarage,
                               const std::string& storageID) {
  // Each car goes into the map's list of cars with the ID of its storage, and is also returned for
  // that storage's queue, in the same order.
  const auto queued = ParseCars(text);
  for (const FixtureCar& car : queued) {
    cars.push_back(CarRecord(car, Vec3(0)).SetIsInGarage(inGarage).SetIsInConveyor(!inGarage).SetStorageID(storageID));
  }
  return queued;
}

MapDesign Map(const FixtureLevel& level) {
  std::vector<CarData> cars;
  std::map<int, int> inRow;
  for (const FixtureCar& car : ParseCars(level.cars)) {
    // Columns are counted from 0 in each row, and column 3 stands at x = 0. The third car of the
    // second row has column 2 and row 1, so it stands at x = -0.8 and z = 2.4 - 1.9 = 0.5.
    const int column = inRow[car.row]++;
    cars.push_back(CarRecord(car, {(column - 3) * kCarPitch, 0, kFirstRowZ - car.row * kRowPitch}));
  }
  MapData map;
  if (!level.garage.empty()) {
    const auto queued = Stored(level.garage, cars, /*inGarage=*/true, "Garage_0");
    map.WithGarageDatas({GarageData()
                             .SetGarageId("Garage_0")
                             .AtPositionAndRotation({3.2f, 0, -2.5f}, kFacingSlots)
                             .WithTotalCarInGarage(int(queued.size()))
                             .WithListCarColor(Queue(queued))});
  }
  if (!level.conveyor.empty()) {
    const auto queued = Stored(level.conveyor, cars, /*inGarage=*/false, "Conveyor_0");
    map.WithConveyorDatas({ConveyorData()
                               .SetGarageId("Conveyor_0")
                               .AtPositionAndRotation({0, 0, -3.2f}, 0)
                               .WithMovingDirection(1)
                               .WithTotalCarInConveyor(int(queued.size()))
                               .WithListCarColor(Queue(queued))});
  }
  // Comes last, because the garage and the conveyor add their own cars to the list above.
  map.WithCarDatas(std::move(cars));
  MapDesign design;
  design.SetData(std::move(map));
  return design;
}

// Each cat a row of its own keeps the line in the order written; special cats stand at their places.
PassengerLineData Line(std::string_view letters, int lineID) {
  PassengerLineData line(lineID);
  const PassengerList cats = CatsOf(letters);
  for (std::size_t i = 0; i < cats.size(); ++i) {
    if (cats[i].IsSpecial()) {
      // Places count from 1 over the whole line: in "RR1B" the special cat stands at place 3, and
      // the other three become rows.
      line.ListVipCatData.emplace_back(cats[i].CatType, int(i) + 1);
    } else {
      GroupPassenger row;
      row.CountOf(cats[i].ItemColor) = 1;
      row.Solo_1 = 1;
      line.AddPassengerDataToGroup(std::move(row));
    }
  }
  return line;
}

LevelConfig Table(const FixtureLevel& level) {
  SubLevelConfig subLevel;
  subLevel.MapDataID = kFixtureMap;
  subLevel.UnlockSlot = level.unlockSlot;
  for (std::size_t i = 0; i < level.lines.size(); ++i)
    subLevel.ListLinePassenger.push_back(Line(level.lines[i], int(i) + 1));
  // Rows given directly are gathered by their LineID: the first row of an ID creates its line and
  // later ones join it in the order given. These lines follow the ones written in letters, by
  // rising ID.
  std::map<int, PassengerLineData> byLine;
  for (const GroupPassenger& row : level.rows)
    byLine.try_emplace(row.LineID, row.LineID).first->second.AddPassengerDataToGroup(row);
  for (auto& [id, line] : byLine) subLevel.ListLinePassenger.push_back(std::move(line));
  LevelConfig table;
  // Every level up to one past the chosen one holds the same puzzle, so a win has a next level to
  // lead to: level 5 makes a table of 1 to 6.
  for (int number = 1; number <= level.level + 1; ++number) {
    table.LevelDatasConfig.push_back({.Level = number, .SubLevelsConfig = {subLevel}});
  }
  return table;
}

}  // namespace

// A letter that is not in the list becomes Undefine and raises no error.
ItemColor ColorOfLetter(char letter) {
  const auto at = kLetters.find(letter);
  return at == kLetters.npos ? ItemColor::Undefine : ItemColor(int(at) + 1);
}

PassengerList CatsOf(std::string_view letters) {
  PassengerList cats;
  for (char letter : letters) {
    // The digits 1 to 3 stand for the special cats, with the digit as the CatType value; they are
    // given the colour Black.
    if (letter >= '1' && letter <= '3') {
      cats.push_back({ItemColor::Black, CatType(letter - '0')});
    } else {
      cats.emplace_back(ColorOfLetter(letter), CatType::Normal);
    }
  }
  return cats;
}

// The way back from CatsOf. A normal cat that has no letter, being Undefine, Black or beyond, is
// written as '?'.
std::string LettersOf(const PassengerList& cats) {
  std::string letters;
  for (const PassengerData& cat : cats) {
    if (cat.IsSpecial()) {
      letters += char('0' + int(cat.CatType));
    } else if (cat.ItemColor > ItemColor::Undefine && cat.ItemColor < ItemColor::Black) {
      letters += kLetters[int(cat.ItemColor) - 1];
    } else {
      letters += '?';
    }
  }
  return letters;
}

void PuzzleTest::Start(const FixtureLevel& fixture) {
  // The previous game is destroyed before a new one is made, so a test may call Start several
  // times. The collected log is not emptied and runs on across the starts.
  app.reset();
  frameSeconds_ = 1.f / float(fixture.fps);
  Options options{.dataDir = data.Path()};
  // A fixed seed and a fixed date give each run the same start.
  options.seed = 7;
  Platform platform = MakeHeadlessPlatform(options, std::chrono::sys_days(std::chrono::year(2027) / 1 / 4));
  platform::AssetTexts files{{"config/levels.json", ConfigWriter::Write(Table(fixture)).dump()},
                             {fmt::format("maps/{}.json", kFixtureMap), ConfigWriter::Write(Map(fixture)).dump()}};
  // Unless a test asks for card packs, their tables are emptied, so no pack is due at a level's
  // end.
  if (!fixture.cardPacks) {
    files.emplace("config/card_packs_normal.json", R"({"cardNormalByLevels": []})");
    files.emplace("config/card_packs_special.json", R"({"cardSpecialByLevels": []})");
  }
  platform.files = std::make_shared<platform::ReplacedFiles>(platform.files, std::move(files));
  // Level 1 gets no record: the player is new and starts in the level itself, so the visit to the
  // home screen below is skipped as well.
  if (fixture.level != 1) {
    UserData record;
    record.CurrentLevel = record.CurrentFakeLevel = fixture.level;
    platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
  }
  // Runs after the record is written, so a test can replace it, and before the app exists, so the
  // game starts with what the test stored.
  if (fixture.prepare) fixture.prepare(*platform.store);
  app.emplace(options, std::move(platform));
  // The listener can only be added once the app has its world, so lines logged while it is being
  // built are not collected.
  app->GetWorld().OnLog.Add(&app->GetWorld(), [this](const std::string& line) { log.push_back(line); });
  app->Step(0);
  if (fixture.level != 1) {
    ASSERT_TRUE(RunUntil([] {
      // The manager may still be null when first asked, which counts as not shown.
      const auto* screens = GUIManagerBase::instance();
      return screens && screens->IsShowed(GUIName::GUI_Main_ScreenHandler) &&
             !screens->IsOpen(GUIName::GUI_Transition_ScreenHandler);
    })) << "the home screen did not show";
    GameService::Instance()->PlayGame(/*isReplay=*/false);
  }
  AwaitLevel();
}

void PuzzleTest::AwaitLevel() {
  ASSERT_TRUE(RunUntil([] {
    const auto view = LevelView::Read();
    return view && view->takesTaps;
  })) << "the level did not start";
}

void PuzzleTest::WinWithTheSettingsOpen(const FixtureLevel& fixture) {
  Start(fixture);
  SendCar(0);
  // Car 0 alone has to take all the cats. The settings are opened after the last cat has left the
  // line but before the end of the level is reached, so the win arrives while they are open.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 0; }));
  Press("GamePlay_UI.OnSettingsClick");
  ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_Settings_PopupHandler); }));
  ASSERT_TRUE(RunUntilEnd());
  Pass(0.1f);
}

void PuzzleTest::Restart() {
  GameService::Instance()->PlayGame(/*isReplay=*/true);
  // The old level could still be taking taps right after the call, and AwaitLevel would then
  // return at once; the short pass lets the replay begin.
  Pass(0.1f);
  AwaitLevel();
}

void PuzzleTest::Frame() {
  app->Step(frameSeconds_);
  // The second check is made only when the first finds nothing, so a frame reports at most one
  // fault.
  auto fault = FindSeatMismatch();
  if (!fault) fault = FindDoubleClaim();
  // The whole level once, at the first frame that is wrong.
  if (fault) ADD_FAILURE() << *fault << (std::exchange(described_, true) ? "" : "\n" + DescribeLevel());
}

void PuzzleTest::Pass(float seconds) {
  // Rounds to whole frames: 0.1 seconds at 60 frames a second are 6, and less than half a frame
  // runs none.
  for (long frames = std::lround(seconds / frameSeconds_); frames > 0; --frames) Frame();
}

bool PuzzleTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is asked before the first frame and again after the last. At 60 frames a second,
  // 2 seconds allow 120 frames and 121 questions, and a condition that already holds costs no
  // frame.
  for (long frames = std::lround(seconds / frameSeconds_); !done(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void PuzzleTest::Tap(Vec2 point) {
  World& world = app->GetWorld();
  // Touch and release are pushed in separate frames, so the game handles the press before the
  // release.
  world.input.Push({InputEvent::Kind::TouchDown, point});
  Frame();
  world.input.Push({InputEvent::Kind::TouchUp, point});
  Frame();
}

void PuzzleTest::TapCar(int id) {
  ASSERT_TRUE(RunUntil([id] { return TouchPointOfCar(id).has_value(); })) << "car " << id << " cannot be touched";
  // The point is read again because the car may have moved during the wait. No frame has passed
  // since the condition held, so there is a value.
  Tap(*TouchPointOfCar(id));
}

void PuzzleTest::SendCar(int id) {
  // Waits until the car is free, the level takes taps and an ordinary slot is empty; VIP and
  // locked slots do not count. A level or a car that is not there yet only prolongs the wait.
  ASSERT_TRUE(RunUntil([this, id] {
    const auto view = LevelView::Read();
    const CarView* car = view ? view->FindCar(id) : nullptr;
    const bool slotFree = view && std::ranges::any_of(view->slots, [](const SlotView& slot) {
                            return !slot.isVIP && !slot.locked && !slot.car;
                          });
    return car && car->free && view->takesTaps && slotFree;
  })) << "car "
      << id << " cannot leave";
  TapCar(id);
}

void PuzzleTest::Press(std::string_view button) {
  // Searches the controls anew at each call and takes the first reachable one of that name,
  // passing over covered ones.
  const auto reachable = [button]() -> std::optional<Vec2> {
    for (const ControlOnScreen& each : ControlsOnScreen()) {
      if (each.reachable && each.control->name == button) return each.center;
    }
    return std::nullopt;
  };
  if (!RunUntil([&] { return reachable().has_value(); })) {
    // The failure lists what could be pressed instead, which shows the screen the game was on.
    std::string shown;
    for (const ControlOnScreen& each : ControlsOnScreen()) {
      if (each.reachable) shown += " " + each.control->name;
    }
    FAIL() << button << " cannot be pressed; these can:" << shown;
  }
  Tap(*reachable());
}

void PuzzleTest::RequestBooster(ItemID booster) {
  // Raises the event directly, without a button. The answer comes through the callback and is
  // added to boosterAnswers, so a test has to look there.
  OnBoosterClickedEvent::RaiseEvent(booster,
                                    {&app->GetWorld(), [this](bool answer) { boosterAnswers.push_back(answer); }});
}

CarView PuzzleTest::Car(int id) const {
  const auto view = View();
  const CarView* car = view.FindCar(id);
  // Returns a copy, since the view it points into ends with this call; an unknown car has the ID
  // -1.
  return car ? *car : CarView{.id = -1};
}

int PuzzleTest::CountLogs(std::string_view text) const {
  // Counts lines, not occurrences: a line that holds the text twice counts once.
  return int(std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}
