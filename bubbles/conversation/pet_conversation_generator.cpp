/*
 * Picks a cat's line and moves its stored progress on. The generator draws the kind, and the
 * builder of that kind looks up the cat's conversation id, gets a clamped position from its
 * finder, reads the line and then has the finder advance. Positions live in the progress holders,
 * not in these classes, so the code reads them again after a write.
 */
#include "bubbles/conversation/pet_conversation_generator.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "bubbles/definitions/conversation_loaders.h"
#include "bubbles/localdata/conversation_records.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "petroom/definitions/pet_info_tables.h"

namespace GameLogic::PetBubbleSystem {

namespace {

int ConversationIdOf(const PetRoomSystem::PetInfoTable& pets, int petId) {
  auto info = pets.Get(petId);
  if (!info) throw std::invalid_argument("cat " + std::to_string(petId) + " has no row in the cat table");
  return info->ConversationId;
}

}  // namespace

PetConversationTypeProbabilitySetting::PetConversationTypeProbabilitySetting(float innate, float level)
    : Innate(innate), Level(level) {
  // Compared with a tolerance, because float weights such as 0.3 and 0.7 need not add up to
  // exactly 1.
  if (std::fabs(Innate + Level - 1.0f) > 0.00001f)
    throw std::invalid_argument("ProbabilitySetting's total value not 1");
}

ConversationType PetConversationTypeDrawer::DrawResult() { return ResultOf(random_->Range(0.0f, 1.0f)); }

// With weights 0.3 and 0.7, r = 0.3 is still innate and r = 0.5 is level, since 0.7 >= 0.2. The
// throw is reached only when r lies beyond both weights together.
ConversationType PetConversationTypeDrawer::ResultOf(float r) const {
  if (r <= setting_->Innate) return ConversationType::innateConversation;
  if (setting_->Level >= r - setting_->Innate) return ConversationType::levelConversation;
  throw std::runtime_error("PetConversationTypeDrawer Drawn error result");
}

int InnateConversationIndexFinder::GetIndex(int petId, int conversationId) {
  const int stored = progress_->GetCurrentIndex(petId);
  const int amount = table_->GetInnateConversationAmount(conversationId);
  // The table may have fewer lines than the stored index expects: with 5 lines, a stored 7 becomes
  // 4.
  if (amount < stored + 1) progress_->SetCurrentIndex(petId, amount - 1);
  return progress_->GetCurrentIndex(petId);
}

void InnateConversationIndexFinder::UpdateCurrentIndexForNextCall(int petId, int conversationId) {
  const int stored = progress_->GetCurrentIndex(petId);
  // With 5 lines, index 3 moves to 4 and index 4 wraps to 0.
  if (stored + 1 < table_->GetInnateConversationAmount(conversationId)) {
    progress_->AddCurrentIndex(petId);
  } else {
    progress_->SetCurrentIndex(petId, 0);
  }
}

std::string InnateConversationBuilder::GetConversation(int petId) {
  const int conversationId = ConversationIdOf(*pets_, petId);
  const int index = finder_->GetIndex(petId, conversationId);
  std::string line = table_->GetConversation(conversationId, index);
  // Advance only after the line is read, or the cat would skip to the following line.
  finder_->UpdateCurrentIndexForNextCall(petId, conversationId);
  return line;
}

void LevelConversationIndexOutTableChecker::CheckInterval(int petId) {
  const int highest = bands_->GetIntervalMaximum();
  // Only the upper end is capped; a lower stored band is left as it is.
  if (progress_->GetLevelIndexData(petId).ConversationIntervalProgress > highest)
    progress_->SetInterval(petId, highest);
}

void LevelConversationIndexOutTableChecker::CheckIndex(int petId, int conversationId) {
  const auto data = progress_->GetLevelIndexData(petId);
  const int amount = table_->GetIntervalConversationAmount(conversationId, data.ConversationIntervalProgress);
  if (data.ConversationIndexProgress > amount - 1) progress_->SetIndex(petId, amount - 1);
}

LevelConversationIndexData LevelConversationIndexFinder::GetLevelIndexData(int petId, int conversationId) {
  // The band comes first, because CheckIndex counts the lines of the stored band and needs one
  // that exists.
  checker_->CheckInterval(petId);
  checker_->CheckIndex(petId, conversationId);
  return progress_->GetLevelIndexData(petId);
}

void LevelConversationIndexFinder::UpdateCurrentIndexForNextCall(int petId, int petLevel,
                                                                 int conversationId) {
  progress_->AddIndex(petId);
  auto data = progress_->GetLevelIndexData(petId);
  const int amount = table_->GetIntervalConversationAmount(conversationId, data.ConversationIntervalProgress);
  // The index has already been raised here. With 4 lines, index 3 is still a line and returns;
  // index 4 means the band is used up.
  if (amount >= data.ConversationIndexProgress + 1) return;
  data = progress_->GetLevelIndexData(petId);
  const int band = data.ConversationIntervalProgress;
  // The comparison is strict: with an upper limit of 10, a cat at level 10 goes back and one at
  // level 11 moves up.
  if (bands_->GetIntervalUpperLimit(band) < petLevel && band < bands_->GetIntervalMaximum()) {
    progress_->AddInterval(petId);
  } else {
    // Band 5 goes back to 3; bands 1, 2 and 3 all end at 1.
    progress_->SetInterval(petId, band - 2 > 0 ? band - 2 : 1);
  }
  // Whichever way the band changed, it starts at its first line.
  progress_->SetIndex(petId, 0);
}

std::string LevelConversationBuilder::GetConversation(int petId, int petLevel) {
  const int conversationId = ConversationIdOf(*pets_, petId);
  const auto data = finder_->GetLevelIndexData(petId, conversationId);
  std::string line = table_->GetConversation(conversationId, data.ConversationIntervalProgress,
                                             data.ConversationIndexProgress);
  finder_->UpdateCurrentIndexForNextCall(petId, petLevel, conversationId);
  return line;
}

std::string PetConversationGenerator::GetConversation(int petId, int petLevel) {
  if (drawer_->DrawResult() == ConversationType::levelConversation)
    return level_->GetConversation(petId, petLevel);
  return innate_->GetConversation(petId);
}

ENGINE_DI_FACTORY(PetConversationTypeDrawer)
ENGINE_DI_FACTORY(InnateConversationIndexFinder)
ENGINE_DI_FACTORY(InnateConversationBuilder)
ENGINE_DI_FACTORY(LevelConversationIndexOutTableChecker)
ENGINE_DI_FACTORY(LevelConversationIndexFinder)
ENGINE_DI_FACTORY(LevelConversationBuilder)
ENGINE_DI_FACTORY(PetConversationGenerator)

}  // namespace GameLogic::PetBubbleSystem
