#pragma once
// The round's award: every kind is drawn each round (so every lottery's fairness rule sees every round)
// and the first kind won, by priority, is returned. Also the set-up that gives the drawers their weights
// and installs the starting magnifications.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {
class BaseAwardData;
struct LampBaseRatioSetting;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::IAPSystem {
class AdditionalDrawerSetter;
}

namespace GameLogic::LittlePirrinGame {

class AdditionalAwardDrawer;
class BarAwardDrawer;
class BarMagContents;
class DrawAwardDataCreator;
class FruitAwardCreator;
class FruitAwardDrawer;
class GoldAwardCreator;
class GoldAwardDrawer;
class IProbabilityLoader;
class MagnificationContents;
class NormalAwardDrawer;
class SimpleAwardCreator;
class SimpleAwardDrawer;
class TrainAwardCreator;
class TrainAwardDrawer;
struct ProbabilitiesSet;

class IDrawAwardHandler {
 public:
  virtual ~IDrawAwardHandler() = default;
  // This round's award; never null.
  virtual std::shared_ptr<BaseAwardData> Draw() = 0;
};

class AwardDrawer : public IDrawAwardHandler {
 public:
  using Inject = Engine::DI::Deps<BarAwardDrawer, DrawAwardDataCreator, FruitAwardDrawer, FruitAwardCreator,
                                  GoldAwardDrawer, GoldAwardCreator, SimpleAwardCreator, TrainAwardDrawer,
                                  TrainAwardCreator, SimpleAwardDrawer>;
  AwardDrawer(std::shared_ptr<BarAwardDrawer> barDrawer,
              std::shared_ptr<DrawAwardDataCreator> drawAwardDataCreator,
              std::shared_ptr<FruitAwardDrawer> fruitDrawer, std::shared_ptr<FruitAwardCreator> fruitCreator,
              std::shared_ptr<GoldAwardDrawer> goldDrawer, std::shared_ptr<GoldAwardCreator> goldCreator,
              std::shared_ptr<SimpleAwardCreator> simpleCreator,
              std::shared_ptr<TrainAwardDrawer> trainDrawer, std::shared_ptr<TrainAwardCreator> trainCreator,
              std::shared_ptr<SimpleAwardDrawer> simpleDrawer);
  // Fruit, bar, gold, simple, train are drawn in this order; fruit, gold, bar, train win in this order,
  // else the simple award.
  std::shared_ptr<BaseAwardData> Draw() override;

 private:
  std::shared_ptr<BarAwardDrawer> barDrawer_;
  std::shared_ptr<DrawAwardDataCreator> drawAwardDataCreator_;
  std::shared_ptr<FruitAwardDrawer> fruitDrawer_;
  std::shared_ptr<FruitAwardCreator> fruitCreator_;
  std::shared_ptr<GoldAwardDrawer> goldDrawer_;
  std::shared_ptr<GoldAwardCreator> goldCreator_;
  std::shared_ptr<SimpleAwardCreator> simpleCreator_;
  std::shared_ptr<TrainAwardDrawer> trainDrawer_;
  std::shared_ptr<TrainAwardCreator> trainCreator_;
  std::shared_ptr<SimpleAwardDrawer> simpleDrawer_;
};
ENGINE_DI_FACTORY_DECL(AwardDrawer)

// Hands each setting of the loaded tables to its drawer.
class LittlePirrinDrawerSettingSetter {
 public:
  using Inject = Engine::DI::Deps<IAPSystem::AdditionalDrawerSetter, AdditionalAwardDrawer, NormalAwardDrawer,
                                  BarAwardDrawer, FruitAwardDrawer, GoldAwardDrawer, TrainAwardDrawer>;
  LittlePirrinDrawerSettingSetter(std::shared_ptr<IAPSystem::AdditionalDrawerSetter> itemSetter,
                                  std::shared_ptr<AdditionalAwardDrawer> additional,
                                  std::shared_ptr<NormalAwardDrawer> normal,
                                  std::shared_ptr<BarAwardDrawer> bar,
                                  std::shared_ptr<FruitAwardDrawer> fruit,
                                  std::shared_ptr<GoldAwardDrawer> gold,
                                  std::shared_ptr<TrainAwardDrawer> train)
      : itemSetter_(std::move(itemSetter)),
        additional_(std::move(additional)),
        normal_(std::move(normal)),
        bar_(std::move(bar)),
        fruit_(std::move(fruit)),
        gold_(std::move(gold)),
        train_(std::move(train)) {}
  void SetSettings(const ProbabilitiesSet& set);

 private:
  std::shared_ptr<IAPSystem::AdditionalDrawerSetter> itemSetter_;
  std::shared_ptr<AdditionalAwardDrawer> additional_;
  std::shared_ptr<NormalAwardDrawer> normal_;
  std::shared_ptr<BarAwardDrawer> bar_;
  std::shared_ptr<FruitAwardDrawer> fruit_;
  std::shared_ptr<GoldAwardDrawer> gold_;
  std::shared_ptr<TrainAwardDrawer> train_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinDrawerSettingSetter)

// The slot game's drawer set-up, run once right after the definition tables are loaded.
class LittlePirrinDrawerSetter {
 public:
  using Inject = Engine::DI::Deps<LampBaseRatioSetting, IProbabilityLoader, LittlePirrinDrawerSettingSetter,
                                  MagnificationContents, BarMagContents>;
  LittlePirrinDrawerSetter(std::shared_ptr<LampBaseRatioSetting> ratios,
                           std::shared_ptr<IProbabilityLoader> loader,
                           std::shared_ptr<LittlePirrinDrawerSettingSetter> settingSetter,
                           std::shared_ptr<MagnificationContents> magnifications,
                           std::shared_ptr<BarMagContents> barMagnifications)
      : ratios_(std::move(ratios)),
        loader_(std::move(loader)),
        settingSetter_(std::move(settingSetter)),
        magnifications_(std::move(magnifications)),
        barMagnifications_(std::move(barMagnifications)) {}
  void SetUp();

 private:
  std::shared_ptr<LampBaseRatioSetting> ratios_;
  std::shared_ptr<IProbabilityLoader> loader_;
  std::shared_ptr<LittlePirrinDrawerSettingSetter> settingSetter_;
  std::shared_ptr<MagnificationContents> magnifications_;
  std::shared_ptr<BarMagContents> barMagnifications_;
  std::vector<int> bigMags_;
  std::vector<int> smallMags_;
  std::vector<int> barMags_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinDrawerSetter)

}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::DrawAwardSystem {

// Binds the round drawer, its set-up, the bar magnifications and the drawers' private lotteries.
class DrawerSettingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::DrawAwardSystem
