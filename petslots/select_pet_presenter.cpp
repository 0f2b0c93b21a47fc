/*
 * Forwards each panel request to the injected ISelectPetView and keeps no state of its own, so
 * what is displayed, and whether the panel is open, is known to the view alone.
 */
#include "petslots/select_pet_presenter.h"

#include "engine/container/factory.h"
#include "petslots/select_pet_view.h"

namespace GameLogic::PetSlotSystem {

void SelectPetPresenter::Open() { view_->Show(); }
void SelectPetPresenter::Close() { view_->Hide(); }
void SelectPetPresenter::PlayUpAnim() { view_->PlayUpAnim(); }
void SelectPetPresenter::PlayDownAnim() { view_->PlayDownAnim(); }
void SelectPetPresenter::StayDownAnimation() { view_->StayDownAnimation(); }
void SelectPetPresenter::SetPetLevel(int level) { view_->SetLevel(level); }
// The value goes on unscaled and unclamped, so callers must supply it in the range the view
// expects.
void SelectPetPresenter::SetLevelProgress(float percent) { view_->SetLevelProgress(percent); }
void SelectPetPresenter::SetPetName(const std::string& name) { view_->SetPetName(name); }
void SelectPetPresenter::PlayClickPetButtonSound() { view_->PlayClickPetButtonSound(); }

ENGINE_DI_FACTORY(SelectPetPresenter)
}  // namespace GameLogic::PetSlotSystem
