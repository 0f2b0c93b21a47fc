/*
 * Carries out the gacha part of the tutorial: what a step does when it becomes active and what the
 * player's press sets off in the room, the currency display, the dialogs and the award card.
 * Active schedules ShowAndWait_ where the guides have to come later, OnPress_ does the step's
 * work, and End_ or EndAfter_ finishes it. The steps talk to one another through the injected
 * services alone, so a later step relies on the dialog or card an earlier one left open. Delayed
 * calls capture the bare this, so a step must still exist when its timers fire.
 */
#include "tutorial/steps/gacha_steps.h"

#include <string>

#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/common_award_types.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "rewards/special_award_card_presenter.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gasha_pon_room_services.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace GameLogic::TutorialSystem {

void PressGaShaPonButtonStep::Active() {
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, 1.0f);
}

// The room is opened before its carousel is locked. The guides are not closed here;
// ChangeGaShaPonPageStep starts by closing them itself.
void PressGaShaPonButtonStep::OnPress_() {
  gaShaPonFacade_->OpenGaShaPonRoomUI();
  gaShaPonFacade_->DisableChangePanelWithTutorial();
  gameCurrencyDisplayer_->EnterGaShaPonRoom();
  End_();
}

void ChangeGaShaPonPageStep::Active() {
  // Guides left up by an earlier step go first, so the wait of kGuideDelay passes without them.
  Close_();
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, kGuideDelay);
}

void ChangeGaShaPonPageStep::OnPress_() {
  Close_();
  gaShaPonFacade_->CalledTurnRightTriggerWithTutorial();
  // The turn unlocks the carousel; it is locked again as the turn ends, and once more just after.
  eventInvoker_->Invoke([this] { LockAgain_(); }, kLockAgainDelay);
  eventInvoker_->Invoke([this] { LockAgain_(); }, kLockAgainDelay + kSecondLockDelay);
  // Counted from the press, the locks come at 0.51 and 0.51 + 0.01 = 0.52 seconds and the end at
  // 1.5, so both locks precede the end.
  EndAfter_(kEndDelay);
}

void ChangeGaShaPonPageStep::LockAgain_() { gaShaPonFacade_->DisableChangePanelWithTutorial(); }

// The dialog is initialized and index 0 selected before Show, so it appears with its choice
// already made. It stays open when the step ends; PressAllocationConfirmButtonStep hides it.
void PressDrawApparelButtonStep::OnPress_() {
  allocationTipPresenter_->InitializeAllPet();
  allocationTipPresenter_->SelectedPet(0);
  allocationTipPresenter_->Show();
  Close_();
  EndAfter_(1.0f);
}

PressAllocationConfirmButtonStep::PressAllocationConfirmButtonStep(
    std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
    std::shared_ptr<TouchUIPresenter> touchUIPresenter,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<RewardSystem::SpecialAwardCardSetting> specialAwardCardSetting,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<TutorialApparelSetting> tutorialApparelSetting,
    std::shared_ptr<IAPSystem::DrawUnboxPresenter> drawUnboxPresenter,
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable)
    : TimedPressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr,
                             std::move(eventInvoker)),
      apparelSpecialAwardCardPresenter_(std::move(specialAwardCard)),
      petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      specialAwardCardSetting_(std::move(specialAwardCardSetting)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      tutorialApparelSetting_(std::move(tutorialApparelSetting)),
      drawUnboxPresenter_(std::move(drawUnboxPresenter)),
      drawGoodsSettingTable_(std::move(drawGoodsSettingTable)) {}

void PressAllocationConfirmButtonStep::OnPress_() {
  Close_();
  allocationTipPresenter_->Hide();
  IAPSystem::DrawUnboxSpriteData sprites;
  // A null result means the table has no entry for the goods: sprites then keeps its default
  // values and the capsule sequence goes on.
  if (const auto* setting = drawGoodsSettingTable_->GetDrawGoodsSettingByServerGoodsId(goodsId_)) {
    sprites.UpperSprite = setting->UpperIcon;
    sprites.LowerSprite = setting->LowerIcon;
  } else {
    // A table without the machine still opens a capsule, without its pictures.
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             "no gacha machine charges goods " + std::to_string(goodsId_));
  }
  drawUnboxPresenter_->SetSpriteData(sprites);
  drawUnboxPresenter_->Show();
  // The card waits for the length the presenter reports, so a longer unbox animation moves the
  // card back with it.
  eventInvoker_->Invoke([this] { ShowAwardCard_(); }, drawUnboxPresenter_->GetUnboxAnimDurationTime());
}

void PressAllocationConfirmButtonStep::ShowAwardCard_() {
  drawUnboxPresenter_->Hide();
  // The award comes from the tutorial's configured apparel id and does not depend on goodsId_,
  // which chose the capsule's pictures.
  const ApparelSystem::PetApparelDefine define =
      petApparelInfoFinder_->FindApparelDefine(tutorialApparelSetting_->ApparelId);
  PetRoomSystem::SpecialAwardCardInformation information;
  information.CommonAwardType = PetRoomSystem::CommonAwardType::Apparel;
  information.IsExchanged = false;
  // The rarity passes from one enum to the other by its number, so both enums must give the same
  // rarity the same value.
  information.AwardRarity = static_cast<PetRoomSystem::AwardRarity>(static_cast<int>(define.ApparelRarity));
  information.ItemSprite = define.apparelSprite;
  information.ItemName = define.apparelName;
  apparelSpecialAwardCardPresenter_->PerformanceSpecialAward(information);
  // The two delays add up: with 0.5 and 1.5 seconds, for example, the step would end 2 seconds
  // after the card was started.
  EndAfter_(specialAwardCardSetting_->DelayShowExchangeDialogDuration +
            specialAwardCardSetting_->DelayEnableButtonClickFunctionDuration);
}

// Reverses what PressGaShaPonButtonStep set up: the room is left and the currency display goes
// back to the pet room. The card is closed here as well, before the step ends.
void PressSpecialCardButtonStep::OnPress_() {
  gaShaPonFacade_->ExitGaShaPonRoomWithTutorial();
  apparelSpecialAwardCardPresenter_->Close();
  gameCurrencyDisplayer_->EnterPetRoom();
  touchScreenSwitcher_->CloseTouch();
  End_();
}

void CloseApparelUIStep::Active() {
  eventInvoker_->Invoke([this] { ShowAndWait_(); }, 1.0f);
}

void CloseApparelUIStep::OnPress_() {
  apparelSpecialAwardCardPresenter_->Close();
  Close_();
  End_();
}

// A step declared with ENGINE_DI_FACTORY_DECL in the header has its matching line here, where the
// headers of the injected services are included.
ENGINE_DI_FACTORY(PressGaShaPonButtonStep)
ENGINE_DI_FACTORY(ChangeGaShaPonPageStep)
ENGINE_DI_FACTORY(PressDrawApparelButtonStep)
ENGINE_DI_FACTORY(PressAllocationConfirmButtonStep)
ENGINE_DI_FACTORY(PressSpecialCardButtonStep)
ENGINE_DI_FACTORY(CloseApparelUIStep)

}  // namespace GameLogic::TutorialSystem
