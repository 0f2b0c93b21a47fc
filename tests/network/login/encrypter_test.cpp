/*
 * Checks DES text encryption from three sides: against cipher texts computed by the openssl tool,
 * by round trips over a run of text lengths, and by the exceptions for bad keys and bad cipher
 * texts. The fixed cipher texts are needed because a round trip alone would still pass if both
 * directions shared one mistake.
 */
#include "network/login/encrypter.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"

using GameNetwork::Encrypter;

// Cipher texts made outside the game: `printf TEXT | openssl enc -des-cbc -K KEYHEX -iv KEYHEX -base64`.
TEST(Encrypter, MatchesIndependentlyComputedCipherTexts) {
  Encrypter encrypter;
  struct Case {
    const char* plain;
    const char* key;
    const char* cipher;
  } cases[] = {
      {"hello cat", "12345678", "5r7VF4hQXuZAbqjypzHCEg=="},
      {"Pet room \xE7\x8C\xAB", "key-text", "IJ5SKaCKZ1whg49OyW/PaA=="},
      {"", "12345678", "RDHMAmeVSGY="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encrypter.EncryptDES(c.plain, c.key), c.cipher) << c.plain;
    EXPECT_EQ(encrypter.DecryptDES(c.cipher, c.key), c.plain) << c.plain;
  }
}

TEST(Encrypter, RoundTripsTextOfEveryPaddingLength) {
  Encrypter encrypter;
  std::string text;
  // The text gains one letter per pass, so its size equals length; 0 to 17 crosses the 8-byte DES
  // block borders at 8 and 16.
  for (int length = 0; length <= 17; ++length, text += static_cast<char>('a' + length)) {
    EXPECT_EQ(encrypter.DecryptDES(encrypter.EncryptDES(text, "catgame!"), "catgame!"), text);
  }
}

TEST(Encrypter, RefusesBadKeysAndTextsWithArgumentErrors) {
  Encrypter encrypter;
  EXPECT_THROW(encrypter.EncryptDES("x", "short"), GameFramework::ArgumentException);
  EXPECT_THROW(encrypter.EncryptDES("x", "nine char"), GameFramework::ArgumentException);
  EXPECT_THROW(encrypter.DecryptDES("not base64!", "12345678"), GameFramework::ArgumentException);
  // Empty cipher text is an error although empty plain text is legal: padding turns "" into one
  // full block.
  EXPECT_THROW(encrypter.DecryptDES("", "12345678"), GameFramework::ArgumentException);
  // Another key fails the padding check.
  EXPECT_THROW(encrypter.DecryptDES("5r7VF4hQXuZAbqjypzHCEg==", "87654321"),
               GameFramework::ArgumentException);
}
