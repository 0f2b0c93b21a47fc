#pragma once
// Developer command that ends a feed-room game at once: the credit spent, a preset intimacy won on the
// first lamp, the game back to its start and the continue dialog asked for. Bound, run by no key or caller.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/game/game_machine_tag.h"

namespace GameFramework::StateMachineSystem {
class StateMachine;
}
namespace GameUI {
class IntimacyUIPresenter;
}
namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
}
namespace GameLogic::AchievementSystem {
class FeedAwardScoreRecorder;
}

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameCreditPresenter;
class LittleGameCatPresenter;
class LittlePirrinGameNotMeetToPlayConditionsObserver;

// The intimacy each forced end grants, in turn (editor data of the module).
struct ForceFeedEndData {
  std::vector<int> settingCredits;
};

class ForceFeedEndCommand {
 public:
  using StateMachine = GameFramework::StateMachineSystem::StateMachine;
  using Inject =
      Engine::DI::Deps<LittlePirrinGameCreditPresenter, PetRoomSystem::IncreasePetIntimacyHolder,
                       GameUI::IntimacyUIPresenter,
                       Engine::DI::Tagged<StateMachine, LittlePirrinGameStateMachine>, ForceFeedEndData,
                       LittleGameCatPresenter, AchievementSystem::FeedAwardScoreRecorder,
                       LittlePirrinGameNotMeetToPlayConditionsObserver>;
  ForceFeedEndCommand(
      std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter,
      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUIPresenter,
      std::shared_ptr<StateMachine> stateMachine, std::shared_ptr<ForceFeedEndData> forceFeedEndData,
      std::shared_ptr<LittleGameCatPresenter> catPresenter,
      std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
      std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver> notMeetConditionsObserver);
  // With no preset values nothing is granted (the cycle has nothing to take).
  void Execute();

 private:
  std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter_;
  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUIPresenter_;
  std::shared_ptr<StateMachine> stateMachine_;
  std::shared_ptr<ForceFeedEndData> forceFeedEndData_;
  std::shared_ptr<LittleGameCatPresenter> catPresenter_;
  std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder_;
  std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver> notMeetConditionsObserver_;
  int current = 0;
};
ENGINE_DI_FACTORY_DECL(ForceFeedEndCommand)

class ForceFeedEndModule : public GameFramework::SceneModule {
 public:
  void SetForceEndIntimacy(std::vector<int> settingCredits) {
    forceEndIntimacy_.settingCredits = std::move(settingCredits);
  }
  void Load() override;

 private:
  ForceFeedEndData forceEndIntimacy_{{100, 500, 1000}};
};

}  // namespace GameLogic::LittlePirrinGame
