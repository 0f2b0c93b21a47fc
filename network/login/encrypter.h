#pragma once
// DES text encryption of the login scene: the text's UTF-8 bytes in DES-CBC with PKCS#7 padding, the key
// text's ASCII bytes as both key and initialisation vector, the cipher text carried as Base64.
// Reusing the key as the IV (and DES itself) is weak; it stays because whatever reads these texts must
// speak the same form. The key is always the caller's; none is kept in the program.
#include <memory>
#include <string>

namespace GameNetwork {

class Encrypter {
 public:
  // Raises GameFramework::InvalidOperationException when the crypto library offers no DES (its legacy
  // provider is missing).
  Encrypter();
  ~Encrypter();
  Encrypter(const Encrypter&) = delete;
  Encrypter& operator=(const Encrypter&) = delete;

  // The key must be 8 characters (an ArgumentException otherwise).
  std::string EncryptDES(const std::string& source, const std::string& key) const;
  // Raises an ArgumentException for a key that is not 8 characters, text that is not Base64, or a
  // cipher text this key does not open.
  std::string DecryptDES(const std::string& source, const std::string& key) const;

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace GameNetwork
