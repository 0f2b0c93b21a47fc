/*
 * Encrypts text with DES in CBC mode and returns it as Base64, and reverses both steps. The
 * constructor prepares one OpenSSL cipher that both methods share, while each call creates its own
 * cipher context. Bad keys and bad input are reported as exceptions.
 */
#include "network/login/encrypter.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <vector>

#include "framework/exceptions.h"

namespace GameNetwork {

namespace {

// Also used below as the room for one extra block, since a DES block is 8 bytes as well.
constexpr std::size_t kDesKeySize = 8;

void CheckKey(const std::string& key) {
  if (key.size() != kDesKeySize) {
    throw GameFramework::ArgumentException("DES key must be 8 characters, got " + std::to_string(key.size()));
  }
}

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

// A library context of its own, so loading the legacy provider changes nothing for the rest of the process.
struct Encrypter::Library {
  OSSL_LIB_CTX* context = nullptr;
  OSSL_PROVIDER* legacy = nullptr;
  OSSL_PROVIDER* defaults = nullptr;
  EVP_CIPHER* des = nullptr;

  // Releases in reverse order of dependence: the cipher, the providers it came from, then the
  // context. The OpenSSL free functions for cipher and context accept null; the providers are
  // tested first.
  ~Library() {
    EVP_CIPHER_free(des);
    if (legacy != nullptr) OSSL_PROVIDER_unload(legacy);
    if (defaults != nullptr) OSSL_PROVIDER_unload(defaults);
    OSSL_LIB_CTX_free(context);
  }
};

Encrypter::Encrypter() : library_(std::make_unique<Library>()) {
  Library* library = library_.get();
  library->context = OSSL_LIB_CTX_new();
  if (library->context != nullptr) {
    library->legacy = OSSL_PROVIDER_load(library->context, "legacy");
    // Loading any provider explicitly turns off OpenSSL's automatic fallback to the default one,
    // so it is loaded by hand.
    library->defaults = OSSL_PROVIDER_load(library->context, "default");
    library->des = EVP_CIPHER_fetch(library->context, "DES-CBC", nullptr);
  }
  // A failure in any earlier step ends up here as a null cipher. When this throws, library_ is
  // already constructed, so its destructor still frees whatever was loaded.
  if (library->des == nullptr) {
    throw GameFramework::InvalidOperationException(
        "DES is not available: the OpenSSL legacy provider (legacy.so) could not be loaded");
  }
}

Encrypter::~Encrypter() = default;

std::string Encrypter::EncryptDES(const std::string& source, const std::string& key) const {
  CheckKey(key);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  // Padding adds 1 to 8 bytes: 5 bytes become 8, and 8 become 16.
  std::vector<unsigned char> cipher(source.size() + kDesKeySize);
  int written = 0;
  int last = 0;
  // The key bytes are passed as the initialization vector too, and DecryptDES must do the same or
  // the first block comes out wrong.
  if (!context || EVP_EncryptInit_ex2(context.get(), library_->des, keyBytes, keyBytes, nullptr) != 1 ||
      EVP_EncryptUpdate(context.get(), cipher.data(), &written,
                        reinterpret_cast<const unsigned char*>(source.data()),
                        static_cast<int>(source.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &last) != 1) {
    throw GameFramework::InvalidOperationException("DES encryption failed");
  }
  const int cipherSize = written + last;
  // Four characters per started group of three bytes: 8 cipher bytes give 4 * (10 / 3) = 12.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string base64(4 * ((cipherSize + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), cipher.data(), cipherSize);
  return base64;
}

std::string Encrypter::DecryptDES(const std::string& source, const std::string& key) const {
  CheckKey(key);
  if (source.empty() || source.size() % 4 != 0) {
    throw GameFramework::ArgumentException("DES cipher text is not Base64");
  }
  std::vector<unsigned char> cipher(source.size() / 4 * 3);
  int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(source.data()),
                                static_cast<int>(source.size()));
  if (decoded < 0) throw GameFramework::ArgumentException("DES cipher text is not Base64");
  // The decoder counts the padding characters as bytes.
  if (source.back() == '=') --decoded;
  // For 12 characters ending in one '=', 9 decoded bytes become 8; for 24 ending in two, 18 become
  // 16.
  if (source.size() >= 2 && source[source.size() - 2] == '=') --decoded;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  std::string plain(static_cast<std::size_t>(decoded) + kDesKeySize, '\0');
  int written = 0;
  int last = 0;
  if (!context || EVP_DecryptInit_ex2(context.get(), library_->des, keyBytes, keyBytes, nullptr) != 1 ||
      EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                        cipher.data(), decoded) != 1 ||
      EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) !=
          1) {
    throw GameFramework::ArgumentException("DES cipher text does not open with this key");
  }
  // Cuts off the spare block and the padding, leaving the original length.
  plain.resize(static_cast<std::size_t>(written + last));
  return plain;
}

}  // namespace GameNetwork
