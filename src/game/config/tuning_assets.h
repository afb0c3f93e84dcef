// The small assets of looks and sound: the colours of the item colours, the art of cars and cats by colour, the
// music of play, song names, and clips that remember their hash and length.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/math.h"
#include "game/constants/enums.h"

namespace GFramework {
class ConfigReader;
}

struct ColorDefine {
  ItemColor colorEnum = ItemColor::Undefine;
  engine::Color ColorCode{1};

  ItemColor ColorEnum() const { return colorEnum; }
  engine::Color colorCode() const { return ColorCode; }
  void Read(const GFramework::ConfigReader& in);
};

struct ColorConfig {
  std::vector<ColorDefine> listColorDefine;

  // White for a colour without a row.
  engine::Color GetColorByEnum(ItemColor color) const;
  void Read(const GFramework::ConfigReader& in);
};

// One colour's art.
struct TextureMaterialByColor {
  ::ItemColor ItemColor = ::ItemColor::Undefine;
  std::string MaterialTexture2D;
  void Read(const GFramework::ConfigReader& in);
};

// A table of art by colour.
struct ItemMaterialTexture {
  std::vector<TextureMaterialByColor> ListTextureMaterial;

  // The art of the first row of that colour. A colour without a row is logged and takes the first row's art; an
  // empty table answers nothing.
  std::string GetTextureByColor(ItemColor color) const;
  // The art of any row, whatever its colour.
  std::string GetRandomTextureByColor() const;
  void Read(const GFramework::ConfigReader& in);
};

// The art of one car type.
struct CarMaterials : ItemMaterialTexture {
  ::CarType carType = ::CarType::Undefine;

  ::CarType CarType() const { return carType; }
  void Read(const GFramework::ConfigReader& in);
};

struct CatMaterials : ItemMaterialTexture {};

struct MaterialTextureConfig {
  std::vector<CarMaterials> ListCarTextureMaterial;
  ::CatMaterials CatMaterials;

  // Empty when there is no table of that car type.
  std::string GetCarTextureMaterial(CarType type, ItemColor color) const;
  std::string GetCatTextureMaterial(ItemColor color) const;
  std::string GetRandomCatTextureMaterial() const;
  void Read(const GFramework::ConfigReader& in);
};

struct BGMPlayListConfig {
  std::vector<std::string> ListAudio;

  // Empty past the end of the list.
  std::string GetSongName(int index) const;
  void Read(const GFramework::ConfigReader& in);
};

struct RandomSoudConfig {
  std::vector<std::string> listSongName;

  std::string GetRandomSongName() const;
  void Read(const GFramework::ConfigReader& in);
};

// A clip with what play asks of it worked out once: its state hash and its length.
struct AnimClipSO {
  explicit AnimClipSO(engine::ClipPtr clip = nullptr)
      : animationClip(std::move(clip)),
        animHash(animationClip ? engine::StateHash(animationClip->name) : 0),
        duration(animationClip ? animationClip->length : 0) {}

  int GetAnimHashCode() const { return animHash; }
  float GetAnimDuration() const { return duration; }

  engine::ClipPtr animationClip;
  int animHash;
  float duration;
};
using UIAnimSO = AnimClipSO;
using TextAnimConfigSO = AnimClipSO;
using CarAnimSO = AnimClipSO;
using PassengerAnimSO = AnimClipSO;
