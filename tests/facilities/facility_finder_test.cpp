// The facility a cat plays at is found in the areas first, then the run-to spots, then the passages; showing
// the room lets every cat of every one of them go.
#include "facilities/facility_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_view.h"
#include "petroom/models/pet_behaviour_models.h"
#include "petroom/views/pet_presenter.h"
#include "support/room_cats.h"

namespace {

using namespace GameLogic::FacilitySystem;

struct FinderRig {
  FinderRig() {
    spots = Engine::DI::NonOwning(cats.areas->GetGameObject().GetComponent<RunToBgAreaSlotView>());
  }
  FacilityView* Area(int i) { return cats.areas->GetFacilityStatusSettingView(i)->GetFacilityView(); }
  FacilityView* Spot(int i) { return spots->GetRunToAreaViews()[static_cast<std::size_t>(i)]; }
  FacilityView* Passage(int i) {
    return cats.areas->GetAllSwitchAreaStatusSettingViews()[static_cast<std::size_t>(i)]->GetFacilityView();
  }
  std::shared_ptr<GameLogic::PetRoomSystem::PetPresenter> Cat(int slot) {
    return cats.container->GetPetOfSlotIndex(slot);
  }
  // The view with `amount` dock points takes the cats, each sent running to its dock.
  void Take(FacilityView* view, const std::vector<int>& slots) {
    std::vector<Engine::Transform*> docks;
    std::vector<std::shared_ptr<GameLogic::PetRoomSystem::PetPresenter>> pets;
    for (int slot : slots) {
      docks.push_back(&runtime.CreateObject("Dock").GetTransform());
      pets.push_back(Cat(slot));
    }
    view->SetDockTransform(docks);
    view->OnMultiPetEnter(pets);
  }
  // Free to be taken again, as if the other dock had let it go.
  void Free(int slot) {
    Cat(slot)->SetFree();
    Cat(slot)->SetPetMovingSituation(GameLogic::PetRoomSystem::PetMovingSituation::RandomMoving);
  }

  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 3};
  std::shared_ptr<RunToBgAreaSlotView> spots;
};

TEST(FacilityFinder, AreasComeBeforeRunToSpotsAndSpotsBeforePassages) {
  FinderRig rig;
  rig.Take(rig.Passage(0), {0, 1});
  rig.Free(0);
  rig.Free(1);
  rig.Take(rig.Spot(1), {1});
  rig.Free(0);
  rig.Take(rig.Area(2), {0});
  FacilityFinder finder(rig.cats.areas, rig.spots);
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(0)), rig.Area(2));
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(1)), rig.Spot(1));
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(2)), nullptr);
}

TEST(FacilityStatusInitializer, ReleasesEveryAreaSpotAndPassage) {
  FinderRig rig;
  rig.Take(rig.Area(9), {0});
  rig.Take(rig.Spot(2), {1});
  rig.Take(rig.Passage(17), {2});
  FacilityStatusInitializer(rig.cats.areas, rig.spots).InitializeAllFacilityStatus();
  const auto views = EveryFacilityView(*rig.cats.areas, *rig.spots);
  ASSERT_EQ(views.size(), 10u + 3u + 18u);
  for (auto* view : views)
    for (const auto& pet : view->GetPlayingPetPresenters()) EXPECT_EQ(pet, nullptr);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(rig.Cat(slot)->GetPetMovingSituation(),
              GameLogic::PetRoomSystem::PetMovingSituation::RandomMoving);
    EXPECT_FALSE(rig.Cat(slot)->IsInteractiveFacility());
  }
}

}  // namespace
