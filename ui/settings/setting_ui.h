#pragma once
// The settings panel.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

namespace GameUI {

// Stand-in until its feature lands: records its calls.
class SettingUIPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SettingUIPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SettingUIPresenter", std::move(recorder)) {}
  void SetServerVersion(const std::string& title, const std::string& value) {
    Record_("SetServerVersion(" + title + value + ")");
  }
};
ENGINE_DI_FACTORY_DECL(SettingUIPresenter)

// Stand-in until its feature lands: records its calls.
class SettingUIFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SettingUIFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SettingUIFacade", std::move(recorder)) {}
  void Initialize() { Record_("Initialize"); }
};
ENGINE_DI_FACTORY_DECL(SettingUIFacade)

}  // namespace GameUI
