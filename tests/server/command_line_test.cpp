/*
 * Checks how ParseServerCommandLine turns a list of arguments, starting at the first option, into
 * server options, a port and a help flag, with mistakes reported as text in the result's error
 * member, which is empty on success.
 */
#include "server/command_line.h"

#include <gtest/gtest.h>

#include "server/server_data.h"

using LocalServer::ParseServerCommandLine;

TEST(ServerCommandLine, DefaultsAndEveryOption) {
  auto defaults = ParseServerCommandLine({});
  EXPECT_EQ(defaults.error, "");
  EXPECT_EQ(defaults.port, 8087);
  EXPECT_EQ(defaults.options.databasePath, "catgame-server.db");
  EXPECT_EQ(defaults.options.dataFolder, LocalServer::DefaultDataFolder());
  EXPECT_EQ(defaults.options.host, "127.0.0.1");

  // Port 0 is a valid value and must not be mistaken for a missing one; with 65535 below it marks
  // the ends of the accepted range.
  auto all =
      ParseServerCommandLine({"--port", "0", "--db", "/tmp/s.db", "--data", "/tmp/data", "--host", "::1"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.port, 0);
  EXPECT_EQ(all.options.databasePath, "/tmp/s.db");
  EXPECT_EQ(all.options.dataFolder, "/tmp/data");
  EXPECT_EQ(all.options.host, "::1");
  EXPECT_EQ(ParseServerCommandLine({"--port", "65535"}).port, 65535);

  auto help = ParseServerCommandLine({"--db", "x", "-h"});
  EXPECT_TRUE(help.help);
}

TEST(ServerCommandLine, MistakesAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // An empty value counts as a missing one, and "80x" shows that leading digits are not enough.
  // The --host row has a correct option before the mistake, which must not hide it.
  const Case cases[] = {
      {{"--port"}, "--port needs a value"},
      {{"--port", ""}, "--port needs a value"},
      {{"--port", "65536"}, "--port needs a port number from 0 to 65535, not \"65536\""},
      {{"--port", "-1"}, "--port needs a port number from 0 to 65535, not \"-1\""},
      {{"--port", "80x"}, "--port needs a port number from 0 to 65535, not \"80x\""},
      {{"--db"}, "--db needs a value"},
      {{"--host", "0.0.0.0", "--data"}, "--data needs a value"},
      // The first mistake is the one reported; nothing after it is read.
      {{"--verbose", "--port"}, "unknown argument \"--verbose\""},
  };
  for (const auto& c : cases) {
    auto parsed = ParseServerCommandLine(c.args);
    EXPECT_EQ(parsed.error, c.error);
    // A mistake must not also set the help flag, so a caller can tell the two apart.
    EXPECT_FALSE(parsed.help);
  }
}
