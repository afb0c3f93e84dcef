// The player's record as the store hands it back: any text either reads as a record or as nothing, and a record
// that reads is written and read again unchanged.
#include "fuzz.h"
#include "game/player/user_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto record = UserData::FromJSonString(AsText(data, size));
  if (!record) return 0;
  const std::string written = record->ToJSonString();
  const auto again = UserData::FromJSonString(written);
  Expect(again.has_value(), "a written record reads again");
  Expect(again->ToJSonString() == written, "a record survives writing and reading");
  return 0;
}
