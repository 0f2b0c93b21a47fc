// The room's touch gate, its screen layer, the invisible full-screen button, the owned background objects
// and the small editor-fed pieces.
#include "petroom/holders/room_holders.h"

#include <gtest/gtest.h>

#include "bubbles/pet_bubble_presenter.h"
#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "facilities/background_bag.h"
#include "facilities/facility/scene_object_catalogue.h"
#include "framework/exceptions.h"
#include "framework/timer/delay_event_trigger.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/fake_activity_menu_view.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/facility_fakes.h"
#include "support/protocol_rig.h"
#include "support/recording_currency.h"
#include "support/recording_select_pet_view.h"
#include "support/recording_touch_ray_cast.h"
#include "support/slot_strip.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/pet_camera.h"
#include "ui/world/effect_players.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Joins a real switcher to a recording ray cast, a real pet strip and a real camera. Only the ray
// cast writes to the recorder; the other two are judged by the state they are left in.
struct TouchGate {
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<TouchRayCast> ray = std::make_shared<TestSupport::RecordingTouchRayCast>(recorder);
  std::shared_ptr<GameUI::PetCamera> camera = std::make_shared<GameUI::PetCamera>();
  std::shared_ptr<GameLogic::PetSlotSystem::RollingPetPresenter> rolling = TestSupport::RollingStrip();
  TouchScreenSwitcher switcher{ray, rolling, camera};
  // The calls since the last take, and the strip's lock and the camera's control as they were left.
  Strings Take() {
    // Copies the calls before clearing them, so each Take covers only what happened since the one
    // before. The two state lines are added even when nothing was called.
    Strings calls = recorder->Calls();
    recorder->Clear();
    calls.push_back(rolling->IsLocked() ? "rolling locked" : "rolling unlocked");
    calls.push_back(camera->IsPlayerControlEnabled() ? "camera control on" : "camera control off");
    return calls;
  }
};

const Strings kOpened{"TouchRayCast.EnableRayActive", "rolling unlocked", "camera control on"};
const Strings kClosed{"TouchRayCast.DisableRayActive", "rolling locked", "camera control off"};

// CloseTouch sets a flag that says a screen holds the touch closed. While it is set, the checked
// close does nothing, and OpenTouch clears it.
TEST(TouchScreenSwitcherTest, AScreensCloseHoldsAgainstTheCheckedCloseUntilTouchOpens) {
  TouchGate gate;
  gate.switcher.CloseTouch();
  EXPECT_EQ(gate.Take(), kClosed);
  EXPECT_TRUE(gate.switcher.IsNormalUIOpenFunction());
  gate.switcher.CloseTouchWithCheck();
  // Compared without a ray cast call, unlike kClosed: the two state lines are there only because
  // Take adds them each time.
  EXPECT_EQ(gate.Take(), (Strings{"rolling locked", "camera control off"}));  // nothing called, still closed
  gate.switcher.OpenTouch();
  EXPECT_EQ(gate.Take(), kOpened);
  EXPECT_TRUE(gate.ray->IsActiveRayFunction());
  EXPECT_FALSE(gate.switcher.IsNormalUIOpenFunction());
}

TEST(TouchScreenSwitcherTest, TheCheckedCloseAloneClosesAndLeavesTheFlagClear) {
  TouchGate gate;
  gate.switcher.OpenTouch();
  // Throws away the record of the opening, so that the next Take holds the close alone.
  gate.Take();
  gate.switcher.CloseTouchWithCheck();
  EXPECT_EQ(gate.Take(), kClosed);
  EXPECT_FALSE(gate.switcher.IsNormalUIOpenFunction());
  EXPECT_FALSE(gate.ray->IsActiveRayFunction());
  // With the flag clear, the checked close runs in full each time, even when the touch is closed
  // already. It looks at the flag and not at the state of the ray cast.
  gate.switcher.CloseTouchWithCheck();
  EXPECT_EQ(gate.Take(), kClosed);
}

// The level bar's view: notes showing and hiding.
struct ShownLevelBar : IPetRoomLevelUIView {
  explicit ShownLevelBar(std::shared_ptr<TestSupport::CallRecorder> recorder)
      : recorder(std::move(recorder)) {}
  void SetPetRoomLevel(int) override {}
  void PlayPetRoomUpgradeAnim() override {}
  void SetExpText(int, int) override {}
  void SetFlyingStarAmount(int) override {}
  void PlayGainStarSound() override {}
  void PlayStarFlyingAnim() override {}
  void Show() override { recorder->Record("LevelBar.Show"); }
  void Hide() override { recorder->Record("LevelBar.Hide"); }
  float GetFlayAnimationDurationTime() const override { return 0; }
  float GetLevelUpAnimationDurationTime() const override { return 0; }
  void SetExpBarPercentage(float) override {}
  void PlayPetRoomUpgradeSound() override {}
  std::shared_ptr<TestSupport::CallRecorder> recorder;
};

TEST(PetRoomUISwitcherTest, ClosesAndOpensTheWholeLayerInOneOrder) {
  Engine::Runtime runtime;
  // One recorder is shared by the menu, the level bar, the pet selection and the bubbles, so their
  // calls land in a single list and their order can be checked.
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  TestSupport::FakeCounter coinCounter, diamondCounter;
  auto coin = coinCounter.presenter, diamond = diamondCounter.presenter;
  auto* bar = FunctionUIViewTemplate().InstantiateAs<FunctionUIView>(runtime.CreateObject("PetRoomCanvas"));
  // The runtime's object owns the function bar. The shared pointer made from an empty owner only
  // points at it and never deletes it, so the runtime has to outlive the switcher.
  PetRoomUISwitcher switcher(
      std::make_shared<ActivityButtonPresenter>(std::make_shared<TestSupport::FakeActivityMenuView>(recorder),
                                                std::make_shared<GetPlayerPetListProtocolHolder>(),
                                                std::make_shared<GameUI::SelectPetEscapeObserver>()),
      std::make_shared<FunctionButtonPresenter>(
          std::make_shared<FunctionButtonModel>(),
          std::shared_ptr<FunctionUIView>(std::shared_ptr<void>(), bar)),
      coin, diamond, std::make_shared<PetRoomLevelUIPresenter>(std::make_shared<ShownLevelBar>(recorder)),
      TestSupport::RecordingSelectPetPresenter(recorder),
      std::make_shared<TestSupport::FakePetBubblePresenter>(recorder));
  switcher.ClosePetRoomUI();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"Menu.Hide", "LevelBar.Hide", "SelectPetView.Hide", "PetBubblePresenter.Hide"}));
  // The function bar and the two counters do not write to the recorder, so their state is checked
  // directly and their place in the order is not.
  EXPECT_FALSE(bar->IsActive());
  EXPECT_FALSE(coinCounter.view->shown);
  EXPECT_FALSE(diamondCounter.view->shown);
  // Drops the calls of the close, so that the next list shows the opening only.
  recorder->Clear();
  switcher.OpenPetRoomUI();
  // The menu opens only for a player whose first cat has grown: this one has none.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"Menu.Hide", "LevelBar.Show", "SelectPetView.Show", "PetBubblePresenter.Show"}));
  EXPECT_TRUE(bar->IsActive());
  EXPECT_TRUE(coinCounter.view->shown);
  EXPECT_TRUE(diamondCounter.view->shown);
}

TEST(InvisibleTouchTest, HiddenAfterSetUpAndATouchAnywhereRunsTheLastAction) {
  Engine::Runtime runtime;
  Engine::GameObject& object = InvisibleTouchViewTemplate().Instantiate(runtime);
  auto* view = object.GetComponent<InvisibleTouchView>();
  // SetUp has to run before the presenter is used; it also leaves the object hidden, so the button
  // cannot swallow touches until Show is called.
  view->SetUp();
  EXPECT_FALSE(object.ActiveSelf());
  // The view is a component of an object in the runtime, so the presenter gets a pointer that does
  // not own it.
  InvisibleTouchPresenter presenter(Engine::DI::NonOwning<IInvisibleTouchView>(view));
  int first = 0, second = 0;
  presenter.RegisterTouchScreenEvent([&] { ++first; });
  // A second registration replaces the first instead of joining it, which is why one click below
  // gives 0 and 1.
  presenter.RegisterTouchScreenEvent([&] { ++second; });
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  // A click on the hidden button must not get through. The counters are read only after the click
  // that follows Show, and they show a single run.
  EXPECT_NE(events.Click("InvisibleTouchView/fullScreenButton_"), Engine::UI::ClickResult::Clicked);
  presenter.Show();
  EXPECT_EQ(events.Click("InvisibleTouchView/fullScreenButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  presenter.Hide();
  EXPECT_FALSE(object.ActiveSelf());
}

TEST(OwnedBackgroundObjectsTest, TheAnswerFillsTheBagWithAvailableAmountsAndCatalogueTypes) {
  // The test goes the whole way from the request to the bag: the queue command sends the player's
  // id, the answer fills the holder, and the initializer joins that holder with the catalogue to
  // fill the bag.
  TestSupport::ProtocolRig rig;
  auto account = std::make_shared<GameNetwork::AccountInfo>();
  account->playerId = "p1";
  auto owned = std::make_shared<GameLogic::FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder>();
  GetPlayerOwnedBGObjectInfoQueueCommand step(rig.Make<GameNetwork::GetPlayerOwnedBGObjectInfoCommand>(),
                                              account, owned);
  int ends = 0;
  auto end = step.RegisterOnEndOfExecuted([&] { ++ends; });
  // Execute only sends the request. The command ends after the answer has been given to the
  // transport and a frame has run.
  step.Execute();
  EXPECT_EQ(rig.transport->LastRequest().body, R"({"PlayerID":"p1"})");
  rig.transport->CompleteLast(Engine::FakeHttpTransport::Ok(
      R"({"PlayerID":"p1","AmountInfos":[{"ObjectID":1011,"TotalAmount":3,"AvlAmount":1},)"
      R"({"ObjectID":1012,"TotalAmount":2,"AvlAmount":0},{"ObjectID":1099,"TotalAmount":1,"AvlAmount":1}]})"));
  rig.Frame();
  EXPECT_EQ(ends, 1);
  // All three entries are kept at this stage, including the one with nothing available and the one
  // that the catalogue does not know.
  ASSERT_EQ(owned->GetSceneObjectInfos().size(), 3u);

  auto catalogue = std::make_shared<GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder>();
  auto defines = std::make_shared<GameNetwork::GetSceneObjectDefineResultPackage>();
  // The catalogue describes 1011 and 1012 but leaves out 1099, to show what becomes of an owned
  // object without a definition.
  defines->Defines = {{true, 1, 1011, 20, "tree", 1, 0, 10}, {true, 2, 1012, 21, "wall", 1, 0, 10}};
  catalogue->SetNetProtocolPackage(defines);
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto bag = std::make_shared<TestSupport::FakeBackgroundBagPresenter>(recorder);
  // Runs after both holders are filled, since it takes the amounts from one and the types from the
  // other.
  PlayerOwnedBgObjectInfoInitializer(owned, bag, catalogue).InitializePlayerOwnedBgObjectInfo();
  using Type = GameLogic::FacilitySystem::BackgroundObjectType;
  const auto& content = bag->GetBag();
  // Stops on a wrong size, because the loop below reads the entries by index.
  ASSERT_EQ(content.size(), 3u);
  const struct {
    int id;
    Type type;
    int amount;
  } expected[] = {
      {1011, Type::Plant, 1}, {1012, Type::Build, 0}, {1099, Type::All, 1}};  // 1099: not in the catalogue
  // The bag keeps the order of the answer. Of 1011 the player owns 3 with 1 available, and the bag
  // says 1. An amount of 0 still gets an entry, and an object without a definition is filed under
  // All.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(content[i].objectId, expected[i].id);
    EXPECT_EQ(content[i].type, expected[i].type) << expected[i].id;
    EXPECT_EQ(content[i].objectAmount, expected[i].amount) << expected[i].id;
  }
}

TEST(RoomEditorPiecesTest, TexturesByIndexAndTheBarsEndEffect) {
  Engine::Runtime runtime;
  Engine::GameObject& object = runtime.CreateObject("TextureWarehouse");
  auto* textures = object.AddComponent<TextureWarehouse>();
  textures->SetTextures({Engine::Sprite("happy"), Engine::Sprite("angry")});
  EXPECT_EQ(textures->GetTexture(1).Name(), "angry");
  // Two textures make 0 and 1 valid. Both 2 and -1 must raise the framework's own exception
  // instead of reading outside the list.
  EXPECT_THROW(textures->GetTexture(2), GameFramework::IndexOutOfRangeException);
  EXPECT_THROW(textures->GetTexture(-1), GameFramework::IndexOutOfRangeException);

  Engine::GameObject& effect = runtime.CreateObject("BgViewController");
  Engine::AnimatorSettings settings;
  // Two states are needed: with Show as the only one, finding the animator in it would prove
  // nothing.
  settings.layers.push_back({.states = {{.name = "Idle"}, {.name = "Show"}}});
  Engine::GameObject& animatorObject = effect.CreateChild("animator_");
  auto* animator = animatorObject.AddComponent<Engine::Animator>(settings);
  auto* player = animatorObject.AddComponent<GameUI::AnimatorPlayer>();
  // The player drives the animator it is handed here, so this has to come before the controller
  // plays anything.
  player->SetParts(animator);
  Engine::GameObject& shine = effect.CreateChild("shinning_");
  auto* controller = effect.AddComponent<BgViewController>();
  // The controller gets the player for the end effect and the shine object, which it switches off
  // as a whole.
  controller->SetParts(player, &shine);
  controller->PlayProgressBarEndAnimation();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  controller->CloseScoreShinning();
  EXPECT_FALSE(shine.ActiveSelf());
}

}  // namespace
