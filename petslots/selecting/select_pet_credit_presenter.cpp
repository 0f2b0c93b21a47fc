/*
 * Sits between the pet bubbles and the credit view: calls pass straight through to the view, and
 * the button's click comes back through one replaceable action. SetUp has to run before clicks can
 * arrive, while the action itself may be registered before or after it.
 */
#include "petslots/selecting/select_pet_credit_presenter.h"

#include "engine/container/factory.h"
#include "petslots/selecting/select_pet_credit_view.h"

namespace GameLogic::PetSlotSystem {

SelectPetCreditPresenter::SelectPetCreditPresenter(std::shared_ptr<ISelectPetCreditView> view)
    : view_(std::move(view)) {}

void SelectPetCreditPresenter::SetUp() {
  view_->SetUp();
  // The view is set up first, since its set-up checks and prepares the button that this
  // registration uses.
  click_ = view_->RegisterOnClickAwardCreditButtonEvent([this] {
    view_->PlayGetCatCoinSound();
    // The member is read at click time, so an action registered later takes effect without a new
    // subscription. Until one is registered the default empty lambda runs, and a click only plays
    // the sound.
    onClickAwardCreditButton_();
  });
}

void SelectPetCreditPresenter::OpenAwardCreditHint(int slot) { view_->OpenAwardCreditHint(slot); }
void SelectPetCreditPresenter::CloseAwardCreditHint(int slot) { view_->CloseAwardCreditHint(slot); }
void SelectPetCreditPresenter::ShowBubbleGameHint(int slot) { view_->ShowBubbleGameHint(slot); }
void SelectPetCreditPresenter::HideBubbleGameHint(int slot) { view_->HideBubbleGameHint(slot); }
void SelectPetCreditPresenter::EnableAwardCreditButton() { view_->EnableAwardCreditButton(); }
void SelectPetCreditPresenter::DisableAwardCreditButton() { view_->DisableAwardCreditButton(); }
void SelectPetCreditPresenter::SetAwardCreditRemainTime(const std::string& text) {
  view_->SetAwardCreditRemainTime(text);
}
void SelectPetCreditPresenter::SetButtonAwardCreditAmount(int amount) {
  view_->SetButtonAwardCreditAmount(amount);
}
void SelectPetCreditPresenter::SetEffectAwardCreditAmount(int amount) {
  view_->SetEffectAwardCreditAmount(amount);
}
// The view holds the duration but runs no timer with it; closing the effect is left to the caller.
float SelectPetCreditPresenter::GetEffectCloseTime() const { return view_->GetEffectCloseTime(); }
void SelectPetCreditPresenter::OpenAwardCreditEffect() { view_->OpenAwardCreditEffect(); }
void SelectPetCreditPresenter::CloseAwardCreditEffect() { view_->CloseAwardCreditEffect(); }
void SelectPetCreditPresenter::OpenRemainTime() { view_->OpenRemainTime(); }
void SelectPetCreditPresenter::CloseRemainTime() { view_->CloseRemainTime(); }

ENGINE_DI_FACTORY(SelectPetCreditPresenter)

}  // namespace GameLogic::PetSlotSystem
