// The room's cats in the running game: the front end lists each cat shown in the room.
#include <gtest/gtest.h>

#include "catgame_process.h"

namespace {

const char* kLoadAndShow =
    "click DownloadConfirmView.downloadButton_\n"
    "wait 2\n"
    "show\n"
    "quit\n";

}  // namespace

// The loading end shows the cats of the filled slots: a new player's one cat, in slot 0.
TEST(RoomCatsTest, AfterTheLoadingTheFirstCatIsListedInSlotZeroAndNoOther) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() + kLoadAndShow);
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  const std::string last = run.output.substr(run.output.rfind("--- scene Main"));
  EXPECT_NE(last.find("cat Pet0: slot 0, RandomMoving, animator "), std::string::npos) << last;
  EXPECT_EQ(last.find("cat Pet", last.find("cat Pet0") + 1), std::string::npos) << last;
}
