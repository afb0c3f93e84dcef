// The remote values as a server may answer them: what does not read is refused with an exception, never a crash.
#include "framework/services/firebase_config.h"
#include "framework/services/firebase_manager.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(AsText(data, size));
  // A failure is thrown: the fetch then counts as failed, and the parse falls back to the defaults.
  try {
    ParseFirebaseConfig(text);
  } catch (const std::exception&) {
  }
  try {
    const std::string json = FirebaseManager::GetRemoteConfigJson(text);
    Expect(FirebaseManager::MaskedForLog(json) != "(unreadable)", "a kept answer reads again");
    ParseFirebaseConfig(json);
  } catch (const std::exception&) {
  }
  return 0;
}
