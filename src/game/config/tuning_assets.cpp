/*
 * Reads the tables of colours, art and songs, and answers lookups in them. A lookup by colour or
 * car type scans from the front and takes the first match, so a later duplicate is not reached.
 * The colour table must be complete to be read, while the art tables may have gaps, which their
 * lookups bridge or answer with an empty string.
 */
#include "game/config/tuning_assets.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "framework/storage/config_reader.h"

namespace {

// Any element of a list that is not empty.
template <class T>
const T& RandomOf(const std::vector<T>& list) {
  // This relies on Range leaving out its upper bound: a list of three needs 0, 1 or 2.
  return list[std::size_t(engine::Random::Looks().Range(0, int(list.size())))];
}

}  // namespace

void ColorDefine::Read(const ConfigReader& in) { READ_FIELDS(in, colorEnum, ColorCode); }

void ColorConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, listColorDefine);
  for (ItemColor color : Utils::EnumToListInt<ItemColor>()) {
    // Undefine stands for no colour, so it needs no row; Black does need one.
    if (color == ItemColor::Undefine) continue;
    in.Check(std::ranges::find(listColorDefine, color, &ColorDefine::colorEnum) != listColorDefine.end(),
             "no colour for {}", EnumName(color));
  }
}

engine::Color ColorConfig::GetColorByEnum(ItemColor color) const {
  const auto row = std::ranges::find(listColorDefine, color, &ColorDefine::colorEnum);
  // After a successful read only Undefine can lack a row, so white is mainly for a table filled by
  // hand.
  return row == listColorDefine.end() ? engine::Color(1) : row->ColorCode;
}

void TextureMaterialByColor::Read(const ConfigReader& in) { READ_FIELDS(in, ItemColor, MaterialTexture2D); }
void ItemMaterialTexture::Read(const ConfigReader& in) { READ_FIELDS(in, ListTextureMaterial); }
// This hides the Read of the base, so it has to read the base's list itself.
void CarMaterials::Read(const ConfigReader& in) { READ_FIELDS(in, carType, ListTextureMaterial); }
void MaterialTextureConfig::Read(const ConfigReader& in) { READ_FIELDS(in, ListCarTextureMaterial, CatMaterials); }

std::string ItemMaterialTexture::GetTextureByColor(ItemColor color) const {
  const auto row = std::ranges::find(ListTextureMaterial, color, &TextureMaterialByColor::ItemColor);
  if (row != ListTextureMaterial.end()) return row->MaterialTexture2D;
  engine::Log("[Error] Can not find material for color :{}", EnumName(color));
  return ListTextureMaterial.empty() ? std::string() : ListTextureMaterial.front().MaterialTexture2D;
}

std::string ItemMaterialTexture::GetRandomTextureByColor() const {
  if (ListTextureMaterial.empty()) return {};
  return RandomOf(ListTextureMaterial).MaterialTexture2D;
}

std::string MaterialTextureConfig::GetCarTextureMaterial(CarType type, ItemColor color) const {
  const auto table = std::ranges::find(ListCarTextureMaterial, type, &CarMaterials::carType);
  // An unknown car type gives an empty string without a log, but an unknown colour in a known
  // type's table is logged and takes that table's first row.
  return table == ListCarTextureMaterial.end() ? std::string() : table->GetTextureByColor(color);
}

std::string MaterialTextureConfig::GetCatTextureMaterial(ItemColor color) const {
  return CatMaterials.GetTextureByColor(color);
}

std::string MaterialTextureConfig::GetRandomCatTextureMaterial() const {
  return CatMaterials.GetRandomTextureByColor();
}

void BGMPlayListConfig::Read(const ConfigReader& in) { READ_FIELDS(in, ListAudio); }

std::string BGMPlayListConfig::GetSongName(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index. With three songs, 2
  // gives the last, and 3 or -1 an empty string.
  return index >= 0 && index < int(ListAudio.size()) ? ListAudio[std::size_t(index)] : std::string();
}

void RandomSoudConfig::Read(const ConfigReader& in) { READ_FIELDS(in, listSongName); }

std::string RandomSoudConfig::GetRandomSongName() const {
  // The empty case has to be caught first, since RandomOf would index into nothing.
  return listSongName.empty() ? std::string() : RandomOf(listSongName);
}
