/*
 * Hands in the result of a gacha draw as a chain of callbacks, each step started by the end of the
 * one before. The apparel sender goes through SendProtocol, SendResults_, OnAnswer_, Refresh_ and
 * End_; the cat sender through SendProtocol, in some cases Grant_, then Refresh_ and End_. The
 * draw is copied into data_ at the start and later steps read it there, so one chain should finish
 * before the next begins. The callbacks capture this, so a sender must outlive its chain.
 */
#include "shop/gacha/gasha_pon_protocol_senders.h"

#include <algorithm>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/pet_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_queue_command.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::IAPSystem {

PurchaseDrawApparelProtocolSender::PurchaseDrawApparelProtocolSender(
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
    std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<const ApparelSystem::GetSpecificPlayerPetApparelsHolder>
        getSpecificPlayerPetApparelsHolder,
    std::shared_ptr<const ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler)
    : updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)),
      addPlayerPetItemsAndCurrencyCommand_(std::move(addPlayerPetItemsAndCurrencyCommand)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBagQueueCommand)),
      accountInfo_(std::move(accountInfo)),
      getSpecificPlayerPetApparelsHolder_(std::move(getSpecificPlayerPetApparelsHolder)),
      apparelTypeConverter_(std::move(apparelTypeConverter)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      openSelectPetNewApparelHintHandler_(std::move(openSelectPetNewApparelHintHandler)) {}

void PurchaseDrawApparelProtocolSender::SendProtocol(const DrawApparelProtocolData& data) {
  // Copied, because the callbacks read the draw after this call may have returned and the caller's
  // object may be gone.
  data_ = data;
  // Registered before Execute, so that the end is not missed even if it is reported during that
  // call.
  displaySubscription_ =
      updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] { SendResults_(); });
  updateCurrencyDisplayQueueCommand_->Execute();
}

// Only coins and diamonds travel with the apparel; the yarn and silver vine wait in data_ for
// OnAnswer_.
void PurchaseDrawApparelProtocolSender::SendResults_() {
  GameNetwork::AddPlayerPetItemsAndCurrencyPackage package;
  package.PlayerID = accountInfo_->PlayerIdText();
  package.PetID = data_.PetId;
  package.Apparels = data_.AddNewApparelId;
  package.Credits = data_.AddCurrencyAmountData.Coin;
  package.Diamonds = data_.AddCurrencyAmountData.Diamond;
  answerSubscription_ = addPlayerPetItemsAndCurrencyCommand_->SendAddPlayerPetItemsAndCurrencyProtocol(
      package, [this](std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyResultPackage> reply) {
        OnAnswer_(reply->PetID, reply->Result);
      });
}

// The answer is not judged here: taken is only handed on to Refresh_, and what is owed depends on
// the sums alone.
void PurchaseDrawApparelProtocolSender::OnAnswer_(int petId, bool taken) {
  const auto& sums = data_.AddCurrencyAmountData;
  // With Yarn 0 and SilverVine 0 the grant is skipped, while Yarn 5 and SilverVine 0 send one.
  if (sums.Yarn <= 0 && sums.SilverVine <= 0) return Refresh_(petId, taken);
  // A fresh object with just these two sums, because the coins and diamonds already went with the
  // package and a copy of all the sums would send them again.
  auto owed = std::make_shared<GameUI::AddCurrencyAmountData>();
  owed->Yarn = sums.Yarn;
  owed->SilverVine = sums.SilverVine;
  addCurrencyHandler_->RegisterOnIncreasedFinished([this, petId, taken] { Refresh_(petId, taken); });
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(owed);
}

// The arguments come by value, so they stay valid even if the next line destroys the lambda that
// made this call. A refusal does not rely on the reply's cat: if cat 7 was sent and the refused
// reply carries 0, cat 7's bag is still the one fetched.
void PurchaseDrawApparelProtocolSender::Refresh_(int petId, bool taken) {
  // Takes this draw's action off the handler, so that a later increase through it does not run
  // Refresh_ again with old values.
  addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
  // Refused, the draw's apparel sits in the local bag and in the marks although the server gave none of it:
  // the bag is read back either way, so that it holds what the cat really owns. The marks are the sent cat's.
  const int cat = taken ? petId : data_.PetId;
  // The marks wait for the end of the fetch, since they are compared with the bag it brings.
  bagSubscription_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this, cat, taken] {
    if (!taken) DropMarksNotGranted_(cat);
    End_();
  });
  updatePetApparelBagQueueCommand_->SetPetId(cat);
  updatePetApparelBagQueueCommand_->Execute();
}

// If the draw gave 11 and 12 and the fetched bag holds only 11, then 11 keeps its mark and 12
// loses it.
void PurchaseDrawApparelProtocolSender::DropMarksNotGranted_(int petId) {
  const auto owned = getSpecificPlayerPetApparelsHolder_->GetPetItemDefines(petId);
  for (int id : data_.AddNewApparelId) {
    const bool has =
        std::any_of(owned.begin(), owned.end(), [id](const auto& item) { return item.ItemID == id; });
    if (has) continue;
    newApparelHintStatusHandler_->UseApparelInData(
        petId, static_cast<int>(apparelTypeConverter_->ConvertApparelIdToType(id)), id);
  }
  // Called after the loop, so that the badges are checked once, with the marks already withdrawn.
  openSelectPetNewApparelHintHandler_->CheckPetRoomUIApparelHint();
}

void PurchaseDrawApparelProtocolSender::End_() {
  // Runs a copy, because the action may register a new end action and so replace the stored
  // function while it is still running.
  auto end = onSendProtocolEnd_;
  end();
}

ENGINE_DI_FACTORY(PurchaseDrawApparelProtocolSender)

PurchaseDrawPetProtocolSender::PurchaseDrawPetProtocolSender(
    std::shared_ptr<GameNetwork::AddNewPetCommand> addNewPetCommand,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
    std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfoQueueCommand,
    std::shared_ptr<PetSlotSystem::PetAwardCreditStatusInitializer> petAwardCreditStatusInitializer,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<ApparelSystem::IPetApparelInfoTempHolder> petApparelInfoTempHolder,
    std::shared_ptr<GameNetwork::GameCurrencyNumberWriter> gameCurrencyNumberWriter,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : addNewPetCommand_(std::move(addNewPetCommand)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      getPlayerPetListQueueCommand_(std::move(getPlayerPetListQueueCommand)),
      getAccountInfoQueueCommand_(std::move(getAccountInfoQueueCommand)),
      petAwardCreditStatusInitializer_(std::move(petAwardCreditStatusInitializer)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)),
      gameCurrencyNumberWriter_(std::move(gameCurrencyNumberWriter)),
      accountInfo_(std::move(accountInfo)) {}

PurchaseDrawPetProtocolSender::~PurchaseDrawPetProtocolSender() = default;

void PurchaseDrawPetProtocolSender::SendProtocol(const DrawPetProtocolData& data) {
  data_ = data;
  // An empty list means that the draw brought no new cat. The grant is then sent without asking
  // whether anything is owed, and its end leads on to Refresh_.
  if (data_.AddNewPetId.empty()) return Grant_([this] { Refresh_(); });
  answerSubscription_ =
      addNewPetCommand_->SendAddNetPetProtocol(accountInfo_->PlayerIdText(), data_.AddNewPetId.front(),
                                               [this](std::shared_ptr<GameNetwork::AddNewPetResultPackage>) {
                                                 // A new cat can come with nothing owed; Refresh_ is
                                                 // then called directly, as there is no grant whose
                                                 // end could lead to it.
                                                 if (data_.AddCurrencyAmountData.IsOwnedCurrencyData())
                                                   return Grant_([this] { Refresh_(); });
                                                 Refresh_();
                                               });
}

void PurchaseDrawPetProtocolSender::Grant_(std::function<void()> next) {
  // This sender's own handler: the action stays registered until the next grant replaces it.
  addCurrencyHandler_->RegisterOnIncreasedFinished(std::move(next));
  // The handler gets its own copy of the sums, so a later change to data_ does not reach a request
  // already handed over.
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(
      std::make_shared<GameUI::AddCurrencyAmountData>(data_.AddCurrencyAmountData));
}

void PurchaseDrawPetProtocolSender::Refresh_() {
  // Both paths below finish with the account read, so its end action is registered before either
  // starts. A new cat puts the cat list in front: list, account, End_. Without one it is account,
  // then End_.
  accountSubscription_ = getAccountInfoQueueCommand_->RegisterOnEndOfExecuted([this] { End_(); });
  if (data_.AddNewPetId.empty()) return getAccountInfoQueueCommand_->Execute();
  petListSubscription_ = getPlayerPetListQueueCommand_->RegisterOnEndOfExecuted(
      [this] { getAccountInfoQueueCommand_->Execute(); });
  getPlayerPetListQueueCommand_->Execute();
}

void PurchaseDrawPetProtocolSender::End_() {
  // The local records are made only for a new cat, and only from the first id in the list, the
  // same one that was sent.
  if (!data_.AddNewPetId.empty()) {
    const int petId = data_.AddNewPetId.front();
    petAwardCreditStatusInitializer_->IncreasePetAwardCreditStatusData(petId);
    newApparelHintStatusHandler_->AddNewPet(petId);
    petApparelInfoTempHolder_->AddPet(petId);
  }
  gameCurrencyNumberWriter_->WriteAccountCurrency();
  // Copied for the same reason as in the apparel sender.
  auto end = onSendProtocolEnd_;
  end();
}

ENGINE_DI_FACTORY(PurchaseDrawPetProtocolSender)

}  // namespace GameLogic::IAPSystem
