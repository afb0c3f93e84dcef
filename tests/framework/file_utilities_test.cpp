/*
 * Checks the encryption helpers against fixed vectors and the openssl command, then the file
 * helpers that save, load, list and delete under the data folder. The fixed vectors run on every
 * machine, while the comparisons with the tool are skipped where it is not installed. Text passes
 * through a cipher and Base64, with an optional checksum in front of the payload, and input that
 * cannot be opened must give an empty result or, from DecodeData, the input itself.
 */
#include "framework/storage/file_utilities.h"

#include <cstdio>
#include <filesystem>

#include "support/world_test.h"

using namespace GFramework::Utils;

namespace {

// What `openssl enc -aes-128-cbc -base64 -A` answers with the pass phrase, zero-padded to 16 bytes, as -K and -iv.
std::string OpensslEncrypt(const std::string& plain, std::string_view phrase) {
  // The tool takes its key and vector in hexadecimal. One string serves for both because the
  // helper uses the same bytes for each.
  std::string hex;
  for (unsigned char byte : Encryption::GetRijndaelManaged(phrase).Key) hex += fmt::format("{:02x}", byte);
  // The text stands between single quotes in a shell command, so it must not contain one. printf
  // with %s adds no newline, which would otherwise be encrypted too, and 2>&1 brings an error
  // message of the tool into the compared string.
  const std::string command =
      fmt::format("printf '%s' '{}' | openssl enc -aes-128-cbc -K {} -iv {} -base64 -A 2>&1", plain, hex, hex);
  // The deleter closes the pipe on return. If popen fails the pointer is null, the loop reads
  // nothing and the answer is empty.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string out;
  // An int keeps EOF distinct from a byte of 255.
  for (int c; pipe && (c = fgetc(pipe.get())) != EOF;) out += char(c);
  return out;
}

}  // namespace

TEST(Encryption, AgreesWithOpensslOnKnownVectors) {
  // Padding is added even to an empty text, so it still fills one block of 16 bytes, or 24 Base64
  // characters. The 29 characters of the third text pad to 32 bytes, or 44 characters.
  const struct {
    std::string_view plain, phrase, cipher;
  } vectors[] = {
      {"", "Lp9xKe", "mWngLllY98mJ3gxKydIz9g=="},
      {"abc", "Lp9xKe", "vud900CXcj534y9yeoI5Tg=="},
      {"Hello, cats! 0123456789abcdef", "Lp9xKe", "IRtHnCgNx2eTEqOjZ3hR6W7Q0AZqX7W/vtk10EA9fQw="},
      // Only the first 16 bytes of a longer phrase count.
      {"abc", "0123456789abcdefXYZ", "oOaWhtl60o/eWk89PutFWw=="},
  };
  for (const auto& [plain, phrase, cipher] : vectors) {
    EXPECT_EQ(Encryption::Encrypt(plain, phrase), cipher);
    EXPECT_EQ(Encryption::Decrypt(cipher, phrase), plain);
  }
  if (std::system("command -v openssl >/dev/null") != 0) GTEST_SKIP() << "openssl is not installed";
  for (const std::string plain : {"{\"CurrentLevel\":12}", "a longer record that spans three blocks of sixteen"}) {
    EXPECT_EQ(Encryption::Encrypt(plain, "Lp9xKe"), OpensslEncrypt(plain, "Lp9xKe"));
  }
}

TEST(Encryption, DecryptReadsBase64BrokenIntoLines) {
  const std::string plain = "a longer record that spans three blocks of sixteen";
  const std::string flat = Encryption::Encrypt(plain, "Lp9xKe");
  // The 50 characters pad to 64 bytes, which make 88 in Base64, so the cut at 64 leaves 24 for the
  // second line. With fewer than 64, substr would throw.
  ASSERT_GT(flat.size(), 64u);
  const std::string wrapped = flat.substr(0, 64) + "\n" + flat.substr(64) + "\n";
  for (const std::string& text : {wrapped, flat.substr(0, 64) + "\r\n" + flat.substr(64) + "\r\n", " " + flat + "\t"}) {
    EXPECT_EQ(Encryption::Decrypt(text, "Lp9xKe"), plain) << text;
  }
  std::string checked = Encryption::EncryptWithChecksum(plain, "Lp9xKe");
  // The break falls inside the encoded text, so the checksum variant must skip whitespace as well.
  checked.insert(40, "\n");
  std::string result;
  EXPECT_TRUE(Encryption::DecryptWithChecksum(checked, "Lp9xKe", result));
  EXPECT_EQ(result, plain);
  // A text cut short is still refused.
  EXPECT_EQ(Encryption::Decrypt(flat.substr(0, 63) + "\n", "Lp9xKe"), "");
  if (std::system("command -v openssl >/dev/null") != 0) GTEST_SKIP() << "openssl is not installed";
  // The tool breaks its Base64 after 64 characters and ends it with a newline, which is exactly
  // the shape of wrapped.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(
      popen(("printf '%s' '" + wrapped + "' | openssl base64 -d | openssl base64").c_str(), "r"), &pclose);
  std::string byTool;
  for (int c; pipe && (c = fgetc(pipe.get())) != EOF;) byTool += char(c);
  EXPECT_EQ(byTool, wrapped);
  EXPECT_EQ(Encryption::Decrypt(byTool, "Lp9xKe"), plain);
}

TEST(Encryption, KeyAndVectorAreThePhraseInSixteenBytes) {
  const auto shortKey = Encryption::GetRijndaelManaged("Lp9xKe");
  EXPECT_EQ(shortKey.Key, shortKey.IV);
  // The six characters fill bytes 0 to 5 and zeros follow from byte 6. The longer phrase is cut
  // after its sixteenth character, f.
  EXPECT_EQ(shortKey.Key[5], 'e');
  EXPECT_EQ(shortKey.Key[6], 0);
  EXPECT_EQ(Encryption::GetRijndaelManaged("0123456789abcdefXYZ").Key.back(), 'f');
}

TEST(Encryption, DecryptReportsItsTrueOutcomeOnce) {
  std::vector<bool> heard;
  const auto listen = [&](bool ok) { heard.push_back(ok); };
  EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt("abc", "Lp9xKe"), "Lp9xKe", listen), "abc");
  // Valid Base64 that the key cannot open: the old behaviour reported success before trying.
  EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt("abc", "Lp9xKe"), "other1", listen), "");
  EXPECT_EQ(Encryption::Decrypt("not base64!", "Lp9xKe", listen), "");
  // Three calls give three entries, so a listener called twice in one of them would fail here.
  EXPECT_EQ(heard, (std::vector{true, false, false}));
  EXPECT_EQ(Encryption::DecryptNetworkMessage("vud900CXcj534y9yeoI5Tg==", "Lp9xKe"), "abc");
  // AAAA is valid Base64 but holds only three bytes, less than one cipher block.
  EXPECT_EQ(Encryption::DecryptNetworkMessage("AAAA", "Lp9xKe"), "");
}

TEST(Encryption, TheChecksumCatchesAChangedPayload) {
  EXPECT_EQ(Encryption::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Starting from a stale value shows that success overwrites the result; the refusal below must
  // clear it.
  std::string result = "stale";
  EXPECT_TRUE(Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum("abc", "Lp9xKe"), "Lp9xKe", result));
  EXPECT_EQ(result, "abc");

  // The payload is encrypted correctly but carries the checksum of another text, so only the
  // comparison of checksums can refuse it.
  const std::string forged = Encryption::Encrypt(Encryption::GetMD5Hash("abc") + ",abd", "Lp9xKe");
  EXPECT_FALSE(Encryption::DecryptWithChecksum(forged, "Lp9xKe", result));
  EXPECT_EQ(result, "");
  for (const std::string payload : {"no comma", ",abc"}) {
    EXPECT_FALSE(Encryption::DecryptWithChecksum(Encryption::Encrypt(payload, "Lp9xKe"), "Lp9xKe", result));
  }
}

using FileUtilitiesTest = WorldTest;

TEST_F(FileUtilitiesTest, TextsThatCannotBeDecodedComeBackUnchanged) {
  EXPECT_EQ(FileUtilities::ENCYPT_GAME_KEY(), "Lp9xKe");
  const std::string encoded = FileUtilities::EncodeData("{\"coins\":5}");
  EXPECT_NE(encoded, "{\"coins\":5}");
  EXPECT_EQ(FileUtilities::DecodeData(encoded), "{\"coins\":5}");
  // The first text is not Base64, the second is but does not open with the key, and the third is
  // empty.
  for (const std::string plain : {"{\"coins\":5}", "AAAAAAAAAAAAAAAAAAAAAA==", ""}) {
    EXPECT_EQ(FileUtilities::DecodeData(plain), plain);
  }
}

TEST_F(FileUtilitiesTest, FilesLiveUnderTheDataFolder) {
  EXPECT_EQ(FileUtilities::SaveTextFile("one\ntwo", ""), std::nullopt);
  const auto path = FileUtilities::SaveTextFile("one\r\ntwo\n", "maps/a.txt");
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, FileUtilities::GetWritablePath("maps/a.txt"));
  // Loading by lines drops the carriage return, and the final newline adds no empty third line.
  // The raw load below still counts all nine bytes.
  EXPECT_EQ(FileUtilities::LoadTextFile("maps/a.txt"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(FileUtilities::LoadFile(*path, /*isAbsolutePath=*/true)->size(), 9u);
  EXPECT_EQ(FileUtilities::GetFiles("maps"), std::vector{*path});
  EXPECT_EQ(FileUtilities::GetFiles("none"), std::nullopt);
  EXPECT_EQ(FileUtilities::LoadFile("maps/b.txt"), std::nullopt);

  EXPECT_FALSE(FileUtilities::IsFileExist("sheets/c.txt"));
  // The folder exists after the question about a file in it, although nothing was saved there.
  EXPECT_TRUE(std::filesystem::is_directory(FileUtilities::GetWritablePath("sheets")));
  FileUtilities::CreateDirectory("maps", /*replace=*/false);
  EXPECT_TRUE(FileUtilities::IsFileExist("maps/a.txt"));
  // Replacing empties the folder, so there is nothing left for DeleteFile to remove.
  FileUtilities::CreateDirectory("maps", /*replace=*/true);
  EXPECT_FALSE(FileUtilities::DeleteFile("maps/a.txt"));

  // No wait stands between this save and the deletion, which must already find the file.
  FileUtilities::SaveFileOtherThread({'h', 'i'}, *path);
  EXPECT_TRUE(FileUtilities::DeleteFile("maps/a.txt"));
}
