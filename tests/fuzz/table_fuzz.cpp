// The game's JSON tables: any text gives the level table, or an AssetError that names the file and place.
#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "fuzz.h"
#include "game/config/level_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto table = GFramework::ConfigReader::Parse(AsText(data, size), "levels.json");
    table.As<std::vector<LevelDatasConfig>>();
  } catch (const engine::AssetError&) {
  }
  return 0;
}
