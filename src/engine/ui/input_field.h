// One line of typed text. A tap gives it the keys; Enter or a touch elsewhere ends the editing.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

class InputField : public Control {
 public:
  enum class Content { Text, Integer, Password };

  explicit InputField(std::string name = {}) : Control(std::move(name)) { squash = false; }

  // The placeholder is shown while the field is empty and at rest.
  void SetLooks(Label* text, Object* placeholder = nullptr);
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  // As after a tap. The first key replaces the old text.
  void Focus();
  bool IsFocused() const { return focused_; }
  void EndEdit();

  void OnPointerClick() override { Focus(); }
  void Update() override;
  void OnDisable() override;

  Content content = Content::Text;
  int characterLimit = 64;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  std::string Edited(std::string text, int backspaces, std::string_view typed) const;
  void Show();

  std::string text_;
  bool focused_ = false;
  bool selected_ = false;
  Ref<Label> label_;
  Ref<Object> placeholder_;
};

}  // namespace engine
