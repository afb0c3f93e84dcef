/*
 * Reads JSON configuration through small views that name the exact place of a mistake. A
 * ConfigReader holds one value inside a Document that is shared with the readers made from it, so
 * the text's tree lives as long as one of them does. Open and Parse make the root reader,
 * operator[] and Items step down, and the Into overloads check and convert a value. Problems go
 * through Check and Fail and end as an AssetError.
 */
#include "framework/storage/config_reader.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/ports/files.h"
#include "framework/utils/text.h"
#include "framework/utils/utils.h"

using namespace engine;

namespace GFramework {

using Json = nlohmann::json;

// NOLINTNEXTLINE(bugprone-exception-escape): only the JSON library's destructor, which may allocate as it frees.
struct ConfigReader::Document {
  std::string fileName;
  Json root;
  // Keyed by the value's address inside root, so root must not change after parsing.
  std::map<const Json*, std::string> labels;

  // Searched for only when something has failed, so that reading carries no paths around.
  std::optional<std::string> PathTo(const Json* target, const Json& value, std::string path) const {
    // A label replaces the path gathered so far. The Price of the third card reads
    // "cards[2].Price"; with that card labelled "Fox" it reads "Fox: Price".
    const auto label = labels.find(&value);
    const bool labelled = label != labels.end();
    if (labelled) path = label->second;
    if (&value == target) return path;
    if (!value.is_structured()) return std::nullopt;
    const char* joint = labelled ? ": " : path.empty() ? "" : ".";
    for (const auto& member : value.items()) {
      const std::string step = value.is_array() ? "[" + member.key() + "]" : joint + member.key();
      if (auto found = PathTo(target, member.value(), path + step)) return found;
    }
    return std::nullopt;
  }
};

ConfigReader::ConfigReader(std::shared_ptr<Document> document, const Json& value)
    : document_(std::move(document)), value_(&value) {}

ConfigReader ConfigReader::Open(std::string_view asset) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
  return Parse(Ports().files->ReadAsset(asset), std::string(asset.substr(asset.rfind('/') + 1)));
}

ConfigReader ConfigReader::Parse(std::string_view text, std::string fileName) {
  const auto document = std::make_shared<Document>();
  document->fileName = std::move(fileName);
  try {
    document->root = Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // The library's messages open with a bracketed code and a space; the text after it is what the
    // reader of the error needs.
    const auto afterErrorCode = message.substr(message.find(' ') + 1);
    throw AssetError(fmt::format("{}: {}", document->fileName, afterErrorCode));
  }
  return {document, document->root};
}

// Does not mark the key as read, so a key that is only tested here is still refused by
// RefuseUnreadKeys. False for a value that is not an object.
bool ConfigReader::Has(std::string_view key) const { return value_->contains(key); }

ConfigReader ConfigReader::operator[](std::string_view key) const {
  Check(value_->is_object(), "expected an object");
  const auto member = value_->find(key);
  Check(member != value_->end(), "\"{}\" is missing", key);
  // RefuseUnreadKeys compares these addresses with the object's members.
  membersRead_.push_back(&*member);
  return {document_, *member};
}

std::vector<ConfigReader> ConfigReader::Items() const {
  Check(value_->is_array(), "expected a list");
  std::vector<ConfigReader> items;
  items.reserve(value_->size());
  for (const Json& item : *value_) items.push_back({document_, item});
  return items;
}

void ConfigReader::Label(std::string label) const { document_->labels[value_] = std::move(label); }

void ConfigReader::Fail(std::string_view problem) const {
  const std::string path = document_->PathTo(value_, document_->root, "").value();
  throw AssetError(fmt::format("{}: {}{}{}", document_->fileName, path, path.empty() ? "" : ": ", problem));
}

// Cuts the first name off a comma-separated list. "row.Price, row->Name" gives "Price" and leaves
// " row->Name", which gives "Name" and leaves nothing.
std::string_view ConfigReader::TakeKey(std::string_view& keys) {
  const std::string_view field = keys.substr(0, keys.find(','));
  // The last field has no comma after it, so the step is capped at what is left.
  keys.remove_prefix(std::min(keys.size(), field.size() + 1));
  // A field may be written with its owner: "row.Price", "row->Price".
  return Utils::Trim(field.substr(field.find_last_of(".>") + 1));
}

void ConfigReader::Into(bool& value) const {
  Check(value_->is_boolean(), "expected true or false");
  value = value_->get<bool>();
}

void ConfigReader::Into(int& value) const {
  // Refuses 3.0 too, as the library holds it as a floating-point number.
  Check(value_->is_number_integer(), "expected a whole number");
  // Compared as a double before narrowing, since get<int> would silently change a value such as
  // 3000000000.
  Check(std::abs(value_->get<double>()) <= std::numeric_limits<int>::max(), "the number is too large");
  value = value_->get<int>();
}

void ConfigReader::Into(float& value) const {
  Check(value_->is_number(), "expected a number");
  Check(std::abs(value_->get<double>()) <= std::numeric_limits<float>::max(), "the number is too large");
  value = value_->get<float>();
}

void ConfigReader::Into(std::string& value) const {
  Check(value_->is_string(), "expected a text");
  value = value_->get<std::string>();
}

void ConfigReader::Into(Vec2& value) const {
  const auto numbers = As<std::vector<float>>();
  Check(numbers.size() == 2, "expected [x, y]");
  value = {numbers[0], numbers[1]};
}

void ConfigReader::Into(Vec3& value) const {
  const auto numbers = As<std::vector<float>>();
  Check(numbers.size() == 3, "expected [x, y, z]");
  value = {numbers[0], numbers[1], numbers[2]};
}

void ConfigReader::Into(Color& value) const {
  std::string text = As<std::string>();
  // Without an alpha the colour is opaque: "#FF8800" becomes "#FF8800FF", which splits into
  // 0xFF8800 and 255 / 255 = 1.
  if (text.size() == 7) text += "FF";
  std::uint32_t rgba = 0;
  // Taken after the append, which may move the text. Parsing must stop exactly here, so a
  // character that is no hex digit is refused.
  const char* end = text.data() + text.size();
  Check(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
        "expected a colour such as \"#FF8800\"");
  value = Rgb(rgba >> 8, float(rgba & 0xFF) / 255);
}

int ConfigReader::EnumValue(const EnumTable& table) const {
  const auto name = As<std::string>();
  if (const auto value = table.Find(name)) return *value;
  std::string names;
  for (const auto& entry : table.Entries()) names.append(names.empty() ? "" : ", ").append(entry.name);
  Fail(fmt::format("\"{}\" is none of {}", name, names));
}

// Call it after the last read from this reader, or keys still to be read count as unknown.
void ConfigReader::RefuseUnreadKeys() const {
  // A record with only optional fields may read nothing from a number or a text; this keeps such a
  // value from passing as an empty record.
  if (membersRead_.empty()) Check(!value_->is_primitive(), "expected an object");
  if (!value_->is_object()) return;
  for (auto member = value_->begin(); member != value_->end(); ++member) {
    Check(std::ranges::find(membersRead_, &*member) != membersRead_.end(), "unknown key \"{}\"", member.key());
  }
}

}  // namespace GFramework
