// The award-gained tip as its presenter drives it: texts, amount and picture, the sounds, and the panel
// animator that shows and hides one panel at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/captured_log.h"
#include "../support/heard_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "rewards/milestone_tip_view.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using GameLogic::GameSystem::ScreenAnimator;
using Strings = std::vector<std::string>;

// Puts the real tip view, a second panel and the screen animator on one canvas, with the presenter
// on top. The animator moves just when a test calls its OnUpdate.
struct TipRig {
  TipRig() {
    auto& canvas = runtime.CreateObject("PetRoomCanvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    tip = Rewards::MileStoneTipViewTemplate().InstantiateAs<Rewards::MileStoneTipView>(canvas);
    auto& otherObject = canvas.CreateChild("OtherPanel");
    otherObject.AddComponent<Engine::RectTransform>();
    other = otherObject.AddComponent<Panel>();
    auto* block = GameLogic::GameSystem::GameSystemBlockTemplate()
                      .Instantiate(canvas)
                      .GetComponent<GameLogic::GameSystem::GameSystemBlock>();
    // The block is set up before the animator receives it.
    block->SetUp();
    // The shared_ptr is built from an empty owner and a raw pointer, so it never deletes the
    // block, which belongs to the runtime's object tree. The presenter's handle to the tip below
    // works the same way.
    animator = std::make_shared<ScreenAnimator>(
        std::shared_ptr<GameLogic::GameSystem::IGameSystemBlock>(std::shared_ptr<void>{}, block),
        std::make_shared<GameFramework::Timer::EventInvoker>());
    // Sound player and animator must be in place before SetUp, which throws when a reference is
    // missing.
    tip->SetGameSoundPlayer(sounds.sound);
    tip->SetScreenAnimator(animator);
    tip->SetUp();
    presenter = std::make_shared<GameLogic::PetRoomSystem::GainAwardTipPresenter>(
        std::shared_ptr<Rewards::IMileStoneTipView>(std::shared_ptr<void>{}, tip));
  }
  // A bare panel with no set-up work of its own; it exists to keep the animator busy.
  struct Panel : GameFramework::ScreenViewBase {
    void SetUpHook_() override {}
  };
  // The path starts at the tip's own object and must name an existing child that carries a Text,
  // because the result is used unchecked.
  std::string Text(const std::string& path) const {
    return tip->GetGameObject().FindChild(path)->GetComponent<Engine::UI::Text>()->GetText();
  }
  bool Active(const std::string& path) const { return tip->GetGameObject().FindChild(path)->ActiveSelf(); }
  GameUI::UIButtonView& LeaveButton() const {
    return *tip->GetGameObject().FindChild("leaveButton_")->GetComponent<GameUI::UIButtonView>();
  }

  TestSupport::CapturedLog log;
  // Must stand before sounds, which is built from it, and is destroyed after it.
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  Rewards::MileStoneTipView* tip = nullptr;
  Panel* other = nullptr;
  std::shared_ptr<ScreenAnimator> animator;
  std::shared_ptr<GameLogic::PetRoomSystem::GainAwardTipPresenter> presenter;
};

// Follows one tip from hidden through shown to hidden again, with the sound at each step. Each
// Heard call expects just what came since the last one.
TEST(MileStoneTipView, OpeningShowsTheSuccessHintWithItsSoundAndTheLeaveButtonHidesIt) {
  TipRig rig;
  EXPECT_FALSE(rig.tip->IsActive()) << "hidden after set-up";
  rig.presenter->SetMessage("You got coins!");
  rig.presenter->SetAwardStatus(500, Engine::Sprite("coin"));
  rig.presenter->OpenSuccessHint();
  EXPECT_TRUE(rig.tip->IsActive());
  EXPECT_TRUE(rig.Active("successHint_"));
  EXPECT_FALSE(rig.Active("failHint_"));
  EXPECT_EQ(rig.Text("successHint_/successText_"), "You got coins!");
  EXPECT_EQ(rig.Text("awardAmount_"), "500");
  EXPECT_EQ(rig.tip->GetGameObject().FindChild("awardImage_")->GetComponent<Engine::UI::Image>()->GetSprite(),
            Engine::Sprite("coin"));
  EXPECT_EQ(rig.sounds.Heard(), Strings{"PetRoomGetItem"});
  rig.animator->OnUpdate(0.5f);  // the show has ended

  // This click goes through the event system, so the button must really be reachable on the
  // canvas; InvokeOnClick further down calls the button directly.
  EXPECT_EQ(rig.runtime.Extension<Engine::UI::EventSystem>().Click(rig.LeaveButton().GetGameObject()),
            Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(rig.sounds.Heard(), Strings{"Yes"});
  EXPECT_TRUE(rig.tip->IsActive()) << "its hide animation plays first";
  rig.LeaveButton().InvokeOnClick();  // pressed again meanwhile
  // The second press adds no sound while the hide is running.
  EXPECT_EQ(rig.sounds.Heard(), Strings{"Yes"});
  rig.animator->OnUpdate(0.25f);
  EXPECT_FALSE(rig.tip->IsActive());
  // Asking for the sound on its own plays ScaleUI, not the PetRoomGetItem heard when the hint
  // opened.
  rig.presenter->PlayOpenSuccessHintSound();
  EXPECT_EQ(rig.sounds.Heard(), Strings{"ScaleUI"});
}

// Zero is shown rather than left blank, the minus sign stays, and 1234567 gets no thousands
// separators.
TEST(MileStoneTipView, AmountsShowAsPlainDecimalDigits) {
  TipRig rig;
  for (auto [amount, text] : {std::pair{0, "0"}, std::pair{-25, "-25"}, std::pair{1234567, "1234567"}}) {
    rig.presenter->SetAwardStatus(amount, Engine::Sprite("yarn"));
    EXPECT_EQ(rig.Text("awardAmount_"), text);
  }
}

// Message and award status are independent, so they can be set in either order, and the last
// message wins.
TEST(MileStoneTipView, ANewMessageKeepsTheLastAmountAndPicture) {
  TipRig rig;
  rig.presenter->SetAwardStatus(8, Engine::Sprite("yarn"));
  rig.presenter->SetMessage("first");
  rig.presenter->SetMessage("second");
  rig.presenter->OpenSuccessHint();
  EXPECT_EQ(rig.Text("successHint_/successText_"), "second");
  EXPECT_EQ(rig.Text("awardAmount_"), "8");
}

TEST(MileStoneTipView, OpeningWhileAnotherPanelAnimatesLeavesTheTipHidden) {
  TipRig rig;
  // The other panel's show is never advanced, so it is still running when the tip asks to open.
  // The request is refused with a warning rather than queued.
  rig.animator->ScreenShow(nullptr, *rig.other);
  rig.presenter->SetMessage("You got coins!");
  rig.presenter->OpenSuccessHint();
  EXPECT_FALSE(rig.tip->IsActive());
  EXPECT_EQ(rig.log.Count(Logging::LogLevelEnum::Warn, "Conflict : MileStoneTipView"), 1);
  EXPECT_EQ(rig.Text("successHint_/successText_"), "You got coins!") << "what was set stays set";
}

TEST(MileStoneTipView, AMissingReferenceStopsTheSetUp) {
  Engine::Runtime runtime;
  auto& object = runtime.CreateObject("MileStoneTipView");
  auto* view = object.AddComponent<Rewards::MileStoneTipView>();
  // The rect transform is the one reference handed over. The sound player, the animator and the
  // child parts stay unset, so the failure comes at set-up and not at the first opening.
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
