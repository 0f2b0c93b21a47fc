#pragma once
// The fruit round's table row, loader, lottery and award as the round drawer uses them, until the fruit
// award lands: they record their calls, and the fruit round never wins unless its pair is [1, 0].
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "framework/definitions/stand_in_loaders.h"
#include "slotgame/award/award_records.h"

namespace GameLogic::LittlePirrinGame {

struct FruitAwardSetting {
  int id = 0;
  std::vector<float> triggerProbability{0.0f, 1.0f};
};

class FruitSettingLoader : public GameFramework::StandInTableLoader {
 public:
  using StandInTableLoader::StandInTableLoader;
  void Load(const std::string& path) { Read_("FruitSettingLoader::Load", path); }
  // A fruit round that never triggers.
  FruitAwardSetting GetSetting() const { return {}; }
};
ENGINE_DI_FACTORY_DECL(FruitSettingLoader)

class FruitAwardDrawer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FruitAwardDrawer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FruitAwardDrawer", std::move(recorder)) {}
  void SetSetting(const FruitAwardSetting& setting);
  void Draw() { Record_("Draw"); }
  bool IsWon() const { return won_; }

 private:
  bool won_ = false;
};
ENGINE_DI_FACTORY_DECL(FruitAwardDrawer)

class FruitAwardCreator : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit FruitAwardCreator(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("FruitAwardCreator", std::move(recorder)) {}
  // The bonus lamp alone, typed Fruit.
  std::shared_ptr<DrawAwardData> Create();
};
ENGINE_DI_FACTORY_DECL(FruitAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
