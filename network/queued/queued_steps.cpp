/*
 * Carries out the queued steps: ExecuteCommand sends a request built from account, device or scene
 * state, and the callback stores what it needs from the reply and then calls End_, which lets a
 * sequence go on. Replies are stored before End_ because the next step may read the values as soon
 * as it starts. The player id is read when a step runs, so the step that first stores it has to
 * finish before the steps that send it. Two steps drive other steps: the intimacy step after its
 * own reply, the currency display step in place of a request.
 */
#include "network/queued/queued_steps.h"

#include "achievements/add_quest_intimacy_queue_command.h"
#include "achievements/bubble_game_achievement_protocol_holder.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/commands/item_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/holders/protocol_holders.h"
#include "network/login/device_id_parser.h"
#include "network/login/game_version_getter.h"
#include "network/queued/game_currency_number_writer.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "shop/get_player_item_count_protocol_holder.h"

namespace GameNetwork {

void GetPlayerIDQueueCommand::ExecuteCommand() {
  // Asks by device id, so it can run before the account has a player id. An AccountType of "FB" or
  // "Apple" sets isBindingFB to true, "None" sets it to false.
  answerSubscription_ = command_->SendGetPlayerIDProtocol(
      deviceIdParser_->GetDeviceID(), [this](std::shared_ptr<GetPlayerIDResultPackage> answer) {
        accountInfo_->playerId = answer->PlayerID;
        // Bound when the type is not the name of BindAccountType value 0.
        accountInfo_->isBindingFB = answer->AccountType != "None";
        accountInfo_->CurrentDataVersion = answer->CurrentDataVersion;
        accountInfo_->EnableAD = answer->EnableAD;
        End_();
      });
}

void GetAccountInfoQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendAccountInfoProtocol(
      accountInfo_->PlayerIdText(), [this](std::shared_ptr<GetAccountInfoResultPackage> answer) {
        // The id in the reply replaces the one the request was sent with.
        accountInfo_->playerId = answer->PlayerID;
        accountInfo_->CurrentCredits = answer->CurrentCredits;
        accountInfo_->CurrentDiamonds = answer->CurrentDiamonds;
        accountInfo_->CurrentYarns = answer->CurrentYarns;
        accountInfo_->CurrentSilverVines = answer->CurrentSilverVines;
        End_();
      });
}

void GetPlayerItemCountQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetPlayerItemCountProtocol(
      accountInfo_->PlayerIdText(), [this](std::shared_ptr<GetPlayerItemCountResultPackage> answer) {
        // The pointer is moved to the holder, so answer must not be read after this line.
        holder_->SetNetProtocolPackage(std::move(answer));
        End_();
      });
}

namespace {
// The four bubble-game counts (Type4 and Type5 are not read).
std::vector<int> BubbleGameProgress(const PetInteractiveRecord& record) {
  // The position in the list is the game type: counts of 3, 0, 5 and 1 become {3, 0, 5, 1}, and
  // index 2 gives 5.
  return {record.Type0, record.Type1, record.Type2, record.Type3};
}
}  // namespace

void GetPetInteractiveCountRecordQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendGetPetInteractiveCountRecordProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GetPetInteractiveCountRecordResultPackage> answer) {
        holder_->SetProgressFromProtocol(BubbleGameProgress(answer->CurrentCount));
        End_();
      });
}

void AddPetInteractiveCountRecordQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendPetInteractiveCountRecordProtocol(
      accountInfo_->PlayerIdText(), interactiveType_,
      [this](std::shared_ptr<AddPetInteractiveCountRecordResultPackage> answer) {
        // Takes the counts from the reply instead of raising one locally, so the holder gets the
        // server's numbers in the same form as from the query step.
        holder_->SetProgressFromProtocol(BubbleGameProgress(answer->CurrentCount));
        End_();
      });
}

void SwitchPlayerPetApparelsQueueCommand::ExecuteCommand() {
  // The cat id is read once into the package and then used for the apparel lookup, so the id and
  // the apparel sent belong to the same cat.
  auto package = std::make_shared<SwitchPlayerPetApparelsPackage>();
  package->PlayerID = accountInfo_->PlayerIdText();
  package->PetID = selectPetContent_->GetSelectPetID();
  package->Apparels = petApparelInfoTempHolder_->GetPetApparelsId(package->PetID);
  // Nothing in the reply is read; its arrival alone ends the step.
  answerSubscription_ = command_->SendPackage(
      package, [this](std::shared_ptr<SwitchPlayerPetApparelsResultPackage>) { End_(); });
}

void UpdatePlayerClientVersionProtocolQueueCommand::ExecuteCommand() {
  answerSubscription_ = command_->SendUpdatePlayerClientVersionProtocol(
      deviceIdParser_->GetDeviceID(), gameVersionGetter_->GetBuildNumber(),
      [this](std::shared_ptr<UpdatePlayerClientVersionResultPackage>) { End_(); });
}

void AddPlayerPetIntimacyQueueCommand::ExecuteCommand() {
  // Taken once, so all three stages use the same amount. With a gain of 12, the request, the pass
  // step and the quest step each get 12, even if the holder changes while the request is out.
  intimacy_ = increasePetIntimacyHolder_->GetIncreaseIntimacyAmount();
  answerSubscription_ = command_->SendAddPlayerPetIntimacyProtocol(
      accountInfo_->PlayerIdText(), selectPetContent_->GetSelectPetID(), intimacy_,
      [this](std::shared_ptr<AddPlayerPetIntimacyResultPackage> answer) {
        // Uses the cat id from the reply, since the selection may have changed since the request
        // was sent.
        protocolHolder_->SetPetState(answer->PetID, answer->Level, answer->CurrentIntimacy);
        addPassExpQueueCommand_->SetAddExpAmount(intimacy_);
        // Registered before Execute, so that an end reported during Execute is not missed.
        passEndSubscription_ = addPassExpQueueCommand_->RegisterOnEndOfExecuted([this] {
          addQuestIntimacyQueueCommand_->SetIntimacy(intimacy_);
          questEndSubscription_ = addQuestIntimacyQueueCommand_->RegisterOnEndOfExecuted([this] { End_(); });
          addQuestIntimacyQueueCommand_->Execute();
        });
        addPassExpQueueCommand_->Execute();
      });
}

void UpdateCurrencyDisplayQueueCommand::ExecuteCommand() {
  answerSubscription_ = getAccountInfoQueueCommand_->RegisterOnEndOfExecuted([this] {
    // Ends first: inside a sequence the next step's request goes out before the counters change.
    auto writer = gameCurrencyNumberWriter_;
    // Ending can make a sequence drop its reference to this step, so no member is used afterwards
    // and the writer is reached through the local pointer.
    End_();
    writer->WriteAccountCurrency();
  });
  getAccountInfoQueueCommand_->Execute();
}

// The factories stand here because the dependencies that the header only forward-declares are
// complete types in this file.
ENGINE_DI_FACTORY(GetPlayerIDQueueCommand)
ENGINE_DI_FACTORY(GetAccountInfoQueueCommand)
ENGINE_DI_FACTORY(GetPlayerItemCountQueueCommand)
ENGINE_DI_FACTORY(GetPetInteractiveCountRecordQueueCommand)
ENGINE_DI_FACTORY(SwitchPlayerPetApparelsQueueCommand)
ENGINE_DI_FACTORY(AddPetInteractiveCountRecordQueueCommand)
ENGINE_DI_FACTORY(UpdatePlayerClientVersionProtocolQueueCommand)
ENGINE_DI_FACTORY(AddPlayerPetIntimacyQueueCommand)
ENGINE_DI_FACTORY(UpdateCurrencyDisplayQueueCommand)

}  // namespace GameNetwork
