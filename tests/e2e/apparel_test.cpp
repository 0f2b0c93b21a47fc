// Apparel in the running game: the room's cats wear what the server keeps as their worn sets, and the
// apparel the server gives the start cats is theirs.
#include <gtest/gtest.h>

#include "catgame_process.h"

namespace {

const char* kWornSetQuery = "SELECT COUNT(*) FROM pets WHERE pet_id = 0 AND worn = '10001,-1,-1,-1,40001,-1'";

TEST(ApparelTest, TheRoomCatWearsTheWornSetTheServerKeeps) {
  E2E::CatgameSession session;
  const std::string serverData = session.CopyServerData();
  E2E::CatgameSession::SetJsonMember(serverData + "/Rules.json", "StartPetApparels", {10001, 40001});
  const std::vector<std::string> args = {"--server-data", serverData};
  // A new player: cat 0 owns the two pieces and wears nothing.
  auto first = session.RunScript(E2E::EnterMainSceneScript() +
                                     "click DownloadConfirmView.downloadButton_\n"
                                     "wait 2\n"
                                     "expect cat Pet0: slot 0\n"
                                     "show\n"
                                     "quit\n",
                                 args);
  ASSERT_EQ(first.exitCode, 0) << E2E::Describe(first);
  EXPECT_EQ(E2E::Screen(first, 0).find("wearing"), std::string::npos) << E2E::Screen(first, 0);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(),
                              "SELECT item_id FROM pet_apparels WHERE pet_id = 0 ORDER BY item_id"),
            (std::vector<long long>{10001, 40001}));
  // The cat's worn set as a confirm on another device stored it.
  E2E::ServerExecute(session.DataFolder(),
                     "UPDATE pets SET worn = '10001,-1,-1,-1,40001,-1' WHERE pet_id = 0");
  auto second = session.RunScript(E2E::EnterMainSceneScript(false) +
                                      "wait 3\n"
                                      "expect cat Pet0: slot 0\n"
                                      "expect wearing Apparel_10001 ClothMesh_40001\n"
                                      "show\n"
                                      "quit\n",
                                  args);
  ASSERT_EQ(second.exitCode, 0) << E2E::Describe(second);
  EXPECT_NE(E2E::Screen(second, 0).find("cat Pet0: slot 0, "), std::string::npos) << E2E::Screen(second, 0);
  EXPECT_NE(E2E::Screen(second, 0).find(", wearing Apparel_10001 ClothMesh_40001"), std::string::npos)
      << E2E::Screen(second, 0);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), kWornSetQuery), (std::vector<long long>{1}));
}

}  // namespace
