#pragma once
// The "new achievement" marks: each tab's mark in the window follows the status check, and the pet room's
// achievement button shows its dot while any tab's mark is on; and the window's refresh from the server.
#include <functional>
#include <memory>

#include "achievements/definitions/achievement_types.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::AchievementSystem {

class AchievementHandler;
class AchievementProgressParser;
class AchievementStatusChecker;
class CheckAchievementStatusCommandTrigger;

class AchievementNewHintHandler {
 public:
  using Inject =
      Engine::DI::Deps<AchievementStatusChecker, AchievementHandler, PetRoomSystem::FunctionButtonPresenter>;
  AchievementNewHintHandler(std::shared_ptr<AchievementStatusChecker> checker,
                            std::shared_ptr<AchievementHandler> handler,
                            std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter)
      : achievementStatusChecker_(std::move(checker)),
        achievementHandler_(std::move(handler)),
        functionButtonPresenter_(std::move(functionButtonPresenter)) {}
  void SetUp();
  // After a claimed step is processed: the dot as the tabs' marks stand.
  void RefreshButtonHint();

 private:
  void SetTab_(AchievementBookmarkType tab, bool open);

  std::shared_ptr<AchievementStatusChecker> achievementStatusChecker_;
  std::shared_ptr<AchievementHandler> achievementHandler_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  Engine::Subscription open_;
  Engine::Subscription close_;
};
ENGINE_DI_FACTORY_DECL(AchievementNewHintHandler)

// The window's refresh: its own chain, then every finder gets its tab's steps and the end action runs.
class AchievementProgressHandler {
 public:
  using Inject = Engine::DI::Deps<AchievementProgressParser, AchievementStatusChecker,
                                  CheckAchievementStatusCommandTrigger>;
  AchievementProgressHandler(std::shared_ptr<AchievementProgressParser> parser,
                             std::shared_ptr<AchievementStatusChecker> checker,
                             std::shared_ptr<CheckAchievementStatusCommandTrigger> trigger)
      : achievementProgressParser_(std::move(parser)),
        achievementStatusChecker_(std::move(checker)),
        checkAchievementStatusCommandTrigger_(std::move(trigger)) {}
  void UpdateProgressFromServer();
  Engine::Subscription RegisterOnUpdateEnd(std::function<void()> action) {
    return onUpdateEndEvent_.Register(std::move(action));
  }

 private:
  std::shared_ptr<AchievementProgressParser> achievementProgressParser_;
  std::shared_ptr<AchievementStatusChecker> achievementStatusChecker_;
  std::shared_ptr<CheckAchievementStatusCommandTrigger> checkAchievementStatusCommandTrigger_;
  Engine::SingleListener<> onUpdateEndEvent_;
};
ENGINE_DI_FACTORY_DECL(AchievementProgressHandler)

}  // namespace GameLogic::AchievementSystem
