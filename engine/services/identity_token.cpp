/*
 * Issues and checks tokens of the form hex(payload).hex(mac), where the payload is the provider, a
 * newline and the user id. The mac is an HMAC-SHA256 over the raw payload, so Verify decodes the
 * first half, signs it again and compares before it reads the provider or user id. The payload is
 * encoded, not encrypted.
 */
#include "engine/services/identity_token.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <random>
#include <stdexcept>

namespace Engine {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size) {
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) out += fmt::format("{:02x}", data[i]);
  return out;
}

std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    // Only lower-case digits are accepted, matching what ToHex writes. For example "4a" gives 4 *
    // 16 + 10 = 74.
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

}  // namespace

IdentityTokenSigner::IdentityTokenSigner(std::string key) : key_(std::move(key)) {
  if (key_.empty()) throw std::invalid_argument("identity token key is empty");
}

std::string IdentityTokenSigner::Sign_(const std::string& payload) const {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac, &size);
  return ToHex(mac, size);
}

std::string IdentityTokenSigner::Issue(const std::string& provider, const std::string& userId) const {
  // User id 42 of "FB" becomes 46420a3432 in hex. The provider must not contain a newline, because
  // Verify splits at the first one; the user id may.
  const std::string payload = provider + '\n' + userId;
  return ToHex(reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) + "." + Sign_(payload);
}

std::optional<std::string> IdentityTokenSigner::Verify(const std::string& provider,
                                                       const std::string& token) const {
  const auto dot = token.find('.');
  if (dot == std::string::npos) return std::nullopt;
  auto payload = FromHex(token.substr(0, dot));
  if (!payload) return std::nullopt;
  const std::string expected = Sign_(*payload);
  const std::string given = token.substr(dot + 1);
  // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both. Its
  // running time does not depend on where the bytes differ.
  if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  const auto newline = payload->find('\n');
  // A validly signed token for another provider is refused here.
  if (newline == std::string::npos || payload->substr(0, newline) != provider) return std::nullopt;
  return payload->substr(newline + 1);
}

std::string GenerateIdentityKey() {
  std::random_device source;
  std::string key;
  // Zero padding keeps each draw at eight digits: 5 becomes 00000005.
  for (int i = 0; i < 8; ++i) key += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
  return key;
}

}  // namespace Engine
