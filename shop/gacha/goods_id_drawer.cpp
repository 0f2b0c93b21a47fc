/*
 * Turns a machine form's weight lists into drawn goods. DrawGoodsIds chooses the path: a single
 * draw on a pet machine goes to DrawPet_, while other single draws and the ten-draw go through
 * DrawApparel_. Both paths end in Pick_, which rolls a number up to the list's total and lets
 * WeightedPickIndex turn it into a position. That position is then read in a parallel list, the
 * apparel definitions or the form's cats, so weights and goods must stand in the same order.
 * CanDraw answers beforehand, without rolling or throwing, whether the tables fit.
 */
#include "shop/gacha/goods_id_drawer.h"

#include <fmt/format.h>

#include "apparel/apparel_definition_tables.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "petroom/definitions/pet_info_tables.h"

namespace GameLogic::IAPSystem {

// With weights {1, 2, 3} and r 2.5 the running sums are 1 and then 3, so index 1 is returned. An r
// that equals a sum belongs to that entry: r 1 gives index 0.
int WeightedPickIndex(const std::vector<float>& weights, float r) {
  if (weights.empty()) throw GameFramework::ArgumentException("no weights to draw from");
  float sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= r) return static_cast<int>(i);
  }
  // Reached when no running sum gets to r, for instance when a caller passes an r above the total.
  return static_cast<int>(weights.size()) - 1;
}

GoodsIDDrawer::GoodsIDDrawer(std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
                             std::shared_ptr<PetRoomSystem::DrawPetProbabilityTable> drawPetProbabilityTable,
                             std::shared_ptr<Engine::Random> random)
    : apparelDefinitionTable_(std::move(apparelDefinitionTable)),
      drawPetProbabilityTable_(std::move(drawPetProbabilityTable)),
      random_(std::move(random)) {}

std::vector<DrawGaShaPonData> GoodsIDDrawer::DrawGoodsIds(int probabilityFormIndex, int drawAmount,
                                                          GaShaPonType gaShaPonType) {
  // The machine kind matters only to a single draw; a ten-draw goes on to the apparel weights
  // without looking at it.
  if (drawAmount == drawOneTimes_) {
    const int kind = static_cast<int>(gaShaPonType);
    if (kind < 0 || kind > 3)
      throw GameFramework::ArgumentOutOfRangeException(fmt::format("gaShaPonType: {}", kind));
    if (IsPetMachine(gaShaPonType)) return {DrawPet_(probabilityFormIndex, gaShaPonType)};
  }
  if (drawAmount != drawOneTimes_ && drawAmount != drawTenTimes_) return {};
  const ApparelSystem::ApparelProbability* form =
      apparelDefinitionTable_->GetDrawProbability(probabilityFormIndex);
  if (form == nullptr)
    throw GameFramework::ArgumentException(
        fmt::format("no apparel draw weights of form {}", probabilityFormIndex));
  if (drawAmount == drawOneTimes_) return {DrawApparel_(form->OnceProbabilities)};
  std::vector<DrawGaShaPonData> drawn;
  drawn.reserve(static_cast<std::size_t>(drawTenTimes_));
  // The promise weights fill slot 0 and the loop starts at 1, so nine more slots follow from the
  // ten-draw weights.
  drawn.push_back(DrawApparel_(form->PromiseTimesProbabilities));
  for (int slot = 1; slot < drawTenTimes_; ++slot) drawn.push_back(DrawApparel_(form->TenTimesProbabilities));
  return drawn;
}

// Stricter than the draw itself in two places: the kind must be in range for a ten-draw too, and a
// cat form must have exactly one weight per cat, where DrawPet_ only checks the index it rolled.
bool GoodsIDDrawer::CanDraw(int probabilityFormIndex, int drawAmount, GaShaPonType gaShaPonType) const {
  const int kind = static_cast<int>(gaShaPonType);
  if (kind < 0 || kind > 3) return false;
  if (drawAmount == drawOneTimes_ && IsPetMachine(gaShaPonType)) {
    const PetRoomSystem::PetProbability* form =
        drawPetProbabilityTable_->GetPetProbabilityByFormIndex(probabilityFormIndex);
    if (form == nullptr) return false;
    const auto& weights = gaShaPonType == GaShaPonType::DiamondDrawPet ? form->DiamondDrawProbabilityList
                                                                       : form->YarnDrawProbabilityList;
    return !weights.empty() && weights.size() == form->PetId.size();
  }
  if (drawAmount != drawOneTimes_ && drawAmount != drawTenTimes_) return false;
  const ApparelSystem::ApparelProbability* form =
      apparelDefinitionTable_->GetDrawProbability(probabilityFormIndex);
  if (form == nullptr) return false;
  const std::size_t definitions = apparelDefinitionTable_->GetAllDefinitions().size();
  auto fits = [definitions](const std::vector<float>& weights) {
    return !weights.empty() && weights.size() == definitions;
  };
  if (drawAmount == drawOneTimes_) return fits(form->OnceProbabilities);
  return fits(form->PromiseTimesProbabilities) && fits(form->TenTimesProbabilities);
}

DrawGaShaPonData GoodsIDDrawer::DrawApparel_(const std::vector<float>& weights) {
  const std::vector<ApparelSystem::ApparelDefinition> definitions =
      apparelDefinitionTable_->GetAllDefinitions();
  // The rolled index is used directly on the definitions, so equal sizes keep it in range. Two
  // empty lists pass this check and then make WeightedPickIndex throw.
  if (weights.size() != definitions.size())
    throw GameFramework::InvalidOperationException(
        "ApparelDefinition.csv probability setting is wrong. Please check this file to be correct.");
  const int index = Pick_(weights);
  return {GaShaPonAwardType::Apparel, definitions[static_cast<std::size_t>(index)].apparelId};
}

DrawGaShaPonData GoodsIDDrawer::DrawPet_(int probabilityFormIndex, GaShaPonType gaShaPonType) {
  const PetRoomSystem::PetProbability* form =
      drawPetProbabilityTable_->GetPetProbabilityByFormIndex(probabilityFormIndex);
  if (form == nullptr)
    throw GameFramework::ArgumentException(
        fmt::format("no cat draw weights of form {}", probabilityFormIndex));
  const auto& weights = gaShaPonType == GaShaPonType::DiamondDrawPet ? form->DiamondDrawProbabilityList
                                                                     : form->YarnDrawProbabilityList;
  const auto index = static_cast<std::size_t>(Pick_(weights));
  // Nothing before this compares the two lists, so with 4 weights and 3 cats a roll of index 3
  // ends here.
  if (index >= form->PetId.size())
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("no cat at weight {} of form {}", index, probabilityFormIndex));
  return {GaShaPonAwardType::Pet, form->PetId[index]};
}

// The total is added in the same order and type as the running sum in WeightedPickIndex, so
// rounding affects both alike and a roll at the very top still finds an entry.
int GoodsIDDrawer::Pick_(const std::vector<float>& weights) {
  float total = 0;
  for (float weight : weights) total += weight;
  return WeightedPickIndex(weights, random_->Range(0.0f, total));
}

ENGINE_DI_FACTORY(GoodsIDDrawer)

}  // namespace GameLogic::IAPSystem
