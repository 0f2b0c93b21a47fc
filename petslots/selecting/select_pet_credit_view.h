#pragma once
// The selected cat's coin-yield button above the strip, its remaining time and collect effect, and the
// coin and bubble-game hints drawn on the slot buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonTextView;
}

namespace GameLogic::PetSlotSystem {

class PetSlotButton;

class ISelectPetCreditView {
 public:
  using Action = std::function<void()>;
  virtual ~ISelectPetCreditView() = default;
  virtual void SetUp() = 0;
  // The button's one click action.
  virtual Engine::Subscription RegisterOnClickAwardCreditButtonEvent(Action action) = 0;
  virtual void PlayGetCatCoinSound() = 0;
  virtual void OpenAwardCreditHint(int slot) = 0;
  virtual void CloseAwardCreditHint(int slot) = 0;
  virtual void ShowBubbleGameHint(int slot) = 0;
  virtual void HideBubbleGameHint(int slot) = 0;
  virtual void EnableAwardCreditButton() = 0;
  virtual void DisableAwardCreditButton() = 0;
  virtual void SetAwardCreditRemainTime(const std::string& text) = 0;
  virtual void SetButtonAwardCreditAmount(int amount) = 0;
  virtual void SetEffectAwardCreditAmount(int amount) = 0;
  // Seconds the collect effect stays.
  virtual float GetEffectCloseTime() const = 0;
  virtual void CloseAwardCreditEffect() = 0;
  // Hidden first, so an effect still showing starts again.
  virtual void OpenAwardCreditEffect() = 0;
  virtual void OpenRemainTime() = 0;
  virtual void CloseRemainTime() = 0;
  // Index = slot.
  virtual void SetPetSlotButton(std::vector<PetSlotButton*> buttons) = 0;
};

class SelectPetCreditView : public GameFramework::ScreenViewBase,
                            public ISelectPetCreditView,
                            public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonTextView* awardCreditButton = nullptr;
    Engine::UI::Image* awardCreditButtonImage = nullptr;
    Engine::Sprite enableAwardCreditSprite;
    Engine::Sprite disableAwardCreditSprite;
    Engine::UI::Text* awardCreditRemainTimeText = nullptr;
    Engine::GameObject* remainTimeObject = nullptr;
    Engine::GameObject* awardCreditEffectObject = nullptr;
    Engine::UI::Text* awardCreditEffectAwardCreditAmount = nullptr;
    float awardCreditEffectDuration = 1.767f;
  };
  void SetParts(const Parts& parts);

  void SetUp() override { ScreenViewBase::SetUp(); }
  Engine::Subscription RegisterOnClickAwardCreditButtonEvent(Action action) override;
  void PlayGetCatCoinSound() override;
  // A slot without a button raises std::out_of_range.
  void OpenAwardCreditHint(int slot) override;
  void CloseAwardCreditHint(int slot) override;
  void ShowBubbleGameHint(int slot) override;
  void HideBubbleGameHint(int slot) override;
  void EnableAwardCreditButton() override;
  void DisableAwardCreditButton() override;
  void SetAwardCreditRemainTime(const std::string& text) override;
  void SetButtonAwardCreditAmount(int amount) override;
  void SetEffectAwardCreditAmount(int amount) override;
  float GetEffectCloseTime() const override { return awardCreditEffectDuration_; }
  void CloseAwardCreditEffect() override;
  void OpenAwardCreditEffect() override;
  void OpenRemainTime() override;
  void CloseRemainTime() override;
  void SetPetSlotButton(std::vector<PetSlotButton*> buttons) override {
    petSlotButtons_ = std::move(buttons);
  }

 protected:
  // Checks its parts, sets the button up, hides the effect and turns every slot button's hints off.
  void SetUpHook_() override;

 private:
  PetSlotButton& Button_(int slot) const;

  std::vector<PetSlotButton*> petSlotButtons_;
  GameUI::UIButtonTextView* awardCreditButton_ = nullptr;
  Engine::UI::Image* awardCreditButtonImage_ = nullptr;
  Engine::Sprite enableAwardCreditSprite_;
  Engine::Sprite disableAwardCreditSprite_;
  Engine::UI::Text* awardCreditRemainTimeText_ = nullptr;
  Engine::GameObject* remainTimeObject_ = nullptr;
  Engine::GameObject* awardCreditEffectObject_ = nullptr;
  Engine::UI::Text* awardCreditEffectAwardCreditAmount_ = nullptr;
  float awardCreditEffectDuration_ = 1.767f;
};

// Adds the view and its parts to the selection UI's object: "awardCreditButton_" (with its label),
// "remainTimeObject_" holding "awardCreditRemainTimeText_", and "awardCreditEffectObject_" holding
// "awardCreditEffectAwardCreditAmount_".
SelectPetCreditView* AddSelectPetCreditView(Engine::GameObject& object, Engine::RectTransform* rect);

}  // namespace GameLogic::PetSlotSystem
