// A choice among texts. A tap opens their list, whose buttons are named "<name>.Option".
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

class Dropdown : public Control {
 public:
  // Gives a row of the list, which is as large as the dropdown, its look.
  using RowLook = std::function<void(Object& row, const std::string& option, bool chosen)>;

  using Control::Control;

  // Without a row look, the rows are plain, with text like the caption's.
  void SetLooks(Label* caption, RowLook rowLook = {});
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return options_; }
  int Value() const { return value_; }
  // Kept within the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void OnPointerClick() override;
  void OnDisable() override;

  Event<int> onValueChanged;

 private:
  void BuildList(Object& list);
  void BuildRow(Object& row, int index);
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Label> caption_;
  RowLook rowLook_;
  Ref<Object> list_;
};

}  // namespace engine
