#pragma once
// The achievement features as the pet room sets them up and opens them. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "achievements/definitions/achievement_types.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::AchievementSystem {

class AchievementNewHintHandler;

// Stand-in of the window's set-up: it records its call and sets up the new-achievement marks.
class AchievementSetter : public GameFramework::RecordingSetUpService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder, AchievementNewHintHandler>;
  AchievementSetter(std::shared_ptr<GameFramework::CallRecorder> recorder,
                    std::shared_ptr<AchievementNewHintHandler> achievementNewHintHandler)
      : RecordingSetUpService("AchievementSetter", std::move(recorder)),
        achievementNewHintHandler_(std::move(achievementNewHintHandler)) {}
  void SetUp() override;

 private:
  std::shared_ptr<AchievementNewHintHandler> achievementNewHintHandler_;
};
ENGINE_DI_FACTORY_DECL(AchievementSetter)

class AchievementHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AchievementHandler(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AchievementHandler", std::move(recorder)) {}
  // The window "appears" at once: the appeared action runs.
  virtual void OpenAchievementUIAfterReceiveFromServer() {
    Record_("OpenAchievementUIAfterReceiveFromServer");
    onPanelAppeared_.Invoke();
  }
  virtual void SwitchToAchievementTag(AchievementBookmarkType type) {
    Record_(fmt::format("SwitchToAchievementTag({})", static_cast<int>(type)));
  }
  virtual void HideAchievementPanel() { Record_("HideAchievementPanel"); }
  // The one action run when the window has appeared.
  virtual Engine::Subscription RegisterOnAchievementPanelAppearedEvent(std::function<void()> action) {
    return onPanelAppeared_.Register(std::move(action));
  }
  virtual void DisposePanelAppearedEvent() { onPanelAppeared_.Register({}).Reset(); }
  // The window's mark on a tab.
  virtual void OpenNewAchievementHint(AchievementBookmarkType tab) {
    Record_(fmt::format("OpenNewAchievementHint({})", static_cast<int>(tab)));
  }
  virtual void CloseNewAchievementHint(AchievementBookmarkType tab) {
    Record_(fmt::format("CloseNewAchievementHint({})", static_cast<int>(tab)));
  }

 private:
  Engine::SingleListener<> onPanelAppeared_;
};
ENGINE_DI_FACTORY_DECL(AchievementHandler)

// The achievement window's entry for others.
class AchievementFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit AchievementFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("AchievementFacade", std::move(recorder)) {}
  virtual void HideAchievementPanel() { Record_("HideAchievementPanel"); }
};
ENGINE_DI_FACTORY_DECL(AchievementFacade)

}  // namespace GameLogic::AchievementSystem
