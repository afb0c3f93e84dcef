/*
 * Turns one line of text into calls on the driver and the outcome into one line of JSON.
 * RunCommand wraps the line in Arguments; Execute takes the first word off it, finds the table
 * entry of that name and runs its function, which reads its own words from the same stream. What
 * the function returns is merged into the answer, and a DriveError thrown on the way replaces the
 * answer with an error. The same table supplies the usage texts, so an entry added there is both
 * runnable and listed.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/journeys.h"
#include "drive/play.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

// A cursor over the command's words. Each read uses up what it returns, so a command must read its
// arguments in the order they are typed; words left over are ignored.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T Next(const char* what) {
    T value{};
    if (!(words_ >> value)) throw DriveError(fmt::format("expected {}", what));
    return value;
  }
  template <class T>
  T NextOr(T fallback, const char* what) {
    // The fallback stands in only for a missing word. One that is there but does not parse still
    // throws: "press NAME x" fails with "expected an index" and does not press button 0.
    return (words_ >> std::ws).eof() ? fallback : Next<T>(what);
  }
  // The braces matter: they evaluate from left to right, so X is read before Y. Arguments in a
  // plain function call have no such order.
  Vec2 Point() { return Vec2{Next<float>("X"), Next<float>("Y")}; }
  // Takes the rest of the line as it stands, with its inner spaces, for texts and file names;
  // empty when nothing is left.
  std::string Rest() {
    std::string rest;
    std::getline(words_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words_;
};

Json Point(Vec2 point) { return {{"x", std::lround(point.x)}, {"y", std::lround(point.y)}}; }

// Null when there is no level to read, so "level" is present in every state answer.
Json LevelJson() {
  const auto view = LevelView::Read();
  if (!view) return nullptr;
  Json cars = Json::array();
  for (const CarView& car : view->cars) {
    // A hidden colour is reported as null, so a reader learns no more than a player sees.
    Json color = car.color ? Json(EnumName(*car.color)) : Json(nullptr);
    cars.push_back({{"id", car.id},
                    {"type", EnumName(car.type)},
                    {"color", color},
                    {"where", EnumName(car.where)},
                    {"free", car.free},
                    {"freeSeats", car.freeSeats}});
    // Merges x and y into the car's own object instead of nesting a point in it.
    cars.back().update(Point(car.point));
  }
  Json slots = Json::array();
  for (const SlotView& slot : view->slots) {
    Json car = slot.car ? Json(*slot.car) : Json(nullptr);
    slots.push_back({{"type", slot.isVIP ? "VIP" : "Normal"}, {"locked", slot.locked}, {"car", car}});
    slots.back().update(Point(slot.point));
  }
  Json lines = Json::array();
  for (const PassengerList& line : view->lines) {
    Json cats = Json::array();
    // The cats keep the line's order, so the first name is the head, the next to board.
    for (const PassengerData& cat : line) cats.push_back(EnumName(cat.ItemColor));
    lines.push_back(cats);
  }
  return {{"state", EnumName(view->state)},
          {"coins", view->coins},
          {"catsLeft", view->catsLeft},
          {"cars", cars},
          {"slots", slots},
          {"lines", lines}};
}

// Matches the enum's own names exactly. The bots are listed by hand, so a new one is unknown to
// `play` until it is added here.
Bot ParseBot(const std::string& name) {
  for (Bot bot : {Bot::planner, Bot::greedy, Bot::random}) {
    if (EnumName(bot) == name) return bot;
  }
  throw DriveError("unknown bot " + name);
}

Json State(const Driver& driver) {
  Json buttons = Json::array();
  for (const auto& [name, center] : driver.Buttons()) {
    buttons.push_back({{"name", name}, {"x", std::lround(center.x)}, {"y", std::lround(center.y)}});
  }
  // Rounded to milliseconds: 12.34567 becomes 12345.67, then 12346, and is answered as 12.346.
  return {{"time", std::round(driver.GetWorld().RealTime() * 1000) / 1000},
          {"scene", driver.GetWorld().SceneName()},
          {"screens", driver.Screens()},
          {"buttons", buttons},
          {"texts", driver.Texts()},
          {"record", Json::parse(UserDataService::Instance()->UserData().ToJSonString())},
          {"level", LevelJson()}};
}

Json Monkey(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Next<float>("seconds");
  // Without a seed in the settings the monkey gets 1, not a random one, so its touches do not vary
  // for want of a seed.
  const MonkeyReport report = Monkey(driver, seconds, driver.Settings().game.seed.value_or(1));
  // Standard output keeps to one line an answer; the level as it was at the first fault goes to the error stream.
  if (!report.firstLevelFault.empty()) fmt::print(stderr, "{}", report.firstLevelFault);
  return {{"violations", report.violations}, {"screens", report.screens}};
}

using Run = Json (*)(Driver&, Arguments&);

struct Command {
  const char* name;
  // Only shown in the usage. What a command really accepts is decided by the reads in its
  // function, so the two must be changed together.
  const char* arguments;
  const char* effect;
  Run run;
};

// Each command, in the order `help` lists them. A command answers what it holds besides "ok".
const std::vector<Command>& Commands();

// Stands in the table that it reads, which is why Commands is declared ahead of it. The table is
// complete by the time any command can run.
Json Help(Driver&, Arguments&) {
  Json commands = Json::array();
  for (const Command& command : Commands()) commands.push_back(CommandUsage(command.name));
  return {{"commands", commands}};
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> kCommands{
      {"wait", "S", "run S seconds",
       [](Driver& driver, Arguments& arguments) {
         driver.Wait(arguments.Next<float>("seconds"));
         return Json::object();
       }},
      {"until", "SCREEN [S]", "run until that screen (its class name) is fully shown; fails after S seconds (30)",
       [](Driver& driver, Arguments& arguments) {
         const auto screen = arguments.Next<std::string>("a screen");
         // The fallback's type decides how the word is parsed: 30.f lets "2.5" through as 2.5,
         // where a plain 30 would read only the 2.
         driver.Until(screen, arguments.NextOr(30.f, "seconds"));
         return Json::object();
       }},
      {"state", "", "what the player sees: screens, buttons, texts, the player record and the level",
       [](Driver& driver, Arguments&) { return State(driver); }},
      {"tap", "X Y", "a touch, in pixels from the top left",
       [](Driver& driver, Arguments& arguments) {
         driver.Tap(arguments.Point());
         return Json::object();
       }},
      {"drag", "X1 Y1 X2 Y2", "a touch that moves from the first point to the second",
       [](Driver& driver, Arguments& arguments) {
         // Read in a statement of its own, since the order in which a call's arguments are
         // evaluated is unspecified: two Point() calls inside Drag could swap the ends.
         const Vec2 from = arguments.Point();
         driver.Drag(from, arguments.Point());
         return Json::object();
       }},
      {"press", "NAME [N]", "touch the Nth (from 0) button of that name, such as Main_Screen.OnPlayClicked",
       [](Driver& driver, Arguments& arguments) {
         const auto button = arguments.Next<std::string>("a button");
         driver.Press(button, arguments.NextOr(0, "an index"));
         return Json::object();
       }},
      {"car", "ID", "touch that car where it can be seen",
       [](Driver& driver, Arguments& arguments) {
         TouchCar(driver, arguments.Next<int>("a car id"));
         return Json::object();
       }},
      {"play", "BOT [SCREEN]",
       "the bot planner, greedy or random plays the running level; answers its outcome, or \"shown\" once that "
       "screen (such as a special cat's offer) opens",
       [](Driver& driver, Arguments& arguments) {
         const Bot bot = ParseBot(arguments.Next<std::string>("a bot"));
         return Json{{"outcome", Play(driver, bot, arguments.NextOr(std::string(), "a screen"))}};
       }},
      {"type", "TEXT", "text and Enter into the focused field",
       [](Driver& driver, Arguments& arguments) {
         driver.Type(arguments.Rest());
         return Json::object();
       }},
      {"back", "", "the back key",
       [](Driver& driver, Arguments&) {
         driver.Back();
         return Json::object();
       }},
      {"home", "", "take the free, plain way through every screen until the home screen is uncovered",
       [](Driver& driver, Arguments&) {
         GoHome(driver);
         return Json::object();
       }},
      {"monkey", "S", "S seconds of random touches and keys, checking the game's rules",
       [](Driver& driver, Arguments& arguments) { return Monkey(driver, arguments); }},
      {"shot", "FILE", "draw the present frame to a PNG",
       [](Driver& driver, Arguments& arguments) {
         driver.Shot(arguments.Rest());
         return Json::object();
       }},
      {"help", "", "these commands", Help},
      {"quit", "", "leave as a closed window does",
       [](Driver& driver, Arguments&) {
         driver.GetWorld().Quit();
         return Json::object();
       }},
  };
  return kCommands;
}

// The name is used up here, so the command's function starts at its first argument. A blank line
// fails with "expected a command".
Json Execute(Driver& driver, Arguments arguments) {
  const auto name = arguments.Next<std::string>("a command");
  const auto command = std::ranges::find(Commands(), name, &Command::name);
  if (command == Commands().end()) throw DriveError("unknown command " + name);
  return command->run(driver, arguments);
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    // If Execute throws, nothing has been merged yet, and the handler builds the answer afresh.
    // Only DriveError becomes an answer; other exceptions pass through to the caller.
    answer.update(Execute(driver, Arguments(line)));
  } catch (const DriveError& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped.
  // Bytes that are not valid UTF-8 are replaced, because the default handler would throw here,
  // outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandUsage(std::string_view name) {
  const auto command = std::ranges::find(Commands(), name, &Command::name);
  if (command == Commands().end()) return {};
  // The space is added only if there are arguments: "tap X Y: ..." but "back: ...".
  return fmt::format("{}{}{}: {}", command->name, *command->arguments ? " " : "", command->arguments, command->effect);
}

std::string CommandList() {
  std::string list;
  for (const Command& command : Commands()) list += "  " + CommandUsage(command.name) + '\n';
  return list;
}
