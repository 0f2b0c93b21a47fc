/*
 * Carries out the grant of one season-pass award at a time. The setter puts the dispatcher behind
 * the relay; the dispatcher passes simple awards to the pet room's processors and apparel or draws
 * to the two processors here. Those two advance in steps joined by server replies and button
 * presses, so the award, the picked cat and the pending request live in members from step to step,
 * and a new award overwrites them. Where a claim is still due, it has to succeed before the
 * apparel, the currency or the draw is given.
 */
#include "rewards/seasonpass/season_pass_awards.h"

#include <algorithm>

#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "apparel/hints/new_apparel_hints.h"
#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/season_pass_commands.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/award_processors.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/seasonpass/season_pass_panel.h"
#include "shop/purchase_draw_store_performer.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/allocation/allocation_tip_view.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::RewardSystem {

using PetRoomSystem::CommonAwardType;
using PetRoomSystem::StandardCommonAwardData;

namespace {

// Common end of a refused claim: the callers return right after it, so nothing of the award is
// given.
void ShowAwardError(GameUI::SimpleTipViewPresenter& tip,
                    const GameFramework::LocalizationTextHandler& texts) {
  tip.SetTitle(texts.GetTextByKey("SeasonPassAwardError"));
  tip.Open();
}

// The allocation tip over the player's cats, each button selecting its cat; the first pickable one
// preselected.
template <class OnPick>
int OpenPetChoice(GameUI::AllocationTipPresenter& tip,
                  const PetRoomSystem::GetPlayerPetListProtocolHolder& pets, const std::vector<int>& owners,
                  OnPick onPick) {
  tip.InitializeAllPet();
  for (int petId : pets.GetActivationPetId()) {
    // The handler runs long after this function has returned, so the cat's id and onPick are
    // captured by value. The tip is captured by reference and must still exist when a button is
    // pressed. onPick comes first, so the caller's choice is stored before the tip shows it as
    // selected.
    tip.RegisterOnClickAllocationButton(petId, [&tip, petId, onPick] {
      onPick(petId);
      tip.PlayOnClickAllocationButtonSound();
      tip.SelectedPet(petId);
    });
  }
  // Cats that already have the apparel are marked before the tip is asked for its first cat. A
  // draw passes an empty list, which marks none.
  for (int owner : owners) tip.SetAllocationTipStatus(owner, GameUI::AllocationTipUIStatus::PetOwnedItem);
  const int first = tip.GetFirstOwnedPetId();
  tip.SelectedPet(first);
  // The preselection above does not go through a button and so does not call onPick. The caller
  // learns of it from this return value and has to store it, or a confirm without a press would
  // use an old cat.
  return first;
}

}  // namespace

SeasonPassApparelAwardProcessor::SeasonPassApparelAwardProcessor(
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelCommand> getPetsWithSpecificApparelCommand,
    std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand,
    std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> cardPresenter,
    std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
    std::shared_ptr<ApparelSystem::ApparelDefineFinder> apparelDefineFinder,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<SeasonPassPanelHandler> panelHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : petList_(std::move(petList)),
      getPetsWithSpecificApparelCommand_(std::move(getPetsWithSpecificApparelCommand)),
      addPlayerPetOwnedApparelsCommand_(std::move(addPlayerPetOwnedApparelsCommand)),
      recvPassAwardCommand_(std::move(recvPassAwardCommand)),
      accountInfo_(std::move(accountInfo)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      cardPresenter_(std::move(cardPresenter)),
      apparelTypeConverter_(std::move(apparelTypeConverter)),
      apparelDefineFinder_(std::move(apparelDefineFinder)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      panelHandler_(std::move(panelHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)) {}

// Begins the apparel grant without claiming anything: the server is first asked which cats own the
// item, and its reply chooses between paying currency and picking a cat. The award's fields are
// copied to members because data is a reference that need not outlive this call, while the later
// steps need them.
void SeasonPassApparelAwardProcessor::SelectSendPet(const StandardCommonAwardData& data) {
  apparelId_ = data.AwardId;
  awardIndex_ = data.AwardIndex;
  isPaid_ = data.IsPaid;
  // Converted once here; the add request and the new-item hint both need the type beside the id.
  apparelType_ = static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(apparelId_));
  answer_ = getPetsWithSpecificApparelCommand_->SendGetPetsWithSpecificApparelProtocol(
      accountInfo_->PlayerIdText(), apparelId_,
      [this](std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelResultPackage> reply) {
        // The reply lists the owners of this one apparel. It decides the path before the claim, so
        // the row stays unclaimed while the player is still choosing.
        if (IsAllPetOwned_(reply->Pets)) {
          Exchange_();
        } else {
          AskForPet_(reply->Pets);
        }
      });
}

// Tests that the activated cats are a subset of the owners. With activated cats 1, 2 and 3, owners
// {1, 3} give false because 2 is missing, while {3, 1, 2, 9} give true: order and extra ids do not
// matter.
bool SeasonPassApparelAwardProcessor::IsAllPetOwned_(const std::vector<int>& owners) const {
  // Without this return, a player with no activated cats would pass the loop untouched and count
  // as owning the item everywhere.
  if (owners.empty()) return false;
  for (int petId : petList_->GetActivationPetId()) {
    if (std::find(owners.begin(), owners.end(), petId) == owners.end()) return false;
  }
  return true;
}

// Pays the apparel's currency value when no cat is left to take it. The steps are claim, then
// currency, then panel and card, each started from the end of the one before; a refused claim
// stops the chain before any currency is queued.
void SeasonPassApparelAwardProcessor::Exchange_() {
  answer_ = recvPassAwardCommand_->SendRecvPassAwardProtocol(
      accountInfo_->PlayerIdText(), isPaid_, awardIndex_,
      [this](std::shared_ptr<GameNetwork::RecvPassAwardResultPackage> reply) {
        if (!reply->Result) {
          ShowAwardError(*simpleTipViewPresenter_, *localizationTextHandler_);
          return;
        }
        const ApparelSystem::PetApparelDefine apparel = apparelDefineFinder_->FindApparelDefine(apparelId_);
        // Registered before the currency is sent, so that the end of the increase cannot come
        // before its handler. The definition is captured by value, since the local is gone by the
        // time the handler runs.
        addCurrencyHandler_->RegisterOnIncreasedFinished([this, apparel] {
          panelHandler_->ShowPanelWithClearContent();
          PetRoomSystem::SpecialAwardCardInformation card;
          card.CommonAwardType = CommonAwardType::Apparel;
          // An exchanged card also carries the currency type and amount, which the card for a
          // given apparel leaves at their defaults.
          card.IsExchanged = true;
          card.CurrencyType = apparel.CurrencyType;
          card.ItemSprite = apparel.apparelSprite;
          card.ItemName = apparel.apparelName;
          card.CurrencyAmount = apparel.CurrencyAmount;
          // The cast keeps the number, so the values of ApparelRarity must agree with those of
          // AwardRarity.
          card.AwardRarity = static_cast<PetRoomSystem::AwardRarity>(apparel.ApparelRarity);
          cardPresenter_->PerformanceSpecialAward(card);
        });
        // The amount has to be in the queue before the queue is sent.
        addCurrencyHandler_->AddCurrencyQueueData({apparel.CurrencyType, apparel.CurrencyAmount});
        addCurrencyHandler_->SendQueueCurrencyProtocol();
      });
}

// The preselected cat is stored from the return value and replaced on each press, so
// selectedPetId_ holds a choice even when the player confirms at once. The confirm handler is in
// place before the tip is shown.
void SeasonPassApparelAwardProcessor::AskForPet_(const std::vector<int>& owners) {
  selectedPetId_ = OpenPetChoice(*allocationTipPresenter_, *petList_, owners,
                                 [this](int petId) { selectedPetId_ = petId; });
  allocationTipPresenter_->RegisterOnClickConfirmButton([this] { OnConfirm_(); });
  allocationTipPresenter_->Show();
}

// Makes two requests in a row: the claim of the pass row, then the gift of the apparel to the
// picked cat. The second is sent from the first one's successful reply, so a refused claim leaves
// the cat's wardrobe unchanged.
void SeasonPassApparelAwardProcessor::OnConfirm_() {
  answer_ = recvPassAwardCommand_->SendRecvPassAwardProtocol(
      accountInfo_->PlayerIdText(), isPaid_, awardIndex_,
      [this](std::shared_ptr<GameNetwork::RecvPassAwardResultPackage> reply) {
        if (!reply->Result) {
          // The choice is closed before the error opens; to try again the player has to start from
          // the award's cell.
          allocationTipPresenter_->Hide();
          ShowAwardError(*simpleTipViewPresenter_, *localizationTextHandler_);
          return;
        }
        GameNetwork::AddPlayerPetOwnedApparelsPackage package;
        package.PlayerID = accountInfo_->PlayerIdText();
        package.PetID = selectedPetId_;
        package.ItemType = apparelType_;
        package.ItemID = apparelId_;
        answer_ = addPlayerPetOwnedApparelsCommand_->SendAddPlayerPetOwnedApparelsProtocol(
            package, [this](std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand::AnswerPackage>) {
              // The hints are filed under the cat first and then under the cat with the item's
              // type and id, using the same values as the request.
              newApparelHintStatusHandler_->AddNewPet(selectedPetId_);
              newApparelHintStatusHandler_->AddNewApparelInData(selectedPetId_, apparelType_, apparelId_);
              allocationTipPresenter_->Hide();
              // The panel is rebuilt before the card is performed, in the same order as on the
              // exchange path.
              panelHandler_->ShowPanelWithClearContent();
              const ApparelSystem::PetApparelDefine apparel =
                  apparelDefineFinder_->FindApparelDefine(apparelId_);
              PetRoomSystem::SpecialAwardCardInformation card;
              card.CommonAwardType = CommonAwardType::Apparel;
              card.ItemName = apparel.apparelName;
              // No currency was paid on this path, so the card's currency fields stay unset.
              card.IsExchanged = false;
              card.AwardRarity = static_cast<PetRoomSystem::AwardRarity>(apparel.ApparelRarity);
              card.ItemSprite = apparel.apparelSprite;
              cardPresenter_->PerformanceSpecialAward(card);
            });
      });
}

SeasonPassDrawAwardProcessor::SeasonPassDrawAwardProcessor(
    std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
    std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> drawStorePerformer,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<SeasonPassPanelHandler> panelHandler,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : drawGoodsSettingTable_(std::move(drawGoodsSettingTable)),
      drawStorePerformer_(std::move(drawStorePerformer)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      petList_(std::move(petList)),
      recvPassAwardCommand_(std::move(recvPassAwardCommand)),
      accountInfo_(std::move(accountInfo)),
      panelHandler_(std::move(panelHandler)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)) {}

// Looks up what the goods id draws and how often, then picks the route. A YarnDrawPet set to Once
// draws immediately; a DiamondDrawPet with another draw count asks for a cat and then draws
// without a claim; a DiamondDrawApparel asks for a cat, claims the row and then draws.
void SeasonPassDrawAwardProcessor::AutoDrawGoods(const StandardCommonAwardData& data) {
  seasonPassAwardIndex_ = data.AwardIndex;
  drawGoodsId_ = data.AwardId;
  isPaid_ = data.IsPaid;
  gaShaPonType_ = drawGoodsSettingTable_->GetShaPonType(drawGoodsId_);
  drawTimesType_ = drawGoodsSettingTable_->GetDrawTimesType(drawGoodsId_);
  // Must agree with IsRelevantApparel_ in the press flow, which sends apparel draws here unclaimed
  // and claims the other rows beforehand. If a kind were judged differently in the two places, its
  // row would be claimed twice or not at all.
  claimed_ = gaShaPonType_ == IAPSystem::GaShaPonType::DiamondDrawPet ||
             gaShaPonType_ == IAPSystem::GaShaPonType::YarnDrawPet;
  // This draw takes no cat id, so the cat choice is skipped.
  if (drawTimesType_ == IAPSystem::DrawTimesType::Once && claimed_) {
    drawStorePerformer_->DrawPetBag(drawGoodsId_, gaShaPonType_);
    return;
  }
  AskForPet_();
}

void SeasonPassDrawAwardProcessor::AskForPet_() {
  // The owners list is empty because the drawn item is not known yet, so no cat can be ruled out.
  selectedPetId_ =
      OpenPetChoice(*allocationTipPresenter_, *petList_, {}, [this](int petId) { selectedPetId_ = petId; });
  allocationTipPresenter_->RegisterOnClickConfirmButton([this] { OnConfirm_(); });
  allocationTipPresenter_->Show();
}

// Claims the row if that is still due and then draws. The claim waits until this confirm, so
// leaving the choice open costs the player nothing.
void SeasonPassDrawAwardProcessor::OnConfirm_() {
  if (claimed_) {
    // Claimed by the press before the grant: not claimed again.
    DrawAfterRebuild_();
    return;
  }
  answer_ = recvPassAwardCommand_->SendRecvPassAwardProtocol(
      accountInfo_->PlayerIdText(), isPaid_, seasonPassAwardIndex_,
      [this](std::shared_ptr<GameNetwork::RecvPassAwardResultPackage> reply) {
        if (!reply->Result) {
          // A refused claim ends the flow before DrawAfterRebuild_, so no draw is made for it.
          allocationTipPresenter_->Hide();
          ShowAwardError(*simpleTipViewPresenter_, *localizationTextHandler_);
          return;
        }
        DrawAfterRebuild_();
      });
}

// Postpones the draw until the panel has been built again. The handler is registered before the
// rebuild is requested, since a build that ended first would leave the draw waiting.
void SeasonPassDrawAwardProcessor::DrawAfterRebuild_() {
  panelHandler_->RegisterOnPanelBuildEnd([this] {
    // Makes the handler run for one build; left registered, each later rebuild of the panel would
    // draw again.
    panelHandler_->UnRegisterOnPanelBuildEndEvent();
    drawStorePerformer_->DrawApparel(selectedPetId_, drawGoodsId_, drawTimesType_, gaShaPonType_);
  });
  panelHandler_->ShowPanelWithClearContent();
}

SeasonPassAwardProcessor::SeasonPassAwardProcessor(
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor,
    std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor,
    std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor,
    std::shared_ptr<SeasonPassDrawAwardProcessor> drawAwardProcessor,
    std::shared_ptr<SeasonPassApparelAwardProcessor> apparelAwardProcessor)
    : simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      currencyAwardProcessor_(std::move(currencyAwardProcessor)),
      petAwardProcessor_(std::move(petAwardProcessor)),
      facilityAwardProcessor_(std::move(facilityAwardProcessor)),
      drawAwardProcessor_(std::move(drawAwardProcessor)),
      apparelAwardProcessor_(std::move(apparelAwardProcessor)) {}

// Chooses the grant by the award's kind. Currencies need the amount, cats and facilities the id;
// apparel and draws get the whole award, because their processors may still have to claim the row
// by its index and column.
void SeasonPassAwardProcessor::Execute(const StandardCommonAwardData& data) {
  data_ = data;
  switch (data.Type) {
    case CommonAwardType::Coin:
      currencyAwardProcessor_->AddCurrency(GameUI::CurrencyType::Coin, data.AwardAmount);
      return;
    case CommonAwardType::Diamond:
      currencyAwardProcessor_->AddCurrency(GameUI::CurrencyType::Diamond, data.AwardAmount);
      return;
    case CommonAwardType::Yarn:
      currencyAwardProcessor_->AddCurrency(GameUI::CurrencyType::Yarn, data.AwardAmount);
      return;
    // SilverVile is the award kind, SilverVine the currency it is paid in.
    case CommonAwardType::SilverVile:
      currencyAwardProcessor_->AddCurrency(GameUI::CurrencyType::SilverVine, data.AwardAmount);
      return;
    case CommonAwardType::Pet:
      petAwardProcessor_->AddAwardPet(data.AwardId);
      return;
    case CommonAwardType::Apparel:
      apparelAwardProcessor_->SelectSendPet(data);
      return;
    case CommonAwardType::Facility:
      facilityAwardProcessor_->AddFacilityAward(data.AwardId);
      return;
    case CommonAwardType::GaSha:
      drawAwardProcessor_->AutoDrawGoods(data);
      return;
    case CommonAwardType::Special:
      simpleTipViewPresenter_->SetTitle("Please set special award performance flow.");
      simpleTipViewPresenter_->Open();
      return;
  }
  // Each case returns, so this is reached by a value that matches no enumerator above, such as a
  // number cast to the enum.
  throw GameFramework::ArgumentOutOfRangeException("Type: " + std::to_string(static_cast<int>(data.Type)));
}

// Until this has run, the relay has no route to the processor. The handler captures this, and the
// registration is kept in a member so that both belong to the same object.
void SeasonPassCommonAwardSetter::SetUp() {
  execute_ = relay_->RegisterOnSeasonPassCommandExecute(
      [this](const StandardCommonAwardData& data) { processor_->Execute(data); });
}

ENGINE_DI_FACTORY(SeasonPassApparelAwardProcessor)
ENGINE_DI_FACTORY(SeasonPassDrawAwardProcessor)
ENGINE_DI_FACTORY(SeasonPassAwardProcessor)
ENGINE_DI_FACTORY(SeasonPassCommonAwardSetter)

}  // namespace GameLogic::RewardSystem
