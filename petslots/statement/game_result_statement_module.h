#pragma once
// The result statement after a mini-game: its view, count-up and timings, its server chain with the
// pin-ball record, its entry and the bridge that brings the room back. The room's module lists these; they
// are the pet slots' classes, so the pet slots bind them.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "petslots/statement/game_result_statement_handler.h"

namespace GameLogic::PetSlotSystem {

class GameResultStatementModule : public GameFramework::SceneModule {
 public:
  GameResultStatementModule();
  void Load() override;

 private:
  Engine::ObjectTemplate gameResultStatementView_;
  GameResultPerformanceDefine gameResultPerformanceDefine_{0.5f, 0.8f, 1.5f};
};

}  // namespace GameLogic::PetSlotSystem
