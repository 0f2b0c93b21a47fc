// A sent change reaching the room: the cats of both slots are first freed from the facility they play at,
// then the regulator applies the change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/facility_finder.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/changing/change_pet_slot_panel.h"
#include "support/facility_fakes.h"
#include "support/recording_change_pet_slot.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using GameLogic::FacilitySystem::FacilityView;
using GameLogic::PetRoomSystem::PetPresenter;
using Strings = std::vector<std::string>;

// The facility of the slot-0 cat; every lookup is recorded by slot.
struct OneFacilityFinder : GameLogic::FacilitySystem::FacilityFinder {
  // The base class gets null for both arguments, which works because the override below answers
  // from this struct's own members alone.
  OneFacilityFinder() : FacilityFinder(nullptr, nullptr) {}
  // Finds the slot by comparing addresses, so the presenter must be the very object the container
  // holds. A presenter found in no slot gives null and leaves no record.
  FacilityView* GetFacilityViewByPet(const PetPresenter& pet) const override {
    for (int slot = 0; slot < cats->container->GetPetAmount(); ++slot)
      if (cats->container->GetPetOfSlotIndex(slot).get() == &pet) {
        calls->Record("FacilityFinder.GetFacilityViewByPet(" + std::to_string(slot) + ")");
        // The cat of slot 2 plays at the facility too, yet only a lookup for slot 0 returns it.
        // Any other slot stands for a cat that plays nowhere.
        return slot == 0 ? facility : nullptr;
      }
    return nullptr;
  }
  // Neither this pointer nor the facility is owned here. The fixture's SetUp must fill both, and
  // the recorder, before the first lookup, which uses them without a null check.
  TestSupport::RoomCats* cats = nullptr;
  TestSupport::RecordingFacilityView* facility = nullptr;
  std::shared_ptr<TestSupport::CallRecorder> calls;
};

struct ReplacingInitializer : TestSupport::RecordingPetStatusInitializer {
  using RecordingPetStatusInitializer::RecordingPetStatusInitializer;
  // Does not call the base version: it only notes which slot's cat was to be placed again, so no
  // cat's status changes through it.
  void InitializerPetStatus(PetPresenter& pet) override {
    for (int slot = 0; slot < cats->GetPetAmount(); ++slot)
      if (cats->GetPetOfSlotIndex(slot).get() == &pet)
        recorder->Record("PetStatusInitializer.InitializerPetStatus(" + std::to_string(slot) + ")");
  }
  std::shared_ptr<GameLogic::PetRoomSystem::CompositePetViewContainer> cats;
};

struct ChangePetSlotSwapperTest : ::testing::Test {
  void SetUp() override {
    finder->cats = &cats;
    finder->calls = recorder;
    finder->facility = runtime.CreateObject("Facility").AddComponent<TestSupport::RecordingFacilityView>();
    // Cats of slots 0 and 2 play there.
    finder->facility->OnMultiPetEnter(
        {cats.container->GetPetOfSlotIndex(0), cats.container->GetPetOfSlotIndex(2)});
    initializer->cats = cats.container;
  }
  Engine::Runtime runtime;
  // Built from the runtime above it, so the order of these two members matters. The 3 gives the
  // slots 0 to 2 that the lookups and the facility entry use.
  TestSupport::RoomCats cats{runtime, 3};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<OneFacilityFinder> finder = std::make_shared<OneFacilityFinder>();
  std::shared_ptr<ReplacingInitializer> initializer =
      std::make_shared<ReplacingInitializer>(cats.container, recorder);
  std::shared_ptr<TestSupport::RecordingChangePetSlotRegulator> regulator =
      std::make_shared<TestSupport::RecordingChangePetSlotRegulator>();
  ChangePetSlotStatusSwapper swapper{regulator, finder, cats.container, initializer};
};

TEST_F(ChangePetSlotSwapperTest, BothSlotsCatsLeaveTheirFacilityBeforeTheChangeIsApplied) {
  struct Row {
    ChangePetSlotInformation change;
    Strings calls;
    // The facility's calls since the fixture's SetUp, not since the row began. Its log is not
    // cleared between rows, so the entry made in SetUp leads both lists and the first row adds
    // nothing to it.
    std::vector<std::string> facility;
  };
  // The target slot is looked at first, then the slot the chosen cat comes from. A source of -1 is
  // the bag and is skipped, which is why the first row has one lookup and the second has two.
  const Row rows[] = {
      // From the bag into slot 1: only slot 1 is looked at, its cat plays nowhere.
      {{4, -1, 6, 1}, {"FacilityFinder.GetFacilityViewByPet(1)"}, {"OnMultiPetEnter(2)"}},
      // Slot 1's cat into slot 0: the facility of slot 0 re-places its room cats and is released.
      {{6, 1, 3, 0},
       {"FacilityFinder.GetFacilityViewByPet(0)", "PetStatusInitializer.InitializerPetStatus(0)",
        "PetStatusInitializer.InitializerPetStatus(2)", "FacilityFinder.GetFacilityViewByPet(1)"},
       {"OnMultiPetEnter(2)", "OnPetRelease"}},
  };
  for (const Row& row : rows) {
    recorder->Clear();
    regulator->swapped.clear();
    // The change is handed over first and only acted on by UpdatePetInformation, so the two calls
    // must stay in this order.
    swapper.SetChangePetSlotInformation(row.change);
    swapper.UpdatePetInformation();
    EXPECT_EQ(recorder->Calls(), row.calls) << row.change.TargetPetSlotIndex;
    EXPECT_EQ(finder->facility->Calls(), row.facility) << row.change.TargetPetSlotIndex;
    // An assertion rather than an expectation, because the lines after it read element 0.
    ASSERT_EQ(regulator->swapped.size(), 1u);
    EXPECT_EQ(regulator->swapped[0].SelectPetId, row.change.SelectPetId);
    EXPECT_EQ(regulator->swapped[0].TargetPetSlotIndex, row.change.TargetPetSlotIndex);
  }
}

}  // namespace
