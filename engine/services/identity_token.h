#pragma once
// Identity tokens of the third-party logins: signed with a key the issuer and the game server share, so the
// server can check that a user id really came from a login and was not made up by the client.
#include <optional>
#include <string>

namespace Engine {

class IdentityTokenSigner {
 public:
  // The key is never built in: the runner makes one (GenerateIdentityKey) and hands it to both sides.
  // An empty key is refused (std::invalid_argument).
  explicit IdentityTokenSigner(std::string key);
  // A token naming the provider ("FB", "Apple") and the user id.
  std::string Issue(const std::string& provider, const std::string& userId) const;
  // The user id of a token issued with this key for that provider; nothing for any other text.
  std::optional<std::string> Verify(const std::string& provider, const std::string& token) const;

 private:
  std::string Sign_(const std::string& payload) const;
  std::string key_;
};

// 32 random bytes as 64 hex digits.
std::string GenerateIdentityKey();

}  // namespace Engine
