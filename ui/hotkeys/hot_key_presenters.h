#pragma once
// The hot-key opener's and panel's presenters of the main and login scenes.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {

class HotKeyUIView;
class IHotKeyButtonView;
class IHotKeyCommandSet;

// The opener shows the panel.
class HotKeyButtonPresenter {
 public:
  using Inject = Engine::DI::Deps<IHotKeyButtonView, HotKeyUIView>;
  HotKeyButtonPresenter(std::shared_ptr<IHotKeyButtonView> hotKeyButtonView,
                        std::shared_ptr<HotKeyUIView> hotKeyUiView);
  void SetUp();

 private:
  std::shared_ptr<IHotKeyButtonView> hotKeyButtonView_;
  std::shared_ptr<HotKeyUIView> hotKeyUiView_;
};
ENGINE_DI_FACTORY_DECL(HotKeyButtonPresenter)

// A panel whose back button hides it and whose scene's commands get one button each.
class HotKeyPanelPresenter {
 public:
  using Inject = Engine::DI::Deps<HotKeyUIView, IHotKeyCommandSet>;
  HotKeyPanelPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView,
                       std::shared_ptr<IHotKeyCommandSet> commands);
  void SetUp();

 private:
  std::shared_ptr<HotKeyUIView> hotKeyUiView_;
  std::shared_ptr<IHotKeyCommandSet> commands_;
  Engine::Subscription back_;
};

// The main scene's panel.
class HotKeyUIPresenter : public HotKeyPanelPresenter {
 public:
  using HotKeyPanelPresenter::HotKeyPanelPresenter;
};
ENGINE_DI_FACTORY_DECL(HotKeyUIPresenter)

// The login scene's panel, with the server-version commands.
class LoginSceneHotKeyUIPresenter : public HotKeyPanelPresenter {
 public:
  using HotKeyPanelPresenter::HotKeyPanelPresenter;
};
ENGINE_DI_FACTORY_DECL(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
