#include "drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/player/user_data_service.h"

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
          {"level", nullptr}};  // PENDING(LevelManager)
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
  } else if (command == "type") {
    driver.Type(arguments.Rest());
  } else if (command == "back") {
    driver.Back();
  } else if (command == "shot") {
    driver.Shot(arguments.Rest());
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
