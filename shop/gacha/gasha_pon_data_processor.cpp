/*
 * Turns the goods of one draw into three outputs: the apparel grant, the cat grant and the result
 * list for the animation. ProcessDrawGaShaPonData draws, resets all three, then passes each good
 * to AddApparel_ or AddPet_, which append in draw order. A new good goes into its grant's id list
 * and a repeat into that grant's currency sums, while both get a result entry. The getters return
 * references to these members, so the next successful draw changes what a caller still holds.
 */
#include "shop/gacha/gasha_pon_data_processor.h"

#include <algorithm>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/hints/new_apparel_hints.h"
#include "engine/container/factory.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"

namespace GameLogic::IAPSystem {

namespace {

// Amounts add up over the repeats of a draw: two repeats worth 50 and 30 coins leave Coin at 80.
void AddExchange(GameUI::AddCurrencyAmountData& sums, GameUI::CurrencyType type, int amount) {
  switch (type) {
    case GameUI::CurrencyType::Diamond:
      sums.Diamond += amount;
      break;
    case GameUI::CurrencyType::Coin:
      sums.Coin += amount;
      break;
    case GameUI::CurrencyType::Yarn:
      sums.Yarn += amount;
      break;
    case GameUI::CurrencyType::SilverVine:
      sums.SilverVine += amount;
      break;
    default:  // money is worth nothing here
      break;
  }
}

}  // namespace

GaShaPonDataProcessor::GaShaPonDataProcessor(
    std::shared_ptr<GoodsIDDrawer> goodsIdDrawer,
    std::shared_ptr<ApparelSystem::GetSpecificPlayerPetApparelsHolder> petApparelsHolder,
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> newApparelHintHandler)
    : goodsIdDrawer_(std::move(goodsIdDrawer)),
      petApparelsHolder_(std::move(petApparelsHolder)),
      petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      apparelDefinitionTable_(std::move(apparelDefinitionTable)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      petApparelBagProtocolHolder_(std::move(petApparelBagProtocolHolder)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      petInfoTable_(std::move(petInfoTable)),
      newApparelHintHandler_(std::move(newApparelHintHandler)) {}

void GaShaPonDataProcessor::ProcessDrawGaShaPonData(const DrawGoodsSetting& setting, int petId,
                                                    int drawApparelAmount, GaShaPonType gaShaPonType) {
  // Drawn first: a draw error changes nothing of the last draw.
  const std::vector<DrawGaShaPonData> drawn =
      goodsIdDrawer_->DrawGoodsIds(setting.UsingProbabilityIndex, drawApparelAmount, gaShaPonType);
  // Kept for AddApparel_, which needs the receiving cat for the new mark and the bag.
  petId_ = petId;
  drawApparelProtocolData_ = DrawApparelProtocolData{};
  drawApparelProtocolData_.PetId = petId;
  drawPetProtocolData_ = DrawPetProtocolData{};
  // Emptied in place, so a pointer to this vector held by the animator still points to the list,
  // now with the new draw's entries.
  performanceData_.clear();
  for (const DrawGaShaPonData& good : drawn) {
    if (good.GaShaPonType == GaShaPonAwardType::Apparel)
      AddApparel_(good.GaShaID);
    else
      AddPet_(good.GaShaID);
  }
  // Runs once after the loop, when the new apparel of the whole draw has been marked.
  newApparelHintHandler_->CheckPetRoomUIApparelHint();
}

void GaShaPonDataProcessor::AddApparel_(int apparelId) {
  const auto& bag = petApparelsHolder_->GetPetItemDefines();
  const bool inBag =
      std::any_of(bag.begin(), bag.end(), [&](const auto& item) { return item.ItemID == apparelId; });
  // Catches an apparel drawn twice in the same draw. If 7 and 9 are not in the bag and the draw
  // gives 7, 9, 7, the first two are new and the last 7 is converted. The type is compared first
  // because a cat's entry carries only a default apparel define.
  const bool drawnBefore =
      std::any_of(performanceData_.begin(), performanceData_.end(), [&](const auto& result) {
        return result.GaShaPonType == GaShaPonAwardType::Apparel &&
               result.PetApparelDefine.apparelId == apparelId;
      });
  const bool owned = inBag || drawnBefore;
  PerformanceGaShaPonData result;
  result.GaShaPonType = GaShaPonAwardType::Apparel;
  result.PetApparelDefine = petApparelInfoFinder_->FindApparelDefine(apparelId);
  result.IsAlreadyOwned = owned;
  // Must come after the drawnBefore search; added earlier, the entry would match itself and every
  // apparel would count as owned.
  performanceData_.push_back(result);
  // Needed on both paths: its currency for a repeat, its apparel type for a new one.
  const ApparelSystem::ApparelDefinition definition =
      apparelDefinitionTable_->GetApparelDefinitionByApparelId(apparelId);
  if (owned) {
    AddExchange(drawApparelProtocolData_.AddCurrencyAmountData, definition.CurrencyType,
                definition.CurrencyAmount);
    return;
  }
  drawApparelProtocolData_.AddNewApparelId.push_back(apparelId);
  newApparelHintStatusHandler_->AddNewApparelInData(petId_, static_cast<int>(definition.ApparelType),
                                                    apparelId);
  petApparelBagProtocolHolder_->AddApparel(petId_, definition.ApparelType, apparelId);
}

// The parameter is the drawn cat itself, not petId_, the cat that apparel goes to.
void GaShaPonDataProcessor::AddPet_(int petId) {
  const bool owned = getPlayerPetListProtocolHolder_->IsPlayerOwnedPet(petId);
  PerformanceGaShaPonData result;
  result.GaShaPonType = GaShaPonAwardType::Pet;
  result.PetId = petId;
  result.IsAlreadyOwned = owned;
  performanceData_.push_back(result);
  if (!owned) {
    drawPetProtocolData_.AddNewPetId.push_back(petId);
    return;
  }
  // A cat without an entry in the table adds no silver vine; its result is listed as owned all the
  // same.
  if (const auto info = petInfoTable_->Get(petId))
    drawPetProtocolData_.AddCurrencyAmountData.SilverVine += info->ExchangedSilverVineAmount;
}

ENGINE_DI_FACTORY(GaShaPonDataProcessor)

}  // namespace GameLogic::IAPSystem
