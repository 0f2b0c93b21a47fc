#pragma once
// The developer hot-key opener and panel as the login scene binds them (stand-ins of their feature: the
// opener is inert, the panel starts hidden, the presenters record their set-up).
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/call_recorder.h"

namespace GameUI {

class IHotKeyButtonView {
 public:
  virtual ~IHotKeyButtonView() = default;
  virtual void SetUp() = 0;
  // The action that shows the hot-key panel.
  virtual void RegisterOnClick(std::function<void()> show) = 0;
};

// The opener that opens nothing: set-up and registration are ignored.
class DoNotUsingHotKeyButtonView : public GameFramework::ScreenViewBase, public IHotKeyButtonView {
 public:
  void SetUp() override { ScreenViewBase::SetUp(); }
  void RegisterOnClick(std::function<void()>) override {}

 protected:
  void SetUpHook_() override {}
};

// The developer panel; hidden once set up.
class HotKeyUIView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override { Hide(); }
};

// The opener "HotKeyButtonView" (the inert one) and the panel "HotKeyUIView".
Engine::ObjectTemplate HotKeyButtonViewTemplate();
Engine::ObjectTemplate HotKeyUIViewTemplate();

class HotKeyButtonPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit HotKeyButtonPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("HotKeyButtonPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(HotKeyButtonPresenter)

class HotKeyUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit HotKeyUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("HotKeyUIPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(HotKeyUIPresenter)

class LoginSceneHotKeyUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LoginSceneHotKeyUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LoginSceneHotKeyUIPresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
};
ENGINE_DI_FACTORY_DECL(LoginSceneHotKeyUIPresenter)

}  // namespace GameUI
