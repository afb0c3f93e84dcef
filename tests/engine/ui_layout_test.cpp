/*
 * Checks where interface objects end up and what is drawn for them: anchors, layout groups, world
 * canvases, image fills and text. The picture starts at 540 by 960 pixels showing a canvas of 1080
 * by 1920 units, so one pixel is two units until a test resizes it. Screen points count y
 * downwards from the top left, local positions upwards. Layout runs with a frame or an explicit
 * UpdateLayout, so changes to layout groups are checked after one of the two.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "support/interface_test.h"

using namespace engine;

using UiLayout = InterfaceTest;

TEST_F(UiLayout, AnchoredObjectsKeepATweenedOffsetWhenThePictureChangesShape) {
  Object& panel = AddStretched(canvas, "Panel", Insets::All(40));
  Object& corner = AddRect(panel, "Corner", {-60, -60}, {100, 100}, anchor::kTopRight);
  // The panel's edge is at 1080 - 40, so the centre is at 980 units or pixel 490 across, and 40 +
  // 60 units or pixel 50 down.
  EXPECT_TRUE(Near(ScreenPointOf(corner), {490, 50}));
  EXPECT_TRUE(Near(corner.Position(), {220.f / 96, 430.f / 96}));

  corner.SetLocalPosition(corner.LocalPosition() + Vec3(-100, 0, 0));
  Resize({1440, 1920});
  Frames(1);
  EXPECT_TRUE(Near(RectTransform::Of(panel).Size(), {1360, 1840}));
  // At 1440 by 1920 a unit is one pixel. The offset moved by hand survives the change: 1440 - 40 -
  // 60 - 100 = 1240.
  EXPECT_TRUE(Near(ScreenPointOf(corner), {1240, 100}));

  corner.SetParent(&AddRect(canvas, "Other", {0, 0}, {10, 10}));
  // The corner lies (520, 860) from the middle, and its anchor is now the top right of a 10 by 10
  // box, which takes 5 off both.
  EXPECT_TRUE(Near(RectTransform::Of(corner).AnchoredPosition(), {515, 855}));
  EXPECT_TRUE(Near(ScreenPointOf(corner), {1240, 100}));
}

TEST_F(UiLayout, NestedGroupsSettleAtOnceAndThenLeaveTheirChildrenAlone) {
  Object& column = AddRect(canvas, "Column", {0, 0}, {600, 0});
  column.Add<ColumnLayout>(LayoutOptions{.spacing = {0, 20}, .fitContent = true});
  Object& title = AddRect(column, "Title", {0, 0}, {300, 80});
  Object& grid = AddRect(column, "Grid", {0, 0}, {600, 0});
  grid.Add<GridLayout>(2, Vec2(100), LayoutOptions{.spacing = {10, 10}, .fitContent = true});
  for (int i = 0; i < 3; ++i) AddRect(grid, "Cell", {0, 0}, {1, 1});
  UpdateLayout();
  // Three cells in two columns need two rows, 100 + 10 + 100 = 210. With the title's 80 and the
  // spacing of 20 the column is 310 high, so the title's centre is at 155 - 40 = 115.
  EXPECT_TRUE(Near(RectTransform::Of(column).Size(), {600, 310}));
  EXPECT_TRUE(Near(title.LocalPosition(), {0, 115}));
  EXPECT_TRUE(Near(grid.Child(1).LocalPosition(), {55, 55}));
  // The last row holds a single cell, which is centred instead of sitting in the first column.
  EXPECT_TRUE(Near(grid.Child(2).LocalPosition(), {0, -55}));

  title.SetLocalPosition({7, 7, 0});
  world.Create("Unrelated");
  Frames(1);
  // A change elsewhere in the world must not lay this column out again, or positions set by hand
  // or by a tween would be lost.
  EXPECT_TRUE(Near(title.LocalPosition(), {7, 7}));

  grid.Child(0).SetActive(false);
  Frames(1);
  // One hidden cell leaves a single row, so the column shrinks to 200 and the title moves to 100 -
  // 40, dropping its hand-set place.
  EXPECT_TRUE(Near(title.LocalPosition(), {0, 60}));
}

TEST_F(UiLayout, AWorldCanvasFacesTheCameraBeneathEveryScreen) {
  Object& eye = world.Create("Camera");
  eye.SetEulerAngles({60, 0, 0});
  eye.SetPosition(-eye.Forward() * 20.f);
  eye.Add<Camera>();
  Object& sign = world.Create("Sign").Add<WorldCanvas>(99).GetObject();
  sign.SetEulerAngles({0, 90, 0});
  sign.SetLocalScale(0.01f);
  Object& face = NewButton(sign, "sign", {100, 100}).GetObject();
  // 100 units at a scale of 0.01 are one world unit, 96 pixels here. The sign's own turn of 90
  // degrees has no say, as the canvas faces the camera.
  EXPECT_TRUE(Near(ScreenPointOf(face), kMiddle + Vec2(96, -96)));
  Tap(ScreenPointOf(face));
  // 192 canvas units are the same 96 pixels, so this button covers the first. It wins the next tap
  // although the sign was given 99.
  NewButton(canvas, "screen", {192, 192});
  Tap(ScreenPointOf(face));
  EXPECT_EQ(clicks, "signscreen");
}

TEST_F(UiLayout, ABarIsCutUnlessItIsSliced) {
  Image& fill = AddRect(canvas, "Bar", {0, 0}, {400, 80}).Add<Image>("plain");
  Slider& slider = fill.GetObject().Add<Slider>();
  slider.SetLooks(&fill);
  slider.SetMaxValue(8);
  slider.SetValue(2);
  // The bar spans pixels 170 to 370. A value of 2 out of 8 leaves a quarter, ending at 220, and
  // the texture is cut at the same quarter.
  EXPECT_TRUE(Near(Drawn().at(0).corners[2], {220, 500}));
  EXPECT_TRUE(Near(Drawn().at(0).uv.max, {0.25f, 1}));

  fill.SetSprite("sliced");
  // The sliced sprite is drawn as nine pieces inside the shortened bar. The last one, the lower
  // right corner, keeps its full 10 pixels instead of being cut away.
  EXPECT_TRUE(Near(Drawn().at(8).corners[0], {210, 490}));
  EXPECT_TRUE(Near(Drawn().at(8).uv.min, {0.8f, 0.6f}));

  slider.SetValue(NAN);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(UiLayout, TextWrapsAndShrinksToItsBox) {
  const struct {
    const char* text;
    TextStyle style;
    Vec2 box;
    int lines;
    Vec2 sizeAndWidth;
  } cases[] = {
      {"aaaa bbbb", {.size = 20}, {45, 100}, 1, {10, 45}},
      {"aaaa bbbb", {.size = 20}, {0, 0}, 1, {20, 90}},
      {"aaaa bbbb cc", {.size = 20, .wrap = true}, {70, 100}, 2, {20, 70}},
      {"a \n\nbb", {.size = 20}, {100, 100}, 3, {20, 20}},
      {"aaaaaaa", {.size = 20, .wrap = true, .shrink = false}, {30, 10}, 3, {20, 30}},
      {"aaaaaa b", {.size = 20, .wrap = true}, {57, 100}, 2, {18.8f, 56.4f}},
      {"", {.size = 20}, {50, 50}, 1, {20, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const auto characters = ParseRichText(test.text);
    const TextLayout layout = LayOutText(characters, test.style, test.box, *world.platform.art);
    EXPECT_EQ(layout.lineCount, test.lines);
    EXPECT_TRUE(Near({layout.fontSize, layout.size.x}, test.sizeAndWidth));
    EXPECT_EQ(layout.origins.size(), characters.size());
  }
}

TEST_F(UiLayout, ALabelDrawsDropOutlineAndColouredLettersInThatOrder) {
  Label& label = AddRect(canvas, "Text", {0, 0}, {400, 200})
                     .Add<Label>("a <color=#FF0000>b</color>", TextStyle{.size = 100, .outline = Rgb(0)});
  // The index counts characters without the tags but with the space, so 2 is the letter b.
  label.SetCharacterOffset(2, {0, 20});
  const auto quads = Drawn();
  // Two visible letters in three layers; the space draws nothing.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_TRUE(Near(quads[0].corners[0] - quads[2].corners[0], {0, 3.5f}));
  EXPECT_GT(quads[2].grow, 0);
  EXPECT_TRUE(Near(quads[4].corners[3], kMiddle + Vec2(-37.5f, 17.5f)));
  // The b starts 50 pixels after the a, and its offset of 20 units lifts it by 10 pixels.
  EXPECT_TRUE(Near(quads[5].corners[3], kMiddle + Vec2(12.5f, 7.5f)));
  EXPECT_EQ(quads[5].color, Rgb(0xFF0000));
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"a b"});

  canvas.Add<CanvasGroup>().alpha = 0;
  EXPECT_TRUE(VisibleTexts().empty());
}

TEST(RichText, KeepsWhatIsNoTagAndReplacesWhatIsNoCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=red>a<color=#00FF0080>b</color></color></color>c", "abc"},
      {"1 < 2 <color=#12>x<color=", "1 < 2 <color=#12>x<color="},
      {"<color=#-12345>", "<color=#-12345>"},
      {"\u00E9\xC3", "\u00E9\uFFFD"},
      {"\xED\xA0\x80\xE2\x82z", "\uFFFD\uFFFDz"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text), plain);

  const auto nested = ParseRichText("<color=red><color=blue>a</color>b</color>c");
  // Closing the inner tag returns to the colour around it, and closing the outer one to no colour
  // at all.
  EXPECT_EQ(nested.at(1).color, Rgb(0xFF0000));
  EXPECT_FALSE(nested.at(2).color);
}
