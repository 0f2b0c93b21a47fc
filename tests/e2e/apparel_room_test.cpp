// The apparel room in the running game: entered from the selected cat's activity menu, it dresses the cat
// through the dress-up panel; confirm keeps the new set on the server and in the room, exit drops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

// Cat 0 at level 2 (its activity menu opens) owning a straw hat (草帽) and a sailor top, wearing nothing; the
// game speaks Chinese by default.
std::vector<std::string> CatWithTwoApparel(E2E::CatgameSession& session) {
  auto args = session.StartCatsAtLevel(2);
  E2E::CatgameSession::SetJsonMember(args[1] + "/Rules.json", "StartPetApparels", {10001, 40001});
  return args;
}

// Into the room, then the first Head apparel (the owned straw hat) put on.
std::string WearTheHatScript() {
  return E2E::EnterMainSceneScript() +
         "click DownloadConfirmView.downloadButton_\n"
         "wait 2\n"
         "click PetSlotButton0.uiButtonView_\n"
         "wait 1\n"
         "click ActivityMenuView.enterApparelRoomButton_\n"
         "wait 1\n"
         "expect nudeButton_/selectedApparelHint_: Worn\n"
         "show\n"
         "click ApparelButtonView0\n"
         "wait 0.5\n"
         "expect <color=#ff46fdff>草帽</color>\n"
         "expect ApparelButtonView0/selectedApparelHint_: Worn\n"
         "show\n";
}

std::vector<long long> WornSetIs(const std::string& dataFolder, const std::string& worn) {
  return E2E::ServerColumn(dataFolder,
                           "SELECT COUNT(*) FROM pets WHERE pet_id = 0 AND worn = '" + worn + "'");
}

TEST(ApparelRoomE2E, ConfirmKeepsTheWornHatInTheRoomAndOnTheServer) {
  E2E::CatgameSession session;
  const auto args = CatWithTwoApparel(session);
  auto run = session.RunScript(WearTheHatScript() +
                                   "click ApparelUIView.backButton_\n"
                                   "wait 1\n"
                                   "expect wearing Apparel_10001\n"
                                   "show\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string opened = E2E::Screen(run, 0);
  EXPECT_NE(opened.find("ApparelCanvas"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("ApparelButtonView0/selectedApparelHint_"), std::string::npos) << opened;
  EXPECT_NE(opened.find("ApparelButtonView1/disableBlock_: Locked"), std::string::npos) << opened;
  const std::string worn = E2E::Screen(run, 1);
  EXPECT_NE(worn.find("popupMessage_: 麻糬穿上了<color=#ff46fdff>草帽</color>\n"), std::string::npos) << worn;
  EXPECT_EQ(worn.find("nudeButton_/selectedApparelHint_"), std::string::npos) << worn;
  const std::string room = E2E::Screen(run, 2);
  EXPECT_EQ(room.find("ApparelUIView"), std::string::npos) << room;
  EXPECT_NE(room.find("ActivityMenuView/"), std::string::npos) << room;
  EXPECT_EQ(WornSetIs(session.DataFolder(), "10001,-1,-1,-1,-1,-1"), (std::vector<long long>{1}));
  // Started again on the same data: the room's cat still wears the hat.
  auto again = session.RunScript(E2E::EnterMainSceneScript(false) +
                                     "wait 3\n"
                                     "expect wearing Apparel_10001\n"
                                     "quit\n",
                                 args);
  ASSERT_EQ(again.exitCode, 0) << E2E::Describe(again);
}

TEST(ApparelRoomE2E, ExitDropsTheChangesAndKeepsTheOldSet) {
  E2E::CatgameSession session;
  const auto args = CatWithTwoApparel(session);
  auto run = session.RunScript(WearTheHatScript() +
                                   "click ApparelUIView.nudeAllButton_\n"
                                   "wait 1\n"
                                   "expect cat Pet0: slot 0\n"
                                   "show\n"
                                   "quit\n",
                               args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string room = E2E::Screen(run, 2);
  EXPECT_EQ(room.find("ApparelUIView"), std::string::npos) << room;
  EXPECT_EQ(room.find("wearing"), std::string::npos) << room;
  EXPECT_EQ(WornSetIs(session.DataFolder(), "-1,-1,-1,-1,-1,-1"), (std::vector<long long>{1}));
}

}  // namespace
