// The save cipher: AES-128 in CBC mode with PKCS7 padding, carried as Base64 text, and an MD5-checked variant.
// Key and initialisation vector are the same 16 bytes, taken from the pass phrase; texts made so stay readable.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace GFramework::Utils {

using Bytes = std::vector<unsigned char>;

// A decryption that cannot be done: a wrong key, a damaged text or bad padding.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Encryption {
 public:
  struct RijndaelManaged {
    std::array<unsigned char, 16> Key{};
    std::array<unsigned char, 16> IV{};
  };
  using Result = std::function<void(bool)>;

  // The UTF-8 bytes of the phrase in 16 zero bytes, cut at 16.
  static RijndaelManaged GetRijndaelManaged(std::string_view secretKey);
  static Bytes Encrypt(std::span<const unsigned char> plainBytes, const RijndaelManaged& cipher);
  // Throws CipherError.
  static Bytes Decrypt(std::span<const unsigned char> encryptedData, const RijndaelManaged& cipher);

  // Base64 text. `result` is not called: encryption does not fail.
  static std::string Encrypt(std::string_view plainText, std::string_view key, const Result& result = {});
  static std::string Encrypt(std::span<const unsigned char> plainBytes, std::string_view key,
                             const Result& result = {});
  // Empty on failure. `result` hears once whether the text could be read.
  static std::string Decrypt(std::string_view encryptedText, std::string_view key, const Result& result = {});

  static std::string EncryptNetworkMessage(std::string_view plainText, std::string_view key);
  static std::string DecryptNetworkMessage(std::string_view encryptedText, std::string_view key);

  // 32 upper-case hexadecimal digits.
  static std::string GetMD5Hash(std::string_view plainText);
  static std::string GetMD5Hash(std::span<const unsigned char> bytes);
  static std::string EncryptWithChecksum(std::string_view plainText, std::string_view key);
  // `result` is emptied, and given the text only when its checksum holds.
  static bool DecryptWithChecksum(std::string_view encryptedText, std::string_view key, std::string& result);

  static std::string ToBase64(std::span<const unsigned char> bytes);
  // Blanks and line breaks are skipped. Throws CipherError.
  static Bytes FromBase64(std::string_view text);
};

}  // namespace GFramework::Utils
