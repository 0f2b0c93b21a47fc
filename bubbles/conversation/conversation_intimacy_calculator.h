#pragma once
// The intimacy one finished bubble game gives: the cat's amount at its level, shrunk by the rate of the
// day's count of games so far (the count grows by one with each call).
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::PetBubbleSystem {

class ConversationDiminishingTable;
class DiminishingIntimacyHolder;
class PetConversationIntimacySettingTable;

class ConversationIntimacyCalculator {
 public:
  using Inject = Engine::DI::Deps<PetConversationIntimacySettingTable, ConversationDiminishingTable,
                                  DiminishingIntimacyHolder>;
  ConversationIntimacyCalculator(std::shared_ptr<PetConversationIntimacySettingTable> intimacy,
                                 std::shared_ptr<ConversationDiminishingTable> diminishing,
                                 std::shared_ptr<DiminishingIntimacyHolder> counter)
      : intimacy_(std::move(intimacy)), diminishing_(std::move(diminishing)), counter_(std::move(counter)) {}
  virtual ~ConversationIntimacyCalculator() = default;
  // A cat without a rate row keeps the full amount (logged at Error).
  virtual int GetConversationIntimacy(int petId, int petLevel);

 private:
  std::shared_ptr<PetConversationIntimacySettingTable> intimacy_;
  std::shared_ptr<ConversationDiminishingTable> diminishing_;
  std::shared_ptr<DiminishingIntimacyHolder> counter_;
};
ENGINE_DI_FACTORY_DECL(ConversationIntimacyCalculator)

}  // namespace GameLogic::PetBubbleSystem
