/*
 * Lays out an ordered JSON document as text, and turns floats and vectors into JSON numbers and
 * arrays. Text starts Open at the root, and Open breaks objects of containers and lists over
 * lines, handing list items to Record and anything else to Inline. Record splits a list of records
 * at the end of an item when asked, or falls back to Inline. The indent is passed down as a value,
 * two spaces longer at each level, so nothing is shared between calls.
 */
#include "framework/storage/config_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace GFramework {

namespace {

using Json = ConfigWriter::Json;

std::string Key(const std::string& key) { return Json(key).dump() + ": "; }

// On one line, spaced as people write it: {"a": 1, "b": [2, 3]}.
std::string Inline(const Json& value) {
  // A scalar ends the recursion. Below, an empty `text` marks the first item, which works because
  // no item comes out as empty text.
  if (!value.is_structured()) return value.dump();
  std::string text;
  for (const auto& [key, item] : value.items()) {
    text += (text.empty() ? "" : ", ") + (value.is_object() ? Key(key) : "") + Inline(item);
  }
  return value.is_object() ? "{" + text + "}" : "[" + text + "]";
}

// Only the first item is looked at, so a list is judged by its front, and an empty list does not
// count.
bool IsListOfRecords(const Json& value) { return value.is_array() && !value.empty() && value.front().is_object(); }

// With `openLastList`, {"a": 1, "b": [{"c": 2}]} becomes `{"a": 1, "b": [`, then `{"c": 2}` two
// spaces deeper than `indent`, then `]}` at `indent`.
std::string Record(const Json& record, const std::string& indent, bool openLastList) {
  if (!openLastList || !record.is_object() || record.empty() || !IsListOfRecords(record.back())) {
    return Inline(record);
  }
  std::string text = "{";
  std::size_t member = 0;
  for (const auto& [key, item] : record.items()) {
    text += (member == 0 ? "" : ", ") + Key(key);
    // The last member gets only its key here, as its list is opened after the loop.
    if (++member < record.size()) text += Inline(item);
  }
  text += "[\n";
  for (std::size_t i = 0; i < record.back().size(); ++i) {
    text += indent + "  " + Record(record.back()[i], indent + "  ", true) + (i + 1 < record.back().size() ? "," : "") +
            "\n";
  }
  return text + indent + "]}";
}

std::string Open(const Json& value, const std::string& indent, bool openLastList) {
  // One scalar member is enough to send the whole object to Inline. An empty object passes the
  // test and is written as two braces on two lines.
  const bool holdsOnlyContainers =
      value.is_object() && std::ranges::all_of(value, [](const Json& item) { return item.is_structured(); });
  if (holdsOnlyContainers) {
    std::string text = "{\n";
    std::size_t member = 0;
    for (const auto& [key, item] : value.items()) {
      text +=
          indent + "  " + Key(key) + Open(item, indent + "  ", openLastList) + (++member < value.size() ? ",\n" : "\n");
    }
    return text + indent + "}";
  }
  if (value.is_array()) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      text += indent + "  " + Record(value[i], indent + "  ", openLastList) + (i + 1 < value.size() ? "," : "") + "\n";
    }
    return text + indent + "]";
  }
  return Inline(value);
}

}  // namespace

std::string ConfigWriter::Text(const Json& document, bool openLastList) {
  return Open(document, "", openLastList) + "\n";
}

void ConfigWriter::Into(Json& json, float value) {
  // JSON has no form for NaN or infinity, and the library would write null in their place.
  if (!std::isfinite(value)) throw std::domain_error("a number that is not finite cannot be written");
  // Whole numbers that a float holds exactly, as the hand-made files write them.
  if (value == std::trunc(value) && std::abs(value) < 1e7f) {
    // The bound lies well inside the range of int, so the cast is exact: 3.0f is written as 3, and
    // -0.0f as 0.
    json = int(value);
    return;
  }
  // The shortest text that reads back as this float, held as the double that the text reads as, so that the JSON
  // writes the same digits.
  char text[32];
  // Widening 0.1f directly would print 0.10000000149011612, while the text "0.1" read as a double
  // prints 0.1. to_chars adds no terminating zero, so strtod is given a std::string.
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  json = std::strtod(std::string(text, written.ptr).c_str(), nullptr);
}

void ConfigWriter::Into(Json& json, engine::Vec2 value) {
  json = Json::array();
  for (int k = 0; k < 2; ++k) Into(json.emplace_back(), value[k]);
}

void ConfigWriter::Into(Json& json, engine::Vec3 value) {
  json = Json::array();
  for (int k = 0; k < 3; ++k) Into(json.emplace_back(), value[k]);
}

}  // namespace GFramework
