#include "server/sqlite_database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace LocalServer {

Statement::Statement(SqliteDatabase& db, sqlite3_stmt* stmt, bool* inUse)
    : db_(&db), stmt_(stmt), inUse_(inUse) {}

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_), inUse_(other.inUse_) {
  other.stmt_ = nullptr;
}

Statement::~Statement() {
  if (stmt_ != nullptr) db_->Release_(stmt_, inUse_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
  db_->Check(sqlite3_bind_int64(stmt_, index, value), "bind");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  db_->Check(sqlite3_bind_double(stmt_, index, value), "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  db_->Check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
             "bind");
  return *this;
}

bool Statement::Step() {
  int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  db_->Check(code, "step");
  return false;
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Int64(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(stmt_, column));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

namespace {

// The file and what SQLite keeps beside it.
void RemoveWithCompanions(const std::string& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((file + suffix).c_str());
}

// Flushes a file, or a folder's names, to the disk.
void Sync(const std::string& path, int flags, const std::string& named) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!synced)
    throw std::runtime_error(
        fmt::format("cannot open database {}: cannot flush {}: {}", named, path, std::strerror(error)));
}

// Writes a whole file's bytes under a new name and flushes them, for a database file made aside.
void WriteImage(const std::string& file, std::string_view bytes, const std::string& named) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool written = fd >= 0;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  written = written && ::fsync(fd) == 0;
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!written)
    throw std::runtime_error(
        fmt::format("cannot open database {}: cannot write {}: {}", named, file, std::strerror(error)));
}

// SQLite's allocation counters take one lock of the whole process on every allocation, which reads on
// several connections at once then wait on; nothing here reads them. They can only be turned off before
// SQLite's first use in the process (later the call is refused and changes nothing).
void LeaveAllocationsUncounted() {
  static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  static_cast<void>(once);
}

std::string FolderOf(const std::string& file) {
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, Role role, NewFile newFile,
                               const NewFileSchema& newFileSchema, std::string_view newFileImage)
    : role_(role) {
  struct stat info {};
  if (role == Role::Writer && newFile == NewFile::Aside && path != ":memory:" &&
      ::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    MakeAside_(path, newFileSchema, newFileImage);
  }
  Open_(path, path, false);
}

void SqliteDatabase::Open_(const std::string& file, const std::string& path, bool unsynced) {
  const int flags =
      (role_ == Role::Writer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE) |
      SQLITE_OPEN_NOMUTEX;
  // The server's process holds the file for itself: its connections lock each other in memory and share
  // the log's index in memory, not through a lock call on the file per transaction. Another process gets
  // "database is locked" while the server runs.
  const char* vfs = file == ":memory:" ? nullptr : "unix-excl";
  LeaveAllocationsUncounted();
  int code = sqlite3_open_v2(file.c_str(), &db_, flags, vfs);
  if (code != SQLITE_OK) {
    std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    Close_();
    throw std::runtime_error("cannot open database " + path + ": " + message);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    if (role_ == Role::Reader) {
      // What slips past the check in Prepare still cannot change the file.
      Execute("PRAGMA query_only=ON");
    } else {
      if (unsynced) Execute("PRAGMA synchronous=OFF");
      // WAL lets the readers work on a snapshot while the writer commits.
      Execute("PRAGMA journal_mode=WAL");
      if (!unsynced) {
        // An answered request is on disk: a power cut cannot undo a purchase the client was told of.
        Execute("PRAGMA synchronous=FULL");
        Execute("PRAGMA foreign_keys=ON");
      }
    }
  } catch (...) {
    Close_();  // the destructor does not run for a constructor that throws
    throw;
  }
}

void SqliteDatabase::MakeAside_(const std::string& path, const NewFileSchema& schema,
                                std::string_view image) {
  const std::string aside = path + ".new";
  RemoveWithCompanions(aside);  // left by a start that ended before its rename
  try {
    if (!image.empty()) {
      WriteImage(aside, image, path);
    } else {
      Open_(aside, path, true);
      if (schema) {
        Transaction tables(*this);
        schema(*this);
        tables.Commit();
      }
      // The last connection to close folds the log into the file.
      Close_();
      if (::access((aside + "-wal").c_str(), F_OK) == 0)
        throw std::runtime_error("cannot open database " + path + ": the new file's log was not folded in");
      Sync(aside, O_RDONLY, path);
    }
    int moved = ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && errno == EINVAL) {
      // A file system that cannot refuse to replace.
      if (::access(path.c_str(), F_OK) == 0) {
        errno = EEXIST;
      } else {
        moved = std::rename(aside.c_str(), path.c_str());
      }
    }
    const int error = errno;
    if (moved == 0) {
      Sync(FolderOf(path), O_RDONLY | O_DIRECTORY, path);
      madeWithSchema_ = !image.empty() || static_cast<bool>(schema);
    } else if (error == EEXIST) {
      RemoveWithCompanions(aside);  // another start made the file meanwhile: that one is opened
    } else {
      throw std::runtime_error(fmt::format("cannot open database {}: cannot move {} into place: {}", path,
                                           aside, std::strerror(error)));
    }
  } catch (...) {
    Close_();
    RemoveWithCompanions(aside);
    throw;
  }
}

void SqliteDatabase::Close_() {
  for (auto& [text, cached] : cache_) sqlite3_finalize(cached.stmt);
  cache_.clear();
  recent_ = {};
  sqlite3_close(db_);
  db_ = nullptr;
}

SqliteDatabase::~SqliteDatabase() { Close_(); }

Statement SqliteDatabase::Prepare(std::string_view sql) {
  RecentText& recent = recent_[(reinterpret_cast<std::uintptr_t>(sql.data()) >> 4) % kRecentTexts];
  Cache::value_type* entry = nullptr;
  if (recent.entry != nullptr && recent.data == sql.data() && recent.entry->first == sql) {
    entry = recent.entry;
  } else if (auto found = cache_.find(sql); found != cache_.end()) {
    entry = &*found;
    recent = {sql.data(), entry};
  }
  if (entry != nullptr && !entry->second.inUse) {
    entry->second.inUse = true;
    return Statement(*this, entry->second.stmt, &entry->second.inUse);
  }
  sqlite3_stmt* stmt = nullptr;
  Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr), "prepare");
  if (role_ == Role::Reader && !sqlite3_stmt_readonly(stmt)) {
    // Only read-only texts are cached, so a cached statement never needs the check again.
    sqlite3_finalize(stmt);
    throw NeedsWriter{};
  }
  if (entry != nullptr) {
    // A second use of the same text while the first is open: finalized on release.
    return Statement(*this, stmt, nullptr);
  }
  entry = &*cache_.emplace(std::string(sql), CachedStatement{stmt, true}).first;
  recent = {sql.data(), entry};
  return Statement(*this, stmt, &entry->second.inUse);
}

void SqliteDatabase::Release_(sqlite3_stmt* stmt, bool* inUse) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (inUse != nullptr) {
    *inUse = false;
  } else {
    sqlite3_finalize(stmt);
  }
}

void SqliteDatabase::Execute(const std::string& sql) {
  char* error = nullptr;
  int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
  if (code != SQLITE_OK) {
    std::string message = error != nullptr ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + message);
  }
}

void SqliteDatabase::RunSchema(const std::function<void()>& statements) {
  // On a fresh file this leaves out the sync of the first commit, the costliest of a start: the log's
  // whole first batch of pages.
  Execute("PRAGMA synchronous=NORMAL");
  try {
    Transaction schema(*this);
    statements();
    schema.Commit();
  } catch (...) {
    Execute("PRAGMA synchronous=FULL");
    throw;
  }
  Execute("PRAGMA synchronous=FULL");
}

std::int64_t SqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDatabase::Changes() const { return sqlite3_changes(db_); }

void SqliteDatabase::Check(int code, const char* what) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw std::runtime_error(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
}

// Prepared once and kept in the statement cache like any other statement.
Transaction::Transaction(SqliteDatabase& db) : db_(db) {
  db_.Prepare(db_.IsReader() ? "BEGIN" : "BEGIN IMMEDIATE").Run();
}

Transaction::~Transaction() {
  if (!done_) {
    ++db_.rollbacks_;
    try {
      db_.Prepare("ROLLBACK").Run();
    } catch (...) {
    }
  }
}

void Transaction::Commit() {
  db_.Prepare("COMMIT").Run();
  done_ = true;
}

}  // namespace LocalServer
