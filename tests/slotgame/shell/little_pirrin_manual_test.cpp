/*
 * Drives the manual's help page through clicks on its views and reads the outcome from the page's
 * active state and the names of the sounds played. The fixture loads the real module into a
 * container, sets up both views and then runs the setter, so a test starts with a hidden page and
 * working buttons. Heard() hands back the sounds since its last call, which lets a test tell the
 * opening's sounds from the closing's.
 */
#include "slotgame/shell/little_pirrin_manual.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../feed_room_rig.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "framework/exceptions.h"

namespace {

using namespace GameLogic::LittlePirrinGame;
using Engine::UI::ClickResult;
using Names = std::vector<std::string>;

// The manual's module on a strict container with a sound player; the views placed and set up as the feed
// room's canvas builders do, and the setter run as the slot game's set-up does.
struct ManualTest : ::testing::Test, FeedRoomTest::ViewRig {
  ManualTest() {
    // The container only borrows the runtime, and both constants are bound before Verify checks
    // the bindings.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    kernel->Bind<GameFramework::Audio::GameSoundPlayer>().ToConstant(sound);
    auto* module = runtime.CreateObject("Modules").AddComponent<FeedManualModule>();
    module->SetKernel(kernel);
    module->Load();
    kernel->SetStrict(true);
    kernel->Verify();
    button =
        std::dynamic_pointer_cast<LittlePirrinManualButtonView>(kernel->Get<ILittlePirrinManualButtonView>());
    page =
        std::dynamic_pointer_cast<LittlePirrinManualDetailView>(kernel->Get<ILittlePirrinManualDetailView>());
    button->SetUp();
    page->SetUp();
    setter = kernel->Get<LittlePirrinGameManualSetter>();  // kept as the slot game's procedure keeps it
    setter->SetUp();
  }

  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<LittlePirrinManualButtonView> button;
  std::shared_ptr<LittlePirrinManualDetailView> page;
  std::shared_ptr<LittlePirrinGameManualSetter> setter;
};

TEST_F(ManualTest, TheHelpButtonOpensThePageWithItsSoundEvenWhenOpenAndLeaveClosesIt) {
  EXPECT_FALSE(page->IsActive()) << "hidden until asked for";
  EXPECT_TRUE(button->IsActive());
  ASSERT_EQ(Click("LittlePirrinManualButtonView/uiButtonView_"), ClickResult::Clicked);
  EXPECT_TRUE(page->IsActive());
  ASSERT_EQ(Click("LittlePirrinManualButtonView/uiButtonView_"), ClickResult::Clicked);
  EXPECT_TRUE(page->IsActive());
  // Two clicks give two sounds although the second finds the page already open. Reading them
  // empties the list for the check on leaving.
  EXPECT_EQ(Heard(), (Names{"Bet", "Bet"}));
  ASSERT_EQ(Click("LittlePirrinManualDetailView/leaveManualButton_"), ClickResult::Clicked);
  EXPECT_FALSE(page->IsActive());
  EXPECT_EQ(Heard(), Names{"No"});
}

TEST_F(ManualTest, TheGamesResetClosesAnOpenPageSilently) {
  auto presenter = kernel->Get<LittlePirrinManualDetailPresenter>();
  EXPECT_EQ(presenter, kernel->Get<LittlePirrinManualDetailPresenter>());
  presenter->PlayOpenManualDetailSoundAfterShow();
  // The opening's sounds are dropped here, so the empty list below speaks for the close alone.
  Heard();
  presenter->CloseManualDetail();
  EXPECT_FALSE(page->IsActive());
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ManualTest, AViewWithoutItsButtonFailsItsSetUp) {
  auto& object = runtime.CreateObject("Bare");
  auto* bare = object.AddComponent<LittlePirrinManualDetailView>();
  // The rectangle is supplied so that the child button is what the set-up misses.
  bare->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  EXPECT_THROW(bare->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
