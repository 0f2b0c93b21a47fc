#include "petroom/pet_room_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_setters.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/facility_room_setters.h"
#include "framework/templates/template_binding.h"
#include "network/records/pet_records.h"
#include "petroom/builders/pet_room_builders.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/models/pet_status.h"
#include "petroom/pet_room_initializers.h"
#include "petroom/pet_room_model.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_room_setters.h"
#include "support/award_credit_store.h"
#include "support/bubble_fakes.h"
#include "support/call_recorder.h"
#include "support/facility_fakes.h"
#include "support/recording_select_pet.h"
#include "support/room_cats.h"
#include "support/slot_strip.h"
#include "support/touch_switch.h"
#include "ui/canvases/game_canvas.h"

namespace {

using namespace GameLogic::PetRoomSystem;
using Strings = std::vector<std::string>;

// Cats 4 and 7 stand in the slots 2 and 0; cat 9 is in the bag.
std::shared_ptr<GetPlayerPetListProtocolHolder> ThreeCats() {
  GameNetwork::GetPlayerPetListResultPackage list;
  // The list is in neither id order nor slot order, so a cat has to be placed by its own RoomSlot
  // and not by its position in the list.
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

// Builds the room scene anew for each test. The runtime is declared ahead of the cats because they
// are constructed from it, and members are initialised in declaration order.
struct DisplayRig {
  DisplayRig() {
    root = PetRoomRootTemplate().InstantiateAs<PetRoomRoot>(runtime.CreateObject("Scene"));
    canvas =
        GameUI::GameCanvasTemplate("PetRoomCanvas").InstantiateAs<GameUI::GameCanvas>(root->GetGameObject());
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the root but
    // never deletes it, since the root lives in the runtime's scene.
    handler = std::make_shared<PetRoomRootHandler>(
        std::shared_ptr<PetRoomRoot>(std::shared_ptr<void>(), root), cats.container, ThreeCats());
  }
  std::vector<int> ShownSlots() const { return cats.ShownSlots(); }
  Engine::Runtime runtime;
  TestSupport::RoomCats cats{runtime, 3};
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  PetRoomRoot* root = nullptr;
  GameUI::GameCanvas* canvas = nullptr;
  std::shared_ptr<PetRoomRootHandler> handler;
};

TEST(PetRoomRootHandler, ClosingHidesRootAndCatsAndOpeningShowsTheFilledSlots) {
  DisplayRig rig;
  rig.handler->Close();
  EXPECT_FALSE(rig.root->IsActive());
  EXPECT_FALSE(rig.canvas->GetGameObject().ActiveInHierarchy());  // the room's canvases hang under it
  EXPECT_TRUE(rig.ShownSlots().empty());
  rig.handler->Open();
  EXPECT_TRUE(rig.root->IsActive());
  // Slot 1 has no cat in the list, so of the three slots only 0 and 2 come back.
  EXPECT_EQ(rig.ShownSlots(), (std::vector<int>{0, 2}));
}

TEST(DisplayPetRoomFacade, ShowsTheRoomInItsOrderAndTwiceLeavesTheSameRoom) {
  DisplayRig rig;
  auto rolling = TestSupport::RollingStrip();
  DisplayPetRoomFacade facade(
      rig.handler, std::make_shared<TestSupport::FakeFacilityStatusInitializer>(rig.recorder),
      std::make_shared<TestSupport::RecordingPetStatusInitializer>(rig.cats.container, rig.recorder),
      TestSupport::RecordingTouchSwitch(rig.recorder, rolling),
      std::make_shared<TestSupport::FakePetAwardCreditEventHandler>(rig.recorder),
      std::make_shared<TestSupport::RecordingSelectPetControl>(rig.recorder),
      std::shared_ptr<GameUI::GameCanvas>(std::shared_ptr<void>(), rig.canvas));
  // Root, cats and canvas are hidden first and the log is emptied, so what is checked below can
  // only come from ShowPetRoom.
  rig.handler->Close();
  rig.canvas->Hide();
  rig.recorder->Clear();
  const Strings once{"FacilityStatusInitializer.InitializeAllFacilityStatus",
                     "PetStatusInitializer.InitializePetBoundaryToArea0",
                     "PetStatusInitializer.InitializeAllPetStatus",
                     "TouchRayCast.EnableRayActive",
                     "SelectPetControl.SetCurrentPetExp",
                     "PetAwardCreditEventHandler.StartInvokeOpenBubbleEvent"};
  for (int time = 1; time <= 2; ++time) {
    // Rolling is locked before each round, so the unlocked strip afterwards shows that the call
    // itself released it, the second time as well.
    rolling->LockRolling();
    facade.ShowPetRoom();
    EXPECT_FALSE(rolling->IsLocked()) << time;
    EXPECT_TRUE(rig.root->IsActive());
    EXPECT_TRUE(rig.canvas->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(rig.recorder->Calls(), once) << time;
    EXPECT_EQ(rig.ShownSlots(), (std::vector<int>{0, 2})) << time;
    // Without this the second round would compare twelve calls against the expected six.
    rig.recorder->Clear();
  }
}

TEST(PetRoomInitializer, HandsTheInSlotCatsToTheRoomPresenter) {
  DisplayRig rig;
  Engine::DI::Kernel kernel;
  kernel.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&rig.runtime));
  TestSupport::BindSlotStrip(kernel, rig.runtime);
  TestSupport::BindMemoryAwardCreditStore(kernel);
  kernel.Bind<TestSupport::CallRecorder>().ToConstant(rig.recorder);
  kernel.Bind<GameLogic::PetSlotSystem::ISelectPetContent>().To<GameLogic::PetSlotSystem::SelectPetContent>();
  kernel.Bind<IPetRoomModel>().To<PetRoomModel>().InSingletonScope();
  GameFramework::TemplateBindingExtension::ToTemplate(kernel.Bind<IPetRoomLevelUIView>(),
                                                      PetRoomLevelUiViewTemplate(), "test")
      .InSingletonScope();
  kernel.Bind<PetRoomLevelUIPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<CompositePetModel>().ToSelf().InSingletonScope();
  kernel.Bind<CompositePetViewContainer>().ToConstant(rig.cats.container);
  auto presenter = kernel.Get<PetRoomPresenter>();
  // The models for the three slots are made before the presenter is set up for the same number.
  kernel.Get<CompositePetModel>()->CreatePets(3);
  presenter->SetUp(3);
  PetRoomInitializer initializer(presenter, ThreeCats());
  initializer.InitializePetRoomData();
  EXPECT_EQ(rig.ShownSlots(), (std::vector<int>{0, 2}));
  // Cat 4 is first in the list but belongs in slot 2. The singleton bindings make this the same
  // room model that the presenter filled.
  EXPECT_EQ(kernel.Get<IPetRoomModel>()->GetPetModelBySlotIndex(2)->GetPetId(), 4);
  EXPECT_EQ(kernel.Get<IPetRoomModel>()->GetPetModelBySlotIndex(0)->GetPetId(), 7);
}

}  // namespace
