/*
 * Grants currencies, facilities and cats, and shows each result on a tip or on the award card.
 * Currency goes through the shared AddCurrencyHandler, as does the silver vine paid for a cat the
 * player already owns. A new cat or a facility takes two steps: the add command is sent, and its
 * answer starts a queue command that reads the player's list again. The card opens at the end of
 * that second step, so by then the read has run. What the late callbacks need is kept in members,
 * since the locals of the starting call are gone.
 */
#include "petroom/awards/award_processors.h"

#include "engine/container/factory.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_hints.h"
#include "facilities/facility_queue_commands.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "network/commands/room_object_commands.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/common_award_types.h"
#include "petroom/awards/gain_award_tip_presenter.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "shop/store_sprite_tags.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetRoomSystem {

PetAwardProcessor::PetAwardProcessor(
    std::shared_ptr<PetInfoFinder> petInfoFinder,
    std::shared_ptr<GetPlayerPetListProtocolHolder> petListHolder,
    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
    std::shared_ptr<GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : petInfoFinder_(std::move(petInfoFinder)),
      getPlayerPetListProtocolHolder_(std::move(petListHolder)),
      apparelSpecialAwardCardPresenter_(std::move(cardPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      addNewPetCommand_(std::move(addNewPetCommand)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      accountInfo_(std::move(accountInfo)) {}

void PetAwardProcessor::AddAwardPet(int petId) {
  // Looked up before the branch because both paths show it: the exchange path at once, the new-cat
  // path from a callback that reads the member after this method has returned.
  petAwardInformation_ = petInfoFinder_->GetPetAwardInformation(petId);
  // Ownership is judged by the pet list the holder has now, without asking the server first. This
  // is why the new-cat path reads the list again before its card: the next grant of the same cat
  // then finds it here.
  if (getPlayerPetListProtocolHolder_->IsPlayerOwnedPet(petId)) {
    apparelSpecialAwardCardPresenter_->DisplayExchangePet(petAwardInformation_);
    // Queued, registered and sent in one step: the handler's queue and finished action are shared.
    addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
    // The amount is the one on the card: with an ExchangeSilverVileAmount of 50, the card shows 50
    // and 50 is queued. The payout does not depend on the card, so it is also sent while the
    // presenter is switched off.
    addCurrencyHandler_->AddCurrencyQueueData(
        {GameUI::CurrencyType::SilverVine, petAwardInformation_.ExchangeSilverVileAmount});
    addCurrencyHandler_->SendQueueCurrencyProtocol();
    return;
  }
  // The subscription goes into a member so that it outlives this call; the answer arrives through
  // the callback.
  answerSubscription_ = addNewPetCommand_->SendAddNetPetProtocol(
      accountInfo_->PlayerIdText(), petId,
      [this](std::shared_ptr<GameNetwork::AddNewPetResultPackage> answer) {
        // A refusal ends the chain here: the list is not read again and no card opens, so the log
        // entry is the only trace.
        if (!answer->Result) {
          Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "Error add new pet form common command");
          return;
        }
        // Registered before Execute, so the end of the run cannot be missed even if the command
        // finishes within that call.
        petListSubscription_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted(
            [this] { apparelSpecialAwardCardPresenter_->DisplayPetAwardWindow(petAwardInformation_); });
        getPlayerPetListQueueCommand_->Execute();
      });
}

CurrencyAwardProcessor::CurrencyAwardProcessor(std::shared_ptr<GainAwardTipPresenter> gainAwardTipPresenter,
                                               std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
                                               std::shared_ptr<GameUI::SpriteWareHouse> storePaymentWareHouse)
    : gainAwardTipPresenter_(std::move(gainAwardTipPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      storePaymentWareHouse_(
          Engine::ComponentHandle<GameUI::SpriteWareHouse>::From(std::move(storePaymentWareHouse))) {}

void CurrencyAwardProcessor::AddCurrency(GameUI::CurrencyType currencyType, int amount) {
  // The tip gets its amount and picture now but stays closed until the finished action opens it.
  // The currency's enum number is the key of its picture in the payment sprites.
  gainAwardTipPresenter_->SetAwardStatus(amount,
                                         storePaymentWareHouse_->GetSprite(static_cast<int>(currencyType)));
  // Registered, queued and sent in one step: the handler's queue and finished action are shared.
  addCurrencyHandler_->RegisterOnIncreasedFinished(
      [tip = gainAwardTipPresenter_] { tip->OpenSuccessHint(); });
  // The finished action above holds its own shared pointer to the tip instead of this processor,
  // so the tip stays alive for as long as the action does.
  addCurrencyHandler_->AddCurrencyQueueData({currencyType, amount});
  addCurrencyHandler_->SendQueueCurrencyProtocol();
}

FacilityAwardProcessor::FacilityAwardProcessor(
    std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
    std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
        getPlayerOwnedFacilityInfoQueueCommand,
    std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> ownedFacilityInitializer)
    : addPlayerSceneObjectCommand_(std::move(addPlayerSceneObjectCommand)),
      getPlayerOwnedFacilityInfoQueueCommand_(std::move(getPlayerOwnedFacilityInfoQueueCommand)),
      buildFacilitySettingTable_(std::move(buildFacilitySettingTable)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      apparelSpecialAwardCardPresenter_(std::move(cardPresenter)),
      accountInfo_(std::move(accountInfo)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      ownedFacilityInitializer_(std::move(ownedFacilityInitializer)) {}

void FacilityAwardProcessor::AddFacilityAward(int facilityId) {
  // Kept for the inner callback, which needs the id for the new mark and for the setting after
  // both server steps.
  facilityId_ = facilityId;
  answerSubscription_ = addPlayerSceneObjectCommand_->SendAddPlayerSceneObjectProtocol(
      accountInfo_->PlayerIdText(), facilityId, [this](auto) {
        // The same order as for a new cat: the end action is registered first, then Execute starts
        // the read.
        refreshSubscription_ = getPlayerOwnedFacilityInfoQueueCommand_->RegisterOnEndOfExecuted([this] {
          // Else the award would miss from the bag until its next rebuild.
          newFacilityHintHandler_->WriteNewFacility(facilityId_);
          // Runs after WriteNewFacility, so the rebuilt bag can already take the new mark into
          // account.
          ownedFacilityInitializer_->InitializePlayerOwnedFacilityInfo();
          const auto setting = buildFacilitySettingTable_->GetSetting(facilityId_);
          SpecialAwardCardInformation information;
          information.CommonAwardType = CommonAwardType::Facility;
          information.ItemName = localizationTextHandler_->GetTextByKey(setting.Name);
          information.ItemSprite = setting.icon;
          // A facility has no star rating. None is number 5, after Star1 to Star5 as 0 to 4, and
          // reaches the card as that integer. IsExchanged keeps its default of false, so no
          // conversion is shown.
          information.AwardRarity = AwardRarity::None;
          apparelSpecialAwardCardPresenter_->PerformanceSpecialAward(information);
        });
        getPlayerOwnedFacilityInfoQueueCommand_->Execute();
      });
}

ENGINE_DI_FACTORY(CurrencyAwardProcessor)
ENGINE_DI_FACTORY(FacilityAwardProcessor)
ENGINE_DI_FACTORY(PetAwardProcessor)

}  // namespace GameLogic::PetRoomSystem
