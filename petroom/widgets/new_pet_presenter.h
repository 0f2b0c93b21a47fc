#pragma once
// Drives the cat guide's speech box for tutorial steps and hints.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameLogic::TutorialSystem {
class CatGuideView;
struct CatUIData;
enum class VerticalBlockPosition;
}  // namespace GameLogic::TutorialSystem

namespace GameLogic::PetRoomSystem {

class NewPetPresenter {
 public:
  using Inject = Engine::DI::Deps<TutorialSystem::CatGuideView>;
  explicit NewPetPresenter(std::shared_ptr<TutorialSystem::CatGuideView> view) : view_(std::move(view)) {}
  // Shown: placed, with the step's text, appearing; else hidden.
  void DisplayByData(const TutorialSystem::CatUIData& data);
  void SetNewPetHintText(const std::string& text);
  void SetVerticalPosition(TutorialSystem::VerticalBlockPosition position, float offset);
  void Flash();
  // Shown, then the appear animation.
  void Appear();
  void Close();
  float GetGainAnimationDuration() const;

 private:
  std::shared_ptr<TutorialSystem::CatGuideView> view_;
};
ENGINE_DI_FACTORY_DECL(NewPetPresenter)

}  // namespace GameLogic::PetRoomSystem
