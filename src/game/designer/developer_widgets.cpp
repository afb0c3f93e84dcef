/*
 * Builds three controls from kit images and text. Each function lays the visuals under the given
 * parent, adds the engine component to the object that holds them, and hands it those visuals
 * through SetLooks. The returned reference points at the component on that new object, so callers
 * such as the cheat overlay keep it in a Ref.
 */
#include "game/designer/developer_widgets.h"

using namespace engine;

namespace devkit {

InputField& Field(ui::Node parent, std::string name, Vec2 size, InputField::Content content, std::string_view hint) {
  const ui::Node box = ui::Image(parent, "kit/inset_dark", size.x, size.y);
  InputField& field = box.Add<InputField>(std::move(name));
  field.content = content;
  const ui::Node placeholder = ui::Text(box, hint, size.y * 0.42f).Alpha(0.45f).Size(size.x - 40, size.y);
  const Ref<Label> text = ui::Text(box, "", size.y * 0.5f).Size(size.x - 40, size.y);
  field.SetLooks(text.Get(), &placeholder.GetObject());
  return field;
}

Toggle& SwitchRow(ui::Node rows, std::string name, std::string_view text, float width) {
  const ui::Node row = ui::Image(rows, "kit/inset", width, 130);
  ui::CreamText(row, text, 52).Stretch({50, 0, 290, 0}).Align(anchor::kLeft);
  // The label's right inset of 290 leaves room for this 240-wide track.
  const ui::Node track = ui::Box(row, 240, theme::kTouchTarget).At(anchor::kRight, -140, 0);
  Toggle& toggle = track.Add<Toggle>(std::move(name));
  // Both looks are complete pictures of the same size; only the knob differs, 58 left or 58 right
  // of the middle.
  const ui::Node off = ui::Box(track, 240, theme::kTouchTarget);
  ui::Image(off, "kit/switch_off", 220, 104);
  ui::Icon(off, "kit/switch_knob", 124).At(-58, 0);
  const ui::Node on = ui::Box(track, 240, theme::kTouchTarget);
  ui::Image(on, "kit/switch_on", 220, 104);
  ui::Icon(on, "kit/switch_knob", 124).At(58, 0);
  // The look for "on" goes first, although "off" is built first.
  toggle.SetLooks(&on.GetObject(), &off.GetObject());
  return toggle;
}

Dropdown& Choice(ui::Node parent, std::string name, Vec2 size) {
  const ui::Node box = ui::Image(parent, "kit/inset_dark", size.x, size.y);
  Dropdown& choice = box.Add<Dropdown>(std::move(name));
  const Ref<Label> caption = ui::Text(box, "", size.y * 0.45f).Size(size.x - 120, size.y).At(-40, 0);
  ui::Icon(box, "icons/pointer", size.y * 0.5f).At(anchor::kRight, -50, 0).Rotate(180);
  choice.SetLooks(caption.Get());
  return choice;
}

}  // namespace devkit
