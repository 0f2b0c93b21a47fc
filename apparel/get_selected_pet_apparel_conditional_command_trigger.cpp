/*
 * Queues one add command per apparel entry and starts the sequence, passing its end on to the
 * registered action. The entries and the end action have to be set before Request, which reads the
 * list as it stands at that moment.
 */
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"

#include "apparel/apparel_bag.h"
#include "engine/container/factory.h"
#include "network/queued/queued_command_sequence_trigger.h"

namespace GameLogic::ApparelSystem {

GetSelectedPetApparelConditionalCommandTrigger::GetSelectedPetApparelConditionalCommandTrigger(
    std::shared_ptr<GameNetwork::QueuedCommandSequenceTrigger> queuedCommandSequenceTrigger,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand)
    : queuedCommandSequenceTrigger_(std::move(queuedCommandSequenceTrigger)),
      selectPetContent_(std::move(selectPetContent)),
      accountInfo_(std::move(accountInfo)),
      addPlayerPetOwnedApparelsCommand_(std::move(addPlayerPetOwnedApparelsCommand)) {}

void GetSelectedPetApparelConditionalCommandTrigger::Request() {
  if (allPetApparel_.empty()) {
    onTriggerEndEvent_();
    return;
  }
  // The steps are appended in list order, and nothing is sent on until the Request call below.
  for (const auto& entry : allPetApparel_) {
    queuedCommandSequenceTrigger_->AppendRequestCommand(
        std::make_shared<AddPlayerPetOwnedApparelsQueueCommand>(addPlayerPetOwnedApparelsCommand_,
                                                                accountInfo_, selectPetContent_, entry));
  }
  // Subscribing comes before starting, so an end reached during Request is not missed. The lambda
  // reads the member when it fires, so an action registered meanwhile is the one that runs.
  endSubscription_ = queuedCommandSequenceTrigger_->RegisterOnEndEvent([this] { onTriggerEndEvent_(); });
  queuedCommandSequenceTrigger_->Request();
}

ENGINE_DI_FACTORY(GetSelectedPetApparelConditionalCommandTrigger)

}  // namespace GameLogic::ApparelSystem
