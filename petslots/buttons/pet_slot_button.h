#pragma once
// One room slot's button in the cat strip: its five looks, its click by look and its hints.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetSlotSystem {

enum class PetSlotButtonStatus { NoRichCondition = 0, Lock = 1, Vacancy = 2, Activation = 3, Select = 4 };

// What the editor sets: the uniform scale of an unselected and of the selected button.
struct SelectPetButtonSetting {
  float UnselectUISize = 0.85f;
  float SelectedUISize = 1;
};

class PetSlotButton : public GameFramework::ScreenViewBase {
 public:
  using Action = std::function<void()>;
  struct Parts {
    GameUI::UIButtonView* uiButtonView = nullptr;
    Engine::GameObject* selectedObject = nullptr;
    Engine::GameObject* bubbleExistHint = nullptr;
    Engine::GameObject* coinFullHint = nullptr;
    Engine::GameObject* interactiveHint = nullptr;
    Engine::GameObject* newApparelHint = nullptr;
    Engine::GameObject* notOwnPetHint = nullptr;
    Engine::GameObject* lockPetHint = nullptr;
    Engine::GameObject* lockNoEffectPetHint = nullptr;
    Engine::GameObject* vacancyHint = nullptr;
    Engine::UI::Text* petName = nullptr;
    Engine::UI::Image* petLogo = nullptr;
    Engine::UI::Image* petOutline = nullptr;
    Engine::Animator* unlockEffect = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetSelectPetButtonSetting(std::shared_ptr<const SelectPetButtonSetting> setting) {
    setting_ = std::move(setting);
  }

  void SetNoRichConditionStatus();
  void SetLockStatus();
  void SetVacancyStatus();
  void SetActivationStatus();
  void SetSelectStatus();
  // Each replaces one click action; the look decides which one a click runs.
  void RegisterOnClickNotRichConditionSlotEvent(Action action) {
    onClickNoRichConditionEvent_ = std::move(action);
  }
  void RegisterOnClickActivationSlotEvent(Action action) { onSelectEvent_ = std::move(action); }
  void RegisterOnClickVacancySlotEvent(Action action) { onClickVacancyEvent_ = std::move(action); }
  void RegisterOnClickLockSlotEvent(Action action) { onClickLockEvent_ = std::move(action); }
  // Face and outline.
  void SetPetLogoSprite(const Engine::Sprite& sprite);
  // The face only.
  void SetPetVarietySprite(const Engine::Sprite& sprite);
  void SetPetName(const std::string& name);
  void SetBubbleEventHintActive(bool on);
  // The bubble badge shows while the coin or the interactive hint is on.
  void SetCoinHintActive(bool on);
  void SetInteractiveHintActive(bool on);
  void SetNewApparelHintActive(bool on);
  void PlayUnlockEffect();

  GameUI::UIButtonView& GetUIButtonView() const { return *uiButtonView_; }

 protected:
  // Checks its parts (all but the coin hint and the outline) and sets its button up.
  void SetUpHook_() override;

 private:
  struct Look {
    bool selected;
    bool notOwnPet, selectedFrame, lock, lockNoEffect, vacancy;
    bool whiteFace;
  };
  void Apply_(const Look& look, Action PetSlotButton::*click);
  void RefreshBubbleHint_();

  GameUI::UIButtonView* uiButtonView_ = nullptr;
  Engine::GameObject* selectedObject_ = nullptr;
  Engine::GameObject* bubbleExistHint_ = nullptr;
  Engine::GameObject* coinFullHint_ = nullptr;
  Engine::GameObject* interactiveHint_ = nullptr;
  Engine::GameObject* newApparelHint_ = nullptr;
  Engine::GameObject* notOwnPetHint_ = nullptr;
  Engine::GameObject* lockPetHint_ = nullptr;
  Engine::GameObject* lockNoEffectPetHint_ = nullptr;
  Engine::GameObject* vacancyHint_ = nullptr;
  Engine::UI::Text* petName_ = nullptr;
  Engine::UI::Image* petLogo_ = nullptr;
  Engine::UI::Image* petOutline_ = nullptr;
  Engine::Animator* unlockEffect_ = nullptr;
  std::shared_ptr<const SelectPetButtonSetting> setting_ = std::make_shared<SelectPetButtonSetting>();
  Action onClickNoRichConditionEvent_ = [] {};
  Action onSelectEvent_ = [] {};
  Action onClickVacancyEvent_ = [] {};
  Action onClickLockEvent_ = [] {};
  bool coinHintActivation_ = false;
  bool interactiveHintActivation_ = false;
  Engine::Subscription click_;
};

// "PetSlotButton" with its button "uiButtonView_", hints, texts, images and the unlock effect ("Show").
Engine::ObjectTemplate PetSlotButtonTemplate();

}  // namespace GameLogic::PetSlotSystem
