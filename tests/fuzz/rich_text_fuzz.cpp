// Rich text takes any bytes: each one ends as text or as part of a tag, and the plain text is what the tags leave.
#include "engine/ui/rich_text.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  Expect(engine::ParseRichText(text, false).size() <= size, "no byte gives two characters");
  Expect(engine::ParseRichText(text).size() <= size, "no byte gives two characters");
  engine::PlainText(text);
  return 0;
}
