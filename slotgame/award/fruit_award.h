#pragma once
// The fruit round: its row of the special-award table, its lottery, and its award, which wins every lamp
// of the ring at once with the spin landing on the Bonus lamp.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/lottery/random_sequence.h"
#include "slotgame/award/probability_tables.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameFramework::Lottery {
class LotContainer;
}  // namespace GameFramework::Lottery

namespace GameLogic::LittlePirrinGame {

struct AwardData;
class DrawAwardData;
struct FruitAwardSetting;

class AdditionalAwardCreator;
class BarCalculator;
class DrawAwardDataCreator;

// Cell 0 the id, cell 3 the fruit p; a row out of tolerance is logged and still used.
class FruitSettingLoader : public WheelAwardRowsLoader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CsvTableLoader, ProbabilityToleranceChecker>;
  FruitSettingLoader(std::shared_ptr<GameFramework::CsvTableLoader> csvTableLoader,
                     std::shared_ptr<ProbabilityToleranceChecker> probabilityChecker)
      : WheelAwardRowsLoader(std::move(csvTableLoader)), probabilityChecker_(std::move(probabilityChecker)) {}
  void Load(const std::string& file);
  // The first row's; a table without rows is an error naming the file.
  FruitAwardSetting GetSetting() const { return First_(settings_); }
  const std::vector<FruitAwardSetting>& GetSettings() const { return settings_; }

 private:
  std::shared_ptr<ProbabilityToleranceChecker> probabilityChecker_;
  std::vector<FruitAwardSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(FruitSettingLoader)

class FruitAwardDrawer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Lottery::LotContainer>;
  explicit FruitAwardDrawer(std::shared_ptr<GameFramework::Lottery::LotContainer> lotContainer)
      : lotContainer_(std::move(lotContainer)) {}
  // Lot 0 is the hit; a p outside 0..1 draws as if clamped into it.
  void SetSetting(const FruitAwardSetting& setting);
  void Draw();
  bool IsWon() const { return isWon_; }

 private:
  std::shared_ptr<GameFramework::Lottery::LotContainer> lotContainer_;
  bool isWon_ = false;
};
ENGINE_DI_FACTORY_DECL(FruitAwardDrawer)

// All 24 ring positions, each once, in random order.
class FullAwardCreator {
 public:
  using Inject = Engine::DI::Deps<AdditionalAwardCreator, Engine::Random>;
  FullAwardCreator(std::shared_ptr<AdditionalAwardCreator> additionalAwardCreator,
                   std::shared_ptr<Engine::Random> random);
  std::vector<AwardData> CreateFullAwards() const;

 private:
  std::shared_ptr<AdditionalAwardCreator> additionalAwardCreator_;
  GameFramework::Lottery::RandonSequenceGenerator<int> randonSequenceGenerator_;
  std::vector<int> fullPos_;
};
ENGINE_DI_FACTORY_DECL(FullAwardCreator)

class FruitAwardCreator {
 public:
  using Inject = Engine::DI::Deps<DrawAwardDataCreator, FullAwardCreator, BarCalculator>;
  FruitAwardCreator(std::shared_ptr<DrawAwardDataCreator> drawAwardDataCreator,
                    std::shared_ptr<FullAwardCreator> fullAwardCreator,
                    std::shared_ptr<BarCalculator> barCalculator)
      : drawAwardDataCreator_(std::move(drawAwardDataCreator)),
        fullAwardCreator_(std::move(fullAwardCreator)),
        barCalculator_(std::move(barCalculator)) {}
  // The Bonus lamp at position 12 with every lamp of the ring as an extra lamp, the bars paid by the bar
  // slot.
  std::shared_ptr<DrawAwardData> Create() const;

 private:
  std::shared_ptr<DrawAwardDataCreator> drawAwardDataCreator_;
  std::shared_ptr<FullAwardCreator> fullAwardCreator_;
  std::shared_ptr<BarCalculator> barCalculator_;
};
ENGINE_DI_FACTORY_DECL(FruitAwardCreator)

// The loader itself is bound with the definition tables.
class FruitAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
