#include "petroom/pet_room_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/pet_bubble_setters.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/facility_room_setters.h"
#include "framework/call_recorder.h"
#include "network/records/pet_records.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_stand_ins.h"
#include "petslots/select_pet_room_setters.h"
#include "ui/canvases/game_canvas.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Cats 4 and 7 stand in the slots 2 and 0; cat 9 is in the bag.
std::shared_ptr<GetPlayerPetListProtocolHolder> ThreeCats() {
  GameNetwork::GetPlayerPetListResultPackage list;
  for (auto [id, slot] : {std::pair{4, 2}, {9, -1}, {7, 0}}) {
    GameNetwork::PetState cat;
    cat.PetID = id;
    cat.Level = 1;
    cat.RoomSlot = slot;
    list.PetStates.push_back(cat);
  }
  auto holder = std::make_shared<GetPlayerPetListProtocolHolder>();
  holder->SetPetList(list);
  return holder;
}

struct DisplayRig {
  DisplayRig() {
    root = PetRoomRootTemplate().InstantiateAs<PetRoomRoot>(runtime.CreateObject("Scene"));
    canvas =
        GameUI::GameCanvasTemplate("PetRoomCanvas").InstantiateAs<GameUI::GameCanvas>(root->GetGameObject());
    handler = std::make_shared<PetRoomRootHandler>(
        std::shared_ptr<PetRoomRoot>(std::shared_ptr<void>(), root),
        std::make_shared<CompositePetViewContainer>(recorder), ThreeCats());
  }
  Engine::Runtime runtime;
  std::shared_ptr<GameFramework::CallRecorder> recorder = std::make_shared<GameFramework::CallRecorder>();
  PetRoomRoot* root = nullptr;
  GameUI::GameCanvas* canvas = nullptr;
  std::shared_ptr<PetRoomRootHandler> handler;
};

TEST(PetRoomRootHandler, ClosingHidesRootAndCatsAndOpeningShowsTheFilledSlots) {
  DisplayRig rig;
  rig.handler->Close();
  EXPECT_FALSE(rig.root->IsActive());
  EXPECT_FALSE(rig.canvas->GetGameObject().ActiveInHierarchy());  // the room's canvases hang under it
  rig.handler->Open();
  EXPECT_TRUE(rig.root->IsActive());
  EXPECT_EQ(rig.recorder->Calls(), (Strings{"CompositePetViewContainer.HideAllPets",
                                            "CompositePetViewContainer.SetActivePetBySlotIds(0,2)"}));
}

TEST(DisplayPetRoomFacade, ShowsTheRoomInItsOrderAndTwiceLeavesTheSameRoom) {
  DisplayRig rig;
  DisplayPetRoomFacade facade(
      rig.handler, std::make_shared<GameLogic::FacilitySystem::FacilityStatusInitializer>(rig.recorder),
      std::make_shared<PetStatusInitializer>(rig.recorder),
      std::make_shared<TouchScreenSwitcher>(rig.recorder),
      std::make_shared<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler>(rig.recorder),
      std::make_shared<GameLogic::PetSlotSystem::SelectPetControl>(rig.recorder),
      std::shared_ptr<GameUI::GameCanvas>(std::shared_ptr<void>(), rig.canvas));
  rig.handler->Close();
  rig.canvas->Hide();
  rig.recorder->Clear();
  const Strings once{"CompositePetViewContainer.SetActivePetBySlotIds(0,2)",
                     "FacilityStatusInitializer.InitializeAllFacilityStatus",
                     "PetStatusInitializer.InitializePetBoundaryToArea0",
                     "PetStatusInitializer.InitializeAllPetStatus",
                     "TouchScreenSwitcher.OpenTouch",
                     "SelectPetControl.SetCurrentPetExp",
                     "PetAwardCreditEventHandler.StartInvokeOpenBubbleEvent"};
  for (int time = 1; time <= 2; ++time) {
    facade.ShowPetRoom();
    EXPECT_TRUE(rig.root->IsActive());
    EXPECT_TRUE(rig.canvas->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(rig.recorder->Calls(), once) << time;
    rig.recorder->Clear();
  }
}

TEST(PetRoomInitializer, HandsTheInSlotCatsToTheRoomPresenter) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  PetRoomInitializer initializer(std::make_shared<PetRoomPresenter>(recorder), ThreeCats());
  initializer.InitializePetRoomData();
  EXPECT_EQ(recorder->Calls(), (Strings{"PetRoomPresenter.DisplayPetByPetState(2)"}));
}

}  // namespace
