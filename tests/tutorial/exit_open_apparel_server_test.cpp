// "ExitOpenApparel" against the local server on 127.0.0.1: the gift apparel, the worn set, the tutorial's
// coins, the statement, the currencies and the room, each request started by the previous answer; the
// server then holds the gift and the coins, and the wrap-up closes the apparel room.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/commands/pet_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/pet_room_queue_commands.h"
#include "petslots/select_pet_content.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/apparel_fakes.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "tutorial/apparel_exit_step_fakes.h"
#include "tutorial/step_test_rig.h"
#include "tutorial/steps/exit_open_apparel_step.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace {

using Strings = std::vector<std::string>;
namespace Fakes = TutorialStepFakes;
using Presenter = GameLogic::LittlePirrinGame::GameCurrencyPresenter;

// The tutorial's last box: its first award from apparel box 0.
std::shared_ptr<GameLogic::TutorialSystem::TreasureBoxSettingContents> Boxes() {
  auto boxes = std::make_shared<GameLogic::TutorialSystem::TreasureBoxSettingContents>();
  // Adds two boxes in this order: one whose first award is {1, 2, 1.0}, then one with {0, 0, 1.0}.
  // A step that took the first box would log SetAwardBox(1,2) instead of the expected
  // SetAwardBox(0,0), so the order matters.
  for (int index : {2, 0}) {
    auto box = std::make_shared<GameLogic::RewardSystem::TreasureBoxDefinition>();
    box->awardSetting_[0] = {index == 0 ? 0 : 1, index, 1.0f};
    boxes->treasureBoxSetting_.push_back(box);
  }
  return boxes;
}

struct ExitOpenApparelServerTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override { Start("exit-open-apparel"); }
  void TearDown() override { Stop(); }
  template <class T>
  std::shared_ptr<T> Make() {
    // Builds a command on the connection of the running server, so it must be called after SetUp.
    return rig.Make<T>();
  }
  // Asks the server directly about the test's player. These questions do not appear in Sent(), so
  // they leave the request counts below alone. A reply that is not JSON throws and fails the test.
  nlohmann::json Server(const std::string& path) {
    return nlohmann::json::parse(Call(path, R"({"PlayerID":")" + playerId + R"("})"));
  }

  TestSupport::StepTestRig steps;
  std::shared_ptr<TestSupport::CallRecorder> recorder = steps.rig.recorder;
};

// Of the six requests, the statement goes to a fake facade and the other five to the server. The
// fake holds the chain at the statement until the test answers it, which splits the checks into a
// part before and a part after.
TEST_F(ExitOpenApparelServerTest, SendsItsSixRequestsInTurnThenClosesTheApparelRoom) {
  // The step and the apparel request share this selection, so both work on cat 0.
  auto selection = std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  selection->SetSelectPetId(0);
  // Kept in a variable because the test must answer it by hand later.
  auto statement = std::make_shared<Fakes::GameResultStatementFacade>(recorder);
  auto pinBall = Fakes::PinBallSetting();
  auto gift = std::make_shared<GameLogic::TutorialSystem::TutorialApparelSetting>();
  gift->ApparelId = 10001;
  // Makes a new presenter at each call, so the writer gets four separate counters.
  auto counter = [] { return std::make_shared<Presenter>(); };
  GameLogic::TutorialSystem::ExitOpenApparelTeachingStep step(
      steps.rig.Get<GameLogic::TutorialSystem::TouchUIPresenter>(),
      steps.rig.Get<GameLogic::TutorialSystem::TeachingElementDisplayHandler>(),
      std::make_shared<Fakes::ApparelUIFacade>(recorder), std::make_shared<Fakes::GameBGMPlayer>(recorder),
      std::make_shared<Fakes::TouchScreenSwitcher>(recorder),
      std::make_shared<Fakes::OpenSelectPetNewApparelHintHandler>(recorder),
      std::make_shared<GameNetwork::SwitchPlayerPetApparelsQueueCommand>(
          Make<GameNetwork::SwitchPlayerPetApparelsCommand>(), account, selection,
          std::make_shared<TestSupport::RecordingPetApparelInfoTempHolder>()),
      std::make_shared<Fakes::PetRoomBlock>(recorder), std::make_shared<Fakes::RollingPetPresenter>(recorder),
      std::make_shared<Fakes::LevelAwardHandler>(recorder), Boxes(),
      std::make_shared<Fakes::TreasureAwardDrawer>(recorder),
      std::make_shared<Fakes::NewApparelHintStatusHandler>(recorder),
      std::make_shared<Fakes::PetApparelInfoFinder>(recorder), selection, rig.presenter,
      std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoQueueCommand>(
          Make<GameNetwork::GetPetRoomInfoCommand>(), account,
          std::make_shared<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>()),
      statement, gift, Make<GameNetwork::AddPlayerPetOwnedApparelsCommand>(), account,
      Make<GameNetwork::AddPlayerCreditCommand>(), pinBall,
      std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
          std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
              Make<GameNetwork::GetAccountInfoCommand>(), account),
          std::make_shared<GameNetwork::GameCurrencyNumberWriter>(account, counter(), counter(), counter(),
                                                                  counter())));
  int ended = 0;
  step.SetStepData(TestSupport::Step("ExitOpenApparel", true, true));
  step.RegisterOnExecuteEnd([&] { ++ended; });
  // Read before the step runs, so the final check can compare the gain of 1000 and need not know
  // the account's starting credits.
  const int creditsBefore = Server("GetAccountInfo")["CurrentCredits"].get<int>();
  step.Active();
  // Drops what Active logged; the next comparison then starts at the press.
  steps.rig.Calls();
  ASSERT_TRUE(steps.PressTouch());
  EXPECT_EQ(steps.rig.Calls(), Strings{"PetRoomBlock.Show"});
  EXPECT_EQ(rig.view->Count("ShowConnectingUI"), 1);
  // The log was emptied just above, so its first new entry marks the statement, which comes after
  // the three earlier requests have been answered.
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return !recorder->Calls().empty(); }));
  // The statement's requests are its own; answered, the chain goes on.
  EXPECT_EQ(steps.rig.Calls(),
            (Strings{"GameResultStatementFacade.RegisterOnceOnReceivedGameResultProtocolEvent",
                     "GameResultStatementFacade.SendGameResultProtocolWithTutorial"}));
  const Strings before = Sent();
  ASSERT_EQ(before.size(), 3u);
  // The whole text is compared, so the order of the JSON keys counts as well as their values.
  EXPECT_EQ(before[0],
            "AddPlayerPetOwnedApparels "
            R"({"PlayerID":")" +
                playerId + R"(","PetID":0,"ItemType":0,"ItemID":10001})");
  EXPECT_EQ(before[1].substr(0, before[1].find(' ')), "SwitchPlayerPetApparels");
  EXPECT_EQ(before[2],
            "AddPlayerCredit "
            R"({"PlayerID":")" +
                playerId + R"(","AddCredit":1000,"ActionID":0})");
  // The step must not end while the statement is unanswered.
  EXPECT_EQ(ended, 0);
  statement->Answer();
  ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ended > 0; }));
  const Strings sent = Sent();
  // Sent() keeps its earlier entries, unlike the call log: the three from before plus the
  // currencies and the room make five.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[3].substr(0, sent[3].find(' ')), "GetAccountInfo");
  EXPECT_EQ(sent[4].substr(0, sent[4].find(' ')), "GetPetRoomInfo");
  // The order is part of the check. UseApparelInData(0,0,10001) carries cat 0 and the apparel that
  // the fake drawer returned, and the room block shown at the press is hidden last, so it covers
  // the whole chain.
  EXPECT_EQ(
      steps.rig.Calls(),
      (Strings{
          "LevelAwardHandler.ResetStartCountAndCoinCount", "ApparelUIFacade.SavePetApparel",
          "TreasureAwardDrawer.SetAwardBox(0,0)", "NewApparelHintStatusHandler.UseApparelInData(0,0,10001)",
          "ApparelUIFacade.CloseApparelRoomState", "GameBGMPlayer.PlayBGM(1)",
          "TouchScreenSwitcher.OpenTouch", "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint",
          "RollingPetPresenter.UnlockRolling", "PetRoomBlock.Hide"}));
  // The connecting display opened at the press must be gone once the step has ended.
  EXPECT_NE(rig.view->visible, TestSupport::FakeNetworkPanelView::Part::Connecting);
  // The server: the gift owned by cat 0 and the tutorial's coins.
  EXPECT_EQ(Server("GetAccountInfo")["CurrentCredits"].get<int>(), creditsBefore + 1000);
  const auto owned = Call("GetSpecificPlayerPetApparels", R"({"PlayerID":")" + playerId + R"(","PetID":0})");
  // Searches the raw reply for the gift's id, and prints that reply if it is missing.
  EXPECT_NE(owned.find(R"("ItemID":10001)"), std::string::npos) << owned;
}

}  // namespace
