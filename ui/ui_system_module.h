#pragma once
// The main scene's shared UI services: currency spending, the pile pictures, the black frame, the loading
// bar, the connection-error setter, the pet allocation dialog, the exchange tips and the developers' hot-key
// panel with its opener.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameUI {

class UISystemModule : public GameFramework::SceneModule {
 public:
  UISystemModule();
  void Load() override;

 private:
  // Shipped builds bind the inert opener; developer builds the working one and their commands.
  void BindHotKeyButton_();
  void BindDoNotUsingHotKey_();
  void BindUsingHotKey_();

  Engine::ObjectTemplate hotKeyUIView_;
  Engine::ObjectTemplate openHotKeyButtonView_;
  Engine::ObjectTemplate doNotUsingHotKeyButtonView_;
  Engine::ObjectTemplate blackBoundaryView_;
  Engine::ObjectTemplate specifyTipView_;
  Engine::ObjectTemplate purchaseSpecifyTipView_;
  Engine::ObjectTemplate allocationTipView_;
};

}  // namespace GameUI
