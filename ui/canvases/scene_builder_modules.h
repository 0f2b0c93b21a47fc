#pragma once
// The main scene's five modules of the scene build: builders, canvases, cameras and shared view templates.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameUI {

// The builders, the UI and pet-room cameras, the lamp-symbol sprites and two feed-room views.
class MainSceneBuilderModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 private:
  // The cameras, sprites and feed-room views, bound after the builders (in the views' file).
  void BindCamerasAndViews_();
};

// The nine canvases (one template per tag) and the views several features share.
class UIViewModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The feed room's result statement: check-out, level-up and treasure-box views, the pet pictures.
class StatementViewModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The item buttons (one per request), their sprites and their root; the mini-game store's tab pictures.
class ItemViewModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class MissionUIModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameUI
