/*
 * Takes the fruit round from table rows to a finished award. The loader turns rows into settings,
 * the drawer gives one setting's probability to its lottery and keeps the outcome of the last
 * draw, and the creators build an award that lights the whole ring. SetSetting has to come before
 * Draw, and IsWon stays false until a draw has hit. The module binds the drawer and creators as
 * singletons, so the code that draws and the code that asks for the result share one drawer.
 */
#include "slotgame/award/fruit_award.h"

#include <algorithm>
#include <numeric>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"
#include "framework/logging/game_logger.h"
#include "framework/lottery/lot_container.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/award/grand_champion_flashing.h"
#include "slotgame/award/score_calculators.h"
#include "slotgame/lamps/lamp_enum.h"

namespace GameLogic::LittlePirrinGame {

namespace {
constexpr int kBonusPosition = 12;
}  // namespace

void FruitSettingLoader::Load(const std::string& file) {
  for (const auto& row : ReadRows_(file)) {
    // Cell 3 is the highest one read, so a row of 3 cells ends the load with an exception; the
    // rows before it stay in settings_.
    if (row.size() < 4) {
      throw GameFramework::IndexOutOfRangeException("the row has " + std::to_string(row.size()) +
                                                    " cells, cell 3 is read");
    }
    FruitAwardSetting setting;
    setting.id = GameFramework::ParseIntCell(row[0]);
    setting.triggerProbability = TriggerPair(GameFramework::ParseFloatCell(row[3]));
    // The check reports by throwing. Catching inside the loop keeps one bad row from ending the
    // load, and the push below still runs for it.
    try {
      probabilityChecker_->CheckProbabilities(setting.triggerProbability);
    } catch (const GameFramework::Exception& error) {
      ::Logging::GameLogger::Log(::Logging::LogLevelEnum::Error,
                                 "Error occurred in row: " + std::to_string(setting.id) + " " +
                                     GameFramework::ExceptionFullText(error));
    }
    settings_.push_back(std::move(setting));
  }
}

void FruitAwardDrawer::SetSetting(const FruitAwardSetting& setting) {
  // An empty list counts as 0. A p of 1.4 becomes 1 and -0.2 becomes 0, and the pair is rebuilt
  // from the clamped value, so 0.25 gives the weights 0.25 and 0.75.
  const float p =
      std::clamp(setting.triggerProbability.empty() ? 0.0f : setting.triggerProbability[0], 0.0f, 1.0f);
  lotContainer_->SetPercentage(TriggerPair(p));
}

void FruitAwardDrawer::Draw() {
  const int lot = lotContainer_->Draw();
  // Hits and misses are both counted in the container.
  lotContainer_->AddCount(lot, 1);
  isWon_ = lot == 0;
}

FullAwardCreator::FullAwardCreator(std::shared_ptr<AdditionalAwardCreator> additionalAwardCreator,
                                   std::shared_ptr<Engine::Random> random)
    : additionalAwardCreator_(std::move(additionalAwardCreator)),
      randonSequenceGenerator_(std::move(random)),
      fullPos_(kRingLamps) {
  // Fills the list with 0, 1, 2 and so on up to kRingLamps - 1, the ring positions that are
  // shuffled later.
  std::iota(fullPos_.begin(), fullPos_.end(), 0);
}

std::vector<AwardData> FullAwardCreator::CreateFullAwards() const {
  // Asking for as many entries as the list holds turns the pick into a shuffle of the full ring; a
  // smaller count would leave lamps out.
  return additionalAwardCreator_->CreateByPositionIndexs(
      randonSequenceGenerator_.Randomize(fullPos_, kRingLamps));
}

std::shared_ptr<DrawAwardData> FruitAwardCreator::Create() const {
  const AwardData bonus{LampEnum::Bonus, kBonusPosition};
  auto award = drawAwardDataCreator_->CreateSimpleAward(bonus, fullAwardCreator_->CreateFullAwards());
  // The extra lamps arrive with the scores their creator gave them, and just the two bar lamps are
  // overwritten here. The loop works by reference, since a copy would lose the new score.
  for (auto& lamp : award->AdditionalAwards) {
    if (lamp.lampEnum == LampEnum::SmallBar || lamp.lampEnum == LampEnum::BigBar) {
      lamp.Score = barCalculator_->Calculate(lamp.lampEnum);
    }
  }
  award->awardType = AwardType::Fruit;
  return award;
}

void FruitAwardModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<FruitAwardCreator>().ToSelf().InSingletonScope();
  kernel.Bind<FruitAwardDrawer>().ToSelf().InSingletonScope();
  kernel.Bind<FullAwardCreator>().ToSelf().InSingletonScope();
  kernel.Bind<AnimationSystem::GrandChanpionFlasher>().ToSelf().InSingletonScope();
  kernel.Bind<AnimationSystem::GrandChampionFlashingAnimator>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(FruitSettingLoader)
ENGINE_DI_FACTORY(FruitAwardDrawer)
ENGINE_DI_FACTORY(FullAwardCreator)
ENGINE_DI_FACTORY(FruitAwardCreator)

}  // namespace GameLogic::LittlePirrinGame
