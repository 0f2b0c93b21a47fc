#pragma once
// Tells the back-key machine that the settings window opened or closed. Until the back-key states land
// it records the reports and runs the one handler a state registered for each.
#include <functional>
#include <memory>

#include "framework/bases/recording_services.h"

namespace GameUI {

class SettingUIEscapeObserver : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SettingUIEscapeObserver(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SettingUIEscapeObserver", std::move(recorder)) {}
  void RegisterOpenSettingUIEvent(std::function<void()> action) { openSettingUIEvent_ = std::move(action); }
  void RegisterCloseSettingUIEvent(std::function<void()> action) { closeSettingUiEvent_ = std::move(action); }
  void OpenSettingUI() {
    Record_("OpenSettingUI");
    if (openSettingUIEvent_) openSettingUIEvent_();
  }
  void OnExitSettingUI() {
    Record_("OnExitSettingUI");
    if (closeSettingUiEvent_) closeSettingUiEvent_();
  }

 private:
  std::function<void()> openSettingUIEvent_;
  std::function<void()> closeSettingUiEvent_;
};
ENGINE_DI_FACTORY_DECL(SettingUIEscapeObserver)

}  // namespace GameUI
