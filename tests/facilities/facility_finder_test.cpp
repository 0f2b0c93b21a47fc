// The facility a cat plays at is found in the areas first, then the run-to spots, then the passages; showing
// the room lets every cat of every one of them go.
#include "facilities/facility_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility_room_setters.h"
#include "facilities/views/facility_view.h"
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

  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 3};
  std::shared_ptr<RunToBgAreaSlotView> spots;
};

TEST(FacilityFinder, AreasComeBeforeRunToSpotsAndSpotsBeforePassages) {
  FinderRig rig;
  rig.Passage(0)->OnMultiPetEnter({rig.Cat(0), rig.Cat(1)});
  rig.Spot(1)->OnMultiPetEnter({rig.Cat(1)});
  rig.Area(2)->OnMultiPetEnter({rig.Cat(0)});
  FacilityFinder finder(rig.cats.areas, rig.spots);
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(0)), rig.Area(2));
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(1)), rig.Spot(1));
  EXPECT_EQ(finder.GetFacilityViewByPet(*rig.Cat(2)), nullptr);
}

TEST(FacilityStatusInitializer, ReleasesEveryAreaSpotAndPassage) {
  FinderRig rig;
  FacilityStatusInitializer(rig.cats.areas, rig.spots).InitializeAllFacilityStatus();
  std::vector<FacilityView*> views;
  for (int i = 0; i < rig.cats.areas->GetFacilityStatusAmount(); ++i) views.push_back(rig.Area(i));
  for (auto* spot : rig.spots->GetRunToAreaViews()) views.push_back(spot);
  for (std::size_t i = 0; i < rig.cats.areas->GetAllSwitchAreaStatusSettingViews().size(); ++i)
    views.push_back(rig.Passage(static_cast<int>(i)));
  ASSERT_EQ(views.size(), 10u + 3u + 9u);
  for (auto* view : views) EXPECT_EQ(view->Calls(), std::vector<std::string>{"OnPetRelease"});
}

}  // namespace
