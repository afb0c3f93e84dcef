/*
 * Steps the game one fixed slice of simulated time after another and feeds it input between the
 * steps. Waits and inputs all go through Frame, which raises OnFrame, so a check hooked there also
 * sees the frames inside a tap or a drag. Buttons are looked up by name among the controls on
 * screen and pressed with an ordinary tap at their centre.
 */
#include "drive/driver.h"

#include <algorithm>
#include <thread>

#include "engine/ports/http.h"
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"

using namespace engine;

using Kind = InputEvent::Kind;

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
  // Must precede Launch, which hands the folder to the game. ownFolder_ is declared before app_,
  // so the app is destroyed first and the folder outlives it.
  if (options_.game.dataDir.empty()) options_.game.dataDir = ownFolder_.emplace().Path();
  Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
  Platform platform = MakeHeadlessPlatform(options_.game, options_.now);
  if (options_.prepare) options_.prepare(platform);
  app_ = std::make_unique<App>(options_.game, std::move(platform));
  // A first step of no time, taken directly and not through Frame, so OnFrame is not raised for
  // it.
  app_->Step(0);
}

void Driver::Restart(std::chrono::seconds away) {
  // The clock belongs to the running app, so it is read before that is reset: 10:05 and an hour
  // away start the next run at 11:05.
  options_.now = GetWorld().platform.clock->UtcNow() + away;
  options_.prepare = nullptr;
  Quit();
  // Destroyed before Launch, so that two apps never hold the same data folder at once.
  app_.reset();
  Launch();
}

void Driver::Frame() {
  const float seconds = 1.f / float(options_.fps);
  // A server answers in real time, so simulated time slows to that pace while one is being asked. Offline nothing is
  // asked, and a run follows from its seed alone.
  const auto& http = GetWorld().platform.http;
  if (!options_.game.offline && http && http->IsBusy()) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
  }
  app_->Step(seconds);
  OnFrame();
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: at 60 fps, 0.5 s runs 30 of them and 0.005 s none.
  for (long frames = std::lround(double(seconds) * options_.fps); frames > 0; --frames) Frame();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last, so zero seconds tests
  // it once and runs nothing.
  for (long frames = std::lround(double(seconds) * options_.fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view screen, float seconds) {
  if (!WaitFor([&] { return IsShown(screen); }, seconds)) {
    throw DriveError(fmt::format("{} was not shown within {} s", screen, seconds));
  }
}

void Driver::Send(InputEvent event) {
  GetWorld().input.Push(std::move(event));
  Frame();
}

void Driver::Tap(Vec2 pixel) {
  Send({Kind::TouchDown, pixel});
  Send({Kind::TouchUp, pixel});
}

void Driver::Drag(Vec2 from, Vec2 to) {
  // A quarter of a second of moves, 15 at 60 fps, and never fewer than two. The last one lands on
  // `to`, where the touch is then lifted.
  const int steps = std::max(2, options_.fps / 4);
  Send({Kind::TouchDown, from});
  for (int step = 1; step <= steps; ++step) Send({Kind::TouchMove, glm::mix(from, to, float(step) / float(steps))});
  Send({Kind::TouchUp, to});
}

void Driver::Press(std::string_view button, int index) {
  // The index also counts buttons that no touch can reach now, unlike Buttons(), which leaves them
  // out.
  auto named = ControlsOnScreen();
  std::erase_if(named, [button](const ControlOnScreen& each) { return each.control->name != button; });
  if (index < 0 || index >= int(named.size())) throw DriveError(fmt::format("no button {} {} is shown", button, index));
  const Ref<Control> target = named[index].control;
  if (!named[index].reachable) {
    ScrollIntoView(target->GetObject());
    Frame();
  }
  // Looked up again by control, since scrolling may have moved its centre.
  for (const ControlOnScreen& each : ControlsOnScreen()) {
    if (each.control == target && each.reachable) return Tap(each.center);
  }
  throw DriveError(fmt::format("{} is disabled or covered", button));
}

void Driver::PressWhenReady(std::string_view button, float seconds) {
  // The result can be ignored: the lookup below fails by itself if the time ran out.
  WaitFor([&] { return CanPress(button); }, seconds);
  const auto buttons = Buttons();
  const auto first = std::ranges::find(buttons, button, &ButtonOnScreen::name);
  if (first == buttons.end()) throw DriveError(fmt::format("{} could not be pressed within {} s", button, seconds));
  Tap(first->center);
}

void Driver::Type(std::string text) {
  if (!IsTyping()) throw DriveError("no field has the focus");
  Send({.kind = Kind::Text, .text = std::move(text)});
  Send({Kind::Enter});
}

void Driver::Back() { Send({Kind::Back}); }

void Driver::Shot(const std::string& file) { screenshot_.Save(file); }

std::vector<std::string> Driver::Screens() const {
  std::vector<std::string> names;
  for (const auto& handler : GUIManagerBase::instance()->VisibleScreens()) names.push_back(handler->guiName);
  return names;
}

bool Driver::IsShown(std::string_view screen) const {
  return std::ranges::any_of(GUIManagerBase::instance()->VisibleScreens(), [screen](const auto& handler) {
    // A screen may be visible, and so listed by Screens(), before it takes touches; only then does
    // it count as shown.
    return handler->TakesTouches() && handler->guiName == screen;
  });
}

std::vector<ButtonOnScreen> Driver::Buttons() const {
  std::vector<ButtonOnScreen> buttons;
  for (const ControlOnScreen& each : ControlsOnScreen()) {
    if (each.reachable) buttons.push_back({each.control->name, each.center});
  }
  return buttons;
}

bool Driver::CanPress(std::string_view button) const {
  return std::ranges::count(Buttons(), button, &ButtonOnScreen::name) > 0;
}

std::vector<std::string> Driver::Texts() const { return VisibleTexts(); }

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}
