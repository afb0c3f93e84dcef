/*
 * Edits a string of UTF-8 bytes from the keys that each frame brings. Focus takes the keys and
 * marks the old text as selected; Update then builds a new text with Edited and hands it to
 * SetText, which stores it, redraws through Show and reports the change. EndEdit drops the focus
 * and reports the final text.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/touch_router.h"

namespace engine {
namespace {

// UTF-8 marks the later bytes of a character as 10xxxxxx, so counting the other bytes counts
// characters: "é" is two bytes and one character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
int Length(std::string_view text) { return int(std::ranges::count_if(text, StartsCharacter)); }

void DropLastCharacter(std::string& text) {
  for (bool dropped = false; !dropped && !text.empty(); text.pop_back()) dropped = StartsCharacter(text.back());
}

}  // namespace

void InputField::SetLooks(Label* text, Object* placeholder) {
  label_ = text;
  placeholder_ = placeholder;
  if (label_) label_->richText = false;
  Show();
}

void InputField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Show();
  onValueChanged(std::string(text_));
}

void InputField::Focus() {
  if (focused_) return;
  World::Local<TouchRouter>().GiveKeysTo(*this);
  focused_ = selected_ = true;
  Show();
}

void InputField::EndEdit() {
  if (!std::exchange(focused_, false)) return;
  Show();
  onEndEdit(std::string(text_));
}

void InputField::Update() {
  if (!focused_) return;
  const Input& input = World::Current().input;
  if (input.backspaces > 0 || !input.typed.empty()) {
    // Right after Focus the edit starts from an empty text, so a lone backspace clears the whole
    // field.
    SetText(Edited(std::exchange(selected_, false) ? "" : text_, input.backspaces, input.typed));
  }
  if (input.enterPressed) EndEdit();
}

// A field that is hidden in mid-edit reports nothing: its screen is on the way out.
void InputField::OnDisable() {
  Control::OnDisable();
  if (std::exchange(focused_, false)) Show();
}

std::string InputField::Edited(std::string text, int backspaces, std::string_view typed) const {
  for (int i = 0; i < backspaces; ++i) DropLastCharacter(text);
  for (char byte : typed) {
    const bool numeric = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
    // The cast matters where char is signed: bytes from 0x80 up would count as negative and be
    // dropped like control codes.
    if (content == Content::Integer ? numeric : std::uint8_t(byte) >= ' ') text += byte;
  }
  for (int excess = Length(text) - characterLimit; excess > 0; --excess) DropLastCharacter(text);
  return text;
}

void InputField::Show() {
  const std::string shown = content == Content::Password ? std::string(Length(text_), '*') : text_;
  if (label_) label_->SetText(focused_ ? shown + '|' : shown);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
