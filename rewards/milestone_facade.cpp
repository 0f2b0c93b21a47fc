/*
 * Drives the milestone screen and pays out its awards. MileStoneFacade forwards screen calls to
 * the initializer, the content handler and the UI handler; the initializer copies room level and
 * experience from the protocol holder into the room presenters. Payment is separate:
 * MileStoneAwardWithdrawal registers itself with the content handler in SetUp, and each withdrawn
 * setting then reaches Pay_, which chooses a route by award type. Currency is sent through the
 * currency handler and announced when that reports it has finished, while pets and facilities go
 * to their own processors.
 */
#include "rewards/milestone_facade.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/award_processors.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "rewards/mile_stone_setting.h"
#include "rewards/milestone_award_card_presenter.h"
#include "rewards/views/milestone_views.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/currency/stack_sprite.h"

namespace GameLogic::RewardSystem {

void MileStonePresenter::Hide() { mileStoneView_->Hide(); }

void MileStoneManualPresenter::Hide() { mileStoneManualView_->Hide(); }

// Counts the children of the view's content, so the view itself is the only record of how many
// awards are built.
int MileStoneUIBuilder::GetMileStoneAwardAmount() const { return mileStoneView_->GetContentChildCount(); }

bool MileStoneUIHandler::IsEmpty() const { return mileStoneUiBuilder_->GetMileStoneAwardAmount() == 0; }

// Hides the milestone view only; the manual has its own presenter and is not touched here.
void CompositeMileStoneContentHandler::Close() { mileStonePresenter_->Hide(); }

MileStoneInitializer::MileStoneInitializer(
    std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler,
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
    std::shared_ptr<MileStoneUIHandler> mileStoneUiHandler)
    : compositeMileStoneContentHandler_(std::move(compositeMileStoneContentHandler)),
      getPetRoomInfoProtocolHolder_(std::move(getPetRoomInfoProtocolHolder)),
      petRoomLevelUiPresenter_(std::move(petRoomLevelUiPresenter)),
      petRoomPresenter_(std::move(petRoomPresenter)),
      mileStoneUiHandler_(std::move(mileStoneUiHandler)) {}

void MileStoneInitializer::InitializeMileStoneUI() {
  ShowPetRoomInfo_();
  CheckAndBuildMileStoneContent_();
}

// UpgradeRoomLevel comes last, once the level and experience from the holder have been passed to
// the room presenter.
void MileStoneInitializer::SetPetRoomInfo() {
  CheckAndBuildMileStoneContent_();
  ShowPetRoomInfo_();
  petRoomPresenter_->UpgradeRoomLevel();
}

// Takes whatever the protocol holder has at this moment, so a later change to the holder shows
// only after another call. The level is read once, which keeps the level display and the room
// presenter on the same value.
void MileStoneInitializer::ShowPetRoomInfo_() {
  const int level = getPetRoomInfoProtocolHolder_->GetPetRoomLevel();
  petRoomLevelUiPresenter_->SetPetRoomLevel(level);
  petRoomPresenter_->SetPetRoomLevelWithoutView(level);
  petRoomPresenter_->SetRoomExp(getPetRoomInfoProtocolHolder_->GetPetRoomEXP());
}

void MileStoneInitializer::CheckAndBuildMileStoneContent_() {
  if (mileStoneUiHandler_->IsEmpty()) ShowPetRoomInfo_();
}

void MileStoneFacade::InitializeMileStoneUI() { mileStoneInitializer_->InitializeMileStoneUI(); }

void MileStoneFacade::SetPetRoomInfo() { mileStoneInitializer_->SetPetRoomInfo(); }

void MileStoneFacade::CloseMilestoneUI() { compositeMileStoneContentHandler_->Close(); }

void MileStoneFacade::RegisterOnClickCloseUIButton(std::function<void()> action) {
  mileStoneUiHandler_->RegisterOnClickCloseUIButton(std::move(action));
}

MileStoneAwardWithdrawal::MileStoneAwardWithdrawal(
    std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler,
    std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter,
    std::shared_ptr<MileStoneAwardCardPresenter> mileStoneAwardCardPresenter,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter,
    std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor,
    std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter)
    : compositeMileStoneContentHandler_(std::move(compositeMileStoneContentHandler)),
      gainAwardTipPresenter_(std::move(gainAwardTipPresenter)),
      mileStoneAwardCardPresenter_(std::move(mileStoneAwardCardPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      stackCoinSpriteGetter_(std::move(stackCoinSpriteGetter)),
      stackDiamondSpriteGetter_(std::move(stackDiamondSpriteGetter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      petAwardProcessor_(std::move(petAwardProcessor)),
      facilityAwardProcessor_(std::move(facilityAwardProcessor)),
      apparelSpecialAwardCardPresenter_(std::move(apparelSpecialAwardCardPresenter)) {}

// Must run before an award is withdrawn, since this registration is what leads to Pay_. The
// callback holds a bare this, so the object has to outlive it.
void MileStoneAwardWithdrawal::SetUp() {
  compositeMileStoneContentHandler_->RegisterOnWithdrawalAward(
      [this](const MileStoneSetting& setting) { Pay_(setting); });
}

// Pays nothing itself; the tutorial award is started by the content handler.
void MileStoneAwardWithdrawal::WithDrawTutorialAward() {
  compositeMileStoneContentHandler_->OnTutorialGainAward();
}

// There is no default case, so a value outside the enum falls through and pays nothing.
void MileStoneAwardWithdrawal::Pay_(const MileStoneSetting& setting) {
  switch (setting.awardType) {
    case MileStoneAwardTypeEnum::Coin:
    case MileStoneAwardTypeEnum::Diamond:
      PayCurrency_(setting);
      return;
    case MileStoneAwardTypeEnum::Pet:
      // The confirm action is registered before the processor runs, so it is in place should the
      // card open during that call. Confirming hides the award tip as well as the milestone view.
      apparelSpecialAwardCardPresenter_->RegisterOnClickConfirmButton([this] {
        gainAwardTipPresenter_->Hide();
        compositeMileStoneContentHandler_->Close();
      });
      petAwardProcessor_->AddAwardPet(setting.awardId);
      return;
    case MileStoneAwardTypeEnum::Facility:
      // Registered ahead of the processor, as for pets, but on the same card, so each award type
      // sets its own action anew. The milestone view is closed before the facility event runs, and
      // the tip is left alone.
      apparelSpecialAwardCardPresenter_->RegisterOnClickConfirmButton([this] {
        compositeMileStoneContentHandler_->Close();
        onClickFacilityAwardEvent_();
      });
      facilityAwardProcessor_->AddFacilityAward(setting.awardId);
      return;
    case MileStoneAwardTypeEnum::Apparel:
      return;  // apparel milestones have no payer
  }
}

// Expects a coin or diamond setting, which Pay_ ensures: anything that is not Coin is queued as
// diamonds. For a Coin setting of 500, {Coin, 500} is queued and sent, and the card or tip appears
// only when the handler reports the increase finished.
void MileStoneAwardWithdrawal::PayCurrency_(const MileStoneSetting& setting) {
  const bool isCoin = setting.awardType == MileStoneAwardTypeEnum::Coin;
  // Registered before the send, so an increase that finishes quickly still finds it. The setting
  // is captured by value because the reference passed to Pay_ may no longer be valid when this
  // runs.
  addCurrencyHandler_->RegisterOnIncreasedFinished([this, setting, isCoin] {
    // The performance type changes only how the award is shown; the amount sent is the same. A big
    // award opens the card and returns, so the tip does not appear too.
    if (setting.performanceType == MileStoneAwardPerformanceType::BigAward) {
      mileStoneAwardCardPresenter_->OpenCurrencyAward(setting);
      // OpenCurrencyAward sets no button action of its own, so the closing one is supplied here.
      mileStoneAwardCardPresenter_->RegisterOnClickButton(
          [this] { mileStoneAwardCardPresenter_->CloseSpecialAwardCard(); });
      return;
    }
    gainAwardTipPresenter_->SetMessage(
        localizationTextHandler_->GetTextByKey("GainAwardSuccessfullyFromMileStone"));
    // The amount is used twice: as the number on the tip and to choose the pile sprite. Message
    // and status are both set before the hint opens, so it does not show those of an earlier
    // award.
    gainAwardTipPresenter_->SetAwardStatus(
        setting.awardAmount, isCoin ? stackCoinSpriteGetter_->GetStackCoinSprite(setting.awardAmount)
                                    : stackDiamondSpriteGetter_->GetStackDiamondSprite(setting.awardAmount));
    gainAwardTipPresenter_->OpenSuccessHint();
    gainAwardTipPresenter_->PlayOpenSuccessHintSound();
  });
  // Queueing comes before SendQueueCurrencyProtocol, which sends what is in the queue; in the
  // other order this award would miss that send.
  addCurrencyHandler_->AddCurrencyQueueData(
      {isCoin ? GameUI::CurrencyType::Coin : GameUI::CurrencyType::Diamond, setting.awardAmount});
  addCurrencyHandler_->SendQueueCurrencyProtocol();
}

ENGINE_DI_FACTORY(MileStonePresenter)
ENGINE_DI_FACTORY(MileStoneManualPresenter)
ENGINE_DI_FACTORY(MileStoneUIBuilder)
ENGINE_DI_FACTORY(MileStoneUIHandler)
ENGINE_DI_FACTORY(CompositeMileStoneContentHandler)
ENGINE_DI_FACTORY(MileStoneInitializer)
ENGINE_DI_FACTORY(MileStoneFacade)
ENGINE_DI_FACTORY(MileStoneAwardWithdrawal)

}  // namespace GameLogic::RewardSystem
