#pragma once
// A small SQLite wrapper for the local server: one connection, prepared statements with bound
// parameters only, and a scoped transaction. The server has one writing connection and any number of
// reading ones on the same file.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace LocalServer {

class SqliteDatabase;

// Thrown by a reading connection asked to prepare a statement that writes, before anything ran: the
// request is then run again on the writing connection.
struct NeedsWriter {};

// One prepared statement; parameters are bound by 1-based index and never spliced into the text.
class Statement {
 public:
  // inUse marks a cached statement busy until this one is released; without it the statement is finalized.
  Statement(SqliteDatabase& db, sqlite3_stmt* stmt, bool* inUse);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept;
  ~Statement();

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view value);
  Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
  Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }

  // Advances to the next row; false when done.
  bool Step();
  // Runs the statement to its end (for writes).
  void Run();
  // Makes the statement ready to be bound and run again.
  void Reset();

  std::int64_t Int64(int column) const;
  int Int(int column) const { return static_cast<int>(Int64(column)); }
  double Double(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  SqliteDatabase* db_;
  sqlite3_stmt* stmt_;
  bool* inUse_;
};

class SqliteDatabase {
 public:
  enum class Role { Writer, Reader };
  // How a writer makes a missing file: where it goes, or aside under a temporary name in the same folder,
  // switched to WAL with syncing off, flushed once and renamed into place. Aside, a start that ends midway
  // leaves only the temporary (replaced at the next start), never a half-made file under the real name.
  enum class NewFile { InPlace, Aside };
  // Statements run in one transaction on a file made aside, before its flush: the file takes its name with
  // its tables, so the first RunSchema of the same statements finds them and writes nothing.
  using NewFileSchema = std::function<void(SqliteDatabase&)>;
  // A writer opens (creating if needed) the file in WAL mode, synced on every commit; ":memory:" is
  // accepted for tests. A reader opens an existing file the writer has set up, and only reads. Given the
  // bytes of a file that the schema made aside (newFileImage), a file made aside is written from them
  // instead, the schema left out.
  explicit SqliteDatabase(const std::string& path, Role role = Role::Writer,
                          NewFile newFile = NewFile::InPlace, const NewFileSchema& newFileSchema = {},
                          std::string_view newFileImage = {});
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  ~SqliteDatabase();

  // A statement from the cache (prepared once per text), reset and with bindings cleared. On a reader a
  // statement that writes throws NeedsWriter.
  Statement Prepare(std::string_view sql);
  // Runs statements without parameters (schema, pragmas).
  void Execute(const std::string& sql);
  // Runs the schema's statements in one transaction on the writer, its commit not synced: a schema lost
  // to a power cut is made again at the next start, and WAL keeps the file whole either way. The commits
  // after it are synced again, also when the statements throw.
  void RunSchema(const std::function<void()>& statements);
  std::int64_t LastInsertRowId() const;
  // Counts rolled-back transactions, so that what was read inside one can be forgotten.
  std::uint64_t Rollbacks() const { return rollbacks_; }
  int Changes() const;
  bool IsReader() const { return role_ == Role::Reader; }
  // Whether this writer made the file aside with its schema: a RunSchema of the same statements would
  // change nothing.
  bool MadeWithSchema() const { return madeWithSchema_; }

  // Throws std::runtime_error with SQLite's message when code is an error.
  void Check(int code, const char* what) const;

 private:
  friend class Statement;
  void Release_(sqlite3_stmt* stmt, bool* inUse);
  // Opens file, named path in errors; unsynced leaves every commit's sync out.
  void Open_(const std::string& file, const std::string& path, bool unsynced);
  void MakeAside_(const std::string& path, const NewFileSchema& schema, std::string_view image);
  void Close_();

  struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
  };
  // Looked up by the text without copying it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  using Cache = std::unordered_map<std::string, CachedStatement, TextHash, std::equal_to<>>;
  // The cache entry last found for a text at each of a few addresses: a call site passes its one text every
  // time, so a lookup mostly compares that text with the entry's instead of hashing it. An entry is used only
  // when its text is the one asked for, whatever the address.
  struct RecentText {
    const char* data = nullptr;
    Cache::value_type* entry = nullptr;
  };
  static constexpr std::size_t kRecentTexts = 64;

  friend class Transaction;
  sqlite3* db_ = nullptr;
  Role role_;
  bool madeWithSchema_ = false;
  std::uint64_t rollbacks_ = 0;
  Cache cache_;
  std::array<RecentText, kRecentTexts> recent_{};
};

// BEGIN IMMEDIATE on a writer; on a reader a deferred BEGIN, whose first read takes the snapshot that the
// whole transaction sees. Rolls back unless Commit() was called.
class Transaction {
 public:
  explicit Transaction(SqliteDatabase& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 private:
  SqliteDatabase& db_;
  bool done_ = false;
};

}  // namespace LocalServer
