// The statement's count-up against a recording panel: segments level by level, the skip, the exit.
#include "petslots/statement/game_result_statement_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/addition_number_effect_handler.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_display.h"
#include "petroom/pet_room_model.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/select_pet_content.h"
#include "petslots/statement/game_result_statement_presenter.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "slotgame/shell/little_game_cat.h"
#include "tests/support/shipped_texts.h"

namespace {

using namespace GameLogic::PetSlotSystem;
namespace Room = GameLogic::PetRoomSystem;
namespace Feed = GameLogic::LittlePirrinGame;

// Four frames make one second, the start wait; a quarter is exact in binary, so the frame count is
// exact too.
constexpr float kFrame = 0.25f;
constexpr int kPetId = 3;
constexpr int kSlot = 1;

// Keeps the latest value of each number and flag, while the Yes sound and Hide also go into a log
// shared with the other fakes. That log is what the exit test uses for order.
class RecordingStatementView : public IGameResultStatementView {
 public:
  explicit RecordingStatementView(std::vector<std::string>& calls) : calls_(calls) {}
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) override {
    // Keeping the action in a public field lets a test press the button by calling view->exit().
    // The returned subscription is empty, so dropping it does not unregister anything.
    exit = std::move(action);
    return {};
  }
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) override {
    skip = std::move(action);
    return {};
  }
  void SetPetSettingSprite(const Engine::Sprite&) override {}
  void SetPetName(const std::string&) override {}
  void PlayGainRoomLevelStarAnimation() override {}
  void SetGainRoomLevelStarAmount(int amount) override { stars = amount; }
  void SetGainYarnAmount(int amount) override { yarn = amount; }
  void SetCurrentIntimacyMessage(int c, int n) override {
    current = c;
    needed = n;
  }
  void SetProgressBar(float fraction) override { bar = fraction; }
  void SetPetLevel(int l) override { level = l; }
  void SetIncreaseIntimacy(int amount) override { gainNumber = amount; }
  void ShowExitButton() override { exitShown = true; }
  void HideExitButton() override { exitShown = false; }
  void ShowSkipButton() override { skipShown = true; }
  void HideSkipButton() override { skipShown = false; }
  void PlayYesSound() override { calls_.push_back("Yes"); }
  void Show() override { shown = true; }
  void Hide() override {
    shown = false;
    calls_.push_back("Hide");
  }

  std::function<void()> exit, skip;
  // -1 marks a number that was not set, so an expected 0 has to come from a real call.
  int stars = -1, yarn = -1, current = -1, needed = -1, level = -1, gainNumber = -1;
  float bar = -1;
  bool exitShown = false, skipShown = false, shown = false;

 private:
  // A reference to the rig's log, which must therefore outlive this view.
  std::vector<std::string>& calls_;
};

class RecordingCat : public Feed::LittleGameCatPresenter {
 public:
  RecordingCat() : LittleGameCatPresenter(nullptr) {}
  void Show() override {}
  void Hide() override {}
  void SetCatObjectInformation(Feed::LittleGameCatPosition position) override { placedAt = position; }
  void PlayUpgradeIdleAnim() override {}
  void PlayUpgradeHappyAnim() override { ++happy; }
  // Starts at the game's position, so GameResult can appear here only if the handler placed the
  // cat.
  Feed::LittleGameCatPosition placedAt = Feed::LittleGameCatPosition::LittlePirrinGame;
  int happy = 0;
};

class RecordingRoomDisplay : public Room::DisplayPetRoomFacade {
 public:
  // The base gets nulls, and ShowPetRoom is overridden to log and nothing more, so they are not
  // used by it.
  explicit RecordingRoomDisplay(std::vector<std::string>& calls)
      : DisplayPetRoomFacade(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), calls_(calls) {}
  void ShowPetRoom() override { calls_.push_back("ShowPetRoom"); }

 private:
  std::vector<std::string>& calls_;
};

// Assembles the handler from real collaborators with recording fakes at the edges for the view,
// the cat and the room display. The state holder, exchanger and presenter are shared by the
// handler and the skip supervisor, so both work from the same start state and draw to the same
// view.
struct StatementRig {
  explicit StatementRig(std::vector<int> needs) {
    auto content = std::make_shared<SelectPetContent>();
    // The selected id and slot must match the pet model added below; the handler and calculator
    // find the cat through this content.
    content->SetSelectPetId(kPetId);
    content->SetSelectRoomSlotIndex(kSlot);
    auto roomModel = std::make_shared<Room::PetRoomModel>(content);
    auto petModel = std::make_shared<Room::PetModel>(std::make_shared<Room::PetIntimacyModel>(), 0, kSlot);
    petModel->SetPetId(kPetId);
    // The requirements are supplied twice, on the pet model and in the upgrade table given to the
    // calculator. Both copies must agree, and index 7 links the pet's information to the table
    // row.
    petModel->SetUpgradeLevelSetting(Room::PetLevelUpgradeSetting{7, needs});
    roomModel->AddRoomPet(petModel);
    auto petInfo = std::make_shared<Room::PetInfoTable>();
    petInfo->Add(Room::PetSettingInformation{.Id = kPetId, .UpgradeSettingIndex = 7});
    auto levels = std::make_shared<Room::PetLevelUpgradeSettingTable>();
    levels->Add(Room::PetLevelUpgradeSetting{7, needs});
    auto presenter = std::make_shared<GameResultStatementPresenter>(view);
    auto exchanger = std::make_shared<GameScoreExchanger>();
    handler = std::make_shared<GameResultStatementHandler>(
        presenter, content, before, effect,
        std::make_shared<Room::PetInfoFinder>(petInfo, std::make_shared<Room::PetExternalSettingTable>(),
                                              TestSupport::ShippedEnglishTexts()),
        roomModel, std::make_shared<GameFramework::Timer::EventInvoker>(), exchanger,
        std::make_shared<SkipGameResultStatementSupervisor>(
            std::make_shared<Room::PetLevelUpCalculator>(content, before, petInfo, levels), presenter,
            exchanger, before),
        std::make_shared<RecordingRoomDisplay>(calls), cat,
        std::make_shared<GameResultPerformanceDefine>(GameResultPerformanceDefine{1.0f, 0.5f, 2.0f}));
    handler->SetUp();
  }
  void Start(int level, int intimacy, int gain) {
    // The state before the gain and the gain itself are stored first, since the statement starts
    // from them.
    before->SetPetState(level, intimacy);
    before->SetIncreasePetIntimacy(gain);
    handler->PerformanceGameResult();
  }
  void Frame() {
    // The handler is updated before the number effect, and both get the same time step; without
    // the second call the counting numbers would stand still.
    handler->OnUpdate(kFrame);
    effect->OnUpdate(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Declared before the view, which is built with a reference to it.
  std::vector<std::string> calls;
  std::shared_ptr<RecordingStatementView> view = std::make_shared<RecordingStatementView>(calls);
  std::shared_ptr<RecordingCat> cat = std::make_shared<RecordingCat>();
  std::shared_ptr<GameLogic::RewardSystem::BeforeStatementPetStateHolder> before =
      std::make_shared<GameLogic::RewardSystem::BeforeStatementPetStateHolder>();
  std::shared_ptr<GameLogic::AdsSystem::AdditionNumberEffectHandler> effect =
      std::make_shared<GameLogic::AdsSystem::AdditionNumberEffectHandler>();
  std::shared_ptr<GameResultStatementHandler> handler;
};

// Entry n - 1 is what level n needs, so level 2 needs 200 and 300 belongs to the top level.
const std::vector<int> kNeeds = {100, 200, 300};

// The first three numbers are the state before the statement and the gain; the rest are the
// expected end. "happy" counts the cat's happy animations, which are not one per level: ExactFill
// gains a level with none, and SeveralLevels gains two with one.
struct SegmentCase {
  const char* name;
  int level, intimacy, gain;
  int endLevel, endCurrent, endNeeded, stars, yarn, happy;
};

class StatementSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(StatementSegments, TheGainFlowsLevelByLevelIntoTheFinalNumbersAndTheSkipDrawsTheSame) {
  const SegmentCase& c = GetParam();
  StatementRig rig(kNeeds);
  rig.Start(c.level, c.intimacy, c.gain);
  EXPECT_TRUE(rig.view->shown);
  EXPECT_EQ(rig.cat->placedAt, Feed::LittleGameCatPosition::GameResult);
  EXPECT_EQ(rig.view->level, c.level);
  EXPECT_EQ(rig.view->current, c.intimacy);
  EXPECT_EQ(rig.view->gainNumber, c.gain);
  EXPECT_TRUE(rig.view->skipShown);
  EXPECT_FALSE(rig.view->exitShown);
  // Nothing moves before the start wait is over.
  rig.Frames(3);
  EXPECT_EQ(rig.view->current, c.intimacy);
  EXPECT_FALSE(rig.view->exitShown);

  // 50 seconds, far more than these cases need, so the checks see the finished state.
  rig.Frames(200);
  EXPECT_TRUE(rig.view->exitShown);
  EXPECT_FALSE(rig.view->skipShown);
  EXPECT_EQ(rig.view->level, c.endLevel);
  EXPECT_EQ(rig.view->current, c.endCurrent);
  EXPECT_EQ(rig.view->needed, c.endNeeded);
  EXPECT_FLOAT_EQ(rig.view->bar, static_cast<float>(c.endCurrent) / static_cast<float>(c.endNeeded));
  // A gain is counted down to 0, while a loss such as -40 has nothing to count and stays on
  // display.
  EXPECT_EQ(rig.view->gainNumber, c.gain > 0 ? 0 : c.gain);
  EXPECT_EQ(rig.view->stars, c.stars);
  EXPECT_EQ(rig.view->yarn, c.yarn);
  EXPECT_EQ(rig.cat->happy, c.happy);

  // Skipping at once draws the same final numbers, except at the top level where the stars count the levels
  // actually gained.
  StatementRig skipped(kNeeds);
  skipped.Start(c.level, c.intimacy, c.gain);
  skipped.view->skip();
  EXPECT_TRUE(skipped.view->exitShown);
  EXPECT_EQ(skipped.view->level, c.endLevel);
  EXPECT_EQ(skipped.view->current, c.endCurrent);
  EXPECT_EQ(skipped.view->needed, c.endNeeded);
  // Unlike the full count, the skip sets this to 0 for a loss as well.
  EXPECT_EQ(skipped.view->gainNumber, 0);
  EXPECT_EQ(skipped.view->yarn, c.yarn);
  EXPECT_EQ(skipped.view->stars, c.endLevel - c.level);
}

// SeveralLevels step by step: at level 1 with 50 of 100, 50 of the 280 fill the level and 230
// remain; level 2 takes 200 and 30 remain; the end is level 3 with 30 of 300 and two stars. Yarn
// is one per full hundred gained: 280 gives 2, 250 gives 2 and 99 gives 0. A loss takes nothing
// from level or intimacy.
INSTANTIATE_TEST_SUITE_P(Gains, StatementSegments,
                         ::testing::Values(SegmentCase{"Partial", 1, 20, 50, 1, 70, 100, 0, 0, 0},
                                           SegmentCase{"ExactFill", 1, 40, 60, 2, 0, 200, 1, 0, 0},
                                           SegmentCase{"SeveralLevels", 1, 50, 280, 3, 30, 300, 2, 2, 1},
                                           SegmentCase{"Gain250", 1, 0, 250, 2, 150, 200, 1, 2, 1},
                                           SegmentCase{"Gain99", 1, 0, 99, 1, 99, 100, 0, 0, 0},
                                           SegmentCase{"NoGain", 2, 30, 0, 2, 30, 200, 0, 0, 0},
                                           SegmentCase{"Lost", 2, 30, -40, 2, 30, 200, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatementTopLevel, KeepsTheHighestLevelWhileEachFilledRequirementAddsAStar) {
  StatementRig rig(kNeeds);
  // Level 3 needs 300. Of the 700, two fills use 600 and bring two stars, and the remaining 100
  // stay on the bar while the level is held at 3. The yarn follows the whole gain: 700 / 100 = 7.
  rig.Start(3, 0, 700);
  rig.Frames(200);
  EXPECT_TRUE(rig.view->exitShown);
  EXPECT_EQ(rig.view->level, 3);
  EXPECT_EQ(rig.view->current, 100);
  EXPECT_EQ(rig.view->needed, 300);
  EXPECT_EQ(rig.view->stars, 2);
  EXPECT_EQ(rig.view->yarn, 7);
}

TEST(StatementSkip, DuringTheFirstWaitEndsAtOnceAndNothingCountsAfterwards) {
  StatementRig rig(kNeeds);
  int tutorialEnds = 0;
  rig.handler->RegisterOnceTutorialProgressEndEvent([&] { ++tutorialEnds; });
  rig.Start(1, 50, 280);
  // Half a second, so the skip arrives before any counting has begun.
  rig.Frames(2);
  rig.view->skip();
  EXPECT_TRUE(rig.view->exitShown);
  EXPECT_FALSE(rig.view->skipShown);
  // The skip itself fires the callback, before another frame runs.
  EXPECT_EQ(tutorialEnds, 1);
  // If a waiting timer or segment had survived the skip, these frames would add stars, play the
  // happy animation or fire the callback again.
  rig.Frames(200);
  EXPECT_EQ(rig.view->level, 3);
  EXPECT_EQ(rig.view->current, 30);
  EXPECT_EQ(rig.view->stars, 2);
  EXPECT_EQ(rig.view->yarn, 2);
  EXPECT_EQ(rig.view->gainNumber, 0);
  EXPECT_EQ(rig.cat->happy, 0);
  EXPECT_EQ(tutorialEnds, 1);
}

TEST(StatementCountUp, TheTutorialCallbackRunsOnceWhenTheCountUpEnds) {
  StatementRig rig(kNeeds);
  int tutorialEnds = 0;
  // The registration serves one statement, as its name says: the second Start below runs to its
  // end without calling it again.
  rig.handler->RegisterOnceTutorialProgressEndEvent([&] { ++tutorialEnds; });
  rig.Start(1, 0, 150);
  rig.Frames(4);  // the start wait
  EXPECT_EQ(tutorialEnds, 0);
  rig.Frames(200);
  EXPECT_EQ(tutorialEnds, 1);
  // The same rig is started again from new numbers, so the handler has to be usable for more than
  // one statement.
  rig.Start(2, 0, 10);
  rig.Frames(200);
  EXPECT_EQ(tutorialEnds, 1);
}

TEST(StatementExit, SoundsHidesShowsTheRoomThenRunsTheEndOfStatement) {
  StatementRig rig(kNeeds);
  // The subscription is kept in a variable through the exit, so the listener is still registered
  // when it is needed.
  auto end = rig.handler->RegisterOnEndOfStatement([&] { rig.calls.push_back("End"); });
  rig.Start(1, 0, 20);
  rig.Frames(200);
  rig.view->exit();
  // View, room display and listener write to one log, so this fixes the order across them: the
  // panel is gone before the room shows, and the listener runs last, when the room is already
  // back.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"Yes", "Hide", "ShowPetRoom", "End"}));
  EXPECT_FALSE(rig.view->shown);
}

}  // namespace
