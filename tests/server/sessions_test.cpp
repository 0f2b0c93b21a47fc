#include "server/sessions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/sqlite_database.h"

namespace {

using LocalServer::Sessions;
using LocalServer::SqliteDatabase;
using LocalServer::Transaction;

struct SessionsTest : ::testing::Test {
  SessionsTest() { sessions.CreateSchema(); }
  SqliteDatabase db{":memory:"};
  Sessions sessions{db};
};

TEST_F(SessionsTest, ATokenThatWasUsedStillStopsWorkingOnceDroppedForNewerOnes) {
  std::string first = sessions.Issue(7);
  EXPECT_EQ(sessions.PlayerOf(first), std::optional<std::int64_t>(7));
  EXPECT_EQ(sessions.PlayerOf(first), std::optional<std::int64_t>(7));  // answered from memory
  std::vector<std::string> later;
  for (int i = 0; i < 8; ++i) later.push_back(sessions.Issue(7));
  EXPECT_EQ(sessions.PlayerOf(first), std::nullopt);
  for (const auto& token : later) EXPECT_EQ(sessions.PlayerOf(token), std::optional<std::int64_t>(7));
  EXPECT_EQ(sessions.PlayerOf("made-up"), std::nullopt);
}

TEST_F(SessionsTest, ATokenReadInsideARolledBackTransactionIsForgotten) {
  std::string token;
  {
    Transaction transaction(db);
    token = sessions.Issue(3);
    EXPECT_EQ(sessions.PlayerOf(token), std::optional<std::int64_t>(3));
  }  // rolled back: the token was never stored
  EXPECT_EQ(sessions.PlayerOf(token), std::nullopt);
}

// Two connections to one file, as the server's writer and one of its readers.
struct TwoConnectionsTest : ::testing::Test {
  TwoConnectionsTest() { writerSessions.CreateSchema(); }
  // Removed before the connections open and after they close.
  struct File {
    File() { Remove(); }
    ~File() { Remove(); }
    void Remove() const {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
    std::string path = (std::filesystem::temp_directory_path() /
                        ("catgame-sessions-test-" + std::to_string(getpid()) + ".db"))
                           .string();
  } file;
  const std::string& path = file.path;
  std::shared_ptr<LocalServer::TokenChanges> changes = std::make_shared<LocalServer::TokenChanges>(0);
  SqliteDatabase writer{path};
  Sessions writerSessions{writer, changes};
  SqliteDatabase reader{path, SqliteDatabase::Role::Reader};
  Sessions readerSessions{reader, changes};

  std::optional<std::int64_t> Read(const std::string& token) {
    readerSessions.BeforeTransaction();
    Transaction transaction(reader);
    auto player = readerSessions.PlayerOf(token);
    transaction.Commit();
    return player;
  }
  std::string Issue(std::int64_t player) {
    writerSessions.BeforeTransaction();
    Transaction transaction(writer);
    std::string token = writerSessions.Issue(player);
    transaction.Commit();
    writerSessions.AfterCommit();
    return token;
  }
};

TEST_F(TwoConnectionsTest, ATokenDroppedOnTheWriterStopsWorkingOnAReaderThatKnewIt) {
  std::string first = Issue(7);
  EXPECT_EQ(Read(first), std::optional<std::int64_t>(7));
  EXPECT_EQ(Read(first), std::optional<std::int64_t>(7));  // answered from the reader's memory
  std::string latest;
  for (int i = 0; i < 8; ++i) latest = Issue(7);
  EXPECT_EQ(Read(first), std::nullopt);
  EXPECT_EQ(Read(latest), std::optional<std::int64_t>(7));
}

TEST_F(TwoConnectionsTest, AReaderRefusesToWriteBeforeAnythingIsWritten) {
  readerSessions.BeforeTransaction();
  {
    Transaction transaction(reader);
    EXPECT_THROW(readerSessions.Issue(7), LocalServer::NeedsWriter);
  }
  EXPECT_THROW(reader.Execute("DELETE FROM sessions"), std::runtime_error);
  Transaction transaction(writer);
  EXPECT_FALSE(writer.Prepare("SELECT 1 FROM sessions").Step());
}

}  // namespace

TEST(Sha256HexTest, MatchesTheStandardDigestsAcrossBlockBoundaries) {
  struct Case {
    std::string text;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits the first block's padding.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // A zero byte is part of the text.
      {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalServer::Sha256Hex(c.text), c.digest) << c.text.size();
}
