// The room's level: its three tables, the room model, the presenter, the level bar and what follows a
// level-up performance.
#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_room_loaders.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_event_setter.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/pet_slot_initializers.h"
#include "petslots/select_pet_content.h"
#include "support/award_credit_store.h"
#include "support/call_recorder.h"
#include "support/recording_lock_pet_slot_facade.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "support/test_folders.h"
#include "support/tutorial_fakes.h"
#include "tutorial/tutorial_services.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Gives each table test folders of its own and a fresh container. Only the CSV reader is bound, as
// a singleton; the table loaders are requested without a binding, so the kernel has to build them
// itself and hand them that shared reader.
class RoomTablesTest : public ::testing::Test {
 protected:
  RoomTablesTest() { kernel_.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope(); }
  // Writes the text as an asset file and passes on what Write returns, which the tests hand
  // straight to a loader's Load.
  std::string File(const std::string& name, const std::string& bytes) {
    return TestSupport::TestFolders::Write(dirs_.Asset(name), bytes);
  }
  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;
};

TEST_F(RoomTablesTest, TheLevelTableIgnoresItsFirstColumnAndAnswersOnlyToIdZero) {
  auto loader = kernel_.Get<PetRoomLevelLoader>();
  loader->Load(File("/PetRoomLevel.csv", "Id,L1,L2,L3\nx,3,5,8\n7,1,1,1\n"));
  // Both rows are kept, though the first starts with "x", which is no number. Get(0) then gives
  // the first row's amounts 3, 5, 8, and Get(7) throws although the second row starts with 7: the
  // first column plays no part in the lookup.
  ASSERT_EQ(loader->GetSettings().size(), 2u);
  EXPECT_EQ(loader->Get(0).upgradeAmounts, (std::vector<int>{3, 5, 8}));
  EXPECT_THROW(loader->Get(7), GameFramework::IndexOutOfRangeException);
  auto broken = kernel_.Get<PetRoomLevelLoader>();
  // An amount that is not a number stops the load with a FormatException. The room settings below
  // are more lenient and read such a cell as 0.
  EXPECT_THROW(broken->Load(File("/Broken.csv", "Id,L1\n0,three\n")), GameFramework::FormatException);
}

TEST_F(RoomTablesTest, RoomSettingsReadFivePairsOfTruncatedNumbers) {
  auto loader = kernel_.Get<PetRoomSettingLoader>();
  // After the id and the name come five pairs, each with the unlock level first and the cat
  // second. The cells mix whole numbers, fractions and a letter: the pair "2.9,1" becomes level 2
  // for cat 1, and "4,3.5" becomes level 4 for cat 3.
  loader->Load(
      File("/PetRoomSetting.csv", "Id,Name,L0,P0,L1,P1,L2,P2,L3,P3,L4,P4\n4,Room,1,0,2.9,1,x,2,4,3.5,5,4\n"));
  const PetRoomSetting room = loader->Get(4);
  ASSERT_EQ(room.unlockSettings.size(), 5u);
  const int expected[5][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}};  // (cat, level); "x" reads 0
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(room.unlockSettings[k].petId, expected[k][0]) << k;
    EXPECT_EQ(room.unlockSettings[k].unlockLevel, expected[k][1]) << k;
  }
  // Here the id column does count: the single row has id 4, so 0 finds nothing, whereas the level
  // table answers to 0 whatever its rows say.
  EXPECT_THROW(loader->Get(0), GameFramework::IndexOutOfRangeException);
  // This row holds two pairs instead of five. A short row is refused as a whole and not padded
  // with zeros.
  EXPECT_THROW(kernel_.Get<PetRoomSettingLoader>()->Load(File("/Short.csv", "h\n1,Room,1,0,2,1\n")),
               GameFramework::ArgumentException);
}

TEST_F(RoomTablesTest, MilestonesKeepTheirSevenCellsAndTheRawDescription) {
  auto loader = kernel_.Get<MileStoneSettingLoader>();
  // The second row runs: id 5, room level 4, award type 3 (Pet), award id 1, performance type 1
  // (BigAward), then 0 and the description. The space before "Tofu" is deliberate, as the
  // description has to come through untrimmed.
  loader->Load(File("/MileStoneSetting.csv", "h\n0,1,0,0,0,500,500 coins\n5,4,3,1,1,0, Tofu joins\n"));
  EXPECT_EQ(loader->GetTotalSettings(), 2);
  // Lookup goes by the id cell and not by the row's position. The ids are 0 and 5, so Get(5) finds
  // the second row while Get(1) throws, even though two rows were loaded.
  const auto milestone = loader->Get(5);
  EXPECT_EQ(milestone.unLockPetRoomLevel, 4);
  EXPECT_EQ(milestone.awardType, GameLogic::RewardSystem::MileStoneAwardTypeEnum::Pet);
  EXPECT_EQ(milestone.awardId, 1);
  EXPECT_EQ(milestone.performanceType, GameLogic::RewardSystem::MileStoneAwardPerformanceType::BigAward);
  EXPECT_EQ(milestone.description, " Tofu joins");
  EXPECT_THROW(loader->Get(1), GameFramework::IndexOutOfRangeException);
  // With the description cell left out the row has six cells and the load fails. Only the base
  // exception type is required here, so the exact type is not fixed by this test.
  EXPECT_THROW(kernel_.Get<MileStoneSettingLoader>()->Load(File("/Six.csv", "h\n0,1,0,0,0,500\n")),
               GameFramework::Exception);
}

// The selection as the test sets it.
struct Selection : GameLogic::PetSlotSystem::ISelectPetContent {
  // Both getters return the fields as they are at the time of the call. A test can thus change the
  // selection after the room model was built and see the model follow.
  int GetSelectPetID() const override { return petId; }
  int GetSelectRoomSlotIndex() const override { return slot; }
  int petId = 0;
  int slot = 0;
};

// Every call makes a new intimacy model, so a level or intimacy set for one slot cannot show up in
// another.
std::shared_ptr<PetModel> SlotModel(int slot) {
  return std::make_shared<PetModel>(std::make_shared<PetIntimacyModel>(), 0, slot);
}

TEST(PetRoomModelTest, SlotModelsTakeCatsSwitchThemAndAnswerBySlotOrCat) {
  auto selection = std::make_shared<Selection>();
  PetRoomModel room(selection);
  auto slot0 = SlotModel(0), slot1 = SlotModel(1), slot2 = SlotModel(2);
  // slot1 is passed twice on purpose. The room ignores a model it already holds, which leaves
  // three entries and not four.
  for (const auto& model : {slot0, slot1, slot2, slot1}) room.AddRoomPet(model);
  ASSERT_EQ(room.GetPetModels().size(), 3u);
  EXPECT_TRUE(room.GetActivationModels().empty());

  // The arguments are the cat and then the slot. Slot 2 is filled before slot 0, yet the active
  // models below come back as slot0, slot2: their order is that of the room's list, not that of
  // activation.
  room.SetPetModelState(7, 2);
  room.SetPetModelState(4, 0);
  EXPECT_EQ(room.GetActivationModels(), (std::vector<std::shared_ptr<PetModel>>{slot0, slot2}));
  EXPECT_EQ(room.GetPetModel(7), slot2);
  EXPECT_EQ(room.GetPetModelBySlotIndex(1), slot1);
  // A cat that sits in no slot gives a null pointer and no exception, so callers have to check the
  // result.
  EXPECT_EQ(room.GetPetModel(9), nullptr);

  // Cat 7 moves to slot 1: its old slot is emptied and locked.
  room.SwitchPetModel(7, 1);
  // An emptied slot carries cat id -1. Without that reset two models would claim cat 7, and the
  // search by cat could still end at the old slot.
  EXPECT_EQ(slot2->GetPetId(), -1);
  EXPECT_FALSE(slot2->IsPetActive());
  EXPECT_EQ(room.GetPetModel(7), slot1);
  EXPECT_TRUE(slot1->IsPetActive());

  room.SetPetIntimacy(7, 3, 40);
  room.SetPetIntimacy(9, 5, 50);  // in no slot: nothing changes
  // This variant addresses the slot directly, so level 2 lands on slot0 whichever cat sits there.
  // slot2 still has its starting level 1 at the end, since none of the three calls reached it.
  room.SetPetIntimacyWithPetSlotIndex(0, 2, 10);
  EXPECT_EQ(room.GetPetLevel(7), 3);
  EXPECT_EQ(slot1->GetCurrentIntimacy(), 40);
  EXPECT_EQ(slot0->GetLevel(), 2);
  EXPECT_EQ(slot2->GetLevel(), 1);

  // The current model is looked up from the selection on each call. Slot 1 gives slot1; slot 5 has
  // no model, so the answer is null.
  selection->slot = 1;
  EXPECT_EQ(room.GetCurrentPetModel(), slot1);
  selection->slot = 5;
  EXPECT_EQ(room.GetCurrentPetModel(), nullptr);
}

TEST(PetRoomModelTest, TheTargetOfALevelIsItsCellAndPastTheRowTheLastCell) {
  PetRoomModel room(std::make_shared<Selection>());
  room.SetUpgradeSetting({0, {3, 5, 8}});
  // From level 1 on, the target is the cell at level - 1: level 2 takes index 1, which is 5. Level
  // 0 has no cell and gives 0, while levels 4 and 20 lie past the row and stay at its last cell,
  // 8.
  const int cases[][2] = {{0, 0}, {1, 3}, {2, 5}, {3, 8}, {4, 8}, {20, 8}};  // (level, target)
  for (const auto& c : cases) {
    room.SetPetRoomLevel(c[0]);
    EXPECT_EQ(room.GetUpgradeAmount(), c[1]) << c[0];
  }
  // The level is still 20 from the loop. With no amounts at all there is no last cell to fall back
  // on, so the target is 0.
  room.SetUpgradeSetting({});
  EXPECT_EQ(room.GetUpgradeAmount(), 0);
}

// The level bar's view as a list of calls.
struct RecordingLevelBarView : IPetRoomLevelUIView {
  // Calls are stored as text with their arguments, so one comparison checks which calls were made,
  // their values and their order.
  void SetPetRoomLevel(int level) override {
    calls.push_back("SetPetRoomLevel(" + std::to_string(level) + ")");
  }
  void PlayPetRoomUpgradeAnim() override { calls.push_back("PlayPetRoomUpgradeAnim"); }
  void SetExpText(int current, int upgrade) override {
    calls.push_back("SetExpText(" + std::to_string(current) + "," + std::to_string(upgrade) + ")");
  }
  void SetFlyingStarAmount(int n) override {
    calls.push_back("SetFlyingStarAmount(" + std::to_string(n) + ")");
  }
  void PlayGainStarSound() override { calls.push_back("PlayGainStarSound"); }
  void PlayStarFlyingAnim() override { calls.push_back("PlayStarFlyingAnim"); }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
  // The two durations differ, so a presenter that mixed up the flight and the level-up length
  // would be noticed.
  float GetFlayAnimationDurationTime() const override { return 0.5f; }
  float GetLevelUpAnimationDurationTime() const override { return 2.0f; }
  // The fill goes into a list of its own, as numbers. Take does not empty this list, so it covers
  // the whole test, and the order between fills and other calls is not recorded.
  void SetExpBarPercentage(float p) override { percentages.push_back(p); }
  void PlayPetRoomUpgradeSound() override { calls.push_back("PlayPetRoomUpgradeSound"); }
  // Hands out the calls so far and leaves an empty list, so each check sees only what happened
  // since the previous one.
  Strings Take() { return std::exchange(calls, {}); }
  Strings calls;
  std::vector<float> percentages;
};

TEST(PetRoomLevelUIPresenterTest, TheStarSoundFollowsTheFlightAfterATenthOfASecond) {
  auto view = std::make_shared<RecordingLevelBarView>();
  PetRoomLevelUIPresenter presenter(view);
  presenter.PlayStarFlyingAnim();
  EXPECT_EQ(view->Take(), Strings{"PlayStarFlyingAnim"});
  // The two steps add up to 0.09 seconds, just short of the delay, so no sound yet. The next 0.01
  // reaches 0.1 and plays it. The delay is the presenter's own and is unrelated to the 0.5 seconds
  // the view reports for the flight.
  presenter.OnUpdate(0.05f);
  presenter.OnUpdate(0.04f);
  EXPECT_EQ(view->Take(), Strings{});
  presenter.OnUpdate(0.01f);
  EXPECT_EQ(view->Take(), Strings{"PlayGainStarSound"});
  // The sound belongs to one flight: once played, further time does not repeat it.
  presenter.OnUpdate(1.0f);
  EXPECT_EQ(view->Take(), Strings{});
  // Unlike the star, the upgrade plays its sound together with the animation, with no update in
  // between.
  presenter.PlayPetRoomUpgradeAnim();
  presenter.Open();
  presenter.Close();
  EXPECT_EQ(view->Take(), (Strings{"PlayPetRoomUpgradeAnim", "PlayPetRoomUpgradeSound", "Show", "Hide"}));
  EXPECT_EQ(presenter.GetFlayAnimationDurationTime(), 0.5f);
  EXPECT_EQ(presenter.GetLevelUpAnimationDurationTime(), 2.0f);
}

TEST(PetRoomLevelUIPresenterTest, ExperienceIsTextAndFillAndANonPositiveTargetFillsTheBar) {
  auto view = std::make_shared<RecordingLevelBarView>();
  PetRoomLevelUIPresenter presenter(view);
  // The fill is current divided by target, here 3 / 10 = 0.3. Targets 0 and -4 skip the division
  // and give a full bar, avoiding a division by zero and a negative width. The text still shows
  // the raw numbers in each case.
  presenter.SetPetRoomExp(3, 10);
  presenter.SetPetRoomExp(2, 0);
  presenter.SetPetRoomExp(1, -4);
  EXPECT_EQ(view->Take(), (Strings{"SetExpText(3,10)", "SetExpText(2,0)", "SetExpText(1,-4)"}));
  EXPECT_EQ(view->percentages, (std::vector<float>{0.3f, 1.0f, 1.0f}));
}

TEST(PetRoomLevelUiViewTest, TextsAndTheFillWidthOfTheBuiltBar) {
  Engine::Runtime runtime;
  Engine::GameObject& object = PetRoomLevelUiViewTemplate().Instantiate(runtime);
  auto* view = object.GetComponent<PetRoomLevelUiView>();
  ASSERT_NE(view, nullptr);
  view->SetUp();
  view->SetPetRoomLevel(4);
  view->SetExpText(3, 10);
  view->SetFlyingStarAmount(2);
  view->SetExpBarPercentage(0.25f);
  // Finds a label by its path below the bar's root object, so the checks depend on the child names
  // in the template.
  auto text = [&](const char* name) {
    return runtime.Find(std::string("PetRoomLevelUiView/") + name)
        ->GetComponent<Engine::UI::Text>()
        ->GetText();
  };
  EXPECT_EQ(text("petRoomLevelText_"), "4");
  EXPECT_EQ(text("expStarNumber_"), "3/10");
  EXPECT_EQ(text("flyingStarNumber_"), "2");
  auto* bar = runtime.Find("PetRoomLevelUiView/expBar_")->GetComponent<Engine::RectTransform>();
  // The full bar is 300 wide, so a quarter gives 75; the height stays at 24.
  EXPECT_FLOAT_EQ(bar->SizeDelta().x, 75.0f);
  EXPECT_FLOAT_EQ(bar->SizeDelta().y, 24.0f);
  // The width is taken from the full width and not from the current one. Otherwise filling the bar
  // after the quarter would leave it at 75.
  view->SetExpBarPercentage(1.0f);
  EXPECT_FLOAT_EQ(bar->SizeDelta().x, 300.0f);
  view->PlayStarFlyingAnim();
  auto* animator = runtime.Find("PetRoomLevelUiView/petRoomLevelAnimator_")->GetComponent<Engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("FlyingStar"));
  // The upgrade state takes over at once from the star state that is still current, without an
  // update of the runtime.
  view->PlayPetRoomUpgradeAnim();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PetRoomLevelUp"));
  EXPECT_GT(view->GetFlayAnimationDurationTime(), 0.0f);
  EXPECT_GT(view->GetLevelUpAnimationDurationTime(), 0.0f);
}

// Builds the presenter's surroundings around objects the tests can inspect: the same recorder,
// view, cats and slot buttons are bound in the kernel and kept as members. The runtime is declared
// before the cats and buttons because both are built with it, and it is destroyed after them.
class PetRoomPresenterTest : public ::testing::Test {
 protected:
  PetRoomPresenterTest() {
    kernel_.Bind<TestSupport::CallRecorder>().ToConstant(recorder_);
    // The runtime is a plain member of the fixture, so the kernel receives a pointer that must not
    // delete it.
    kernel_.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    TestSupport::BindMemoryAwardCreditStore(kernel_);
    kernel_.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().ToConstant(selection_);
    // The singleton scope matters here: the tests fetch the room model themselves and have to get
    // the one the presenter writes to.
    kernel_.Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope();
    kernel_.Bind<IPetRoomLevelUIView>().ToConstant(view_);
    kernel_.Bind<PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
    kernel_.Bind<CompositePetModel>().ToSelf().InSingletonScope();
    // The cat models are created before any presenter is resolved. As the composite is a
    // singleton, the presenter works with these same four.
    kernel_.Get<CompositePetModel>()->CreatePets(4);
    kernel_.Bind<CompositePetViewContainer>().ToConstant(cats_.container);
    kernel_.Bind<GameLogic::PetSlotSystem::PetSlotButtonPresenter>().ToConstant(slots_.presenter);
  }
  std::vector<int> ShownSlots() const { return cats_.ShownSlots(); }
  std::shared_ptr<TestSupport::CallRecorder> recorder_ = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<Selection> selection_ = std::make_shared<Selection>();
  std::shared_ptr<RecordingLevelBarView> view_ = std::make_shared<RecordingLevelBarView>();
  Engine::Runtime runtime_;
  TestSupport::RoomCats cats_{runtime_, 4};
  TestSupport::SlotButtons slots_{runtime_, 4};
  Engine::DI::Kernel kernel_;
};

TEST_F(PetRoomPresenterTest, SetUpTakesTheFirstSlotsThenShowsTheServersCatsInTheirSlots) {
  auto presenter = kernel_.Get<PetRoomPresenter>();
  auto room = kernel_.Get<IPetRoomModel>();
  // Three of the four cats are taken into the room, and none of them is shown until the server's
  // states arrive.
  presenter->SetUp(3);
  EXPECT_EQ(room->GetPetModels().size(), 3u);
  EXPECT_TRUE(ShownSlots().empty());
  recorder_->Clear();
  // The first field is the cat and the fifth its slot, so cat 5 goes to slot 2 and cat 3 to slot
  // 0. The recorder was cleared just before, so the empty list below speaks for this call alone.
  presenter->DisplayPetByPetState({{5, 2, 0, 0, 2, {}}, {3, 1, 0, 0, 0, {}}});
  EXPECT_TRUE(recorder_->Calls().empty());
  using Status = GameLogic::PetSlotSystem::PetSlotButtonStatus;
  // Slots 0 and 2 received a cat and are active. Slots 1 and 3 did not and get NoRichCondition,
  // slot 3 too, although SetUp took only three slots.
  for (auto [slot, status] : {std::pair{0, Status::Activation},
                              {1, Status::NoRichCondition},
                              {2, Status::Activation},
                              {3, Status::NoRichCondition}})
    EXPECT_EQ(slots_.presenter->GetStatus(slot), status) << slot;
  EXPECT_EQ(ShownSlots(), (std::vector<int>{0, 2}));
  EXPECT_EQ(room->GetPetModelBySlotIndex(2)->GetPetId(), 5);
  EXPECT_EQ(room->GetActivationModels().size(), 2u);
}

TEST_F(PetRoomPresenterTest, TheBarShowsTheExperienceAgainstTheCurrentLevelsTarget) {
  auto presenter = kernel_.Get<PetRoomPresenter>();
  auto room = kernel_.Get<IPetRoomModel>();
  room->SetUpgradeSetting({0, {3, 5, 8}});
  // Changes the level without telling the view, which is why the next Take holds the experience
  // text and no SetPetRoomLevel.
  presenter->SetPetRoomLevelWithoutView(1);
  presenter->SetRoomExp(0);
  EXPECT_EQ(view_->Take(), Strings{"SetExpText(0,3)"});
  // Sets the level label only; the experience text keeps its old target until UpgradeRoomLevel or
  // SetRoomExp draws it again.
  presenter->SetPetRoomLevel(3);
  EXPECT_EQ(view_->Take(), Strings{"SetPetRoomLevel(3)"});
  EXPECT_EQ(presenter->GetCurrentLevel(), 3);
  presenter->UpgradeRoomLevel();
  EXPECT_EQ(view_->Take(), Strings{"SetExpText(0,8)"});
  presenter->SetRoomExp(2);
  EXPECT_EQ(presenter->GetCurrentExp(), 2);
  EXPECT_EQ(view_->Take(), Strings{"SetExpText(2,8)"});
  // One fill for each experience text: 0/3, 0/8 and 2/8 = 0.25. Setting the level alone adds none.
  EXPECT_EQ(view_->percentages, (std::vector<float>{0.0f, 0.0f, 0.25f}));
}

TEST(PetRoomLevelUpPerformanceEventSetterTest, ThePinBallTutorialOnlyWhenItMayStartThenTheSlotTip) {
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto trigger = std::make_shared<PetRoomLevelUpPerformanceTrigger>();
  auto petList = std::make_shared<GetPlayerPetListProtocolHolder>();
  auto progress = std::make_shared<GameLogic::TutorialSystem::TutorialProgressChecker>(petList);
  PetRoomLevelUpPerformanceEventSetter setter(
      trigger, std::make_shared<TestSupport::RecordingLockPetSlotFacade>(recorder),
      std::make_shared<TestSupport::FakeTutorialChecker>(recorder), progress);
  // The setter exists but has not subscribed yet, so the event reaches nobody. SetUp has to run
  // before the first performance ends.
  trigger->InvokeLevelUpPerformanceEndEvent();
  EXPECT_EQ(recorder->Calls(), Strings{});
  setter.SetUp();
  trigger->InvokeLevelUpPerformanceEndEvent();
  // No cat list has been set at this point, so the tutorial is left out, but the slot tip is shown
  // regardless.
  EXPECT_EQ(recorder->Calls(), Strings{"LockPetSlotFacade.ShowUnlockWithPetRoomTipViewAfterCheck"});
  recorder->Clear();
  // The first cat at level 2 below 1000 intimacy.
  GameNetwork::GetPlayerPetListResultPackage cats;
  cats.PetStates.push_back({});
  // Level 2 with 999 intimacy is the last value below the limit of 1000.
  cats.PetStates.back().Level = 2;
  cats.PetStates.back().CurrentIntimacy = 999;
  // The progress checker shares this holder, so a list set after SetUp still counts at the next
  // event.
  petList->SetPetList(cats);
  trigger->InvokeLevelUpPerformanceEndEvent();
  // The order is part of the check: the tutorial gets its chance to start before the tip is shown.
  EXPECT_EQ(recorder->Calls(), (Strings{"TutorialChecker.CheckToStart(4)",
                                        "LockPetSlotFacade.ShowUnlockWithPetRoomTipViewAfterCheck"}));
}

}  // namespace
