// The room's areas in the built game: the facility button is there while an area of the room is open, and
// the server's room-area count is what the login opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

using E2E::CatgameSession;

namespace {

// Into the room after the first start's loading, then the screen.
std::string RoomScript() {
  return E2E::EnterMainSceneScript() +
         "click DownloadConfirmView.downloadButton_\n"
         "wait 2\n"
         "show\n"
         "quit\n";
}

}  // namespace

TEST(RoomAreasE2E, ANewPlayersRoomOpensOneAreaAndShowsTheFacilityButton) {
  CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                               "click DownloadConfirmView.downloadButton_\n"
                               "wait 2\n"
                               "expect FunctionUIView/facilityButton_\n"
                               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT room_areas FROM players"),
            std::vector<long long>{1});
}

TEST(RoomAreasE2E, APlayerWithNoAreaOpenHasNoFacilityButton) {
  CatgameSession session;
  const std::string data = session.CopyServerData();
  CatgameSession::SetJsonMember(data + "/Rules.json", "StartRoomAreas", 0);
  auto run = session.RunScript(RoomScript(), {"--server-data", data});
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string room = E2E::Screen(run, 0);
  EXPECT_NE(room.find("FunctionUIView/shopButton_"), std::string::npos) << room;
  EXPECT_EQ(room.find("facilityButton_"), std::string::npos) << room;
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT room_areas FROM players"),
            std::vector<long long>{0});
}

// The milestone grant that unlocks an area is not reachable from the room yet: the player starts holding
// two more areas, and the room opens all three.
TEST(RoomAreasE2E, AreasTheServerHoldsAreOpenInTheRoom) {
  CatgameSession session;
  const std::string data = session.CopyServerData();
  CatgameSession::SetJsonMember(data + "/Rules.json", "StartRoomAreas", 3);
  auto run = session.RunScript(RoomScript(), {"--server-data", data});
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_NE(E2E::Screen(run, 0).find("FunctionUIView/facilityButton_"), std::string::npos)
      << E2E::Screen(run, 0);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT room_areas FROM players"),
            std::vector<long long>{3});
}
