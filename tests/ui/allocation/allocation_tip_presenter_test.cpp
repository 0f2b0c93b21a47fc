/*
 * Checks which cat may be selected in the allocation tip and how its dialog closes on cancel. The
 * model tests work on statuses alone, reached by cat id or by button index, with no view behind
 * them. The presenter test builds a view in a runtime and sends a click through the event system.
 * The sorter and the tables are empty, so the model knows a cat only once AddSlotState has paired
 * it with a button.
 */
#include "ui/allocation/allocation_tip_presenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/exceptions.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "support/call_recorder.h"
#include "support/shipped_texts.h"

namespace {

using GameUI::AllocationTipUIStatus;
using Status = AllocationTipUIStatus;

// A sorter over an empty cat list.
std::shared_ptr<GameLogic::PetRoomSystem::PetInfoSorter> NoCatsSorter() {
  return std::make_shared<GameLogic::PetRoomSystem::PetInfoSorter>(
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>(),
      std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>());
}

// Three buttons for the cats 10, 11 and 12.
struct ModelRig {
  // Each pair is button index, then cat id, so the last one is {2, 12}.
  ModelRig() {
    model.SetAllocationAmount(3);
    for (int i = 0; i < 3; ++i) model.AddSlotState({i, 10 + i});
  }
  GameUI::AllocationTipModel model{NoCatsSorter()};
};

TEST(AllocationTipModel, AtMostOneCatIsSelectedAndTheOneBeforeBecomesOwned) {
  // The earlier status of cat 10 varies to show that losing the selection does not restore it: a
  // cat that was PetOwnedItem also ends as OwnedPet.
  for (Status before : {Status::OwnedPet, Status::NotOwnedPet, Status::PetOwnedItem}) {
    ModelRig rig;
    rig.model.SetTipButtonStatus(10, before);
    rig.model.SetTipButtonStatus(11, Status::OwnedPet);
    rig.model.SetTipButtonStatus(10, Status::SelectedPet);
    EXPECT_EQ(rig.model.GetPetStatus(10), Status::SelectedPet);
    rig.model.SetTipButtonStatus(11, Status::SelectedPet);
    EXPECT_EQ(rig.model.GetPetStatus(10), Status::OwnedPet) << static_cast<int>(before);
    EXPECT_EQ(rig.model.GetPetStatus(11), Status::SelectedPet);
    // Cat 12 was not touched, so it still has the status its slot started with.
    EXPECT_EQ(rig.model.GetPetStatusByButtonIndex(2), Status::NotOwnedPet);
  }
}

TEST(AllocationTipModel, LookupsOfCatsWithoutAButton) {
  ModelRig rig;
  EXPECT_EQ(rig.model.GetButtonIndexByPetId(12), 2);
  // Asking for the button of an unknown cat gives -1, while reading or writing its status throws,
  // so callers can use the index to probe.
  EXPECT_EQ(rig.model.GetButtonIndexByPetId(99), -1);
  EXPECT_THROW(rig.model.GetPetStatus(99), GameFramework::ArgumentOutOfRangeException);
  EXPECT_THROW(rig.model.SetTipButtonStatus(99, Status::SelectedPet),
               GameFramework::ArgumentOutOfRangeException);
  rig.model.SetTipButtonStatus(12, Status::OwnedPet);
  // Clears more than the selection: the owned cat 12 drops to NotOwnedPet as well, which leaves no
  // owned cat to find below.
  rig.model.UnselectAllPet();
  EXPECT_EQ(rig.model.GetPetStatus(12), Status::NotOwnedPet);
  EXPECT_EQ(rig.model.GetFirstOwnedPetId(), -1);  // no owned cat
}

TEST(AllocationTipPresenter, CancelHidesTheDialogWithoutTheCallersHandler) {
  Engine::Runtime runtime;
  auto* view = GameUI::AllocationTipViewTemplate(0).InstantiateAs<GameUI::AllocationTipView>(
      runtime.CreateObject("UpperCanvas"));
  view->SetUp();
  // The view's shared pointer has an empty owner, so it only points at the component and does not
  // delete it. The runtime is declared first and so outlives the presenter.
  GameUI::AllocationTipPresenter presenter(
      std::make_shared<GameUI::AllocationTipModel>(NoCatsSorter()),
      std::shared_ptr<GameUI::AllocationTipView>(std::shared_ptr<void>(), view),
      std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
          std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
          std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(),
          TestSupport::ShippedEnglishTexts()),
      TestSupport::ShippedEnglishTexts(),
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>());
  presenter.SetUp();
  bool confirmed = false;
  presenter.RegisterOnClickConfirmButton([&] { confirmed = true; });
  presenter.InitializeAllPet();
  presenter.Show();
  EXPECT_TRUE(view->IsActive());
  runtime.Extension<Engine::UI::EventSystem>().Click(*view->GetGameObject().FindChild("cancelButton_"));
  // Both checks matter: the dialog is gone, and the handler given for confirm did not run.
  EXPECT_FALSE(view->IsActive());
  EXPECT_FALSE(confirmed);
}

}  // namespace
