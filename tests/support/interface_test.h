// A world with one canvas, a finger, and art of round sizes: every glyph is half an em wide.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

class BlockArt : public Art {
 public:
  SpriteInfo Sprite(std::string_view name) override { return {1, {100, 50}, Vec4(name == "sliced" ? 20 : 0)}; }
  GlyphInfo Glyph(char32_t) override { return {0.5f, {{0, 0}, {0.5f, 0.7f}}}; }
  FontInfo Font() override { return {}; }
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
  if (glm::distance(actual, expected) < 0.02f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

class InterfaceTest : public WorldTest {
 protected:
  InterfaceTest() { world.platform.art = std::make_shared<BlockArt>(); }

  Object& NewCanvas(int order = 0) { return world.Create("Canvas").Add<Canvas>(order).GetObject(); }
  void Resize(Vec2 size) { static_cast<platform::HeadlessDevice&>(*world.platform.device).size = size; }

  // Its name goes into `clicks` when it is tapped.
  Button& NewButton(Object& parent, const std::string& name, Vec2 at = {0, 0}) {
    return AddRect(parent, name, at, {200, 200}).Add<Button>(name, Callback(&world, [this, name] { clicks += name; }));
  }

  void Send(InputEvent event) {
    world.input.Push(std::move(event));
    Frames(1);
  }
  void Down(Vec2 at) { Send({InputEvent::Kind::TouchDown, at}); }
  void Move(Vec2 to) { Send({InputEvent::Kind::TouchMove, to}); }
  void Up(Vec2 at) { Send({InputEvent::Kind::TouchUp, at}); }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }

  std::vector<Quad> Drawn() {
    DrawList list;
    DrawInterface(list);
    return list.quads;
  }

  // The picture is 540 x 960, so a pixel is two canvas units.
  static constexpr Vec2 kMiddle{270, 480};
  Object& canvas = NewCanvas();
  std::string clicks;
};
