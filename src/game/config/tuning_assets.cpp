#include "game/config/tuning_assets.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/storage/config_reader.h"

namespace {

std::string TextureOf(const std::vector<ColorTexture>& table, ItemColor color) {
  const auto row = std::ranges::find(table, color, &ColorTexture::color);
  return row == table.end() ? std::string() : row->texture;
}

template <class List>
std::string RandomOf(const List& list) {
  if (list.empty()) return {};
  return list[std::size_t(engine::Random::Looks().Range(0, int(list.size())))];
}

}  // namespace

void ColorDefine::Read(const ConfigReader& in) { READ_FIELDS(in, colorEnum, ColorCode); }

void ColorConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, listColorDefine);
  for (ItemColor color : Utils::EnumToListInt<ItemColor>()) {
    if (color == ItemColor::Undefine) continue;
    in.Check(std::ranges::find(listColorDefine, color, &ColorDefine::colorEnum) != listColorDefine.end(),
             "no colour for {}", EnumName(color));
  }
}

engine::Color ColorConfig::GetColorByEnum(ItemColor color) const {
  const auto row = std::ranges::find(listColorDefine, color, &ColorDefine::colorEnum);
  return row == listColorDefine.end() ? engine::Color(1) : row->ColorCode;
}

void ColorTexture::Read(const ConfigReader& in) { READ_FIELDS(in, color, texture); }
void CarMaterials::Read(const ConfigReader& in) { READ_FIELDS(in, carType, textures); }
void MaterialTextureConfig::Read(const ConfigReader& in) { READ_FIELDS(in, ListCarTextureMaterial, CatMaterials); }

std::string MaterialTextureConfig::GetCarTextureMaterial(CarType type, ItemColor color) const {
  const auto table = std::ranges::find(ListCarTextureMaterial, type, &CarMaterials::carType);
  return table == ListCarTextureMaterial.end() ? std::string() : TextureOf(table->textures, color);
}

std::string MaterialTextureConfig::GetCatTextureMaterial(ItemColor color) const {
  return TextureOf(CatMaterials, color);
}

std::string MaterialTextureConfig::GetRandomCatTextureMaterial() const {
  if (CatMaterials.empty()) return {};
  return CatMaterials[std::size_t(engine::Random::Looks().Range(0, int(CatMaterials.size())))].texture;
}

void BGMPlayListConfig::Read(const ConfigReader& in) { READ_FIELDS(in, ListAudio); }

std::string BGMPlayListConfig::GetSongName(int index) const {
  return index >= 0 && index < int(ListAudio.size()) ? ListAudio[std::size_t(index)] : std::string();
}

void RandomSoudConfig::Read(const ConfigReader& in) { READ_FIELDS(in, listSongName); }

std::string RandomSoudConfig::GetRandomSongName() const { return RandomOf(listSongName); }
