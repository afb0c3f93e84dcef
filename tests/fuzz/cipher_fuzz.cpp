// The cipher: any text fails to decrypt cleanly, and whatever is encrypted decrypts to itself. The input's first
// byte chooses how much of it is the key.
#include "framework/storage/encryption.h"
#include "fuzz.h"

using GFramework::Utils::Encryption;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t keySize = std::min<std::size_t>(data[0] % 24, size - 1);
  const std::string_view key = AsText(data + 1, keySize);
  const std::string_view text = AsText(data + 1 + keySize, size - 1 - keySize);

  Encryption::Decrypt(text, key);
  Encryption::DecryptNetworkMessage(text, key);
  std::string result;
  if (!Encryption::DecryptWithChecksum(text, key, result)) Expect(result.empty(), "a refused text gives nothing");
  try {
    Encryption::FromBase64(text);
  } catch (const GFramework::Utils::CipherError&) {
  }

  Expect(Encryption::Decrypt(Encryption::Encrypt(text, key), key) == text, "a text decrypts to itself");
  Expect(Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum(text, key), key, result) && result == text,
         "a checked text decrypts to itself");
  return 0;
}
