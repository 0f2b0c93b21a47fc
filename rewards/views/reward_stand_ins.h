/*
 * Each service gives its own name and a shared call recorder to a recording base, and its commands
 * pass a text of the call to Record_() instead of doing the work. Two of the services also hold
 * listener slots, through which a caller's action really runs: the caller registers it, and
 * ClickExitButton() or Skip() invokes it. The container builds the services from the dependency
 * that their Inject alias names. A factory declaration follows each class, outside its body.
 */
#pragma once
// The rewards' views and services as the scene build and the slot game use them. Stand-ins: bare views, and
// services that record their calls.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/stand_in_views.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/views/special_award_card_view.h"

namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::RewardSystem {

class StatementPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit StatementPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("StatementPresenter", std::move(recorder)) {}
  virtual void Init() { Record_("Init"); }
  // The argument becomes part of the recorded text, with bools spelled out: SetActive(true) is
  // recorded as "SetActive(true)".
  virtual void SetActive(bool active) { Record_(fmt::format("SetActive({})", active)); }
  virtual void CancelTimer() { Record_("CancelTimer"); }
  virtual void CloseSkipButton() { Record_("CloseSkipButton"); }
};
ENGINE_DI_FACTORY_DECL(StatementPresenter)

// The after-game check-out: its level panel's exit button and the box-opening process.
class OpenAwardBoxHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit OpenAwardBoxHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("OpenAwardBoxHandler", std::move(recorder)) {}
  // Registering leaves no record, and neither does the press that runs the action; the effect
  // shows in what the action itself does.
  virtual Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) {
    return onExitButtonClick_.Register(std::move(action));
  }
  // The level panel's exit button, pressed.
  virtual void ClickExitButton() const { onExitButtonClick_.Invoke(); }
  // Records the request; no sound is played.
  virtual void PlayClickExitButtonSound() { Record_("PlayClickExitButtonSound"); }
  virtual void CloseCheckOut() { Record_("CloseCheckOut"); }
  virtual void CancelOpenTreasureBoxProcess() { Record_("CancelOpenTreasureBoxProcess"); }
  virtual void CloseSkipButton() { Record_("CloseSkipButton"); }
  virtual void OnClickTreasurePanelNextButtonEvent() { Record_("OnClickTreasurePanelNextButtonEvent"); }
  // The one action run when the panel's intimacy bar has stopped.
  virtual Engine::Subscription RegisterOnEndOfProgress(std::function<void()> action) {
    return onEndOfProgress_.Register(std::move(action));
  }
  // Puts an empty action into the single slot and drops that registration at once. The earlier
  // action is thus displaced without the subscription its owner holds. The exit button's slot is
  // not touched.
  virtual void ClearOnEndEvent() { onEndOfProgress_.Register({}).Reset(); }

 private:
  // Separate slots, so clearing the end-of-progress action leaves the exit click registered.
  Engine::SingleListener<> onExitButtonClick_;
  Engine::SingleListener<> onEndOfProgress_;
};
ENGINE_DI_FACTORY_DECL(OpenAwardBoxHandler)

// The cat level-up panel after a game; Skip() presses its skip button.
class PetLevelUpPanelPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetLevelUpPanelPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("PetLevelUpPanelPresenter", std::move(recorder)) {}
  // The action waits in the slot until Skip() runs it.
  virtual Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action) {
    return onSkip_.Register(std::move(action));
  }
  virtual void Skip() const { onSkip_.Invoke(); }
  virtual void Stop() { Record_("Stop"); }
  virtual void CancelInvoke() { Record_("CancelInvoke"); }
  virtual void OpenExitBtn() { Record_("OpenExitBtn"); }
  // The level goes into the text, so SetFromLevel(3) and SetFromLevel(4) leave different records.
  virtual void SetFromLevel(int level) { Record_(fmt::format("SetFromLevel({})", level)); }
  virtual void SetFromIntimacy(int intimacy) { Record_(fmt::format("SetFromIntimacy({})", intimacy)); }
  virtual void SetPetLevelUpSkipButtonActive(bool active) {
    Record_(fmt::format("SetPetLevelUpSkipButtonActive({})", active));
  }
  // The one action run when the panel's bar has ended.
  virtual Engine::Subscription RegisterOnProgressEnd(std::function<void()> action) {
    return onProgressEnd_.Register(std::move(action));
  }
  // Works as OpenAwardBoxHandler's ClearOnEndEvent() does: an empty action takes the slot and is
  // released straight away. The skip action stays.
  virtual void ClearProgressEndEvent() { onProgressEnd_.Register({}).Reset(); }

 private:
  Engine::SingleListener<> onSkip_;
  Engine::SingleListener<> onProgressEnd_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpPanelPresenter)

class SkipPetLevelUpgradeHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SkipPetLevelUpgradeHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SkipPetLevelUpgradeHandler", std::move(recorder)) {}
  virtual void SkipLevelAwardPerformance() { Record_("SkipLevelAwardPerformance"); }
};
ENGINE_DI_FACTORY_DECL(SkipPetLevelUpgradeHandler)

class LevelAwardHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LevelAwardHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LevelAwardHandler", std::move(recorder)) {}
  virtual void Initialize() { Record_("Initialize"); }
};
ENGINE_DI_FACTORY_DECL(LevelAwardHandler)

}  // namespace GameLogic::RewardSystem
