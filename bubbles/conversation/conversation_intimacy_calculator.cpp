/*
 * Multiplies a cat's base intimacy by a rate chosen from the interaction count, and logs base,
 * rate and result. Every call raises the shared counter, even when the rate row is missing, so
 * call it once per finished game.
 */
#include "bubbles/conversation/conversation_intimacy_calculator.h"

#include <fmt/format.h>

#include "bubbles/definitions/conversation_loaders.h"
#include "bubbles/localdata/conversation_records.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::PetBubbleSystem {

int ConversationIntimacyCalculator::GetConversationIntimacy(int petId, int petLevel) {
  const int base = intimacy_->GetConversationIntimacy(petId, petLevel);
  const ConversationDiminishingDefine* row = diminishing_->Get(petId);
  // The count before this game decides the rate.
  const int count = counter_->GetInteractTimes();
  counter_->AddInteractTimes();
  float rate = 1.0f;
  if (row == nullptr) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("No conversation diminishing row for pet {}", petId));
  } else {
    // Counts the thresholds already reached. With thresholds 3 and 6, count 2 gives step 0, count
    // 3 gives step 1 and count 6 gives step 2; a step beyond the rates keeps 1.0.
    std::size_t step = 0;
    for (int threshold : row->ConversationTimes)
      if (threshold <= count) ++step;
    if (step < row->IntimacyRate.size()) rate = row->IntimacyRate[step];
  }
  // The cast drops the fraction: 5 at rate 0.5 gives 2.
  const int result = static_cast<int>(static_cast<float>(base) * rate);
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info,
                           fmt::format("Intimacy : {}, rate : {}, result : {}", base, rate, result));
  return result;
}

ENGINE_DI_FACTORY(ConversationIntimacyCalculator)

}  // namespace GameLogic::PetBubbleSystem
