// Map diagrams as the designers save them: any text gives a map, nothing with a reason, or a runtime_error.
#include <stdexcept>

#include "fuzz.h"
#include "game/designer/diagram_file.h"
#include "game/designer/parse_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  try {
    XMLReader::LoadDiagram(text);
  } catch (const std::runtime_error&) {
  }
  std::string why;
  const auto map = ParseMap::ParseMapText(text, &why);
  Expect(map.has_value() || !why.empty(), "a refused map says why");
  ParseMap::Rotation(text);
  return 0;
}
