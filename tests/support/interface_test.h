// A world with one canvas, a finger, and art of round sizes: every glyph is half an em wide.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

class BlockArt : public engine::Art {
 public:
  // Any name gets the same size; only "sliced" gets 20 instead of 0 in the last four numbers.
  engine::SpriteInfo Sprite(std::string_view name) override {
    return {1, {100, 50}, engine::Vec4(name == "sliced" ? 20 : 0)};
  }
  engine::GlyphInfo Glyph(char32_t) override { return {0.5f, {{0, 0}, {0.5f, 0.7f}}}; }
  engine::FontInfo Font() override { return {}; }
};

// Allows a distance below 0.02 for rounding, and tells the actual point when it fails.
inline testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected) {
  if (glm::distance(actual, expected) < 0.02f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

class InterfaceTest : public WorldTest {
 protected:
  // The canvas member is made before this body runs, so the art is put in place after the canvas
  // exists but before a test adds anything to it.
  InterfaceTest() { world.platform.art = std::make_shared<BlockArt>(); }

  engine::Object& NewCanvas(int order = 0) { return world.Create("Canvas").Add<engine::Canvas>(order).GetObject(); }
  // The cast is unchecked: the world's device has to be a HeadlessDevice.
  void Resize(engine::Vec2 size) { static_cast<platform::HeadlessDevice&>(*world.platform.device).size = size; }

  // Its name goes into `clicks` when it is tapped.
  engine::Button& NewButton(engine::Object& parent, const std::string& name, engine::Vec2 at = {0, 0}) {
    // The callback holds its own copy of the name. Names are appended in the order of the taps, so
    // "a" and then "b" leave "ab".
    return engine::AddRect(parent, name, at, {200, 200})
        .Add<engine::Button>(name, engine::Callback(&world, [this, name] { clicks += name; }));
  }

  // Each event gets a frame of its own, so a Tap takes two frames and its release never shares one
  // with its touch.
  void Send(engine::InputEvent event) {
    world.input.Push(std::move(event));
    Frames(1);
  }
  void Down(engine::Vec2 at) { Send({engine::InputEvent::Kind::TouchDown, at}); }
  void Move(engine::Vec2 to) { Send({engine::InputEvent::Kind::TouchMove, to}); }
  void Up(engine::Vec2 at) { Send({engine::InputEvent::Kind::TouchUp, at}); }
  void Tap(engine::Vec2 at) {
    Down(at);
    Up(at);
  }

  // Draws into a new list without stepping the world.
  std::vector<engine::Quad> Drawn() {
    engine::DrawList list;
    engine::DrawInterface(list);
    return list.quads;
  }

  // The picture is 540 x 960, so a pixel is two canvas units.
  static constexpr engine::Vec2 kMiddle{270, 480};
  engine::Object& canvas = NewCanvas();
  std::string clicks;
};
