/*
 * Checks how command-line arguments, given without the program name, turn into options or a
 * refusal. ParseOptions hands back a result whose options part is empty when the arguments are
 * refused or when help is asked for; the error text and the help flag tell the two apart. The
 * first test walks through accepted input, the second pins the exact wording of refusals, and the
 * third changes the process environment to follow the fallbacks of the default data folder.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

using CatGame::ParseOptions;

TEST(OptionsTest, DefaultsAndEveryOption) {
  auto defaults = ParseOptions({});
  // The check must stop the test here, because reading through an empty optional on the next lines
  // would be undefined.
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->serverUrl, "");
  EXPECT_EQ(defaults.options->dataFolder, CatGame::DefaultDataFolder());
  EXPECT_EQ(defaults.options->assetFolder, std::string(CATGAME_SOURCE_DIR) + "/assets");
  EXPECT_EQ(defaults.options->frames, 1);
  EXPECT_FALSE(defaults.options->headless);
  EXPECT_FALSE(defaults.options->logFile);
  EXPECT_EQ(defaults.options->serverDataFolder, "");
  // Seed and clock offset start out empty, not zero, so an explicit "--seed 0" can be told from no
  // seed at all.
  EXPECT_FALSE(defaults.options->seed);
  EXPECT_FALSE(defaults.options->clockOffsetSeconds);
  EXPECT_EQ(defaults.options->startScene, "");

  // 2147483647 is the largest seed that passes; one more is refused in the next test. "--log-file"
  // takes no value, so the "--frames" after it is still read as an option of its own.
  auto all = ParseOptions({"--server", "https://example.org:8087", "--data", "/tmp/d", "--assets", "/tmp/a",
                           "--script", "s.txt", "--log-file", "--frames", "120", "--seed", "2147483647"});
  ASSERT_TRUE(all.options) << all.error;
  EXPECT_EQ(all.options->serverUrl, "https://example.org:8087");
  EXPECT_EQ(all.options->dataFolder, "/tmp/d");
  EXPECT_EQ(all.options->assetFolder, "/tmp/a");
  EXPECT_EQ(all.options->scriptFile, "s.txt");
  EXPECT_TRUE(all.options->logFile);
  EXPECT_EQ(all.options->frames, 120);
  EXPECT_EQ(all.options->seed, 2147483647u);

  auto editScene = ParseOptions({"--scene", "FacilityEditMode"});
  ASSERT_TRUE(editScene.options) << editScene.error;
  EXPECT_EQ(editScene.options->startScene, "FacilityEditMode");

  auto local = ParseOptions({"--server-data", "/tmp/rules", "--seed", "0"});
  ASSERT_TRUE(local.options) << local.error;
  EXPECT_EQ(local.options->serverDataFolder, "/tmp/rules");
  EXPECT_EQ(local.options->seed, 0u);
  // A repeated "--store-fail" appends and keeps the order given, so the last one does not replace
  // those before it.
  auto store = ParseOptions({"--store-fail", "UserCancelled", "--store-fail", "PaymentDeclined"});
  ASSERT_TRUE(store.options) << store.error;
  EXPECT_EQ(store.options->storeFailures, (std::vector<std::string>{"UserCancelled", "PaymentDeclined"}));
  EXPECT_TRUE(defaults.options->storeFailures.empty());
  // The LL suffix gives the three pairs one common type, which the braced list needs. "-3600"
  // shows that a value may begin with a dash without being taken for an option, and "0" must give
  // a set offset, since an empty optional never equals 0.
  for (const auto& [text, seconds] :
       {std::pair{"86400", 86400LL}, std::pair{"-3600", -3600LL}, std::pair{"0", 0LL}}) {
    auto moved = ParseOptions({"--clock-offset", text});
    ASSERT_TRUE(moved.options) << moved.error;
    EXPECT_EQ(moved.options->clockOffsetSeconds, seconds);
  }

  // Plain http passes for the three loopback spellings, https passes for another host, and the
  // scheme may be in upper case.
  for (const char* url : {"http://127.0.0.1:8087", "http://localhost:8087/", "http://[::1]:8087/",
                          "https://game.test", "HTTPS://Game.Test/"}) {
    auto server = ParseOptions({"--server", url});
    EXPECT_TRUE(server.options) << url << ": " << server.error;
  }

  // Zero frames is a valid count; the refusals begin below it, at "-3".
  auto headless = ParseOptions({"--headless", "--frames", "0"});
  ASSERT_TRUE(headless.options);
  EXPECT_TRUE(headless.options->headless);
  EXPECT_EQ(headless.options->frames, 0);

  // Help leaves options empty even though "--data x" was fine, so a caller has to look at help
  // before it treats empty options as a mistake.
  auto help = ParseOptions({"--data", "x", "--help"});
  EXPECT_TRUE(help.help);
  EXPECT_FALSE(help.options);
}

TEST(OptionsTest, MistakesAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Some rows sit on a limit: 2147483648 is one above the largest accepted count or seed, and
  // "10x" starts with digits but is not wholly a number. The loopback host must match as a whole,
  // so "127.0.0.1.evil.test" does not pass on its first part. The rows with two valid options
  // check pairs that exclude each other.
  const Case cases[] = {
      {{"--data"}, "--data needs a value"},
      {{"--server", ""}, "--server needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number of frames, not \"-3\""},
      {{"--frames", "10x"}, "--frames needs a whole number of frames, not \"10x\""},
      {{"--frames", "99999999999"}, "--frames needs a whole number of frames, not \"99999999999\""},
      {{"--verbose"}, "unknown argument \"--verbose\""},
      {{"--server", "game.test:8087"},
       "--server needs an https:// URL (or http:// to this machine), not \"game.test:8087\""},
      {{"--server", "http://game.test:8087/"},
       "--server may use plain http only to this machine; use https for game.test"},
      {{"--server", "https://:8087/"}, "--server has no plain host in \"https://:8087/\""},
      {{"--server", "https://user@game.test/"}, "--server has no plain host in \"https://user@game.test/\""},
      {{"--server", "https://@game.test/"}, "--server has no plain host in \"https://@game.test/\""},
      {{"--server", "https://game test/"}, "--server has no plain host in \"https://game test/\""},
      {{"--server", "ftp://game.test/"},
       "--server needs an https:// URL (or http:// to this machine), not \"ftp://game.test/\""},
      {{"--server", "http://127.0.0.1.evil.test/"},
       "--server may use plain http only to this machine; use https for 127.0.0.1.evil.test"},
      {{"--frames", "2147483648"}, "--frames needs a whole number of frames, not \"2147483648\""},
      {{"--data", "x", "--frames"}, "--frames needs a value"},
      {{"--headless", "--script", "s.txt"}, "--headless takes no commands, so it cannot replay --script"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--seed", "2147483648"}, "--seed needs a whole number, not \"2147483648\""},
      {{"--server-data"}, "--server-data needs a value"},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "Main"}, "--scene takes a developer scene such as FacilityEditMode, not \"Main\""},
      {{"--scene", "Login"}, "--scene takes a developer scene such as FacilityEditMode, not \"Login\""},
      {{"--store-fail", "Cancelled"},
       "--store-fail takes a store failure reason such as UserCancelled, not \"Cancelled\""},
      {{"--clock-offset"}, "--clock-offset needs a value"},
      {{"--clock-offset", "1.5"}, "--clock-offset needs a whole number of seconds, not \"1.5\""},
      {{"--clock-offset", "+-2"}, "--clock-offset needs a whole number of seconds, not \"+-2\""},
      {{"--clock-offset", "99999999999999"},
       "--clock-offset needs a whole number of seconds, not \"99999999999999\""},
      {{"--server", "https://game.test/", "--clock-offset", "60"},
       "--clock-offset moves the local server's clock too, so it cannot go with --server"},
      {{"--server", "https://game.test/", "--server-data", "/tmp/rules"},
       "--server-data is for the local server, so it cannot go with --server"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseOptions(c.args);
    EXPECT_FALSE(parsed.options) << c.error;
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(OptionsTest, DefaultDataFolderFollowsTheEnvironment) {
  // The values are copied into strings before the first setenv, because the pointer from getenv
  // may go stale once the environment changes.
  std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  // The last argument, 1, makes setenv replace a value that is already there.
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("HOME", "/home/cat", 1);
  EXPECT_EQ(CatGame::DefaultDataFolder(), "/xdg/catgame");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(CatGame::DefaultDataFolder(), "/home/cat/.local/share/catgame");
  unsetenv("HOME");
  EXPECT_EQ(CatGame::DefaultDataFolder(), "catgame-data");
  // A variable that was unset at the start is already unset by now, so only non-empty values are
  // put back. The checks above are EXPECT, not ASSERT, so a mismatch still reaches these lines.
  if (!savedXdg.empty()) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
}
