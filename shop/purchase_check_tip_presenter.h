#pragma once
// The shop's two-button spending question. Stand-in: records its calls and keeps the two button handlers, so
// a spend through it can be played.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "framework/call_recorder.h"

namespace GameLogic::IAPSystem {

class PurchaseCheckTipPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PurchaseCheckTipPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PurchaseCheckTipPresenter", std::move(recorder)) {}

  virtual void RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
    onConfirm_ = std::move(action);
  }
  virtual void RegisterOnClickCancelButtonEvent(std::function<void()> action) {
    onCancel_ = std::move(action);
  }
  virtual void SetConsumeSprite(const Engine::Sprite&) { Record_("SetConsumeSprite"); }
  virtual void SetTitleText(const std::string& message) { Record_(fmt::format("SetTitleText({})", message)); }
  virtual void SetConsumeAmount(int amount) { Record_(fmt::format("SetConsumeAmount({})", amount)); }
  virtual void Open() { Record_("Open"); }
  virtual void Hide() { Record_("Hide"); }
  virtual void PlayOnConfirmButtonClickedSound() { Record_("PlayOnConfirmButtonClickedSound"); }
  virtual void PlayOnCancelButtonClickedSound() { Record_("PlayOnCancelButtonClickedSound"); }

  // What the two buttons would run.
  virtual void ClickConfirm() { onConfirm_(); }
  virtual void ClickCancel() { onCancel_(); }

 private:
  std::function<void()> onConfirm_ = [] {};
  std::function<void()> onCancel_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PurchaseCheckTipPresenter)

}  // namespace GameLogic::IAPSystem
