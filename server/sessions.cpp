#include "server/sessions.h"

#include <random>

namespace LocalServer {

std::string RandomToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string token;
  for (int i = 0; i < 8; ++i) {
    std::uint32_t word = device();
    for (int nibble = 0; nibble < 8; ++nibble) {
      token += kHex[word & 0xF];
      word >>= 4;
    }
  }
  return token;
}

std::string Sessions::TokenFor(std::int64_t player) {
  std::lock_guard lock(mutex_);
  auto found = tokens_.find(player);
  if (found != tokens_.end()) return found->second;
  std::string token = RandomToken();
  tokens_[player] = token;
  players_[token] = player;
  return token;
}

std::optional<std::int64_t> Sessions::PlayerOf(const std::string& token) const {
  std::lock_guard lock(mutex_);
  auto found = players_.find(token);
  if (found == players_.end()) return std::nullopt;
  return found->second;
}

}  // namespace LocalServer
