/*
 * Draws a round's lamps by weighted lottery and leaves them in shared content objects instead of
 * returning them. The normal drawer stores one award; the additional drawer uses separate trigger,
 * count and position lotteries to store a list. The combined drawer runs both, then reads the
 * normal award back to decide whether a further set is due. Writers and readers must therefore
 * hold the same content objects, which the module's singleton bindings provide.
 */
#include "slotgame/award/simple_award_drawers.h"

#include <fmt/format.h>

#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/logging/game_logger.h"
#include "slotgame/award/award_creators.h"
#include "slotgame/award/score_calculators.h"

namespace GameLogic::LittlePirrinGame {

std::shared_ptr<LotContainer> LotContainerProvider::Create(Engine::DI::Context& context) {
  return std::make_shared<LotContainer>(std::vector<float>{0.0f}, context.GetKernel().Get<Engine::Random>());
}

int DrawCounted(LotContainer& lottery) {
  const int lot = lottery.Draw();
  lottery.AddCount(lot, 1);
  return lot;
}

void NormalAwardDrawer::Draw() {
  content_->SetAward(creator_->CreateByPositionIndex(DrawCounted(*positions_)));
}

void AdditionalAwardDrawer::Draw() {
  // Index 0 of the trigger lottery is the hit, and any other index means no extra lamps. Its
  // weight is the one SetAdditionalSetting logs as the once-more probability.
  if (DrawCounted(*trigger_) == 0) {
    CreateAdditionalAwards();
  } else {
    // Overwrites the list of the round before, which would otherwise stay in the content.
    content_->SetAwards({});
  }
}

void AdditionalAwardDrawer::CreateAdditionalAwards() {
  // The lottery yields an index, which countsContent_ translates into the number of lamps.
  const int n = countsContent_->GetCountsByIndex(DrawCounted(*counts_));
  std::vector<int> positions;
  positions.reserve(static_cast<std::size_t>(n));
  // Each position is a separate draw, with no check here against the ones already in the list.
  for (int i = 0; i < n; ++i) positions.push_back(DrawAdditionalPos());
  content_->SetAwards(creator_->CreateByPositionIndexs(positions));
}

int AdditionalAwardDrawer::DrawAdditionalPos() { return DrawCounted(*positions_); }

void AdditionalAwardDrawer::SetAdditionalSetting(const AdditionalProbabilitiesSetting& setting) {
  using ::Logging::GameLogger;
  using ::Logging::LogLevelEnum;
  GameLogger::Log(LogLevelEnum::Info, "\t Normal once more setting:");
  SetTriggerProbabilities(setting.triggerProbabilities);
  GameLogger::Log(LogLevelEnum::Info,
                  fmt::format("\t Once more probability: {}",
                              setting.triggerProbabilities.empty() ? 0.0f : setting.triggerProbabilities[0]));
  SetAwardsProbabilities(setting.awardProbabilities);
  const auto& weights = setting.countsProbabilities;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    GameLogger::Log(LogLevelEnum::Info,
                    fmt::format("\t Once more gain award amount probability{}:{}", i + 1, weights[i]));
  }
  // The counts content and the count lottery must cover the same indexes: three weights give a
  // size of 3 and draws among 0 to 2.
  countsContent_->SetCountsTo(static_cast<int>(weights.size()));
  SetCountsProbabilities(weights);
}

void SimpleAwardDrawer::Draw() {
  normal_->Draw();
  additional_->Draw();
  // Must follow additional_->Draw(), which empties the list when the trigger misses. If the
  // trigger did hit, this second set is stored over the first.
  if (IsOnceMore()) additional_->CreateAdditionalAwards();
}

bool SimpleAwardDrawer::IsOnceMore() const {
  const LampEnum lamp = content_->GetAward().lampEnum;
  return lamp == LampEnum::RedOnceMore || lamp == LampEnum::BlackOnceMore;
}

void SimpleAwardModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<AdditionalAwardContent>().ToSelf().InSingletonScope();
  kernel.Bind<NormalAwardContent>().ToSelf().InSingletonScope();
  kernel.Bind<AdditionalCountsContent>().ToSelf().InSingletonScope();
  kernel.Bind<BarCalculator>().ToSelf().InSingletonScope();
  kernel.Bind<BonusScoreCalculator>().ToSelf().InSingletonScope();
  kernel.Bind<AwardDataCreator>().ToSelf().InSingletonScope();
  kernel.Bind<AdditionalAwardCreator>().ToSelf().InSingletonScope();
  kernel.Bind<ScoreDataCreator>().ToSelf().InSingletonScope();
  kernel.Bind<DrawAwardDataCreator>().ToSelf().InSingletonScope();
  kernel.Bind<SimpleAwardCreator>().ToSelf().InSingletonScope();
  // As singletons the drawers keep their lotteries, and so the weights and draw counts, from one
  // round to the next.
  kernel.Bind<AdditionalAwardDrawer>().ToSelf().InSingletonScope();
  kernel.Bind<NormalAwardDrawer>().ToSelf().InSingletonScope();
  kernel.Bind<SimpleAwardDrawer>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(NormalAwardDrawer)
ENGINE_DI_FACTORY(AdditionalAwardDrawer)
ENGINE_DI_FACTORY(SimpleAwardDrawer)

}  // namespace GameLogic::LittlePirrinGame
