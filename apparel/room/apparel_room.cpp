/*
 * Runs a visit to the dressing room from the entry button to Confirm or Exit. ApparelUISetter
 * receives the clicks; entry goes to ApparelRoomFacade, which refreshes the bag and the cat list
 * one after the other and then opens the room. ApparelUIFacade switches the screens, camera and
 * cats for both opening and closing. Confirm and Exit differ in what happens to the chosen clothes
 * and then share the same closing steps. SetUp has to run before the first click, because it makes
 * the registrations and prepares the camera the canvases use.
 */
#include "apparel/room/apparel_room.h"

#include "apparel/apparel_bag.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/pet_apparel_initializers.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "network/queued/queued_steps.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/pet_info_finder.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petslots/select_pet_content.h"
#include "tutorial/tutorial_services.h"
#include "ui/backkey/escape_observers.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::ApparelSystem {

using GameFramework::Audio::BGMClip;

// --- opening and closing ---

ApparelUIFacade::ApparelUIFacade(
    std::shared_ptr<ApparelBagInitializer> apparelBagInitializer,
    std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
    std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
    std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
    std::shared_ptr<ApparelPetCamera> apparelPetCamera,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder)
    : apparelBagInitializer_(std::move(apparelBagInitializer)),
      petCustomizeApparelUpdater_(std::move(petCustomizeApparelUpdater)),
      apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
      outfitPetPresenter_(std::move(outfitPetPresenter)),
      apparelUiPresenter_(std::move(apparelUiPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      petRoomUiSwitcher_(std::move(petRoomUiSwitcher)),
      compositePetViewContainer_(std::move(compositePetViewContainer)),
      apparelPetCamera_(std::move(apparelPetCamera)),
      petInfoFinder_(std::move(petInfoFinder)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)) {}

// Prepares the room for the selected cat. Expects the bag and cat list to be current, which
// EnterRoom sees to outside the tutorial. The cat's rarity, customize data and textures are set
// before OpenPet, so that it does not appear with the looks of the cat from an earlier visit.
void ApparelUIFacade::InitializeApparelRoomState() {
  const int petId = selectPetContent_->GetSelectPetID();
  apparelRoomPetPresenter_->SetUsingCustomize(petInfoFinder_->GetPetRarity(petId));
  // The tutorial sets the owned lists itself.
  if (!tutorialProgressRecorder_->IsTeaching()) apparelBagInitializer_->SetApparelBagData(petId);
  petCustomizeApparelUpdater_->InitializeApparelCatCustomizeFromServer();
  apparelUiPresenter_->Show();
  // A message left from an earlier visit must not greet the player.
  apparelUiPresenter_->ClosePopupMessage();
  apparelPetCamera_->SetPetCameraActive(true);
  apparelRoomPetPresenter_->SetPetTexture(petInfoFinder_->FindTexture(petId));
  apparelRoomPetPresenter_->SetFaceTexture(petInfoFinder_->FindEmotionSettingTable(petId).GetTexture(
      PetRoomSystem::FeedRoomPetEmotionType::Normal));
  // The room's own UI goes away here and returns in CloseApparelRoomState, on both ways out.
  petRoomUiSwitcher_->ClosePetRoomUI();
  apparelRoomPetPresenter_->OpenPet();
  // The outfit cat and the room cat are alternatives in front of the same camera, so one is closed
  // as the other opens.
  outfitPetPresenter_->ClosePet();
  // Its counterpart is not in this class: ApparelUISetter::CloseDown_ calls DisableRotate.
  apparelRoomPetPresenter_->EnableRotate();
}

// Dresses the cat in the selected room slot from the client's current choice, then closes the
// room. It sends nothing itself; Confirm_ has started the network command by then. The slot index
// is used twice, to find the cat's customize and to say whose clothes to apply, so both must come
// from the same reading.
void ApparelUIFacade::SavePetApparel() {
  const int slot = selectPetContent_->GetSelectRoomSlotIndex();
  petCustomizeApparelUpdater_->InitializePetCustomizeFromClient(
      compositePetViewContainer_->GetPetCustomize(slot), slot);
  CloseApparelRoomState();
}

void ApparelUIFacade::CloseApparelRoomState() {
  apparelUiPresenter_->Hide();
  ClosePetCustomizeCamera();
  petRoomUiSwitcher_->OpenPetRoomUI();
}

// Closes both cats without asking which one is open, so it fits whichever view the player leaves
// from.
void ApparelUIFacade::ClosePetCustomizeCamera() {
  apparelPetCamera_->SetPetCameraActive(false);
  apparelRoomPetPresenter_->ClosePet();
  outfitPetPresenter_->ClosePet();
}

// --- entry and slots ---

ApparelRoomFacade::ApparelRoomFacade(
    std::shared_ptr<ApparelPanelHandler> apparelPanelHandler,
    std::shared_ptr<ApparelUIFacade> apparelUiFacade,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
    std::shared_ptr<UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand)
    : apparelPanelHandler_(std::move(apparelPanelHandler)),
      apparelUiFacade_(std::move(apparelUiFacade)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
      selectPetContent_(std::move(selectPetContent)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBagQueueCommand)) {}

// Outside the tutorial the room opens after two requests in a row: the bag of the selected cat,
// then the cat list. The method returns at once and OpenRoom_ follows from the second callback. In
// the tutorial both requests are skipped and the room opens within the call.
void ApparelRoomFacade::EnterRoom() {
  if (tutorialProgressRecorder_->IsTeaching()) {
    OpenRoom_();
    return;
  }
  updatePetApparelBagQueueCommand_->SetPetId(selectPetContent_->GetSelectPetID());
  // Registered before Execute, so the end is heard even if the command finishes at once. The
  // handle is kept in a member, and entering again replaces it. The lambda holds this, so the
  // facade must outlive the registration.
  bagEnd_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this] { RequestPetList_(); });
  updatePetApparelBagQueueCommand_->Execute();
}

// Second link of the chain, reached when the bag command has ended; OpenRoom_ can thus count on
// both answers having been handled.
void ApparelRoomFacade::RequestPetList_() {
  petListEnd_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted([this] { OpenRoom_(); });
  getPlayerPetListQueueCommand_->Execute();
}

void ApparelRoomFacade::OpenRoom_() {
  gameBgmPlayer_->PlayBGM(BGMClip::DressingRoom);
  // Has to come before SelectApparelType, which plays an animation on the cat opened here.
  apparelUiFacade_->InitializeApparelRoomState();
  apparelPanelHandler_->OpenApparelTypeHint();
  // Each visit starts on the Head panel, whatever was open last. Calling this directly, not
  // through the button handler, opens it without a click sound.
  SelectApparelType(ApparelType::Head);
  touchScreenSwitcher_->CloseTouch();
}

// Shared by the panel buttons and the opening of the room. Body makes the cat sit down; any other
// type, Head for example, plays the cycle animation, and so would a newly added type.
void ApparelRoomFacade::SelectApparelType(ApparelType apparelType) {
  apparelPanelHandler_->OpenPanel(apparelType);
  if (apparelType == ApparelType::Body)
    apparelRoomPetPresenter_->PlaySitDownAnimation();
  else
    apparelRoomPetPresenter_->PlayCycleAnimation();
}

// --- buttons and canvases ---

ApparelUISetter::ApparelUISetter(
    std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
    std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
    std::shared_ptr<ApparelPetCamera> apparelPetCamera,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
    std::shared_ptr<ApparelUIFacade> apparelUiFacade,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler,
    std::shared_ptr<ApparelRoomFacade> apparelRoomFacade,
    std::shared_ptr<PetApparelInitializer> petApparelInitializer,
    std::shared_ptr<GameNetwork::SwitchPlayerPetApparelsQueueCommand> switchPlayerPetApparelsQueueCommand,
    std::shared_ptr<GameUI::ApparelRoomEscapeObserver> apparelRoomEscapeObserver)
    : apparelUiPresenter_(std::move(apparelUiPresenter)),
      apparelRoomPetPresenter_(std::move(apparelRoomPetPresenter)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      apparelRoomCanvas_(std::move(apparelRoomCanvas)),
      apparelRoomBackgroundCanvas_(std::move(apparelRoomBackgroundCanvas)),
      apparelPetCamera_(std::move(apparelPetCamera)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)),
      apparelUiFacade_(std::move(apparelUiFacade)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      openSelectPetNewApparelHintHandler_(std::move(openSelectPetNewApparelHintHandler)),
      apparelRoomFacade_(std::move(apparelRoomFacade)),
      petApparelInitializer_(std::move(petApparelInitializer)),
      switchPlayerPetApparelsQueueCommand_(std::move(switchPlayerPetApparelsQueueCommand)),
      apparelRoomEscapeObserver_(std::move(apparelRoomEscapeObserver)) {}

void ApparelUISetter::SetUp() {
  // Drops the handles of an earlier SetUp, so that repeated calls do not pile up registrations.
  clicks_.clear();
  // The button index doubles as the ApparelType value: button 0 selects the type whose value is 0,
  // and so on up to kApparelTypeCount - 1. The enum must therefore stay gapless from 0 and in the
  // order of the buttons. The slot is captured by value because the loop variable is gone when the
  // click comes.
  for (int slot = 0; slot < kApparelTypeCount; ++slot) {
    clicks_.push_back(apparelUiPresenter_->RegisterOnClickSelectPanelButtonEvent(
        slot, [this, slot] { OnClickSelectPanelButtonEvent(static_cast<ApparelType>(slot)); }));
  }
  clicks_.push_back(activityButtonPresenter_->RegisterOnClickEnterApparelRoomButtonEvent(
      [this] { apparelRoomFacade_->EnterRoom(); }));
  clicks_.push_back(apparelUiPresenter_->RegisterOnClickConfirmButtonEvent([this] { Confirm_(); }));
  clicks_.push_back(apparelUiPresenter_->RegisterOnClickExitApparelRoomButtonEvent([this] { Exit_(); }));
  clicks_.push_back(apparelUiPresenter_->RegisterOnOutfitButtonClickEvent([this] { OpenOutfits_(); }));
  // Has to come before the loop below, which dereferences the apparel camera for each canvas.
  apparelPetCamera_->SetUpApparelCamera();
  for (auto* canvas : {apparelRoomCanvas_.get(), apparelRoomBackgroundCanvas_.get()}) {
    canvas->SetUp();
    canvas->SetGameCamera(*apparelPetCamera_->GetApparelCamera());
    // Both canvases get the same order number, so it cannot tell them apart; they are set apart by
    // the distances given below.
    canvas->SetOrderInLayer(0);
  }
  apparelRoomCanvas_->SetCanvasDistance(kApparelCanvasDistance);
  apparelRoomCanvas_->SetCanvasName("ApparelCanvas");
  apparelRoomBackgroundCanvas_->SetCanvasDistance(kBackgroundCanvasDistance);
  apparelRoomBackgroundCanvas_->SetCanvasName("ApparelBackgroundCanvas");
  apparelRoomPetPresenter_->SetUp();
}

void ApparelUISetter::OnUpdate(float deltaTime) {
  apparelRoomPetPresenter_->OnUpdate(deltaTime);
  apparelUiPresenter_->OnUpdate();
}

void ApparelUISetter::OnClickSelectPanelButtonEvent(ApparelType dressType) {
  apparelUiPresenter_->PlayClickSelectPanelButtonSound();
  apparelRoomFacade_->SelectApparelType(dressType);
}

// The command is started first, then the clothes are applied to the room cat and the room closes.
// The callback is empty, so nothing here depends on the answer and the cat wears the new clothes
// at once.
void ApparelUISetter::Confirm_() {
  apparelUiPresenter_->PlayClickConfirmButtonSound();
  // The room does not wait for the answer.
  confirmEnd_ = switchPlayerPetApparelsQueueCommand_->RegisterOnEndOfExecuted([] {});
  switchPlayerPetApparelsQueueCommand_->Execute();
  apparelUiFacade_->SavePetApparel();
  CloseDown_();
  apparelRoomEscapeObserver_->CloseApparelRoom();
}

// Leaves without SavePetApparel, so the cat in the room slot is not dressed from the client's
// choice.
void ApparelUISetter::Exit_() {
  apparelUiPresenter_->PlayClickExitApparelRoomButtonSound();
  apparelUiFacade_->CloseApparelRoomState();
  // The worn sets again from the last cat list: the room's changes are dropped.
  petApparelInitializer_->InitializePetApparelData();
  // Comes after the worn sets are restored, so the hint check at its end runs on the state that
  // remains.
  CloseDown_();
  apparelRoomEscapeObserver_->CloseApparelRoom();
}

void ApparelUISetter::OpenOutfits_() { apparelUiPresenter_->PlayClickOutfitButtonSound(); }

// Closing steps common to Confirm_ and Exit_. They undo what opening did outside the screens:
// rotation, the dressing room music and the closed touch. The hint is checked again because the
// visit may have changed which clothes count as new.
void ApparelUISetter::CloseDown_() {
  apparelRoomPetPresenter_->DisableRotate();
  gameBgmPlayer_->PlayBGM(BGMClip::Home);
  touchScreenSwitcher_->OpenTouch();
  openSelectPetNewApparelHintHandler_->CheckPetRoomUIApparelHint();
}

ENGINE_DI_FACTORY(ApparelUIFacade)
ENGINE_DI_FACTORY(ApparelRoomFacade)
ENGINE_DI_FACTORY(ApparelUISetter)

}  // namespace GameLogic::ApparelSystem
