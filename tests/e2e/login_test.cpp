// The login page played through catgame against the embedded server, on a fresh data folder.
#include <gtest/gtest.h>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

// The player id the page shows, or "".
std::string ShownPlayerId(const std::string& output) {
  const std::string mark = "playerIDText_: PlayerID: ";
  // The last match is taken because the label can come earlier too, as in an echoed expect command
  // with no id behind it.
  auto at = output.rfind(mark);
  if (at == std::string::npos) return "";
  at += mark.size();
  // For "playerIDText_: PlayerID: 42" at offset 0 the label takes 25 characters and the newline is
  // at 27, so two characters are cut out. Without a newline the count is huge and substr stops at
  // the end of the output.
  return output.substr(at, output.find('\n', at) - at);
}

// All three runs use one session and so one data folder; the later two depend on the account the
// first one made.
TEST(LoginTest, AFirstStartMakesTheAccountAndTheSecondFindsIt) {
  CatgameSession session;
  auto first = session.RunScript(
      "wait 1\nexpect LoginPageView/versionText_: Version: 1.0.0-1\nexpect playerIDText_: PlayerID: \n"
      "show\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << Describe(first);
  const std::string id = ShownPlayerId(first.output);
  // An absent label and a label with nothing behind it both come back as "", so this one check
  // covers both.
  ASSERT_FALSE(id.empty()) << Describe(first);
  EXPECT_NE(id, "-1");

  auto second = session.RunScript("wait 1\nshow\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << Describe(second);
  EXPECT_EQ(ShownPlayerId(second.output), id) << Describe(second);
  // A known device enters at once.
  auto enter = session.RunScript(
      "wait 1\nclick LoginPageView.localLoginBtn_\nexpect canvas GameLogicControllerCanvas\nquit\n");
  EXPECT_EQ(enter.exitCode, 0) << Describe(enter);
  EXPECT_EQ(enter.output.find("LocalLoginConfirmView"), std::string::npos) << Describe(enter);
}

// No has to give the login page back, since the script presses the login button a second time
// before it answers Yes.
TEST(LoginTest, QuickPlayOnAFirstLoginAsksThenYesEntersMain) {
  CatgameSession session;
  auto run = session.RunScript(
      "wait 1\nclick LoginPageView.localLoginBtn_\nexpect LocalLoginConfirmView/yesBtn_\n"
      "click LocalLoginConfirmView.noBtn_\nclick LoginPageView.localLoginBtn_\n"
      "click LocalLoginConfirmView.yesBtn_\nwait 0.5\nexpect canvas GameLogicControllerCanvas\nshow\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  // Both streams are joined, so it does not matter which of them carries the line.
  EXPECT_NE((run.output + run.errors).find("Released\n"), std::string::npos) << Describe(run);
  EXPECT_NE(run.output.find("--- scene Main"), std::string::npos) << Describe(run);
}

TEST(LoginTest, AnOlderBuildGetsTheStoreDialogAndCannotEnter) {
  CatgameSession session;
  // The store button hands its address to the device (one console line says so); the dialog covers the
  // login page, so the login button cannot be reached.
  auto run = session.RunScript(
      "wait 1\nexpect UpdateApplicationVersionView/goToStoreButton_\n"
      "click UpdateApplicationVersionView.goToStoreButton_\nwait 0.5\nclick "
      "LoginPageView.localLoginBtn_\nquit\n",
      {"--oldest-build", "2"});
  // The blocked click makes the run fail, so exit code 1 is the expected result here; the next
  // check makes sure it failed for that reason.
  EXPECT_EQ(run.exitCode, 1) << Describe(run);
  EXPECT_NE(run.output.find(
                "click LoginPageView.localLoginBtn_: blocked by LoginCanvas/UpdateApplicationVersionView"),
            std::string::npos)
      << Describe(run);
  EXPECT_NE(run.errors.find("the address "), std::string::npos) << Describe(run);
  // These are the two marks the quick play test finds after Yes, so their absence shows that the
  // game was not entered.
  EXPECT_EQ((run.output + run.errors).find("Released"), std::string::npos) << Describe(run);
  EXPECT_EQ(run.output.find("--- scene Main"), std::string::npos) << Describe(run);
}

// The boundary of the case above: an oldest build of 2 brings the dialog, 1 does not.
TEST(LoginTest, TheCurrentBuildGetsNoDialog) {
  CatgameSession session;
  auto run = session.RunScript("wait 1\nshow\nquit\n", {"--oldest-build", "1"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_EQ(run.output.find("UpdateApplicationVersionView"), std::string::npos) << Describe(run);
}

}  // namespace

namespace {

TEST(LoginTest, BindingFacebookLeavesOnlyInstantPlayNowAndOnTheNextStart) {
  CatgameSession session;
  auto bind = session.RunScript("wait 1\nclick LoginPageView.fbLoginButton_\nwait 0.5\nshow\nquit\n");
  ASSERT_EQ(bind.exitCode, 0) << Describe(bind);
  // Cut to the last screen, because the echoed click names fbLoginButton_ and would defeat the
  // absence check below.
  const std::string after = bind.output.substr(bind.output.rfind("--- scene"));
  EXPECT_NE(after.find("button LoginCanvas/LoginPageView/instantPlayBtn_"), std::string::npos)
      << Describe(bind);
  EXPECT_EQ(after.find("localLoginBtn_"), std::string::npos) << Describe(bind);
  EXPECT_EQ(after.find("fbLoginButton_"), std::string::npos) << Describe(bind);
  // The outside user id (the login fake's default user) is never written out.
  EXPECT_EQ((bind.output + bind.errors).find("1000000000000001"), std::string::npos) << Describe(bind);

  // A new run on the same data folder: the click can only succeed if the binding outlived the
  // restart and the page offers instantPlayBtn_ again.
  auto next = session.RunScript("wait 1\nclick LoginPageView.instantPlayBtn_\nwait 0.5\nshow\nquit\n");
  ASSERT_EQ(next.exitCode, 0) << Describe(next);
  EXPECT_NE(next.output.find("--- scene Main"), std::string::npos) << Describe(next);
}

}  // namespace
