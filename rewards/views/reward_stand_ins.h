#pragma once
// The rewards' views and services as the scene build and the slot game use them, until the rewards land.
#include <fmt/format.h>

#include <functional>
#include <memory>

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
};
ENGINE_DI_FACTORY_DECL(StatementPresenter)

// Keeps the cat level at which a mini-game was entered.
class TreasureBoxAwardDrawer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TreasureBoxAwardDrawer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TreasureBoxAwardDrawer", std::move(recorder)) {}
  void SetEnterFeedRoomLevel(int level) { Record_(fmt::format("SetEnterFeedRoomLevel({})", level)); }
};
ENGINE_DI_FACTORY_DECL(TreasureBoxAwardDrawer)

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
