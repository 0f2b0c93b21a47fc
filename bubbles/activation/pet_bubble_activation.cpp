/*
 * Tracks which bubble kinds are pending on each room slot and turns every open or close into
 * events that move the bubbles and the strip's hints. A call enters at PetBubbleActivator, goes to
 * the event model, which consults the slot's record and fires through one of the two switchers,
 * and comes back to the listeners that the activator registered, which drive the two presenters.
 * SetUp has to run first: until it sizes the records, every slot number is out of range and
 * throws.
 */
#include "bubbles/activation/pet_bubble_activation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petslots/selecting/select_pet_credit_presenter.h"

namespace GameLogic::PetBubbleSystem {

// A kind already pending is not added again, so the single erase in RemovePetBubbleState is enough
// to clear it: Credit opened twice leaves one entry, and one close empties the record.
void PetBubbleActivationRecordData::IncreasePetBubbleState(PetBubbleState state) {
  if (!IsPetBubbleStateContain(state)) activePetBubbleState_.push_back(state);
}

void PetBubbleActivationRecordData::RemovePetBubbleState(PetBubbleState state) {
  auto at = std::find(activePetBubbleState_.begin(), activePetBubbleState_.end(), state);
  // Closing a kind that is not pending leaves the record as it was.
  if (at != activePetBubbleState_.end()) activePetBubbleState_.erase(at);
}

bool PetBubbleActivationRecordData::IsPetBubbleStateContain(PetBubbleState state) const {
  return std::find(activePetBubbleState_.begin(), activePetBubbleState_.end(), state) !=
         activePetBubbleState_.end();
}

void PetBubbleActivationEventModel::SetPetAmount(int petAmount) {
  // A negative amount counts as 0. The assignment replaces the old records too, so pending kinds
  // are forgotten: an amount of 3 gives empty records for slots 0 to 2.
  petBubbleStates_.assign(static_cast<std::size_t>(std::max(petAmount, 0)), PetBubbleActivationRecordData{});
}

PetBubbleActivationRecordData& PetBubbleActivationEventModel::Record_(int slot) {
  // With three records, slots -1 and 3 both throw; the check on the sign must come before the
  // cast, which would turn -1 into a huge index.
  if (slot < 0 || slot >= static_cast<int>(petBubbleStates_.size()))
    throw std::out_of_range("no bubble record for room slot " + std::to_string(slot));
  return petBubbleStates_[static_cast<std::size_t>(slot)];
}

void PetBubbleActivationEventModel::OpenPetBubble(int slot, PetBubbleState state) {
  PetBubbleActivationRecordData& record = Record_(slot);
  // Recorded before any event is chosen, so a coin bubble that has to wait is remembered although
  // nothing shows it yet.
  record.IncreasePetBubbleState(state);
  switch (state) {
    case PetBubbleState::Conversation:
      // The coin bubble makes way but its kind stays in the record. Credit and then Conversation
      // on slot 0 fires the credit open, the close on the pet's head and the conversation open,
      // and leaves both kinds pending.
      if (record.IsPetBubbleStateContain(PetBubbleState::Credit))
        credit_->InvokeCloseCreditBubbleOnPetHeadEvent(slot);
      conversation_->InvokeOpenConversationBubbleEvent(slot);
      return;
    case PetBubbleState::Credit:
      // A conversation bubble on the same cat keeps the coin bubble waiting.
      if (!record.IsPetBubbleStateContain(PetBubbleState::Conversation))
        credit_->InvokeOpenCreditBubbleEvent(slot);
      return;
  }
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           "Cannot find pet bubble state in open bubble function.");
}

// The close event fires whether or not the kind was pending. Closing Credit under an open
// conversation drops the waiting coin bubble, so the conversation's end will not bring it back.
void PetBubbleActivationEventModel::ClosePetBubble(int slot, PetBubbleState state) {
  PetBubbleActivationRecordData& record = Record_(slot);
  switch (state) {
    case PetBubbleState::Conversation:
      conversation_->InvokeCloseConversationBubbleEvent(slot);
      // The conversation is hidden first, then the waiting coin bubble is opened. With both kinds
      // pending, closing Conversation ends with Credit alone in the record.
      if (record.IsPetBubbleStateContain(PetBubbleState::Credit)) credit_->InvokeOpenCreditBubbleEvent(slot);
      break;
    case PetBubbleState::Credit:
      credit_->InvokeCloseCreditBubbleEvent(slot);
      break;
    default:
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                               "Cannot find pet bubble state in close bubble function.");
      break;
  }
  record.RemovePetBubbleState(state);
}

Engine::Subscription PetBubbleActivationEventModel::RegisterOnOpenCreditBubbleEvent(Listener l) {
  return credit_->RegisterOnOpenCreditBubbleEvent(std::move(l));
}
Engine::Subscription PetBubbleActivationEventModel::RegisterOnCloseCreditBubbleEvent(Listener l) {
  return credit_->RegisterOnCloseCreditBubbleEvent(std::move(l));
}
Engine::Subscription PetBubbleActivationEventModel::RegisterOnCloseCreditBubbleOnPetHeadEvent(Listener l) {
  return credit_->RegisterOnCloseCreditBubbleOnPetHeadEvent(std::move(l));
}
Engine::Subscription PetBubbleActivationEventModel::RegisterOnOpenConversationBubbleEvent(Listener l) {
  return conversation_->RegisterOnOpenConversationBubbleEvent(std::move(l));
}
Engine::Subscription PetBubbleActivationEventModel::RegisterOnCloseConversationBubbleEvent(Listener l) {
  return conversation_->RegisterOnCloseConversationBubbleEvent(std::move(l));
}

PetBubbleActivator::PetBubbleActivator(
    std::shared_ptr<PetBubbleActivationEventModel> model, std::shared_ptr<PetBubblePresenter> presenter,
    std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
    std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount)
    : model_(std::move(model)),
      presenter_(std::move(presenter)),
      selectPetCreditPresenter_(std::move(selectPetCreditPresenter)),
      petAmount_(std::move(petAmount)) {}

PetBubbleActivator::~PetBubbleActivator() = default;

void PetBubbleActivator::SetUp() {
  // Sizing comes before the listeners; running SetUp again would empty the records.
  model_->SetPetAmount(petAmount_->PetAmount);
  // The listeners capture this, so they must not be called once the activator is gone.
  listeners_[0] = model_->RegisterOnOpenCreditBubbleEvent([this](int slot) {
    selectPetCreditPresenter_->OpenAwardCreditHint(slot);
    presenter_->OpenCreditBubble(slot);
  });
  listeners_[1] = model_->RegisterOnCloseCreditBubbleEvent([this](int slot) {
    selectPetCreditPresenter_->CloseAwardCreditHint(slot);
    presenter_->CloseCreditBubble(slot);
  });
  // The strip's hint is left alone here: the model fires this event just before it opens a
  // conversation, and that listener closes the hint itself.
  listeners_[2] = model_->RegisterOnCloseCreditBubbleOnPetHeadEvent(
      [this](int slot) { presenter_->CloseCreditBubble(slot); });
  // Strip and bubble change together. The award hint is closed even when no coin bubble was
  // pending, so the conversation's hint replaces it in either case.
  listeners_[3] = model_->RegisterOnOpenConversationBubbleEvent([this](int slot) {
    selectPetCreditPresenter_->ShowBubbleGameHint(slot);
    selectPetCreditPresenter_->CloseAwardCreditHint(slot);
    presenter_->ShowConversationBubble(slot);
  });
  // The award hint is not restored here; if a coin bubble waits, the model fires its open event
  // next and the first listener does that.
  listeners_[4] = model_->RegisterOnCloseConversationBubbleEvent([this](int slot) {
    selectPetCreditPresenter_->HideBubbleGameHint(slot);
    presenter_->HideConversationBubble(slot);
  });
}

void PetBubbleActivator::OpenPetBubble(int petSlotIndex, PetBubbleState state) {
  model_->OpenPetBubble(petSlotIndex, state);
}

void PetBubbleActivator::ClosePetBubble(int petSlotIndex, PetBubbleState state) {
  model_->ClosePetBubble(petSlotIndex, state);
}

ENGINE_DI_FACTORY(PetCreditBubbleActivationSwitcher)
ENGINE_DI_FACTORY(PetConversationBubbleActivationSwitcher)
ENGINE_DI_FACTORY(PetBubbleActivationEventModel)
ENGINE_DI_FACTORY(PetBubbleActivator)

}  // namespace GameLogic::PetBubbleSystem
