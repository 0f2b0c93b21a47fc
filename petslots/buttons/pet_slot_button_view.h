#pragma once
// The strip's slot buttons: the view addressed by slot, their pages and layout, and their pool.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class Transform;
}
namespace GameFramework {
class SceneObjectPool;
}

namespace GameLogic::PetSlotSystem {

class PetSlotButton;
struct SelectPetPageSetting;

// The injection mark of the slot buttons' pool.
struct PetSlotButtonNeeded {};

class PetSlotButtonView : public GameFramework::ScreenViewBase, public GameUI::SoundingView {
 public:
  void SetParts(Engine::Transform* parentTransform) { parentTransform_ = parentTransform; }
  // Index = slot.
  void SetPetSlotButton(std::vector<PetSlotButton*> buttons) { petSlotButtons_ = std::move(buttons); }
  // The button of a slot; std::out_of_range for a slot without one.
  PetSlotButton& Button(int slot) const { return *petSlotButtons_.at(static_cast<std::size_t>(slot)); }
  int ButtonCount() const { return static_cast<int>(petSlotButtons_.size()); }
  void PlayUnlockSound();

 protected:
  // Checks the parent, moves every button under it keeping its local position and sets each up.
  void SetUpHook_() override;

 private:
  std::vector<PetSlotButton*> petSlotButtons_;
  Engine::Transform* parentTransform_ = nullptr;
};

// The buttons of one page.
struct SinglePageSlotButtons {
  std::vector<PetSlotButton*> PetSlotButtons;
};

// Lays the buttons out in pages of five along the strip.
class PetSlotButtonPointLocator {
 public:
  static constexpr float kFirstButtonX = -703;
  using Inject = Engine::DI::Deps<SelectPetPageSetting>;
  explicit PetSlotButtonPointLocator(std::shared_ptr<const SelectPetPageSetting> setting)
      : setting_(std::move(setting)) {}
  // Page p's entries 0 .. 4 stand at x = trunc(PageInterval) x p - 703 + entry x ButtonInterval. Buttons past
  // the pages are left where they are.
  const std::vector<PetSlotButton*>& LocatePetSlotButtons(const std::vector<PetSlotButton*>& buttons) const;

 private:
  std::shared_ptr<const SelectPetPageSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(PetSlotButtonPointLocator)

// Hands out slot buttons from their pool, which makes its whole capacity at once.
class PetSlotButtonsPoolManager {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameFramework::SceneObjectPool, PetSlotButtonNeeded>>;
  explicit PetSlotButtonsPoolManager(std::shared_ptr<GameFramework::SceneObjectPool> buttonsPool);
  // None when the pooled object is no slot button.
  PetSlotButton* GetPetSlotButton();

 private:
  std::shared_ptr<GameFramework::SceneObjectPool> buttonsPool_;
};
ENGINE_DI_FACTORY_DECL(PetSlotButtonsPoolManager)

}  // namespace GameLogic::PetSlotSystem
