/*
 * Lets a test run other features against the reward classes and read afterwards which reward
 * operations they asked for, in order and with their arguments. Where a fake keeps an action given
 * to a registration method, a click or skip method on the same fake runs it, so the test plays the
 * part of the button. The two treasure box sources answer from a preset list that the test can
 * replace. The milestone facade does more than record: it takes room classes from the container
 * and passes the room's level and experience on to them. One panel view drops its calls silently,
 * for tests that need a view but not its log.
 */
#pragma once
// Fakes of the rewards' classes that other features call (announcements, daily rewards, the season pass, the
// statement, the treasure boxes, the big award card): each records its
// calls as "<Class>.<Operation>".
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "rewards/announcement_facade.h"
#include "rewards/daily_reward_facade.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/milestone_facade.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_room_setters.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "support/call_recorder.h"
#include "support/fakes.h"

namespace TestSupport {

// The overrides replace the facade's behaviour with a log entry, so a test sees the request but no
// announcement is shown or hidden by it.
class FakeAnnouncementFacade : public TestSupport::Fake<GameLogic::RewardSystem::AnnouncementFacade> {
 public:
  using Fake::Fake;
  void ShowAnnouncement() override { Note_("ShowAnnouncement"); }
  void OnCloseButtonClickEvent() override { Note_("OnCloseButtonClickEvent"); }
  void ForceReplayShowAnimForFirstTimeEnterGame() override {
    Note_("ForceReplayShowAnimForFirstTimeEnterGame");
  }
  void HideAnnouncement() override { Note_("HideAnnouncement"); }
};

// Opening and the two ways of closing are logged under separate names, so a test can tell which
// closing path a feature took.
class FakeDailyRewardFacade : public TestSupport::Fake<GameLogic::RewardSystem::DailyRewardFacade> {
 public:
  using Fake::Fake;
  void OpenDailyRewardUI() override { Note_("OpenDailyRewardUI"); }
  void ClickBackButtonEvent() override { Note_("ClickBackButtonEvent"); }
  void HideDailyRewardUIWithoutStateMachine() override { Note_("HideDailyRewardUIWithoutStateMachine"); }
};

class FakeSeasonPassFacade : public TestSupport::Fake<GameLogic::RewardSystem::SeasonPassFacade> {
 public:
  using Fake::Fake;
  void InitializeSeasonPassInfoHint() override { Note_("InitializeSeasonPassInfoHint"); }
  void SetUp() override { Note_("SetUp"); }
  // The frame's delta time is part of the text: a frame of 0.5 seconds gives "OnUpdate(0.5)".
  // Tests that compare the whole log must therefore step with a known delta time.
  void OnUpdate(float deltaTime) override { Note_(fmt::format("OnUpdate({})", deltaTime)); }
  void ShowPanelWithFunctionButton() override { Note_("ShowPanelWithFunctionButton"); }
};

class FakeAnnouncementInitializer
    : public TestSupport::Fake<GameLogic::RewardSystem::AnnouncementInitializer> {
 public:
  using Fake::Fake;
  void InitializeAnnouncementInfoData() override { Note_("InitializeAnnouncementInfoData"); }
};

class FakeStatementPresenter : public TestSupport::Fake<GameLogic::RewardSystem::StatementPresenter> {
 public:
  using Fake::Fake;
  void Init() override { Note_("Init"); }
  // fmt writes a bool as a word, so the entry reads "SetActive(true)" or "SetActive(false)", not 1
  // or 0.
  void SetActive(bool active) override { Note_(fmt::format("SetActive({})", active)); }
  void CancelTimer() override { Note_("CancelTimer"); }
  void CloseSkipButton() override { Note_("CloseSkipButton"); }
};

// Boxes that open free at the given intimacy gains, named "box<i>".
inline GameLogic::RewardSystem::TreasureBoxes TreasureBoxesOpeningAt(const std::vector<int>& thresholds) {
  // The boxes keep the order of the thresholds, without sorting or removing duplicates. An empty
  // list of thresholds gives an empty list of boxes.
  GameLogic::RewardSystem::TreasureBoxes boxes;
  for (int threshold : thresholds) {
    auto box = std::make_shared<GameLogic::RewardSystem::TreasureBoxDefinition>();
    // The size is read before the box is added, so numbering starts at 0: thresholds 100, 300, 600
    // give box0 at 100, box1 at 300 and box2 at 600.
    box->name = "box" + std::to_string(boxes.size());
    box->consumedIntimacy = threshold;
    boxes.push_back(std::move(box));
  }
  return boxes;
}

// Keeps the level it is told only in the log; the boxes it hands out do not depend on it. A test
// that needs other boxes for another level must set them itself.
class FakeTreasureBoxAwardDrawer : public TestSupport::Fake<GameLogic::RewardSystem::TreasureBoxAwardDrawer> {
 public:
  using Fake::Fake;
  void SetEnterFeedRoomLevel(int level) override { Note_(fmt::format("SetEnterFeedRoomLevel({})", level)); }
  GameLogic::RewardSystem::TreasureBoxes GetTreasureBox() override {
    Note_("GetTreasureBox");
    return boxes_;
  }
  // Called by the test, not by the game, so it leaves no entry in the log. It replaces the whole
  // list, and later GetTreasureBox calls answer with the new one.
  void SetTreasureBoxes(GameLogic::RewardSystem::TreasureBoxes boxes) { boxes_ = std::move(boxes); }

 private:
  // Three boxes by default, so a test that sets none still has thresholds to cross: an intimacy
  // gain of 350 passes 100 and 300 but not 600.
  GameLogic::RewardSystem::TreasureBoxes boxes_ = TreasureBoxesOpeningAt({100, 300, 600});
};

class FakeTreasureBoxGetter : public TestSupport::Fake<GameLogic::RewardSystem::TreasureBoxGetter> {
 public:
  using Fake::Fake;
  // The level goes into the log but does not choose the answer: levels 1 and 9 get the same boxes
  // until SetTreasureBoxes replaces them.
  GameLogic::RewardSystem::TreasureBoxes GetLevelOfTreasureBox(int level) override {
    Note_(fmt::format("GetLevelOfTreasureBox({})", level));
    return boxes_;
  }
  void SetTreasureBoxes(GameLogic::RewardSystem::TreasureBoxes boxes) { boxes_ = std::move(boxes); }

 private:
  // Separate from the award drawer's list, though it starts with the same thresholds. Changing the
  // boxes in one fake leaves the other as it was, so a test that uses both must set both.
  GameLogic::RewardSystem::TreasureBoxes boxes_ = TreasureBoxesOpeningAt({100, 300, 600});
};

class FakeOpenAwardBoxHandler : public TestSupport::Fake<GameLogic::RewardSystem::OpenAwardBoxHandler> {
 public:
  using Fake::Fake;
  // Registering is not logged, so it does not appear among the expected calls. The caller receives
  // the subscription from the listener and ClickExitButton later invokes that same listener.
  Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) override {
    return onExitButtonClick_.Register(std::move(action));
  }
  // The level panel's exit button, pressed.
  void ClickExitButton() const { onExitButtonClick_.Invoke(); }
  void PlayClickExitButtonSound() override { Note_("PlayClickExitButtonSound"); }
  void CloseCheckOut() override { Note_("CloseCheckOut"); }
  void CancelOpenTreasureBoxProcess() override { Note_("CancelOpenTreasureBoxProcess"); }

 private:
  Engine::SingleListener<> onExitButtonClick_;
};

// Covers both directions of the level-up panel: what the feature tells the panel goes to the log,
// and Skip sends the player's skip back to the feature.
class FakePetLevelUpPanelPresenter
    : public TestSupport::Fake<GameLogic::RewardSystem::PetLevelUpPanelPresenter> {
 public:
  using Fake::Fake;
  // The action goes to the listener that Skip invokes. The registration itself leaves no log
  // entry.
  Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action) override {
    return onSkip_.Register(std::move(action));
  }
  void Skip() const { onSkip_.Invoke(); }
  void Stop() override { Note_("Stop"); }
  void CancelInvoke() override { Note_("CancelInvoke"); }
  void OpenExitBtn() override { Note_("OpenExitBtn"); }
  // The starting level and starting intimacy are logged as two calls with their numbers, so a test
  // can check both where the level-up begins and the order in which they were set.
  void SetFromLevel(int level) override { Note_(fmt::format("SetFromLevel({})", level)); }
  void SetFromIntimacy(int intimacy) override { Note_(fmt::format("SetFromIntimacy({})", intimacy)); }
  void SetPetLevelUpSkipButtonActive(bool active) override {
    Note_(fmt::format("SetPetLevelUpSkipButtonActive({})", active));
  }

 private:
  Engine::SingleListener<> onSkip_;
};

class FakeSkipPetLevelUpgradeHandler
    : public TestSupport::Fake<GameLogic::RewardSystem::SkipPetLevelUpgradeHandler> {
 public:
  using Fake::Fake;
  void SkipLevelAwardPerformance() override { Note_("SkipLevelAwardPerformance"); }
};

class FakeLevelAwardHandler : public TestSupport::Fake<GameLogic::RewardSystem::LevelAwardHandler> {
 public:
  using Fake::Fake;
  void Initialize() override { Note_("Initialize"); }
};

// Records the commands sent to the treasure box panel while letting the test press its skip
// button. It holds no boxes and checks no range, so an index or count is logged just as it was
// passed.
class FakeTreasureBoxPanelPresenter
    : public TestSupport::Fake<GameLogic::RewardSystem::TreasureBoxPanelPresenter> {
 public:
  using Fake::Fake;
  // Not logged; the action is reached through ClickSkipButton, which does not write to the log
  // either. Entries after a click come from what the action does.
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()> action) override {
    return onClickSkipButton_.Register(std::move(action));
  }
  // The panel's skip button, pressed.
  void ClickSkipButton() const { onClickSkipButton_.Invoke(); }
  void SetIntimacyViewData(int intimacy) override { Note_(fmt::format("SetIntimacyViewData({})", intimacy)); }
  void OnProgressEndEvent() override { Note_("OnProgressEndEvent"); }
  // A count of boxes, whereas UnlockTreasureBox takes an index. OpenFreeBtnFromFront(2) and
  // UnlockTreasureBox(2) therefore speak of different things although their entries look alike.
  void OpenFreeBtnFromFront(int count) override { Note_(fmt::format("OpenFreeBtnFromFront({})", count)); }
  void UnlockTreasureBox(int index) override { Note_(fmt::format("UnlockTreasureBox({})", index)); }
  void CancelOpenTreasureBoxProcess() override { Note_("CancelOpenTreasureBoxProcess"); }

 private:
  Engine::SingleListener<> onClickSkipButton_;
};

// A treasure-box panel view that is no scene object and does nothing.
class PlainTreasureBoxPanelView : public GameLogic::RewardSystem::ITreasureBoxPanelView {
 public:
  void Show() override {}
  void Hide() override {}
  void InitTreasureBox() override {}
  void PlayInitBoxAnimation() override {}
  void CloseScoreShinning() override {}
  void SetNumber(int) override {}
  void SetUnlockScore(const std::vector<int>&) override {}
  void SetCreditAmount(const std::vector<int>&) override {}
  void SetAwardSprite(const std::vector<Engine::Sprite>&) override {}
  void SetAwardAmounts(const std::vector<int>&) override {}
  void SetPaymentSprite(int, const Engine::Sprite&) override {}
  // The action is dropped, as in the other registration methods of this view, so no button press
  // can come back through it. Tests that need clicks use a fake that keeps the action.
  void RegisterOnClickPaymentActionOf(int, std::function<void()>) override {}
  void RegisterOnClickFreeBtnEvent(int, std::function<void()>) override {}
  void OpenAllPaymentBtns() override {}
  void OpenFreesBtns(int) override {}
  void OpenAllTreasureBtn() override {}
  void OpenFreeBtnFromFront(int) override {}
  void OpenPayBtnFromLast(int) override {}
  void CloseTreasureBtn(int) override {}
  void Unlock(int) override {}
  void OpenBoxAward(int) override {}
  void ActiveEffects(bool) override {}
  void OpenNoFree() override {}
  void PlayProgressBarEndAnimation() override {}
  void OpenNextBtn() override {}
  void CloseNextBtn() override {}
  void OpenSkipButton() override {}
  void CloseSkipButton() override {}
  // Returns an empty subscription because there is no listener behind it; the caller can store it
  // like any other.
  Engine::Subscription RegisterClickNextBtn(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterOnClickSkipButtonEvent(std::function<void()>) override { return {}; }
  void RegisterBoxButtonClick(std::function<void()>) override {}
  void PlayOnClickNextButtonSound() override {}
  // The one number this view supplies. It is fixed at one second, so a test that waits for a box
  // to open must move time on by at least that much.
  float GetDelayOpenBoxTime() const override { return 1.0f; }
};

class FakeTreasureBoxGetterSwitchHandler
    : public TestSupport::Fake<GameLogic::RewardSystem::TreasureBoxGetterSwitchHandler> {
 public:
  using Fake::Fake;
  void SwitchToLevelTreasureBox() override { Note_("SwitchToLevelTreasureBox"); }
};

class FakeTreasureAwardAcquiredHandlerSwitcher
    : public TestSupport::Fake<GameLogic::RewardSystem::TreasureAwardAcquiredHandlerSwitcher> {
 public:
  using Fake::Fake;
  void SwitchToNetworkTreasureBoxBuyer() override { Note_("SwitchToNetworkTreasureBoxBuyer"); }
};

// Records what is put on the award card and keeps the click action, so a test can check the card's
// contents and then close it as a player would. Enums are logged by their numbers, which means
// that reordering an enum changes the expected text.
class FakeSpecialAwardCardPresenter
    : public TestSupport::Fake<GameLogic::RewardSystem::SpecialAwardCardPresenter> {
 public:
  using Fake::Fake;
  void Open() override { Note_("Open"); }
  // The sprite is logged by its name, so tests can tell awards apart without comparing images.
  void SetAwardSprite(const Engine::Sprite& sprite) override {
    Note_("SetAwardSprite(" + sprite.Name() + ")");
  }
  void SetAwardName(const std::string& name) override { Note_("SetAwardName(" + name + ")"); }
  void SetAwardRarity(int rarity) override { Note_("SetAwardRarity(" + std::to_string(rarity) + ")"); }
  // The award kind's number.
  void SetCommonAwardType(GameLogic::PetRoomSystem::CommonAwardType type) override {
    Note_("SetCommonAwardType(" + std::to_string(static_cast<int>(type)) + ")");
  }
  // The cast drops the fraction: 1.0 and 1.9 seconds both read "PlayOpenSoundAfterDelayTime(1)",
  // and 0.5 reads 0. The log cannot show differences smaller than a second.
  void PlayOpenSoundAfterDelayTime(float seconds) override {
    Note_("PlayOpenSoundAfterDelayTime(" + std::to_string(static_cast<int>(seconds)) + ")");
  }
  // Unlike the other button registrations here, this one is logged. A second call replaces the
  // earlier action, so ClickButton runs the latest one alone.
  void RegisterOnClickBtn(std::function<void()> action) override {
    Note_("RegisterOnClickBtn");
    onClick_ = std::move(action);
  }
  void Close() override { Note_("Close"); }
  void SetConversionTreasure(GameUI::CurrencyType type, int amount) override {
    // The currency's number comes first, then the amount, with no space after the comma: currency
    // number 2 and amount 50 give "SetConversionTreasure(2,50)".
    Note_("SetConversionTreasure(" + std::to_string(static_cast<int>(type)) + "," + std::to_string(amount) +
          ")");
  }
  void OpenConversionAfterDelayTime() override { Note_("OpenConversionAfterDelayTime"); }
  // Left out of the log on purpose of brevity: an entry for each frame would bury the calls that
  // set up the card.
  void OnUpdate(float) override {}
  void ClickButton() { onClick_(); }

 private:
  // Starts as an action that does nothing, because calling an empty std::function throws.
  // ClickButton can thus be used before anything is registered.
  std::function<void()> onClick_ = [] {};
};

class FakeSeasonPassAwardCommandPattern
    : public TestSupport::Fake<GameLogic::RewardSystem::SeasonPassAwardCommandPattern> {
 public:
  using Fake::Fake;
  // Flattens the award to type number, id and amount in that order: type number 1, id 20 and
  // amount 3 give "Execute(1,20,3)". Other fields of the data, if a test depends on them, do not
  // show in the log.
  void Execute(const GameLogic::PetRoomSystem::StandardCommonAwardData& data) override {
    Note_("Execute(" + std::to_string(static_cast<int>(data.Type)) + "," + std::to_string(data.AwardId) +
          "," + std::to_string(data.AwardAmount) + ")");
  }
};

// The milestones as the room and the loading end call them: records its calls and shows the room's level and
// experience from the room info on the level bar and the room presenter, as the milestones' room part does.
class FakeMileStoneFacade : public NullBuilt<GameLogic::RewardSystem::MileStoneFacade> {
 public:
  // The room's info, level bar and presenter come from the container.
  FakeMileStoneFacade(std::shared_ptr<TestSupport::CallRecorder> recorder, Engine::DI::Kernel& kernel)
      : recorder_(std::move(recorder)),
        info_(kernel.Get<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder>()),
        levelBar_(kernel.Get<GameLogic::PetRoomSystem::PetRoomLevelUIPresenter>()),
        room_(kernel.Get<GameLogic::PetRoomSystem::PetRoomPresenter>()) {}
  // The entry is written before the room classes are touched, so anything they log in turn comes
  // after it.
  void InitializeMileStoneUI() override {
    recorder_->Record("MileStoneFacade.InitializeMileStoneUI");
    ShowRoomInfo_();
  }
  // The level and experience are handed over first and UpgradeRoomLevel comes last, so the
  // presenter already holds the current values when it is asked to upgrade. InitializeMileStoneUI
  // does the same without the upgrade.
  void SetPetRoomInfo() override {
    recorder_->Record("MileStoneFacade.SetPetRoomInfo");
    ShowRoomInfo_();
    room_->UpgradeRoomLevel();
  }

 private:
  // Reads the level once and gives the same number to the bar and the room presenter, so the two
  // cannot differ. The values are read from the room info at each call; the test must fill that
  // info before calling the facade.
  void ShowRoomInfo_() {
    const int level = info_->GetPetRoomLevel();
    levelBar_->SetPetRoomLevel(level);
    room_->SetPetRoomLevelWithoutView(level);
    room_->SetRoomExp(info_->GetPetRoomEXP());
  }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  std::shared_ptr<GameLogic::PetRoomSystem::GetPetRoomInfoProtocolHolder> info_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomLevelUIPresenter> levelBar_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomPresenter> room_;
};

// Binds the milestones to a fake of them over the container's room classes.
inline void BindFakeMileStoneFacade(Engine::DI::Kernel& kernel,
                                    std::shared_ptr<TestSupport::CallRecorder> recorder) {
  // The condition accepts any request, so the binding does not depend on who asks for the facade.
  // The recorder is captured by value and stays alive as long as the binding's function does.
  kernel.Bind<GameLogic::RewardSystem::MileStoneFacade>()
      .ToMethod([recorder](Engine::DI::Context& context)
                    -> std::shared_ptr<GameLogic::RewardSystem::MileStoneFacade> {
        // The constructor fetches the room info, level bar and room presenter from this kernel, so
        // the kernel must be able to supply all three by the time the facade is first built.
        return std::make_shared<FakeMileStoneFacade>(recorder, context.GetKernel());
      })
      .InSingletonScope()
      .When([](const Engine::DI::Request&) { return true; });
}

// The award tip's view: records its calls; its leave button runs the registered action.
class FakeMileStoneTipView : public GameLogic::RewardSystem::IMileStoneTipView {
 public:
  explicit FakeMileStoneTipView(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  void OpenSuccessHint() override { Note_("OpenSuccessHint"); }
  // Keeps the action without logging it; a later registration replaces the earlier one.
  void RegisterOnLeaveButtonClick(std::function<void()> close) override { onLeave_ = std::move(close); }
  void SetSuccessHintText(const std::string& message) override {
    Note_("SetSuccessHintText(" + message + ")");
  }
  void SetAwardStatus(int amount, const Engine::Sprite& sprite) override {
    // Amount first, then the sprite's name: 5 of a sprite named "coin" gives
    // "SetAwardStatus(5,coin)".
    Note_(fmt::format("SetAwardStatus({},{})", amount, sprite.Name()));
  }
  void Show() override { Note_("Show"); }
  void ShowAnim() override { Note_("ShowAnim"); }
  void Hide() override { Note_("Hide"); }
  void HideAnim() override { Note_("HideAnim"); }
  void PlayOpenSuccessHintSound() override { Note_("PlayOpenSuccessHintSound"); }
  void PlayClickOkButtonSound() override { Note_("PlayClickOkButtonSound"); }
  void PlayObtainAwardSound() override { Note_("PlayObtainAwardSound"); }
  void ClickLeaveButton() { onLeave_(); }

 private:
  void Note_(const std::string& call) const { recorder_->Record("MileStoneTipView." + call); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_;
  // A do-nothing action until one is registered, so ClickLeaveButton does not call an empty
  // function.
  std::function<void()> onLeave_ = [] {};
};

// The queued step of the season-pass experience: records the amount and ends at once.
class FakeAddPassEXPQueueCommand : public AmountStepFake<GameLogic::RewardSystem::IAddPassEXPQueueCommand> {
 public:
  explicit FakeAddPassEXPQueueCommand(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : AmountStepFake("AddPassEXPQueueCommand", std::move(recorder)) {}
  // Only stores the amount in the base class's field; this call itself writes nothing to the log.
  // Set it before the step runs, and note that a second call overwrites the first amount rather
  // than adding to it.
  void SetAddExpAmount(int amount) override { amount_ = amount; }
};

}  // namespace TestSupport
