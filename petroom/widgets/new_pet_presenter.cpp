/*
 * Turns tutorial step data into calls on the shared cat guide view. DisplayByData either hides the
 * view or fills it in and lets it appear; the other methods give callers the same steps singly.
 */
#include "petroom/widgets/new_pet_presenter.h"

#include "engine/container/factory.h"
#include "tutorial/views/teaching_views.h"

namespace GameLogic::PetRoomSystem {

void NewPetPresenter::DisplayByData(const TutorialSystem::CatUIData& data) {
  if (!data.isShow) {
    Close();
    return;
  }
  // Position and text are set before Appear, so the animation starts with this step's content.
  SetVerticalPosition(data.position, data.verticalOffset);
  SetNewPetHintText(data.conversation);
  Appear();
}

void NewPetPresenter::SetNewPetHintText(const std::string& text) { view_->SetNewPetHintText(text); }

void NewPetPresenter::SetVerticalPosition(TutorialSystem::VerticalBlockPosition position, float offset) {
  view_->SetVerticalPosition(position, offset);
}

void NewPetPresenter::Flash() {
  view_->Show();
  view_->Flash();
}

void NewPetPresenter::Appear() {
  view_->Show();
  view_->Appear();
}

void NewPetPresenter::Close() { view_->Hide(); }

float NewPetPresenter::GetGainAnimationDuration() const { return view_->GetGainAnimationDuration(); }

ENGINE_DI_FACTORY(NewPetPresenter)

}  // namespace GameLogic::PetRoomSystem
