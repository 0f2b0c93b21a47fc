#pragma once
// Session tokens, kept in the server's database as SHA-256 hashes with their player, so a restarted
// server keeps its clients. "GetPlayerID", "CreateAccount" and a recovering "BindThirdPartyAccount"
// hand one out; every other request is checked against them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace LocalServer {

class SqliteDatabase;

// Counts the committed transactions that issued tokens, shared by the Sessions of every connection to
// one database.
using TokenChanges = std::atomic<std::uint64_t>;

class Sessions {
 public:
  explicit Sessions(SqliteDatabase& db,
                    std::shared_ptr<TokenChanges> changes = std::make_shared<TokenChanges>(0));

  // Creates the table when it is missing.
  void CreateSchema() { CreateSchema(db_); }
  static void CreateSchema(SqliteDatabase& db);
  // A fresh token for the player; the player's oldest tokens beyond the few kept stop working.
  std::string Issue(std::int64_t player);
  // The player a token belongs to, if any.
  std::optional<std::int64_t> PlayerOf(std::string_view token);

  // Called before each transaction is begun: forgets the known tokens once another connection has
  // committed an Issue since (it may have dropped some of them). Before the snapshot is taken, so that
  // what this transaction then reads is no older than what it was checked against.
  void BeforeTransaction();
  // Called once the transaction is committed: when it issued tokens, the other connections forget theirs.
  void AfterCommit();

 private:
  SqliteDatabase& db_;
  // Looked up by the request's text without copying it.
  struct TokenHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view token) const { return std::hash<std::string_view>{}(token); }
  };
  // Tokens found in the table, so that a request spares the digest and the lookup. Forgotten whenever a
  // token is issued (older ones may be dropped then) or a transaction is rolled back (what it read may
  // never have been stored).
  std::unordered_map<std::string, std::int64_t, TokenHash, std::equal_to<>> known_;
  std::uint64_t knownSinceRollbacks_ = 0;
  std::shared_ptr<TokenChanges> changes_;
  std::uint64_t knownSinceChanges_ = 0;
  bool issued_ = false;  // in the open transaction
};

// 32 random bytes from the system's generator, as 64 hex digits.
std::string RandomToken();

// SHA-256 of the text as 64 lowercase hex digits.
std::string Sha256Hex(const std::string& text);

}  // namespace LocalServer
