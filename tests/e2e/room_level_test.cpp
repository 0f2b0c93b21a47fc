// The room's level bar in the built game: after the first start's loading it shows the server's room.
#include <gtest/gtest.h>

#include <string>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {}  // namespace

TEST(RoomLevelE2E, TheLevelBarShowsANewPlayersRoomAfterLogin) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 1\n"
                               "expect PetRoomLevelUiView/petRoomLevelText_: 1\n"
                               "expect PetRoomLevelUiView/expStarNumber_: 0/3\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << Describe(run);
}
