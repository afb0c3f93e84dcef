#include "drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/journeys.h"
#include "drive/play.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"

namespace {

using Json = nlohmann::ordered_json;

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
    return (words_ >> std::ws).eof() ? fallback : Next<T>(what);
  }
  Vec2 Point() { return Vec2{Next<float>("X"), Next<float>("Y")}; }
  std::string Rest() {
    std::string rest;
    std::getline(words_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words_;
};

Json Point(Vec2 point) { return {{"x", std::lround(point.x)}, {"y", std::lround(point.y)}}; }

Json LevelJson() {
  const auto view = LevelView::Read();
  if (!view) return nullptr;
  Json cars = Json::array();
  for (const CarView& car : view->cars) {
    Json color = car.color ? Json(EnumName(*car.color)) : Json(nullptr);
    cars.push_back({{"id", car.id},
                    {"type", EnumName(car.type)},
                    {"color", color},
                    {"where", EnumName(car.where)},
                    {"free", car.free},
                    {"freeSeats", car.freeSeats}});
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
  const MonkeyReport report = Monkey(driver, seconds, driver.Settings().game.seed.value_or(1));
  // Standard output keeps to one line an answer; the level as it was at the first fault goes to the error stream.
  if (!report.firstLevelFault.empty()) fmt::print(stderr, "{}", report.firstLevelFault);
  return {{"violations", report.violations}, {"screens", report.screens}};
}

// What the answer holds besides "ok".
Json Execute(Driver& driver, Arguments arguments) {
  const auto command = arguments.Next<std::string>("a command");
  if (command == "state") return State(driver);
  if (command == "wait") {
    driver.Wait(arguments.Next<float>("seconds"));
  } else if (command == "until") {
    const auto screen = arguments.Next<std::string>("a screen");
    driver.Until(screen, arguments.NextOr(30.f, "seconds"));
  } else if (command == "tap") {
    driver.Tap(arguments.Point());
  } else if (command == "drag") {
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
  } else if (command == "press") {
    const auto button = arguments.Next<std::string>("a button");
    driver.Press(button, arguments.NextOr(0, "an index"));
  } else if (command == "car") {
    TouchCar(driver, arguments.Next<int>("a car id"));
  } else if (command == "play") {
    return {{"outcome", Play(driver, ParseBot(arguments.Next<std::string>("a bot")))}};
  } else if (command == "type") {
    driver.Type(arguments.Rest());
  } else if (command == "back") {
    driver.Back();
  } else if (command == "shot") {
    driver.Shot(arguments.Rest());
  } else if (command == "home") {
    GoHome(driver);
  } else if (command == "monkey") {
    return Monkey(driver, arguments);
  } else if (command == "quit") {
    driver.GetWorld().Quit();
  } else {
    throw DriveError("unknown command " + command);
  }
  return Json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    answer.update(Execute(driver, Arguments(line)));
  } catch (const DriveError& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
