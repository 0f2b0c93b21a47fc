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

namespace GameLogic::RewardSystem {

STAND_IN_SCREEN_VIEW_OF(ISpecialAwardCardView, SpecialAwardCardView)

class StatementPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit StatementPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("StatementPresenter", std::move(recorder)) {}
  void Init() { Record_("Init"); }
  void SetActive(bool active) { Record_(fmt::format("SetActive({})", active)); }
  void CancelTimer() { Record_("CancelTimer"); }
  void CloseSkipButton() { Record_("CloseSkipButton"); }
};
ENGINE_DI_FACTORY_DECL(StatementPresenter)

// One treasure box of a cat's set: the intimacy that opens it.
struct TreasureBoxDefinition {
  std::string name;
  int consumedIntimacy = 0;
};

// The three boxes of the shipped table's first rows.
inline std::vector<TreasureBoxDefinition> StandInTreasureBoxes() {
  return {{"Paper box", 100}, {"Wooden box", 300}, {"Silver box", 600}};
}

// Keeps the cat level at which a mini-game was entered and hands out the cat's box set for it.
class TreasureBoxAwardDrawer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxAwardDrawer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxAwardDrawer", std::move(recorder)) {}
  void SetEnterFeedRoomLevel(int level) { Record_(fmt::format("SetEnterFeedRoomLevel({})", level)); }
  std::vector<TreasureBoxDefinition> GetTreasureBox() {
    Record_("GetTreasureBox");
    return boxes_;
  }
  void SetTreasureBoxes(std::vector<TreasureBoxDefinition> boxes) { boxes_ = std::move(boxes); }

 private:
  std::vector<TreasureBoxDefinition> boxes_ = StandInTreasureBoxes();
};
ENGINE_DI_FACTORY_DECL(TreasureBoxAwardDrawer)

// The current cat's treasure-box set per cat level.
class TreasureBoxGetter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxGetter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxGetter", std::move(recorder)) {}
  std::vector<TreasureBoxDefinition> GetLevelOfTreasureBox(int level) {
    Record_(fmt::format("GetLevelOfTreasureBox({})", level));
    return boxes_;
  }
  void SetTreasureBoxes(std::vector<TreasureBoxDefinition> boxes) { boxes_ = std::move(boxes); }

 private:
  std::vector<TreasureBoxDefinition> boxes_ = StandInTreasureBoxes();
};
ENGINE_DI_FACTORY_DECL(TreasureBoxGetter)

// The after-game check-out: its level panel's exit button and the box-opening process.
class OpenAwardBoxHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit OpenAwardBoxHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("OpenAwardBoxHandler", std::move(recorder)) {}
  Engine::Subscription RegisterOnExitButtonClick(std::function<void()> action) {
    return onExitButtonClick_.Register(std::move(action));
  }
  // The level panel's exit button, pressed.
  void ClickExitButton() const { onExitButtonClick_.Invoke(); }
  void PlayClickExitButtonSound() { Record_("PlayClickExitButtonSound"); }
  void CloseCheckOut() { Record_("CloseCheckOut"); }
  void CancelOpenTreasureBoxProcess() { Record_("CancelOpenTreasureBoxProcess"); }

 private:
  Engine::SingleListener<> onExitButtonClick_;
};
ENGINE_DI_FACTORY_DECL(OpenAwardBoxHandler)

// The cat level-up panel after a game; Skip() presses its skip button.
class PetLevelUpPanelPresenter : public GameFramework::RecordingLoopService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetLevelUpPanelPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingLoopService("PetLevelUpPanelPresenter", std::move(recorder)) {}
  Engine::Subscription RegisterOnSkipProcessButtonClickEvent(std::function<void()> action) {
    return onSkip_.Register(std::move(action));
  }
  void Skip() const { onSkip_.Invoke(); }
  void Stop() { Record_("Stop"); }
  void CancelInvoke() { Record_("CancelInvoke"); }
  void OpenExitBtn() { Record_("OpenExitBtn"); }
  void SetFromLevel(int level) { Record_(fmt::format("SetFromLevel({})", level)); }
  void SetFromIntimacy(int intimacy) { Record_(fmt::format("SetFromIntimacy({})", intimacy)); }
  void SetPetLevelUpSkipButtonActive(bool active) {
    Record_(fmt::format("SetPetLevelUpSkipButtonActive({})", active));
  }

 private:
  Engine::SingleListener<> onSkip_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpPanelPresenter)

class SkipPetLevelUpgradeHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SkipPetLevelUpgradeHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SkipPetLevelUpgradeHandler", std::move(recorder)) {}
  void SkipLevelAwardPerformance() { Record_("SkipLevelAwardPerformance"); }
};
ENGINE_DI_FACTORY_DECL(SkipPetLevelUpgradeHandler)

class LevelAwardHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LevelAwardHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LevelAwardHandler", std::move(recorder)) {}
  void Initialize() { Record_("Initialize"); }
};
ENGINE_DI_FACTORY_DECL(LevelAwardHandler)

}  // namespace GameLogic::RewardSystem
