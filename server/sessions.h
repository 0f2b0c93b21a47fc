#pragma once
// Session tokens of the running server, in memory only: one random token per player, handed out by
// "GetPlayerID" and "CreateAccount" and checked on every other request.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace LocalServer {

class Sessions {
 public:
  // The player's token, made on first use.
  std::string TokenFor(std::int64_t player);
  // The player a token belongs to, if any.
  std::optional<std::int64_t> PlayerOf(const std::string& token) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::int64_t> players_;
  std::map<std::int64_t, std::string> tokens_;
};

// 32 random bytes from the system's generator, as 64 hex digits.
std::string RandomToken();

}  // namespace LocalServer
