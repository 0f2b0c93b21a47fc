#include "server/sessions.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <random>
#include <stdexcept>

#include "server/database_tables.h"
#include "server/sqlite_database.h"

namespace LocalServer {

namespace {

// A player signs in from a few devices at most; older tokens of the player are dropped.
constexpr int kTokensKept = 8;
// Enough for every player of a local server; the cache starts over beyond it.
constexpr std::size_t kKnownTokensKept = 4096;

}  // namespace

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

std::string Sha256Hex(const std::string& text) {
  // The digest straight, on the stack: through EVP every digest makes, sets up and frees a context, which
  // costs a short text's digest three times over. The same implementation runs underneath either way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  SHA256_CTX context;
  unsigned char digest[SHA256_DIGEST_LENGTH];
  if (SHA256_Init(&context) != 1 || SHA256_Update(&context, text.data(), text.size()) != 1 ||
      SHA256_Final(digest, &context) != 1) {
    throw std::runtime_error("sha-256 failed");
  }
#pragma GCC diagnostic pop
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(2 * SHA256_DIGEST_LENGTH, '0');
  for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
    hex[2 * i] = kDigits[digest[i] >> 4];
    hex[2 * i + 1] = kDigits[digest[i] & 0xf];
  }
  return hex;
}

Sessions::Sessions(SqliteDatabase& db, std::shared_ptr<TokenChanges> changes)
    : db_(db), changes_(std::move(changes)), knownSinceChanges_(changes_->load()) {}

void Sessions::BeforeTransaction() {
  issued_ = false;
  std::uint64_t changes = changes_->load();
  if (changes != knownSinceChanges_) {
    known_.clear();
    knownSinceChanges_ = changes;
  }
}

void Sessions::AfterCommit() {
  if (!issued_) return;
  issued_ = false;
  std::uint64_t before = changes_->fetch_add(1);
  // What this connection knows is what it has just committed, unless another one changed tokens too.
  if (before == knownSinceChanges_) knownSinceChanges_ = before + 1;
}

void Sessions::CreateSchema(SqliteDatabase& db) { CreateSessionTables(db); }

std::string Sessions::Issue(std::int64_t player) {
  known_.clear();
  issued_ = true;
  std::string token = RandomToken();
  auto insert = db_.Prepare("INSERT INTO sessions (token_hash, player_id) VALUES (?1, ?2)");
  insert.Bind(1, Sha256Hex(token)).Bind(2, player).Run();
  auto prune = db_.Prepare(
      "DELETE FROM sessions WHERE player_id = ?1 AND seq <= (SELECT seq FROM sessions WHERE player_id = ?1 "
      "ORDER BY seq DESC LIMIT 1 OFFSET ?2)");
  prune.Bind(1, player).Bind(2, kTokensKept).Run();
  return token;
}

std::optional<std::int64_t> Sessions::PlayerOf(std::string_view token) {
  if (knownSinceRollbacks_ != db_.Rollbacks()) {
    known_.clear();
    knownSinceRollbacks_ = db_.Rollbacks();
  }
  if (auto found = known_.find(token); found != known_.end()) return found->second;
  auto find = db_.Prepare("SELECT player_id FROM sessions WHERE token_hash = ?1");
  find.Bind(1, Sha256Hex(std::string(token)));
  if (!find.Step()) return std::nullopt;
  std::int64_t player = find.Int64(0);
  if (known_.size() >= kKnownTokensKept) known_.clear();
  known_.emplace(std::string(token), player);
  return player;
}

}  // namespace LocalServer
