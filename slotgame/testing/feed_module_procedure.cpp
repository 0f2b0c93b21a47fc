/*
 * Drives the feeding sequence with fixed awards. A key press builds a fresh sample, the parser
 * turns it into flying lamps, and the sequence handler is loaded with them and started. The
 * handler then advances on each OnUpdate, so SetUp, which prepares it along with the board and the
 * ring sprites, comes first.
 */
#include "slotgame/testing/feed_module_procedure.h"

#include <initializer_list>
#include <utility>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "slotgame/award/award_records.h"
#include "slotgame/lamps/lamp_views.h"
#include "slotgame/shell/feeding.h"

namespace GameLogic::LittlePirrinGame {

namespace {
using Pairs = std::initializer_list<std::pair<int, int>>;
// Size of the golden award's score table: valid bet indices are 0 to 8.
constexpr int kBetSlots = 9;

DrawAwardData SampleDrawAward() {
  DrawAwardData award;
  award.AwardID = 10;
  award.CurrentScore = 0;
  // Each pair is a position and its score: {4, 2} becomes an extra award with AwardID 4 and score
  // 2.
  for (auto [position, score] : Pairs{{0, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}}) {
    AwardWithScore additional;
    additional.AwardID = position;
    additional.Score = score;
    award.AdditionalAwards.push_back(additional);
  }
  return award;
}

GoldAward SampleGoldAward() {
  GoldAward award;
  award.scoreWithBets.clear();
  // Every bet gets an entry first, so index and bet number agree and the next loop can address
  // entries by bet. The scores end up as 10, 0, 20, 30 and five zeros.
  for (int bet = 0; bet < kBetSlots; ++bet) award.scoreWithBets.push_back({bet, 0});
  for (auto [bet, score] : Pairs{{0, 10}, {2, 20}, {3, 30}}) {
    award.scoreWithBets.at(static_cast<std::size_t>(bet)).score = score;
  }
  return award;
}
}  // namespace

FeedModuleProcedure::FeedModuleProcedure(std::shared_ptr<IBrightLampsView> brightLampsView,
                                         std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                                         std::shared_ptr<FlyingLampSpriteGetter> flyingLampSpriteGetter,
                                         std::shared_ptr<FlyingLampAwardParser> flyingLampAwardParser,
                                         std::shared_ptr<WheelLampSpriteSetter> wheelLampSpriteSetter,
                                         std::shared_ptr<Engine::Runtime> runtime)
    : brightLampsView_(std::move(brightLampsView)),
      feedingSequenceHandler_(std::move(feedingSequenceHandler)),
      flyingLampSpriteGetter_(std::move(flyingLampSpriteGetter)),
      flyingLampAwardParser_(std::move(flyingLampAwardParser)),
      wheelLampSpriteSetter_(std::move(wheelLampSpriteSetter)),
      runtime_(std::move(runtime)) {}

void FeedModuleProcedure::SetUp() {
  brightLampsView_->SetUp();
  allLampsFlown_ = feedingSequenceHandler_->RegisterOnAllFlyingLampEnd([] {});
  feedingSequenceHandler_->SetUp();
  wheelLampSpriteSetter_->SetUp();
}

void FeedModuleProcedure::OnUpdate(float deltaTime) {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetKeyDown(Engine::KeyCode::S)) {
    feedingSequenceHandler_->SetFlyingLamps(flyingLampAwardParser_->Parse(SampleDrawAward()));
    feedingSequenceHandler_->Start();
  }
  // Checked after S, so if both keys go down in one frame the golden award is set and started
  // last.
  if (input.GetKeyDown(Engine::KeyCode::G)) {
    feedingSequenceHandler_->SetFlyingLamps(flyingLampAwardParser_->Parse(SampleGoldAward()));
    feedingSequenceHandler_->Start();
  }
  for (int wheel = 0; wheel < 3; ++wheel) {
    // Counts up from the code of key 0, which relies on the digit codes being consecutive.
    const auto key = static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + wheel);
    if (input.GetKeyDown(key)) flyingLampSpriteGetter_->GetWheelByIndex(wheel);
  }
  // Runs with or without a key press; a sequence started above gets its first step in the same
  // frame.
  feedingSequenceHandler_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(FeedModuleProcedure)

}  // namespace GameLogic::LittlePirrinGame
