/*
 * Holds two lookup tables for apparel. ApparelDefinitionTable answers queries over definition rows
 * and draw probabilities by scanning them in stored order. ApparelRoomSettingTable keeps six maps
 * from a cat's id to the apparel ids disabled for it, one map per slot; text enters them through
 * Add_ and is read back through Find_. Both tables need Clear before they are filled again,
 * because the first would append to its old probabilities and the second throws on a cat it
 * already has.
 */
#include "apparel/apparel_definition_tables.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/files/int_parser.h"
#include "framework/files/text_split.h"

namespace GameLogic::ApparelSystem {

void ApparelDefinitionTable::AddDrawGoodsProbability(int probabilityFormIndex, float one, float ten,
                                                     float promise) {
  // Calls with the same index gather in one form. Index 2 with 0.1, 0.2, 0.3 and then with 0.4,
  // 0.5, 0.6 gives one form whose lists are {0.1, 0.4}, {0.2, 0.5} and {0.3, 0.6}.
  auto form = std::find_if(
      apparelProbabilities_.begin(), apparelProbabilities_.end(),
      [&](const ApparelProbability& p) { return p.DrawProbabilityFormIndex == probabilityFormIndex; });
  if (form == apparelProbabilities_.end()) {
    apparelProbabilities_.push_back(ApparelProbability{probabilityFormIndex, {}, {}, {}});
    // The iterator is fetched again because push_back may have moved the vector's contents.
    form = std::prev(apparelProbabilities_.end());
  }
  // The three lists grow together, so the same position in each comes from the same call. Adding
  // to just one would break that.
  form->OnceProbabilities.push_back(one);
  form->TenTimesProbabilities.push_back(ten);
  form->PromiseTimesProbabilities.push_back(promise);
}

// Pointers handed out by GetDrawProbability are invalid after this.
void ApparelDefinitionTable::Clear() {
  apparelDefinitions_.clear();
  apparelProbabilities_.clear();
}

// When no row matches, the result is a default-constructed definition, so a caller can tell a miss
// only by its fields.
ApparelDefinition ApparelDefinitionTable::GetApparelDefinitionById(int id) const {
  for (const auto& row : apparelDefinitions_) {
    if (row.id == id) return row;
  }
  return {};
}

// Compares apparelId, a different field from the id used above. If several rows share it, the
// first one wins, and a miss again gives a default row.
ApparelDefinition ApparelDefinitionTable::GetApparelDefinitionByApparelId(int apparelId) const {
  for (const auto& row : apparelDefinitions_) {
    if (row.apparelId == apparelId) return row;
  }
  return {};
}

// Both the slot and the apparel id must match. Here a miss is explicit, as an empty optional.
std::optional<ApparelDefinition> ApparelDefinitionTable::GetApparelDefinitionByTypeId(ApparelType apparelType,
                                                                                      int apparelId) const {
  for (const auto& row : apparelDefinitions_) {
    if (row.ApparelType == apparelType && row.apparelId == apparelId) return row;
  }
  return std::nullopt;
}

// Returns copies in table order, or an empty list when the slot has no rows.
std::vector<ApparelDefinition> ApparelDefinitionTable::GetApparelDefinitions(ApparelType apparelType) const {
  std::vector<ApparelDefinition> rows;
  for (const auto& row : apparelDefinitions_) {
    if (row.ApparelType == apparelType) rows.push_back(row);
  }
  return rows;
}

// Collects apparelId, not the row's id, so the results fit GetApparelDefinitionByApparelId and not
// GetApparelDefinitionById.
std::vector<int> ApparelDefinitionTable::GetApparelDefinitionsId(ApparelType apparelType) const {
  std::vector<int> ids;
  for (const auto& row : apparelDefinitions_) {
    if (row.ApparelType == apparelType) ids.push_back(row.apparelId);
  }
  return ids;
}

// The goods id is compared directly with the form index. The pointer leads into the vector, so it
// must not be kept once another form is added or the table is cleared; null means there is no such
// form.
const ApparelProbability* ApparelDefinitionTable::GetDrawProbability(int goodsId) const {
  for (const auto& form : apparelProbabilities_) {
    if (form.DrawProbabilityFormIndex == goodsId) return &form;
  }
  return nullptr;
}

void ApparelRoomSettingTable::AddHeadDecoration(int petId, const std::string& decorations) {
  Add_(disableHeadDecoration_, petId, decorations);
}
void ApparelRoomSettingTable::AddEyeDecoration(int petId, const std::string& decorations) {
  Add_(disableEyeDecoration_, petId, decorations);
}
// The lists called "Mouse" here are the ones returned for the Mouth slot.
void ApparelRoomSettingTable::AddMouseDecoration(int petId, const std::string& decorations) {
  Add_(disableMouseDecoration_, petId, decorations);
}
void ApparelRoomSettingTable::AddBodyDecoration(int petId, const std::string& decorations) {
  Add_(disableBodyDecoration_, petId, decorations);
}
void ApparelRoomSettingTable::AddCoatClothes(int petId, const std::string& clothes) {
  Add_(disableCoatClothes_, petId, clothes);
}
void ApparelRoomSettingTable::AddPantsClothes(int petId, const std::string& clothes) {
  Add_(disablePantsClothes_, petId, clothes);
}

std::vector<int> ApparelRoomSettingTable::BreakUnderline(const std::string& underline) {
  // The text is cut at each underscore and the pieces are parsed as integers: "12_7_30" gives 12,
  // 7 and 30.
  return GameFramework::IntParser().Parse(GameFramework::SplitAt(underline, '_'));
}

// Maps the six slots onto the two narrower lookups, four for decorations and two for clothes. A
// new slot needs a case here, a map of its own and an entry in the loops of IsApparelDisable and
// Clear.
std::vector<int> ApparelRoomSettingTable::GetApparelByPetId(int petId, ApparelType apparelType) const {
  switch (apparelType) {
    case ApparelType::Head:
      return GetDecorationByPetId(petId, DecorationType::Head);
    case ApparelType::Eye:
      return GetDecorationByPetId(petId, DecorationType::Eye);
    case ApparelType::Mouth:
      return GetDecorationByPetId(petId, DecorationType::Mouth);
    case ApparelType::Body:
      return GetDecorationByPetId(petId, DecorationType::Body);
    case ApparelType::Coat:
      return GetClothesByPetId(petId, ClothType::Coat);
    case ApparelType::Pants:
      return GetClothesByPetId(petId, ClothType::Pants);
  }
  // Reached only by a value outside the six slots. The two narrower lookups return an empty list
  // in that situation instead of throwing.
  throw GameFramework::ArgumentOutOfRangeException("apparelType");
}

std::vector<int> ApparelRoomSettingTable::GetDecorationByPetId(int petId,
                                                               DecorationType decorationType) const {
  switch (decorationType) {
    case DecorationType::Head:
      return Find_(disableHeadDecoration_, petId);
    case DecorationType::Eye:
      return Find_(disableEyeDecoration_, petId);
    case DecorationType::Mouth:
      return Find_(disableMouseDecoration_, petId);
    case DecorationType::Body:
      return Find_(disableBodyDecoration_, petId);
  }
  return {};
}

std::vector<int> ApparelRoomSettingTable::GetClothesByPetId(int petId, ClothType clothType) const {
  switch (clothType) {
    case ClothType::Coat:
      return Find_(disableCoatClothes_, petId);
    case ClothType::Pants:
      return Find_(disablePantsClothes_, petId);
  }
  return {};
}

// The slot is not asked for, so an id counts as disabled if it stands in any of the cat's six
// lists.
bool ApparelRoomSettingTable::IsApparelDisable(int petId, int apparelId) const {
  for (const Lists* lists : {&disableHeadDecoration_, &disableEyeDecoration_, &disableMouseDecoration_,
                             &disableBodyDecoration_, &disableCoatClothes_, &disablePantsClothes_}) {
    const auto found = lists->find(petId);
    // A cat may be missing from one map and present in another, so the search goes on.
    if (found == lists->end()) continue;
    if (std::find(found->second.begin(), found->second.end(), apparelId) != found->second.end()) return true;
  }
  return false;
}

void ApparelRoomSettingTable::Clear() {
  // The loop works through pointers so that the member maps themselves are emptied, not copies.
  for (Lists* lists : {&disableHeadDecoration_, &disableEyeDecoration_, &disableMouseDecoration_,
                       &disableBodyDecoration_, &disableCoatClothes_, &disablePantsClothes_}) {
    lists->clear();
  }
}

void ApparelRoomSettingTable::Add_(Lists& lists, int petId, const std::string& text) {
  // Parsing comes before the insertion, so if it throws, the map is unchanged.
  std::vector<int> ids = BreakUnderline(text);
  // emplace does not overwrite: a second text for the same cat in the same map throws, and the
  // first list stays. The same cat may still appear once in each of the other maps.
  if (!lists.emplace(petId, std::move(ids)).second) {
    throw GameFramework::ArgumentException("An item with the same key has already been added. Key: " +
                                           std::to_string(petId));
  }
}

std::vector<int> ApparelRoomSettingTable::Find_(const Lists& lists, int petId) {
  // A cat without an entry and a cat with an empty list look the same to the caller.
  const auto found = lists.find(petId);
  return found == lists.end() ? std::vector<int>{} : found->second;
}

ENGINE_DI_FACTORY(ApparelDefinitionTable)
ENGINE_DI_FACTORY(ApparelRoomSettingTable)

}  // namespace GameLogic::ApparelSystem
