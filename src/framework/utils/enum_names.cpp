/*
 * Splits the text of an enumerator list into names and values once, then answers lookups either
 * way by walking them in declaration order.
 */
#include "framework/utils/enum_names.h"

#include <stdexcept>

#include "framework/utils/text.h"

namespace GFramework {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (std::string_view enumerator : Utils::Split(declaration, ',')) {
    const auto sides = Utils::Split(enumerator, '=');
    // A written value resets the count, which otherwise rises by one: "Apple = 1, Pear" gives 1
    // and 2. A right side that is no plain number throws std::bad_optional_access.
    if (sides.size() == 2) next = Utils::ParseInt(sides[1]).value();
    if (const auto name = Utils::Trim(sides[0]); !name.empty()) entries_.push_back({name, next++});
  }
}

std::string EnumTable::Name(int value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
  for (const Entry& entry : entries_) {
    if (ignoreCase ? Utils::EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
  }
  return std::nullopt;
}

int EnumTable::Parse(std::string_view name) const {
  if (const auto value = Find(name, /*ignoreCase=*/true)) return *value;
  throw std::invalid_argument("unknown name \"" + std::string(name) + "\"");
}

}  // namespace GFramework
