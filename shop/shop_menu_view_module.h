#pragma once
// Binds the shop window's views to their templates: the tab bar and the tab pictures. The templates are the
// module's settings.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ShopMenuViewModule : public GameFramework::SceneModule {
 public:
  struct Templates {
    Engine::ObjectTemplate progressBarContentView;  // the tab bar
    Engine::ObjectTemplate selectTabButtonSprites;
    Engine::ObjectTemplate unSelectTabButtonSprites;
  };
  // The shipped templates.
  static Templates DefaultTemplates();

  ShopMenuViewModule() : templates_(DefaultTemplates()) {}
  void SetTemplates(Templates templates) { templates_ = std::move(templates); }
  void Load() override;

 private:
  Templates templates_;
};

}  // namespace GameLogic::IAPSystem
