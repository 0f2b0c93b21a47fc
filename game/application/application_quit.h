#pragma once
// The application-quit trio of the main scene and the module that binds the application-event objects.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace GameNetwork {
class PlayerLoginSaver;
}

namespace GameFramework {

// Runs its action when the engine reports that the application is quitting.
class ApplicationQuitView : public SceneObjectViewBase {
 public:
  Engine::Subscription RegisterOnApplicationQuitEvent(std::function<void()> action) {
    return onApplicationQuit_.Register(std::move(action));
  }

 protected:
  void SetUpHook_() override {}
  void OnApplicationQuit() override { onApplicationQuit_.Invoke(); }

 private:
  Engine::SingleListener<> onApplicationQuit_;
};

class ApplicationQuitPresenter {
 public:
  using Inject = Engine::DI::Deps<ApplicationQuitView>;
  explicit ApplicationQuitPresenter(std::shared_ptr<ApplicationQuitView> applicationQuitView)
      : applicationQuitView_(std::move(applicationQuitView)) {}
  Engine::Subscription RegisterOnApplicationQuitEvent(std::function<void()> action) {
    return applicationQuitView_->RegisterOnApplicationQuitEvent(std::move(action));
  }

 private:
  std::shared_ptr<ApplicationQuitView> applicationQuitView_;
};
ENGINE_DI_FACTORY_DECL(ApplicationQuitPresenter)

class ApplicationQuitHolder {
 public:
  using Inject = Engine::DI::Deps<ApplicationQuitPresenter, GameNetwork::PlayerLoginSaver>;
  ApplicationQuitHolder(std::shared_ptr<ApplicationQuitPresenter> applicationQuitPresenter,
                        std::shared_ptr<GameNetwork::PlayerLoginSaver> playerLoginSaver)
      : applicationQuitPresenter_(std::move(applicationQuitPresenter)),
        playerLoginSaver_(std::move(playerLoginSaver)) {}
  // Makes OnApplicationQuitEvent the quit view's action.
  void SetUp();
  // Quitting runs no game code.
  void OnApplicationQuitEvent() {}

 private:
  std::shared_ptr<ApplicationQuitPresenter> applicationQuitPresenter_;
  std::shared_ptr<GameNetwork::PlayerLoginSaver> playerLoginSaver_;
  Engine::Subscription quitSubscription_;  // the view may outlive this holder
};
ENGINE_DI_FACTORY_DECL(ApplicationQuitHolder)

// The one object carrying the quit, pause and focus views, as the main scene places it.
Engine::ObjectTemplate ApplicationEventTriggerTemplate();

class ApplicationEventModule : public SceneModule {
 public:
  // One object carrying the quit, pause and focus views.
  void SetApplicationEventTrigger(Engine::ObjectTemplate trigger) {
    applicationEventTrigger_ = std::move(trigger);
  }
  void Load() override;

 private:
  Engine::ObjectTemplate applicationEventTrigger_;
};

}  // namespace GameFramework
