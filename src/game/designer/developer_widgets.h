// The controls of the developer panels, in the look of the kit: a typed field, a switch row and a choice.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/art/kit.h"

namespace devkit {

// `name` is the control's, as the driver presses it: "UIConfig.PasswordInputField".
engine::InputField& Field(ui::Node parent, std::string name, engine::Vec2 size, engine::InputField::Content content,
                          std::string_view hint);
engine::Toggle& SwitchRow(ui::Node rows, std::string name, std::string_view text, float width = 760);
engine::Dropdown& Choice(ui::Node parent, std::string name, engine::Vec2 size);

}  // namespace devkit
