#pragma once
// The lucky game that the heart cups feed. Stand-in: hearts are counted and nothing is ever drawn, so the
// game is always run over.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class ItemManager;

class LuckyGamePresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LuckyGamePresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LuckyGamePresenter", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void Initialize() { heartNumber_ = 0; }
  // A heart leaves the cup of this index for the lucky game.
  void AddHeart(int cupIndex);
  int GetHeartNumber() const { return heartNumber_; }

 private:
  int heartNumber_ = 0;
};
ENGINE_DI_FACTORY_DECL(LuckyGamePresenter)

class LuckyGameProcedure : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<LuckyGamePresenter, ItemManager, GameFramework::CallRecorder>;
  LuckyGameProcedure(std::shared_ptr<LuckyGamePresenter> presenter, std::shared_ptr<ItemManager> itemManager,
                     std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp();
  void Initialize();
  void OnUpdate(float) {}
  // One heart as if from cup 0.
  void AddHeart();
  void CheckItemCount();
  bool IsLuckyGameRunOver() const { return true; }
  void EnableAward(bool enable) { enableAward_ = enable; }

 private:
  std::shared_ptr<LuckyGamePresenter> presenter_;
  std::shared_ptr<ItemManager> itemManager_;
  bool enableAward_ = true;
};
ENGINE_DI_FACTORY_DECL(LuckyGameProcedure)

}  // namespace GameLogic::PinBall
