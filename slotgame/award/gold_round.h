#pragma once
// The gold-number round: when its trigger wins, a gold number is drawn from the module's list and every
// bet slot pays its bets times that number.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "slotgame/award/probability_tables.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameFramework::Lottery {
class LotContainer;
}  // namespace GameFramework::Lottery

namespace GameLogic::LittlePirrinGame {

class GoldAward;

class GoldAwardCalculator;

class GoldMagnificationSetting {
 public:
  void SetMagnifications(std::vector<int> numbers) { goldMagnifications_ = std::move(numbers); }
  const std::vector<int>& GetMagnifications() const { return goldMagnifications_; }
  // The won number := entry index of the list.
  void SetWonNumberIndex(int index);
  void SetWonNumber(int number) { wonNumber_ = number; }
  int GetNumber() const { return wonNumber_; }
  // The pop-up's range: the first and the last entry.
  int GetMinNumber() const;
  int GetMaxNumber() const;

 private:
  std::vector<int> goldMagnifications_;
  int wonNumber_ = 0;
};
ENGINE_DI_FACTORY_DECL(GoldMagnificationSetting)

class GoldAwardDrawer {
 public:
  // The number lottery, then the trigger lottery.
  using Inject = Engine::DI::Deps<GameFramework::Lottery::LotContainer, GameFramework::Lottery::LotContainer,
                                  GoldMagnificationSetting>;
  GoldAwardDrawer(std::shared_ptr<GameFramework::Lottery::LotContainer> numbers,
                  std::shared_ptr<GameFramework::Lottery::LotContainer> trigger,
                  std::shared_ptr<GoldMagnificationSetting> magnification)
      : goldNumberIdLot_(std::move(numbers)),
        triggerLotContainer_(std::move(trigger)),
        magnification_(std::move(magnification)) {}
  // A number list shorter than the weights is a set-up error naming the module that holds the list.
  void SetDrawerSetting(const GoldSetting& setting);
  void Draw();
  bool IsWon() const { return isWon_; }

 private:
  bool isWon_ = false;
  std::shared_ptr<GameFramework::Lottery::LotContainer> goldNumberIdLot_;
  std::shared_ptr<GameFramework::Lottery::LotContainer> triggerLotContainer_;
  std::shared_ptr<GoldMagnificationSetting> magnification_;
};
ENGINE_DI_FACTORY_DECL(GoldAwardDrawer)

class GoldAwardCreator {
 public:
  using Inject = Engine::DI::Deps<GoldAwardCalculator, GoldMagnificationSetting>;
  GoldAwardCreator(std::shared_ptr<GoldAwardCalculator> calculator,
                   std::shared_ptr<GoldMagnificationSetting> setting)
      : calculator_(std::move(calculator)), setting_(std::move(setting)) {}
  std::shared_ptr<GoldAward> Create() const;

 private:
  std::shared_ptr<GoldAwardCalculator> calculator_;
  std::shared_ptr<GoldMagnificationSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(GoldAwardCreator)

class GoldenAwardModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  // Editor-set: one gold number per weight of the table (16), lowest first, highest last.
  void SetGoldMagnifications(std::vector<int> numbers) { goldMagnifications_ = std::move(numbers); }

 private:
  std::vector<int> goldMagnifications_{2, 3, 5, 6, 8, 10, 12, 15, 18, 20, 25, 30, 35, 40, 45, 50};
};

}  // namespace GameLogic::LittlePirrinGame
