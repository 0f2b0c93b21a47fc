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

  void RegisterOnClickConfirmButtonEvent(std::function<void()> action) { onConfirm_ = std::move(action); }
  void RegisterOnClickCancelButtonEvent(std::function<void()> action) { onCancel_ = std::move(action); }
  void SetConsumeSprite(const Engine::Sprite&) { Record_("SetConsumeSprite"); }
  void SetTitleText(const std::string& message) { Record_(fmt::format("SetTitleText({})", message)); }
  void SetConsumeAmount(int amount) { Record_(fmt::format("SetConsumeAmount({})", amount)); }
  void Open() { Record_("Open"); }
  void Hide() { Record_("Hide"); }
  void PlayOnConfirmButtonClickedSound() { Record_("PlayOnConfirmButtonClickedSound"); }
  void PlayOnCancelButtonClickedSound() { Record_("PlayOnCancelButtonClickedSound"); }

  // What the two buttons would run.
  void ClickConfirm() { onConfirm_(); }
  void ClickCancel() { onCancel_(); }

 private:
  std::function<void()> onConfirm_ = [] {};
  std::function<void()> onCancel_ = [] {};
};
ENGINE_DI_FACTORY_DECL(PurchaseCheckTipPresenter)

}  // namespace GameLogic::IAPSystem
