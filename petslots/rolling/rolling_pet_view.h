#pragma once
// The strip's two rectangles: the selection panel (its own) and the content that carries the buttons.
#include "engine/core/math.h"
#include "framework/bases/views.h"

namespace GameLogic::PetSlotSystem {

class RollingPetView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(Engine::RectTransform* petButtonContent) { petButtonContent_ = petButtonContent; }
  Engine::RectTransform* GetPanelRect() const { return rectTransform_; }
  Engine::RectTransform* GetContentRect() const { return petButtonContent_; }
  Engine::Vector2 GetContentAnchoredPosition() const;
  void SetContentAnchoredPosition(Engine::Vector2 position);

 protected:
  void SetUpHook_() override;

 private:
  Engine::RectTransform* petButtonContent_ = nullptr;
};

}  // namespace GameLogic::PetSlotSystem
