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

// The main scene's panel: the back button hides it; the scene's commands get one button each.
class HotKeyUIPresenter {
 public:
  using Inject = Engine::DI::Deps<HotKeyUIView, IHotKeyCommandSet>;
  HotKeyUIPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView, std::shared_ptr<IHotKeyCommandSet> commands);
  void SetUp();

 private:
  std::shared_ptr<HotKeyUIView> hotKeyUiView_;
  std::shared_ptr<IHotKeyCommandSet> commands_;
  Engine::Subscription back_;
};
ENGINE_DI_FACTORY_DECL(HotKeyUIPresenter)

// The login scene's panel: the same, with the server-version commands.
class LoginSceneHotKeyUIPresenter {
 public:
  using Inject = Engine::DI::Deps<HotKeyUIView, IHotKeyCommandSet>;
  LoginSceneHotKeyUIPresenter(std::shared_ptr<HotKeyUIView> hotKeyUiView,
                              std::shared_ptr<IHotKeyCommandSet> commands);
  void SetUp();

 private:
  std::shared_ptr<HotKeyUIView> hotKeyUiView_;
  std::shared_ptr<IHotKeyCommandSet> commands_;
  Engine::Subscription back_;
};
ENGINE_DI_FACTORY_DECL(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
