#pragma once
// The bar round: a small bar when its trigger wins, upgraded to the big bar when the big trigger wins too.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/lottery/lot_container.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/probability_tables.h"

namespace GameFramework {
class SceneModule;
}  // namespace GameFramework

namespace GameLogic::LittlePirrinGame {

class BarAwardCreator {
 public:
  // Lot 0 of a pair is its trigger.
  BarAward CreateBarAward(int smallBarIndex, int bigBarIndex) const;
};
ENGINE_DI_FACTORY_DECL(BarAwardCreator)

class BarAwardDrawer {
 public:
  // The small-bar lottery, then the big-bar lottery.
  using Inject = Engine::DI::Deps<GameFramework::Lottery::LotContainer, GameFramework::Lottery::LotContainer,
                                  BarAwardCreator>;
  BarAwardDrawer(std::shared_ptr<GameFramework::Lottery::LotContainer> small,
                 std::shared_ptr<GameFramework::Lottery::LotContainer> big,
                 std::shared_ptr<BarAwardCreator> creator)
      : smallBarLotContainer_(std::move(small)),
        bigBarLotContainer_(std::move(big)),
        barAwardCreator_(std::move(creator)) {}
  void SetBarSetting(const BarProbabilities& setting);
  void SetBigBarProbabilities(const std::vector<float>& pair) { bigBarLotContainer_->SetPercentage(pair); }
  void SetSmallBarProbabilities(const std::vector<float>& pair) {
    smallBarLotContainer_->SetPercentage(pair);
  }
  // Both lotteries draw every round.
  void Draw();
  bool IsWon() const { return barAward_.barEnum != BarEnum::None; }
  const BarAward& GetBarAward() const { return barAward_; }

 private:
  std::shared_ptr<GameFramework::Lottery::LotContainer> smallBarLotContainer_;
  std::shared_ptr<GameFramework::Lottery::LotContainer> bigBarLotContainer_;
  std::shared_ptr<BarAwardCreator> barAwardCreator_;
  BarAward barAward_;
};
ENGINE_DI_FACTORY_DECL(BarAwardDrawer)

class BarAwardDrawerModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
