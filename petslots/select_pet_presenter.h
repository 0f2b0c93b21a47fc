#pragma once
// The selected cat's panel: shown, hidden, slid and filled by the selection and the room's features.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameLogic::PetSlotSystem {

class ISelectPetView;

class SelectPetPresenter {
 public:
  using Inject = Engine::DI::Deps<ISelectPetView>;
  explicit SelectPetPresenter(std::shared_ptr<ISelectPetView> view) : view_(std::move(view)) {}
  void Open();
  void Close();
  void PlayUpAnim();
  void PlayDownAnim();
  void StayDownAnimation();
  void SetPetLevel(int level);
  void SetLevelProgress(float percent);
  void SetPetName(const std::string& name);
  void PlayClickPetButtonSound();

 private:
  std::shared_ptr<ISelectPetView> view_;
};
ENGINE_DI_FACTORY_DECL(SelectPetPresenter)

}  // namespace GameLogic::PetSlotSystem
