/*
 * Encrypts and decrypts text with AES-128-CBC, and carries the result as Base64, optionally with
 * an MD5 digest in front of the text. Both directions meet in Transform, which takes the key and
 * vector that GetRijndaelManaged builds from the phrase. The text forms add Base64 after
 * encrypting and remove it before decrypting. Failures below travel as CipherError: the text forms
 * of decryption log it and return an empty string, while the byte forms let it through. Each call
 * builds its own cipher state, so calls need no order.
 */
#include "framework/storage/encryption.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "framework/prelude.h"

using namespace engine;

namespace GFramework::Utils {

namespace {

// The span points into `text` without copying, so the text must outlive it.
std::span<const unsigned char> AsBytes(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}
std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Padding adds 1 to 16 bytes when encrypting, hence the spare room in the output: 20 bytes of
// input give 16 from the update and 16 from the final step, 32 in all.
Bytes Transform(std::span<const unsigned char> input, const Encryption::RijndaelManaged& cipher, bool encrypt) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  int last = 0;
  // The chain stops at the first step that fails, beginning with a context that could not be made.
  // When decrypting, the final step checks the padding, so an input that is empty or not made of
  // whole blocks fails there.
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, cipher.Key.data(), cipher.IV.data(), encrypt) &&
      EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) &&
      EVP_CipherFinal_ex(context.get(), output.data() + written, &last);
  if (!done) throw CipherError(encrypt ? "the text cannot be encrypted" : "the key is wrong or the text damaged");
  output.resize(std::size_t(written) + std::size_t(last));
  return output;
}

}  // namespace

Encryption::RijndaelManaged Encryption::GetRijndaelManaged(std::string_view secretKey) {
  RijndaelManaged cipher;
  // The array starts as zeros, so a phrase of "abc" gives those 3 bytes and 13 zeros. The vector
  // is copied from the key, so it has to be set after this.
  std::copy_n(secretKey.begin(), std::min(secretKey.size(), cipher.Key.size()), cipher.Key.begin());
  cipher.IV = cipher.Key;
  return cipher;
}

Bytes Encryption::Encrypt(std::span<const unsigned char> plainBytes, const RijndaelManaged& cipher) {
  return Transform(plainBytes, cipher, /*encrypt=*/true);
}

Bytes Encryption::Decrypt(std::span<const unsigned char> encryptedData, const RijndaelManaged& cipher) {
  return Transform(encryptedData, cipher, /*encrypt=*/false);
}

std::string Encryption::Encrypt(std::string_view plainText, std::string_view key, const Result& result) {
  return Encrypt(AsBytes(plainText), key, result);
}

std::string Encryption::Encrypt(std::span<const unsigned char> plainBytes, std::string_view key, const Result&) {
  return ToBase64(Encrypt(plainBytes, GetRijndaelManaged(key)));
}

// An empty return may also be a text that was empty when encrypted, so only `result` tells the two
// apart. It is called before the text is returned.
std::string Encryption::Decrypt(std::string_view encryptedText, std::string_view key, const Result& result) {
  std::string plain;
  try {
    plain = AsText(Decrypt(FromBase64(encryptedText), GetRijndaelManaged(key)));
  } catch (const CipherError& error) {
    Log("Decode Exception: {}", error.what());
    if (result) result(false);
    return {};
  }
  // This stands outside the try, so that a CipherError thrown by the callback is not taken for a
  // failed decryption.
  if (result) result(true);
  return plain;
}

std::string Encryption::EncryptNetworkMessage(std::string_view plainText, std::string_view key) {
  return Encrypt(plainText, key);
}

// Without a callback, an empty message and an unreadable one look the same to the caller.
std::string Encryption::DecryptNetworkMessage(std::string_view encryptedText, std::string_view key) {
  try {
    return AsText(Decrypt(FromBase64(encryptedText), GetRijndaelManaged(key)));
  } catch (const CipherError& error) {
    Log("Decode Exception:{}", error.what());
    return {};
  }
}

std::string Encryption::GetMD5Hash(std::string_view plainText) { return GetMD5Hash(AsBytes(plainText)); }

std::string Encryption::GetMD5Hash(std::span<const unsigned char> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // The high four bits come first, so the byte 0xAF adds "AF".
  for (unsigned i = 0; i < size; ++i) hex += {kDigits[digest[i] >> 4], kDigits[digest[i] & 15]};
  return hex;
}

std::string Encryption::EncryptWithChecksum(std::string_view plainText, std::string_view key) {
  return Encrypt(GetMD5Hash(plainText) + "," + std::string(plainText), key);
}

bool Encryption::DecryptWithChecksum(std::string_view encryptedText, std::string_view key, std::string& result) {
  result.clear();
  const std::string plain = Decrypt(encryptedText, key);
  // The digest holds no comma, so the first one ends it even when the text has its own: for "a,b"
  // it is found at 32 and the rest is "a,b". A failed decryption gives an empty string and leaves
  // here as npos.
  const auto comma = plain.find(',');
  if (comma == std::string::npos || comma == 0) return false;
  std::string text = plain.substr(comma + 1);
  // The comparison is case-sensitive, so the digest must be in the upper case that GetMD5Hash
  // writes.
  if (plain.compare(0, comma, GetMD5Hash(text)) != 0) return false;
  result = std::move(text);
  return true;
}

std::string Encryption::ToBase64(std::span<const unsigned char> bytes) {
  // Every 3 bytes, or part of them, take 4 characters, and EVP_EncodeBlock also writes a
  // terminating zero. For 4 bytes that is 9 characters of room, cut to the 8 it reports.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  text.resize(
      std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()))));
  return text;
}

Bytes Encryption::FromBase64(std::string_view wrapped) {
  // Standard tools break Base64 into lines and end it with a line break; blanks carry nothing.
  std::string text(wrapped);
  // Blanks must go before the length is tested, or a line break would upset the multiple of 4.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
  Bytes bytes(text.size() / 4 * 3 + 3);
  int written = 0;
  int last = 0;
  EVP_DecodeInit(context.get());
  // EVP_DecodeUpdate returns 0 as well as 1 on success and -1 on error, hence the tests against
  // zero. Empty text passes and gives no bytes.
  const bool done =
      text.size() % 4 == 0 &&
      EVP_DecodeUpdate(context.get(), bytes.data(), &written, AsBytes(text).data(), int(text.size())) >= 0 &&
      EVP_DecodeFinal(context.get(), bytes.data() + written, &last) >= 0;
  if (!done) throw CipherError("the text is not Base64");
  bytes.resize(std::size_t(written) + std::size_t(last));
  return bytes;
}

}  // namespace GFramework::Utils
