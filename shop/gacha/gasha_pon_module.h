#pragma once
// Binds the gacha: the room, its machines and panels, the draw flow from the charge to the animation, and
// the two screens after a draw.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "shop/gacha/gasha_pon_room.h"

namespace GameLogic::IAPSystem {

class GaShaPonModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  // The editor's value.
  void SetPanelSetting(const GaShaPonPanelSetting& setting) { panelSetting_ = setting; }

 private:
  // A panel view on its template, and its interface on the same object.
  template <class View, class PanelInterface>
  void BindPanel_(const Engine::ObjectTemplate& made);

  GaShaPonPanelSetting panelSetting_;
};

}  // namespace GameLogic::IAPSystem
