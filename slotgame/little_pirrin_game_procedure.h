#pragma once
// The feed-room slot game's procedure; a placeholder that records its calls until the feature replaces it.
// Its set-up's first step, loading every definition table, is already the game's.
#include <memory>

#include "engine/container/deps.h"
#include "framework/definitions/game_definition_loading.h"
#include "framework/procedures/recording_procedure.h"

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameProcedure : public GameFramework::RecordingProcedure {
 public:
  using Inject = Engine::DI::Deps<GameFramework::IGameDefinitionLoader, GameFramework::CallRecorder>;
  LittlePirrinGameProcedure(std::shared_ptr<GameFramework::IGameDefinitionLoader> gameDefinitionLoader,
                            std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingProcedure("LittlePirrinGameProcedure", std::move(recorder)),
        gameDefinitionLoader_(std::move(gameDefinitionLoader)) {}

 protected:
  // Every table is in before any later feature sets up.
  void SetUpHook_() override {
    gameDefinitionLoader_->SetUp();
    RecordingProcedure::SetUpHook_();
  }

 private:
  std::shared_ptr<GameFramework::IGameDefinitionLoader> gameDefinitionLoader_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameProcedure)

}  // namespace GameLogic::LittlePirrinGame
