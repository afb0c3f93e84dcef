/*
 * Sends touches, wheel turns and keys through the interface and checks which control answers.
 * Buttons add their names to the shared string clicks, and the field and the dropdown are made to
 * write there too, so one string shows what reacted and in which order. Touch points are in pixels
 * while sizes and scroll offsets are in canvas units, two to a pixel. A click needs Down and Up on
 * the same living button, which is why many cases change something between the two.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "support/interface_test.h"

using namespace engine;

class UiTouch : public InterfaceTest {
 protected:
  // Ten buttons of 200 in a window of 600.
  ScrollView& NewList() {
    auto& list = AddRect(canvas, "List", {0, 0}, {400, 600}).Add<ScrollView>();
    Object& content = list.Content().GetObject();
    content.Add<ColumnLayout>(LayoutOptions{.fitContent = true});
    for (int i = 0; i < 10; ++i) NewButton(content, std::to_string(i));
    return list;
  }

  static std::string Reachable() {
    std::string names;
    // Joins the names into one string, so a single comparison covers both which controls can be
    // touched and their order.
    for (const auto& found : ControlsOnScreen()) names += found.reachable ? found.control->name : "";
    return names;
  }
};

TEST_F(UiTouch, TheFrontmostCatcherTakesTheTouchAndHidesItFromTheScene) {
  Object& popup = NewCanvas(5);
  Object& later = NewCanvas(1);
  NewButton(later, "a");
  Image& backdrop = AddStretched(popup, "Backdrop").Add<Image>();
  // The backdrop lies in front but does not catch touches yet, so the tap reaches a.
  Tap(kMiddle);
  Down({5, 5});
  EXPECT_FALSE(world.input.touch.overInterface);
  Up({5, 5});

  backdrop.blocksTouches = true;
  Down(kMiddle);
  EXPECT_TRUE(world.input.touch.overInterface);
  Up(kMiddle);

  // The nested canvas's 1 counts inside the popup, which puts b in front of c although c is added
  // later.
  NewButton(popup, "b").GetObject().Add<Canvas>(1);
  NewButton(popup, "c");
  Tap(kMiddle);
  auto& group = popup.Add<CanvasGroup>();
  group.interactable = false;
  // A group that is not interactable still catches the touch: neither its own buttons nor the a
  // behind it are clicked. Only once it stops blocking does the next tap get through.
  Tap(kMiddle);
  EXPECT_EQ(Reachable(), "");
  group.blocksTouches = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, "aba");
}

TEST_F(UiTouch, APressIsNoClickOnceTheFingerOrTheButtonHasGone) {
  Button& button = NewButton(canvas, "a");
  Down(kMiddle);
  Up({5, 5});
  Down(kMiddle);
  Send({InputEvent::Kind::TouchCancel});
  Down(kMiddle);
  button.interactable = false;
  Up(kMiddle);
  button.interactable = true;
  Down(kMiddle);
  Object& cover = NewButton(canvas, "cover").GetObject();
  // The press began on the button below and ends on the cover, so neither is clicked. The next
  // press goes the other way, from a cover that is destroyed to the button under it.
  Up(kMiddle);
  Down(kMiddle);
  cover.DestroyImmediate();
  Up(kMiddle);
  EXPECT_EQ(clicks, "");

  // Destroys the button in the middle of its own click; the second tap then finds nothing.
  button.onClick.Add(&world, [&] { button.GetObject().DestroyImmediate(); });
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(clicks, "a");
}

TEST_F(UiTouch, AListIsFlungWithoutClickingAndComesToRestWithinItsEnds) {
  ScrollView& list = NewList();
  Down(kMiddle);
  for (int step = 1; step <= 5; ++step) Move(kMiddle - Vec2(0, 20 * step));
  // Five steps of 20 pixels make 100, which are 200 units.
  EXPECT_NEAR(list.Offset(), 200, 0.1f);
  Up(kMiddle - Vec2(0, 100));
  Pass(3);
  EXPECT_GT(list.Offset(), 400);

  list.SetOffset(0);
  Down(kMiddle);
  Move(kMiddle + Vec2(0, 200));
  // Pulled past its start the list follows for a while, then springs back to 0 after the release.
  EXPECT_LT(list.Offset(), -50);
  Up(kMiddle + Vec2(0, 200));
  Pass(1);
  EXPECT_NEAR(list.Offset(), 0, 0.1f);

  Send({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = -100});
  // The wheel stops dead at the end: ten buttons of 200 less the window of 600 leave 1400.
  EXPECT_NEAR(list.Offset(), 1400, 0.1f);
  EXPECT_EQ(clicks, "");
}

TEST_F(UiTouch, AListClipsItsButtonsAndScrollsToThemEvenWhileScaledToNothing) {
  ScrollView& list = NewList();
  EXPECT_EQ(Reachable(), "012");
  list.GetObject().SetLocalScale(0);
  EXPECT_EQ(Reachable(), "");
  // Works from the layout and not from the screen, where the list has no size now. Button 6 is
  // brought to the middle of the window, with 5 and 7 beside it.
  ScrollIntoView(list.Content().GetObject().Child(6));
  list.GetObject().SetLocalScale(1);
  EXPECT_EQ(Reachable(), "567");

  list.Content().GetObject().SetLocalPosition({0, 9999, 0});
  // A position far beyond the end, written straight to the content, is brought back within the
  // ends by the next frame.
  Frames(1);
  EXPECT_EQ(Reachable(), "789");

  // A section is brought to the top, with room above it for its heading.
  list.ScrollToStart(list.Content().GetObject().Child(4));
  EXPECT_EQ(Reachable(), "456");
  list.ScrollToStart(list.Content().GetObject().Child(4), 200);
  EXPECT_EQ(Reachable(), "345");
  list.ScrollToStart(list.Content().GetObject().Child(0), 200);
  // Room above the first button would need an offset of -200, so the offset stops at 0.
  EXPECT_NEAR(list.Offset(), 0, 0.1f);
  // Buttons that hang below the window, out of sight, take no touch there.
  Tap(kMiddle + Vec2(0, 200));
  Tap(kMiddle - Vec2(0, 200));
  EXPECT_EQ(clicks, "");
}

TEST_F(UiTouch, AFieldFiltersKeysAndReportsOnceWhenEditingEnds) {
  using enum InputEvent::Kind;
  auto& field = AddRect(canvas, "Field", {0, 0}, {400, 100}).Add<InputField>();
  field.onEndEdit.Add(&world, [this](const std::string& text) { clicks += text + ";"; });
  field.SetText("old");
  Tap(kMiddle);
  // Typing after the tap replaces the old text. The Backspace below removes the whole last letter,
  // though it takes two bytes in UTF-8.
  Send({.kind = Text, .text = "caf\u00E9"});
  Send({Backspace});
  Send({Enter});
  Send({.kind = Text, .text = "unheard"});

  field.content = InputField::Content::Integer;
  field.characterLimit = 3;
  Tap(kMiddle);
  // The x and the second minus are refused, and the limit of 3 cuts off the rest, leaving -12.
  Send({.kind = Text, .text = "-1x-234"});
  EXPECT_TRUE(IsTyping());
  // A tap elsewhere ends the editing and reports the text, just as Enter did above.
  Tap({5, 5});
  EXPECT_EQ(clicks, "caf;-12;");
}

TEST_F(UiTouch, ADropdownOpensOverItsNeighboursAndClosesOnAnyTap) {
  auto& dropdown = AddRect(canvas, "Choice", {0, 200}, {400, 100}).Add<Dropdown>();
  dropdown.SetOptions({"x", "y", "z"});
  dropdown.onValueChanged.Add(&world, [this](int index) { clicks += std::to_string(index); });
  NewButton(canvas, "b");
  for (Vec2 second : {kMiddle, Vec2(5, 5)}) {
    Tap(ScreenPointOf(dropdown.GetObject()));
    // The first round picks the option lying over the middle, index 1, and the b beneath gets no
    // click. The second taps outside, which closes the list without reporting a value.
    Tap(second);
  }
  // The b answers again only if the list has really closed.
  Tap(kMiddle);
  EXPECT_EQ(clicks, "1b");
}
