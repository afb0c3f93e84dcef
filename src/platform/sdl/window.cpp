/*
 * Turns SDL's events into the world's input and puts the drawn picture on screen. The constructor
 * sizes the window, and FitPicture works out the picture's pixels in it. ToPicture and Present
 * both rest on that result, so a touch lands on what is drawn there. Poll handles the waiting
 * events first and fits the picture afterwards, so a new window size counts from the next Present.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "platform/gl/renderer.h"

namespace platform {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// From a tablet to the tallest phone.
constexpr float kWidestShape = 3.f / 4;
constexpr float kNarrowestShape = 9.f / 21;

// Nine by sixteen in whole units: a usable height of 1040 leaves 976, so the unit is 61 and the
// window 549 by 976 points. The lower limit of 320 gives 180 by 320.
glm::ivec2 SizeForDesktop() {
  constexpr int kRoomForTitleBar = 64;
  // The processor draws no larger picture smoothly.
  const int tallest = gl::IsSoftware() ? 960 : 1440;
  SDL_Rect desktop{};
  const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
  const int unit = std::clamp(known ? desktop.h - kRoomForTitleBar : 960, 320, tallest) / 16;
  return {unit * 9, unit * 16};
}

// Only the first locale counts, the one that the player prefers most. A language outside the
// table, or no locale at all, gives English.
std::string PreferredLanguage() {
  static const std::map<std::string_view, const char*> kNames{
      {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  const auto found = locale && locale->language ? kNames.find(locale->language) : kNames.end();
  return found == kNames.end() ? "English" : found->second;
}

// Backspace is tested before the repeat flag, so a held key goes on sending it, while Back and
// Enter come once per press. Letters give nothing here, as they arrive as SDL_TEXTINPUT.
std::optional<Kind> KindOf(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_BACKSPACE) return Kind::Backspace;
  if (key.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Kind::Back;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Kind::Enter;
  return std::nullopt;
}

}  // namespace

std::string DefaultDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Purrking"), SDL_free);
  if (!path)
    throw std::runtime_error(fmt::format("no folder for saves ({}); name one with --data-dir", SDL_GetError()));
  return path.get();
}

Window::Window(std::optional<Vec2> size, bool online, std::shared_ptr<ArtLibrary> art)
    : haptics_(SDL_INIT_HAPTIC), online_(online) {
  const Bitmap icon = RasteriseSvg(art->Sprites()[art->Sprite("icons/cat").id].path, 128);
  if (!icon.pixels.empty()) SDL_SetWindowIcon(window_.Handle(), ToSurface(icon).get());
  renderer_ = std::make_unique<Renderer>(std::move(art), Pace::RealTime);

  const glm::ivec2 points = size ? glm::ivec2(*size) : SizeForDesktop();
  SDL_SetWindowSize(window_.Handle(), points.x, points.y);
  SDL_SetWindowMinimumSize(window_.Handle(), std::min(points.x, 180), std::min(points.y, 320));
  SDL_SetWindowPosition(window_.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  // Without this, SDL swallows the click that gives the window its focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetSwapInterval(1);
  SDL_EnableScreenSaver();
  FitPicture();

  // The motor is closed before its subsystem stops, because motor_ is declared after haptics_. A
  // device that opens but cannot rumble is dropped, and Vibrate then does nothing.
  if (SDL_Haptic* motor = haptics_.Running() && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr) {
    motor_.reset(motor, SDL_HapticClose);
    if (SDL_HapticRumbleInit(motor) != 0) motor_.reset();
  }
}

// Defined here because Renderer is only declared in the header, and unique_ptr needs the whole
// type to delete it.
Window::~Window() = default;

void Window::FitPicture() {
  int widthInPoints = 0;
  SDL_GetWindowSize(window_.Handle(), &widthInPoints, nullptr);
  SDL_GL_GetDrawableSize(window_.Handle(), &drawable_.x, &drawable_.y);
  pixelsPerPoint_ = float(drawable_.x) / float(std::max(widthInPoints, 1));
  const Vec2 room = drawable_;
  // Each side is cut to what the other allows: 1920 by 1080 becomes 810 by 1080, and 900 by 2400
  // becomes 900 by 2100. At least one pixel remains, even if the drawable is empty.
  picture_ = glm::max(glm::round(glm::min(room, Vec2(room.y * kWidestShape, room.x / kNarrowestShape))), 1.f);
}

// At two pixels a point, with a picture of 810 by 1080 in 1920 by 1080, the left margin is 555, so
// the point (300, 100) becomes (45, 200). A touch on the left border comes out below zero.
Vec2 Window::ToPicture(int x, int y) const { return Vec2(x, y) * pixelsPerPoint_ - Vec2((drawable_ - picture_) / 2); }

void Window::Poll(engine::World& world) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
  FitPicture();
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::Handle(const SDL_Event& event, engine::World& world) {
  switch (event.type) {
    case SDL_QUIT:
      return world.Quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return world.input.Push({event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp,
                               ToPicture(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return world.input.Push({Kind::TouchMove, ToPicture(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return world.input.Push({Kind::Wheel, ToPicture(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_TEXTINPUT:
      return world.input.Push({.kind = Kind::Text, .text = event.text.text});
    case SDL_KEYDOWN:
      if (const auto kind = KindOf(event.key)) world.input.Push({*kind});
      return;
    case SDL_WINDOWEVENT: {
      const bool lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
      if (!lost && event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) return;
      // The release may go to another window, so a touch in progress is ended here.
      if (lost) world.input.Push({Kind::TouchCancel});
      if (std::exchange(paused_, lost) != lost) world.OnPause(lost);
      return;
    }
    default:
      return;
  }
}

void Window::Present() {
  // Not sooner, so that a game that cannot start flashes no empty window.
  if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.Handle());
  if (SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_MINIMIZED) return;
  if (picture_ != drawable_) {
    const engine::Color border = engine::Rgb(0x1E1740);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(border.r, border.g, border.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  renderer_->Draw(0, (drawable_ - picture_) / 2, picture_);
  SDL_GL_SwapWindow(window_.Handle());
}

engine::DeviceInfo Window::Info() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.Handle()), &dpi, nullptr, nullptr);
  return {"Desktop", SDL_GetPlatform(), PreferredLanguage(), SDL_GetSystemRAM(), SDL_GetCPUCount(), dpi};
}

// Strength and length grow together: a type of value 0 plays at 0.33 for 15 ms, one of value 2 at
// 0.99 for 45 ms.
void Window::Vibrate(engine::HapticType type) {
  const int level = int(type) + 1;
  if (motor_) SDL_HapticRumblePlay(motor_.get(), 0.33f * float(level), 15 * level);
}

void Window::OpenUrl(const std::string& url) {
  // Addresses can come from the network, and the desktop would open a local file or program as readily as a web page.
  const bool harmless = url.starts_with("https://") || url.starts_with("http://");
  if (!harmless || SDL_OpenURL(url.c_str()) != 0) engine::Log("cannot open \"{}\"", url);
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace platform
