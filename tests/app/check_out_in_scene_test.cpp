// The after-game check-out inside the running main scene (embedded server on 127.0.0.1, fixed 60 Hz frames):
// after a scripted feed-room game the boxes open, their awards and prices reach the server, and the cat
// level-up panel grants its coins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/records/lamp_recorders.h"
#include "app/runner.h"
#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/apparel_types.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/analytics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/account/account_info.h"
#include "network/queued/queued_steps.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "petslots/switch_room_facade.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/treasure_box_buying.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "shop/get_player_item_count_protocol_holder.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/shell/tutorial_statement_recorder.h"
#include "support/main_scene_runner.h"
#include "tutorial/sections/tutorial_sections.h"
#include "tutorial/steps/step_data.h"
#include "tutorial/tutorial_presenter.h"

namespace {

namespace fs = std::filesystem;
namespace Rewards = GameLogic::RewardSystem;
using GameLogic::LittlePirrinGame::LampEnum;

// What the server holds of the player, read through the game's own requests.
struct Holdings {
  int credits = 0;
  int diamonds = 0;
  std::vector<int> items = std::vector<int>(4, 0);
  bool operator==(const Holdings&) const = default;
};

struct CheckOutInScene : ::testing::Test {
  void SetUp() override {
    // The cat is one intimacy short of its second level, so any gain levels it up.
    TestSupport::SceneStart start;
    start.petIntimacy = 499;
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, nullptr, nullptr, start));
    Frames(120);
    TestSupport::AnswerDownload(Rt());
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  }
  void TearDown() override {
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int frame = 0; frame < limit && !done(); ++frame) Rt().Step();
    return done();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return Rt().Extension<Engine::UI::EventSystem>().Click(path);
  }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = Rt().Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    return Rt().FindAny(path)->GetComponent<Engine::UI::Text>()->GetText();
  }
  Holdings Server() {
    bool accountRead = false, itemsRead = false;
    auto account = Get<GameNetwork::GetAccountInfoQueueCommand>();
    auto accountEnd = account->RegisterOnEndOfExecuted([&] { accountRead = true; });
    account->Execute();
    EXPECT_TRUE(FramesUntil([&] { return accountRead; }));
    auto items = Get<GameNetwork::GetPlayerItemCountQueueCommand>();
    auto itemsEnd = items->RegisterOnEndOfExecuted([&] { itemsRead = true; });
    items->Execute();
    EXPECT_TRUE(FramesUntil([&] { return itemsRead; }));
    Holdings holdings;
    auto info = Get<GameNetwork::AccountInfo>();
    holdings.credits = info->CurrentCredits;
    holdings.diamonds = info->CurrentDiamonds;
    auto counts = Get<GameLogic::IAPSystem::IGetPlayerItemCountProtocolHolder>();
    for (int item = 0; item < 4; ++item)
      holdings.items[static_cast<std::size_t>(item)] =
          counts->GetItemCountsByEnum(static_cast<GameNetwork::ItemEnum>(item));
    return holdings;
  }
  // What the award of a box adds to the holdings; an apparel adds none of them.
  static Holdings With(Holdings holdings, const Rewards::StoreItemDefine& award) {
    if (typeid(award) != typeid(Rewards::StoreItemDefine)) return holdings;
    if (award.type == "C") holdings.credits += award.amount;
    if (award.type == "D") holdings.diamonds += award.amount;
    if (award.type == "I") holdings.items[static_cast<std::size_t>(award.awardIndex)] += award.amount;
    return holdings;
  }
  // The player enters the feed room with the selected cat and plays one scripted round.
  void PlayAScriptedGame() {
    Get<GameLogic::PetSlotSystem::SwitchRoomFacade>()->EnterFeedRoom();
    // The select-game panel's feed room and stake.
    Get<GameLogic::LittlePirrinGame::LittlePirrinGameObjectPresenter>()->OpneLittlePirrinGameObject();
    Get<GameLogic::LittlePirrinGame::LittlePirrinGameCreditPresenter>()->SetEnterFeedRoomCredits(1000);
    Frames(120);
    Get<GameLogic::LittlePirrinGame::SequenceAwardDrawer>()->SetSequenceLamps({{LampEnum::Apple}});
    Get<GameLogic::LittlePirrinGame::DrawerSwitchHandler>()->SwitchToSequenceDrawer();
    // 25 on every slot: the apple's win reaches the first box.
    for (int bet = 0; bet < 25; ++bet)
      for (int slot = 0; slot < 9; ++slot)
        ASSERT_EQ(Click("BetButtonsView/uiPressButtonViews_" + std::to_string(slot)),
                  Engine::UI::ClickResult::Clicked);
    ASSERT_EQ(Click("GamblingStartView/startButton_"), Engine::UI::ClickResult::Clicked);
    // The wheel's show ends; the won lamps fly to the cat.
    Get<GameLogic::AnimationSystem::AnimatorSetContainer>()->StartAnimatorSets();
    Frames(600);
  }
  // A guide's button pressed as soon as it takes the touch, within `limit` frames.
  bool Press(const std::string& path, int limit) {
    bool pressed = false;
    return FramesUntil([&] { return pressed = pressed || Click(path) == Engine::UI::ClickResult::Clicked; },
                       limit);
  }
  std::string Box(int i) { return "TreasureBoxPanelView/SingleAwardBoxView" + std::to_string(i); }
  // An apparel award shows its card over the panel; the player puts it away.
  void PutTheCardAway() {
    if (!Shown("SpecialAwardCardView")) return;
    // Its button takes clicks once the card has shown itself.
    bool closed = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
          closed =
              closed || Click("SpecialAwardCardView/goToHouseButton_") == Engine::UI::ClickResult::Clicked;
          return closed;
        },
        600));
  }
  // The award of an opened box is held on the server: a store award in the holdings, an apparel in the
  // selected cat's bag (or, owned already, exchanged into its currency).
  void ExpectHeld(const Rewards::StoreItemDefine& award, const Holdings& before, const Holdings& after) {
    if (typeid(award) == typeid(Rewards::StoreItemDefine)) {
      EXPECT_EQ(after, With(before, award)) << award.type << " " << award.amount;
      return;
    }
    const auto& apparel = static_cast<const GameLogic::ApparelSystem::ApparelAwardDefine&>(award);
    const auto bag = Get<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>()->GetApparelBag(
        Get<GameLogic::PetSlotSystem::SelectPetContent>()->GetSelectPetID(),
        GameLogic::ApparelSystem::ApparelTypeConverter().ConvertApparelIdToType(apparel.awardIndex));
    const bool inBag = std::find(bag.begin(), bag.end(), apparel.awardIndex) != bag.end();
    EXPECT_TRUE(inBag || !(after == before)) << "apparel " << apparel.awardIndex;
  }

  fs::path folder = fs::temp_directory_path() / ("catgame-check-out-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(CheckOutInScene, AfterAScriptedGameTheBoxesAwardsAndPricesReachTheServerAndTheLevelUpPanelFollows) {
  PlayAScriptedGame();
  const int gain = Get<GameLogic::PetRoomSystem::IncreasePetIntimacyHolder>()->GetIncreaseIntimacyAmount();
  ASSERT_GT(gain, 0);
  const Rewards::TreasureBoxes boxes = Get<Rewards::TreasureBoxAwardDrawer>()->GetTreasureBox();
  ASSERT_EQ(boxes.size(), 3u);
  int free = 0;
  for (const auto& box : boxes) free += box->consumedIntimacy <= gain ? 1 : 0;
  ASSERT_EQ(free, 1);  // the apple's 125 reaches the first of the level's boxes only
  Holdings before = Server();

  Get<Rewards::StatementPresenter>()->OpenAndPlayLuckDraw();
  ASSERT_TRUE(FramesUntil([&] { return Shown("GameCheckOutView"); }));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Text(Box(i) + "/unlockScoreText_"),
              std::to_string(boxes[static_cast<std::size_t>(i)]->consumedIntimacy) + "分");
  // The bar counts the gain up; then the reached boxes open free, or every box offers its price.
  ASSERT_TRUE(FramesUntil([&] {
    return Shown("TreasureBoxPanelView/nextButton_") || Shown(Box(0) + "/treasureBoxBtn_/freeBtn_");
  }));
  auto buyer = Get<Rewards::TreasureBoxBuyer>();
  const Rewards::TreasureAwards awards = buyer->GetAwardItem();
  ASSERT_EQ(awards.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Text(Box(i) + "/awardAmount_"), std::to_string(awards[static_cast<std::size_t>(i)]->amount));
  {
    ASSERT_EQ(Click(Box(0) + "/treasureBoxBtn_/freeBtn_"), Engine::UI::ClickResult::Clicked);
    ASSERT_TRUE(FramesUntil([&] { return !Shown(Box(0) + "/treasureBoxBtn_"); }));
    PutTheCardAway();
    const Holdings afterFree = Server();
    ExpectHeld(*awards[0], before, afterFree);
    before = afterFree;
  }
  // The last box is bought: the confirm question, the price spent, its award granted.
  ASSERT_TRUE(FramesUntil([&] { return Shown(Box(2) + "/treasureBoxBtn_/paymentBtn_"); }));
  ASSERT_EQ(Click(Box(2) + "/treasureBoxBtn_/paymentBtn_"), Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(Shown("PurchaseCheckTipView"));
  EXPECT_EQ(Text("PurchaseCheckTipView/title_"), "確定要開啟寶箱嗎？");
  EXPECT_EQ(Text("PurchaseCheckTipView/amount_"), std::to_string(boxes[2]->consumedAmounts));
  ASSERT_EQ(Click("PurchaseCheckTipView/confirmButton_"), Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return !Shown(Box(2) + "/treasureBoxBtn_"); }));
  PutTheCardAway();
  Holdings paid = before;
  (boxes[2]->consumedType == GameUI::CurrencyType::Diamond ? paid.diamonds : paid.credits) -=
      boxes[2]->consumedAmounts;
  const Holdings afterPaid = Server();
  ExpectHeld(*awards[2], paid, afterPaid);
  EXPECT_EQ(runner->Analytics().EventsNamed("purchase treasure box").size(), 1u);

  // Next: the level-up panel runs the gain; the cat levels up and its coins are granted at the end.
  ASSERT_TRUE(FramesUntil([&] { return Shown("TreasureBoxPanelView/nextButton_"); }));
  ASSERT_EQ(Click("TreasureBoxPanelView/nextButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_TRUE(Shown("PetLevelUpPanelView"));
  EXPECT_FALSE(Shown("TreasureBoxPanelView"));
  EXPECT_EQ(Text("PetLevelProgressBarView/currentLevel_"), "Lv1");
  ASSERT_TRUE(FramesUntil([&] { return Shown("PetLevelUpPanelView/exitBtn_"); }, 3000));
  // From level 1, one short of level 2: each level gained is a star.
  const int stars = Get<Rewards::LevelAwardHandler>()->GetStarAmount();
  ASSERT_GE(stars, 1);
  EXPECT_EQ(Text("PetLevelProgressBarView/currentLevel_"), "Lv" + std::to_string(1 + stars));
  const int coins = Get<Rewards::LevelAwardHandler>()->GetCoinAmount();
  EXPECT_GT(coins, 0);
  EXPECT_EQ(Text("PetLevelUpPanelView/AutoSortTextView/coinCountText_"), std::to_string(coins));
  EXPECT_EQ(Text("PetLevelUpPanelView/AutoSortTextView/starCountText_"), std::to_string(stars));
  Frames(60);
  Holdings levelled = afterPaid;
  levelled.credits += coins;
  EXPECT_EQ(Server(), levelled);
  // The exit leaves the feed room for the pet room.
  ASSERT_EQ(Click("PetLevelUpPanelView/exitBtn_"), Engine::UI::ClickResult::Clicked);
  ASSERT_TRUE(FramesUntil([&] { return Shown("PetRoomCanvas"); }));
}

// An apparel the selected cat owns already is exchanged into its currency before its box opens.
TEST_F(CheckOutInScene, AnApparelTheCatOwnsIsExchangedBeforeItsBoxOpens) {
  PlayAScriptedGame();
  const auto definitions = Get<GameLogic::ApparelSystem::ApparelDefinitionTable>()->GetAllDefinitions();
  ASSERT_FALSE(definitions.empty());
  std::shared_ptr<const Rewards::StoreItemDefine> apparel =
      Get<GameLogic::ApparelSystem::ApparelDefinitionConverter>()->Convert(definitions.front());
  const auto& award = static_cast<const GameLogic::ApparelSystem::ApparelAwardDefine&>(*apparel);
  ASSERT_EQ(award.CurrencyType, GameUI::CurrencyType::Coin);  // the shipped first apparel's refund
  Get<Rewards::StatementPresenter>()->OpenAndPlayLuckDraw();
  ASSERT_TRUE(FramesUntil([&] { return Shown(Box(0) + "/treasureBoxBtn_/freeBtn_"); }));
  auto buyer = Get<Rewards::TreasureBoxBuyer>();
  buyer->SetAwardItem({apparel, apparel, apparel});
  std::vector<int> opened;
  buyer->RegisterOnBuySuccess([&](int index) { opened.push_back(index); });
  // The first grant gives it to the cat.
  buyer->AcquiredBox(0);
  ASSERT_TRUE(FramesUntil([&] { return opened.size() == 1; }));
  PutTheCardAway();
  const Holdings owned = Server();
  // The second finds it owned: the exchange is granted, then the box reports opened.
  buyer->AcquiredBox(1);
  ASSERT_TRUE(FramesUntil([&] { return opened.size() == 2; }));
  EXPECT_EQ(opened, (std::vector<int>{0, 1}));
  PutTheCardAway();
  Holdings exchanged = owned;
  exchanged.credits += award.CurrencyAmount;
  EXPECT_EQ(Server(), exchanged);
}

// The slot-game section, started here at its feed room: the bet and the scripted spin; when the wheel has had
// its time the game is recorded and the check-out opens with the game's score.
TEST_F(CheckOutInScene, TheTutorialsScriptedSpinEndsInTheCheckOut) {
  namespace Tutorial = GameLogic::TutorialSystem;
  Engine::DI::Request request;
  request.service = &typeid(Tutorial::TeachingStepsContainer);
  request.tag = &typeid(Tutorial::LittlePirrinGameTutorialTag);
  auto section = kernel->Resolve<Tutorial::TeachingStepsContainer>(request);
  std::vector<Tutorial::StepData> steps;
  for (int i = 0; i < section->GetTotalLength(); ++i) {
    const Tutorial::StepData& step = section->Get(i);
    if (step.stepName == "EnterFeedRoom" || !steps.empty()) steps.push_back(step);
    if (step.stepName == "EnterTreasureBox") break;
  }
  ASSERT_EQ(steps.size(), 5u);  // the feed room, its explanation, the bet, the spin, the boxes
  Get<Tutorial::TutorialPresenter>()->StartTutorialSection(
      Tutorial::TeachingStepsContainer({Tutorial::TeachingStepPackage(steps)}));
  const std::string touch = "TouchUIView/touchBtn", mask = "SpotLightHintView/fullScreenButton_";
  for (const std::string& press : {touch, mask, touch, touch}) {
    SCOPED_TRACE(press);
    ASSERT_TRUE(Press(press, 300));
    Frames(30);
  }
  auto recorder = Get<GameLogic::LittlePirrinGame::TutorialStatementRecorder>();
  Frames(6 * 60);
  EXPECT_FALSE(Shown("GameCheckOutView"));
  ASSERT_TRUE(FramesUntil([&] { return Shown("GameCheckOutView"); }, 600));
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_EQ(Get<Rewards::BeforeStatementPetStateHolder>()->GetIncreasePetIntimacy(),
            Get<GameLogic::AchievementSystem::FeedAwardScoreRecorder>()->GetTotalAwardScore());
}

}  // namespace
