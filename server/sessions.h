#pragma once
// Session tokens, kept in the server's database as SHA-256 hashes with their player, so a restarted
// server keeps its clients. "GetPlayerID", "CreateAccount" and a recovering "BindThirdPartyAccount"
// hand one out; every other request is checked against them.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace LocalServer {

class SqliteDatabase;

class Sessions {
 public:
  explicit Sessions(SqliteDatabase& db);

  // Creates the table when it is missing.
  void CreateSchema();
  // A fresh token for the player; the player's oldest tokens beyond the few kept stop working.
  std::string Issue(std::int64_t player);
  // The player a token belongs to, if any.
  std::optional<std::int64_t> PlayerOf(const std::string& token);

 private:
  SqliteDatabase& db_;
  // Tokens found in the table, so that a request spares the digest and the lookup. Forgotten whenever a
  // token is issued (older ones may be dropped then) or a transaction is rolled back (what it read may
  // never have been stored).
  std::unordered_map<std::string, std::int64_t> known_;
  std::uint64_t knownSinceRollbacks_ = 0;
};

// 32 random bytes from the system's generator, as 64 hex digits.
std::string RandomToken();

// SHA-256 of the text as 64 lowercase hex digits.
std::string Sha256Hex(const std::string& text);

}  // namespace LocalServer
