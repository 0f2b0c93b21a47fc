/*
 * Runs two tutorial presses that are linked through the pet apparel bag. The first writes a
 * one-item list under index 0 and ApparelType::Head and enters the room. The second reads that
 * same entry back, so what gets worn is whatever the first put there. It then updates the hints
 * and opens a popup, leaving the popup's closing and the step's end to timers.
 */
#include "tutorial/steps/apparel_room_steps.h"

#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_types.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/pet_info_finder.h"
#include "petslots/select_pet_content.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace GameLogic::TutorialSystem {

using ApparelSystem::ApparelType;

void OpenApparelRoomTeachingStep::OnPress_() {
  // The bag is filled before EnterRoom, so a room that reads it on entering already finds the
  // one-item list.
  petApparelBagProtocolHolder_->SetApparelBag(0, ApparelType::Head,
                                              std::vector<int>{tutorialApparelSetting_->ApparelId});
  apparelRoomFacade_->EnterRoom();
  Close_();
  // The end is timed rather than immediate: 1 second, counted from the press.
  EndAfter_(1.0f);
}

// The invoker goes to the base and gets no member here; OnPress_ reaches it through the inherited
// eventInvoker_.
DressUpApparelTeachingStep::DressUpApparelTeachingStep(
    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
    std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
    std::shared_ptr<ApparelSystem::ApparelUIPresenter> apparelUIPresenter,
    std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> apparelUpdater,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHints,
    std::shared_ptr<ApparelSystem::IApparelDefineTableHolder> apparelDefines,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> apparelBag)
    : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                             std::move(eventInvoker)),
      apparelUIPresenter_(std::move(apparelUIPresenter)),
      petCustomizeApparelUpdater_(std::move(apparelUpdater)),
      selectPetContent_(std::move(selectPetContent)),
      newApparelHintStatusHandler_(std::move(newApparelHints)),
      apparelDefineTableHolder_(std::move(apparelDefines)),
      petInfoFinder_(std::move(petInfoFinder)),
      localizationTextHandler_(std::move(texts)),
      petApparelBagProtocolHolder_(std::move(apparelBag)) {}

void DressUpApparelTeachingStep::OnPress_() {
  const std::vector<int> bag = petApparelBagProtocolHolder_->GetApparelBag(0, ApparelType::Head);
  // front() is undefined on an empty vector, hence the test: a bag of {7} gives 7, an empty one
  // gives -1.
  const int apparelId = bag.empty() ? -1 : bag.front();
  const auto define = apparelDefineTableHolder_->GetPetApparelDefineById(apparelId);
  const int pet = selectPetContent_->GetSelectPetID();
  const int head = static_cast<int>(ApparelType::Head);
  // All selected marks are cleared first; after OpenSelectedApparelHint(0) this call would clear
  // the new mark too. Index 0 pairs with the front of the bag.
  apparelUIPresenter_->CloseAllSelectedApparelHint();
  petCustomizeApparelUpdater_->SetPetApparel(*define, ApparelType::Head);
  apparelUIPresenter_->OpenSelectedApparelHint(0);
  apparelUIPresenter_->CloseNewApparelHint(0);
  // The use is recorded before the query below, so that the apparel just worn counts when asking
  // whether the whole type is used.
  newApparelHintStatusHandler_->UseApparelInData(pet, head, apparelId);
  if (newApparelHintStatusHandler_->IsUsedAllTypeApparel(pet, head))
    apparelUIPresenter_->CloseNewApparelTypeHint(head);
  apparelUIPresenter_->SetPopupMessage(petInfoFinder_->FindName(pet),
                                       localizationTextHandler_->GetTextByKey(define->GetName()),
                                       localizationTextHandler_->GetTextByKey("WearingPopUp_2"));
  apparelUIPresenter_->OpenPopupMessage();
  // One duration drives both timers: if it is 1.2 s, the popup closes at 1.2 s and the step ends
  // at 1.5 s.
  const float popup = apparelUIPresenter_->GetPopupAnimDuration();
  // The lambda holds its own shared_ptr to the presenter instead of this, so the presenter stays
  // alive until the timer has run.
  eventInvoker_->Invoke([ui = apparelUIPresenter_] { ui->ClosePopupMessage(); }, popup);
  Close_();
  EndAfter_(popup + kAfterPopup);
}

ENGINE_DI_FACTORY(OpenApparelRoomTeachingStep)
ENGINE_DI_FACTORY(DressUpApparelTeachingStep)

}  // namespace GameLogic::TutorialSystem
