#include "server/sessions.h"

#include <gtest/gtest.h>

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

}  // namespace
