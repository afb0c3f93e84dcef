/*
 * Keeps a chosen index within the options and shows its text in the caption. A tap builds the list
 * as a child with a canvas of its own, and a tap on a row, beside the list or on the dropdown
 * closes it. Nothing of the list is reused: each opening builds it anew from the current options.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr int kListOrder = 1000;
constexpr int kMostRowsShown = 6;
constexpr Vec2 kBlockerSize{20000};

}  // namespace

void Dropdown::SetLooks(Label* caption, RowLook rowLook) {
  caption_ = caption;
  rowLook_ = std::move(rowLook);
  SetValueWithoutNotify(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list hold indices into the old options.
  Close();
  options_ = std::move(options);
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The outer max comes last for the sake of an empty list, where the min gives -1 and the value
  // becomes 0.
  value_ = std::max(0, std::min(index, int(options_.size()) - 1));
  if (caption_) caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick() {
  if (list_) return Close();
  if (!options_.empty()) list_ = GetObject().AddChild("List", [this](Object& list) { BuildList(list); });
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::BuildList(Object& list) {
  RectTransform::Of(list).Stretch();
  list.Add<Canvas>(kListOrder);
  // It is no control itself, so a tap on it comes to the dropdown, which closes.
  AddRect(list, "Blocker", {0, 0}, kBlockerSize).Add<Image>("", Color(0, 0, 0, 0.25f)).blocksTouches = true;

  const Vec2 rowSize = GetRectTransform().Size();
  const Vec2 size = rowSize * Vec2(1, std::min(int(options_.size()), kMostRowsShown));
  // Interface y is 0 at mid-screen, so a dropdown in the lower half opens upward. The offset makes
  // the edges meet: with rows of 80 and three options the window is 240 tall and its centre 160
  // away.
  const bool opensUpward = InterfacePointOf(GetObject()).y < 0;
  Object& window = AddRect(list, "Window", {0, (size.y + rowSize.y) / (opensUpward ? 2 : -2)}, size);
  Object& content = window.Add<ScrollView>().Content().GetObject();
  content.Add<ColumnLayout>(LayoutOptions{.fitContent = true});
  for (int i = 0; i < int(options_.size()); ++i) BuildRow(AddRect(content, options_[i], {0, 0}, rowSize), i);
}

void Dropdown::BuildRow(Object& row, int index) {
  row.Add<Button>(name + ".Option").onClick.Add(this, [this, index] {
    // Closing first means that handlers of onValueChanged find no open list.
    Close();
    SetValue(index);
  });
  if (rowLook_) return rowLook_(row, options_[index], index == value_);
  row.Add<Image>("", index == value_ ? Rgb(0xFFD978) : Rgb(0xFFF4DC));
  AddStretched(row, "Text", Insets::All(12)).Add<Label>(options_[index], caption_ ? caption_->Style() : TextStyle());
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
  list_ = nullptr;
}

}  // namespace engine
