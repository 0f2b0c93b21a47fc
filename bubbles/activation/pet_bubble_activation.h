/*
 * Splits the bubble logic into a decision and its display. The event model decides from its
 * per-slot records which events to fire, the switchers carry them, and the activator both passes
 * requests into the model and listens to what comes out. Other code therefore goes through the
 * activator, so that a bubble, its record and its hint on the strip change in one call. The
 * records stay empty until SetUp has read the number of pets.
 */
#pragma once
// Which of a slot's two bubbles shows: a slot may have both pending, but a conversation bubble wins; while it
// is open the cat's coin bubble waits, and closing it shows the waiting coin bubble again.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {
// A declaration is enough for this and the two presenters, since they are held here through shared
// pointers; the .cpp, which uses their members, includes the full headers.
struct PetInRoomAmountSetting;
}
namespace GameLogic::PetSlotSystem {
class SelectPetCreditPresenter;
}

namespace GameLogic::PetBubbleSystem {

class PetBubblePresenter;

// A further kind would need its own case in both OpenPetBubble and ClosePetBubble; without one,
// they fire no event and log an error.
enum class PetBubbleState { Credit = 0, Conversation = 1 };

// The kinds pending on one slot, each at most once, in the order they came.
class PetBubbleActivationRecordData {
 public:
  void IncreasePetBubbleState(PetBubbleState state);
  void RemovePetBubbleState(PetBubbleState state);
  bool IsPetBubbleStateContain(PetBubbleState state) const;

 private:
  // The order is not consulted: the conversation wins through the model's checks, not through its
  // place here.
  std::vector<PetBubbleState> activePetBubbleState_;
};

// The coin bubble's events, each carrying the slot's index. It keeps no record of what is open and
// fires whatever it is told to, so the decision has to be made before the call.
class PetCreditBubbleActivationSwitcher {
 public:
  using Listener = std::function<void(int)>;
  Engine::Subscription RegisterOnOpenCreditBubbleEvent(Listener l) { return onOpen_.Register(std::move(l)); }
  Engine::Subscription RegisterOnCloseCreditBubbleEvent(Listener l) {
    return onClose_.Register(std::move(l));
  }
  // Kept apart from the ordinary close because here the coin bubble only gives way to a
  // conversation and is still pending.
  Engine::Subscription RegisterOnCloseCreditBubbleOnPetHeadEvent(Listener l) {
    return onCloseOnPetHead_.Register(std::move(l));
  }
  void InvokeOpenCreditBubbleEvent(int slot) const { onOpen_.Invoke(slot); }
  void InvokeCloseCreditBubbleEvent(int slot) const { onClose_.Invoke(slot); }
  void InvokeCloseCreditBubbleOnPetHeadEvent(int slot) const { onCloseOnPetHead_.Invoke(slot); }

 private:
  Engine::SingleListener<int> onOpen_;
  Engine::SingleListener<int> onClose_;
  Engine::SingleListener<int> onCloseOnPetHead_;
};
ENGINE_DI_FACTORY_DECL(PetCreditBubbleActivationSwitcher)

class PetConversationBubbleActivationSwitcher {
 public:
  using Listener = std::function<void(int)>;
  // There is no close on the pet's head for this kind, as no other bubble displaces a
  // conversation.
  Engine::Subscription RegisterOnOpenConversationBubbleEvent(Listener l) {
    return onOpen_.Register(std::move(l));
  }
  Engine::Subscription RegisterOnCloseConversationBubbleEvent(Listener l) {
    return onClose_.Register(std::move(l));
  }
  void InvokeOpenConversationBubbleEvent(int slot) const { onOpen_.Invoke(slot); }
  void InvokeCloseConversationBubbleEvent(int slot) const { onClose_.Invoke(slot); }

 private:
  Engine::SingleListener<int> onOpen_;
  Engine::SingleListener<int> onClose_;
};
ENGINE_DI_FACTORY_DECL(PetConversationBubbleActivationSwitcher)

class PetBubbleActivationEventModel {
 public:
  using Listener = std::function<void(int)>;
  using Inject = Engine::DI::Deps<PetCreditBubbleActivationSwitcher, PetConversationBubbleActivationSwitcher>;
  // Starts without records, so SetPetAmount must come before the first open or close.
  PetBubbleActivationEventModel(std::shared_ptr<PetCreditBubbleActivationSwitcher> credit,
                                std::shared_ptr<PetConversationBubbleActivationSwitcher> conversation)
      : credit_(std::move(credit)), conversation_(std::move(conversation)) {}
  // n new, empty slot records.
  void SetPetAmount(int petAmount);
  // Opening and closing throw std::out_of_range for a slot without a record, before any event
  // fires.
  void OpenPetBubble(int petSlotIndex, PetBubbleState state);
  void ClosePetBubble(int petSlotIndex, PetBubbleState state);
  // The registrations pass straight to the switchers, so a listener needs to know only the model.
  Engine::Subscription RegisterOnOpenCreditBubbleEvent(Listener l);
  Engine::Subscription RegisterOnCloseCreditBubbleEvent(Listener l);
  Engine::Subscription RegisterOnCloseCreditBubbleOnPetHeadEvent(Listener l);
  Engine::Subscription RegisterOnOpenConversationBubbleEvent(Listener l);
  Engine::Subscription RegisterOnCloseConversationBubbleEvent(Listener l);

 private:
  // The reference points into petBubbleStates_ and must not be kept across a call to SetPetAmount,
  // which replaces the records.
  PetBubbleActivationRecordData& Record_(int slot);

  std::shared_ptr<PetCreditBubbleActivationSwitcher> credit_;
  std::shared_ptr<PetConversationBubbleActivationSwitcher> conversation_;
  // Indexed by room slot, from 0.
  std::vector<PetBubbleActivationRecordData> petBubbleStates_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleActivationEventModel)

// Everybody's entry for opening and closing bubbles; it keeps the strip's slot hints in step.
class PetBubbleActivator {
 public:
  using Inject =
      Engine::DI::Deps<PetBubbleActivationEventModel, PetBubblePresenter,
                       PetSlotSystem::SelectPetCreditPresenter, PetRoomSystem::PetInRoomAmountSetting>;
  // Only stores its parts; nothing is registered or sized before SetUp.
  PetBubbleActivator(std::shared_ptr<PetBubbleActivationEventModel> model,
                     std::shared_ptr<PetBubblePresenter> presenter,
                     std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
                     std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount);
  virtual ~PetBubbleActivator();
  // Sizes the records to the room's slots and takes the five events.
  virtual void SetUp();
  // Both calls go to the model unchecked, and its exception for a bad slot reaches the caller.
  virtual void OpenPetBubble(int petSlotIndex, PetBubbleState state);
  virtual void ClosePetBubble(int petSlotIndex, PetBubbleState state);

 private:
  std::shared_ptr<PetBubbleActivationEventModel> model_;
  std::shared_ptr<PetBubblePresenter> presenter_;
  std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter_;
  // Read in SetUp alone, so a later change of the amount does not resize the records by itself.
  std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount_;
  // One per event, in SetUp's order: credit open, credit close, credit close on the pet's head,
  // conversation open, conversation close. A sixth event needs a larger array.
  Engine::Subscription listeners_[5];
};
ENGINE_DI_FACTORY_DECL(PetBubbleActivator)

}  // namespace GameLogic::PetBubbleSystem
