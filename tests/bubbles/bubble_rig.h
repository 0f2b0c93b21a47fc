/*
 * Gives the bubble tests doubles that write what they are told into a call recorder, and builders
 * for the pet data they need. A test that hands one recorder to both the card view and the bubble
 * layer gets a single list in call order, so it can check how calls to the two interleave. Card
 * entries start with "Card.", the layer's with "PetBubblePresenter.". Clicks travel the other way:
 * the doubles keep the registered listeners and a test fires them itself.
 */
#pragma once
// What the bubble tests share: the strip's coin card as a recording view, the bubble layer as a recording
// fake, and a room of cats in slots.
#include <memory>
#include <string>
#include <vector>

#include "bubbles/pet_bubble_presenter.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_credit_view.h"
#include "support/call_recorder.h"
#include "support/fakes.h"

namespace BubbleTest {

using Strings = std::vector<std::string>;
using Recorder = std::shared_ptr<TestSupport::CallRecorder>;

// SetUp, the coin sound and the slot buttons leave no entry, so expected lists must not name them.
class RecordingSelectPetCreditView : public GameLogic::PetSlotSystem::ISelectPetCreditView {
 public:
  explicit RecordingSelectPetCreditView(Recorder recorder) : recorder_(std::move(recorder)) {}
  void SetUp() override {}
  Engine::Subscription RegisterOnClickAwardCreditButtonEvent(Action action) override {
    return click_.Register(std::move(action));
  }
  void PlayGetCatCoinSound() override {}
  void OpenAwardCreditHint(int slot) override { Note_("OpenAwardCreditHint", slot); }
  void CloseAwardCreditHint(int slot) override { Note_("CloseAwardCreditHint", slot); }
  void ShowBubbleGameHint(int slot) override { Note_("ShowBubbleGameHint", slot); }
  void HideBubbleGameHint(int slot) override { Note_("HideBubbleGameHint", slot); }
  void EnableAwardCreditButton() override { recorder_->Record("Card.EnableAwardCreditButton"); }
  void DisableAwardCreditButton() override { recorder_->Record("Card.DisableAwardCreditButton"); }
  void SetAwardCreditRemainTime(const std::string& text) override {
    recorder_->Record("Card.SetAwardCreditRemainTime(" + text + ")");
  }
  void SetButtonAwardCreditAmount(int amount) override { Note_("SetButtonAwardCreditAmount", amount); }
  void SetEffectAwardCreditAmount(int amount) override { Note_("SetEffectAwardCreditAmount", amount); }
  // Seconds, a fixed value that tests have to run past before they expect the effect to close: 1.6
  // s of frames is enough.
  float GetEffectCloseTime() const override { return 1.5f; }
  void CloseAwardCreditEffect() override { recorder_->Record("Card.CloseAwardCreditEffect"); }
  void OpenAwardCreditEffect() override { recorder_->Record("Card.OpenAwardCreditEffect"); }
  void OpenRemainTime() override { recorder_->Record("Card.OpenRemainTime"); }
  void CloseRemainTime() override { recorder_->Record("Card.CloseRemainTime"); }
  void SetPetSlotButton(std::vector<GameLogic::PetSlotSystem::PetSlotButton*>) override {}
  // Stands in for the player's press: it invokes the listener that
  // RegisterOnClickAwardCreditButtonEvent stored.
  void Click() const { click_.Invoke(); }

 private:
  // Builds the entry text, so OpenAwardCreditHint for slot 0 becomes
  // "Card.OpenAwardCreditHint(0)". Expected strings in the tests depend on this exact form.
  void Note_(const char* what, int value) {
    recorder_->Record(std::string("Card.") + what + "(" + std::to_string(value) + ")");
  }
  Recorder recorder_;
  Engine::SingleListener<> click_;
};

// The layer's requested flags and forwarded calls, recorded.
class RecordingBubblePresenter : public TestSupport::Fake<GameLogic::PetBubbleSystem::PetBubblePresenter> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
  void OpenCreditBubble(int i) override { NoteCall_("OpenCreditBubble", i); }
  void CloseCreditBubble(int i) override { NoteCall_("CloseCreditBubble", i); }
  void ShowConversationBubble(int i) override { NoteCall_("ShowConversationBubble", i); }
  void HideConversationBubble(int i) override { NoteCall_("HideConversationBubble", i); }
  void SetAwardCreditAmount(int i, int amount) override { NoteCall_("SetAwardCreditAmount", i, amount); }
  void PlayAwardCreditAnimation(int i) override { NoteCall_("PlayAwardCreditAnimation", i); }
  // Seconds; a test of the collect animation has to run frames for longer than this.
  float GetBubbleAnimationDuration() const override { return 1.0f; }
  void PlayCoinBubbleButtonClickedSound() override { Note_("PlayCoinBubbleButtonClickedSound"); }
  void PlayBubbleGameButtonClickedSound() override { Note_("PlayBubbleGameButtonClickedSound"); }
  // Keeps the action without recording it. The list grows to reach the slot, so registering slot 2
  // first leaves empty actions at 0 and 1, and registering a slot again replaces its action. The
  // slot must not be negative, as it is cast to an unsigned index.
  void RegisterCreditBubbleClickEvent(int i, Action action) override {
    if (creditTaps.size() <= static_cast<std::size_t>(i)) creditTaps.resize(static_cast<std::size_t>(i) + 1);
    creditTaps[static_cast<std::size_t>(i)] = std::move(action);
  }
  // Records the slot alone; the transform is dropped, so a test cannot see which one was set.
  void SetPetTransform(int i, Engine::Transform*) override { NoteCall_("SetPetTransform", i); }
  std::vector<Action> creditTaps;
};

// Fields other than these three keep the defaults of PetState.
inline GameNetwork::PetState Pet(int id, int slot, int level = 1) {
  GameNetwork::PetState pet;
  pet.PetID = id;
  pet.RoomSlot = slot;
  pet.Level = level;
  return pet;
}

// Fills the holder through a reply package and SetPetList, so the holder is loaded by its own
// setter and not by reaching into its state.
inline std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> PetList(
    std::vector<GameNetwork::PetState> pets) {
  auto holder = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  GameNetwork::GetPlayerPetListResultPackage reply;
  reply.PetStates = std::move(pets);
  holder->SetPetList(reply);
  return holder;
}

}  // namespace BubbleTest
