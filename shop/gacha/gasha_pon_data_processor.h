#pragma once
// What a gacha draw gives: the drawn goods split into new ones (sent to the server) and repeats (converted
// into their exchange currency), and the list of results the draw animation shows.
#include <memory>
#include <vector>

#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/deps.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/goods_id_drawer.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::ApparelSystem {
class ApparelDefinitionTable;
class GetSpecificPlayerPetApparelsHolder;
class NewApparelHintStatusHandler;
class OpenSelectPetNewApparelHintHandler;
class PetApparelBagProtocolHolder;
class PetApparelInfoFinder;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class GetPlayerPetListProtocolHolder;
class PetInfoTable;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::IAPSystem {

// What an apparel draw grants the cat.
struct DrawApparelProtocolData {
  int PetId = 0;
  std::vector<int> AddNewApparelId;  // new to the cat, in draw order
  GameUI::AddCurrencyAmountData AddCurrencyAmountData;
};

// What a cat draw grants the player.
struct DrawPetProtocolData {
  std::vector<int> AddNewPetId;
  GameUI::AddCurrencyAmountData AddCurrencyAmountData;
};

// One drawn good as the animation shows it.
struct PerformanceGaShaPonData {
  GaShaPonAwardType GaShaPonType = GaShaPonAwardType::Apparel;
  ApparelSystem::PetApparelDefine PetApparelDefine;  // apparel only
  int PetId = 0;                                     // cats only
  bool IsAlreadyOwned = false;
};

class GaShaPonDataProcessor {
 public:
  using Inject =
      Engine::DI::Deps<GoodsIDDrawer, ApparelSystem::GetSpecificPlayerPetApparelsHolder,
                       ApparelSystem::PetApparelInfoFinder, ApparelSystem::ApparelDefinitionTable,
                       ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::PetApparelBagProtocolHolder,
                       PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::PetInfoTable,
                       ApparelSystem::OpenSelectPetNewApparelHintHandler>;
  GaShaPonDataProcessor(
      std::shared_ptr<GoodsIDDrawer> goodsIdDrawer,
      std::shared_ptr<ApparelSystem::GetSpecificPlayerPetApparelsHolder> petApparelsHolder,
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
      std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> newApparelHintHandler);
  virtual ~GaShaPonDataProcessor() = default;
  // Draws with the setting's weight form and builds the grants and the results. An apparel is owned when
  // the cat's last fetched bag holds it or an earlier result of this draw is the same apparel; a new one is
  // marked new and put in the cat's local bag. A draw error leaves the last draw's data as they were.
  virtual void ProcessDrawGaShaPonData(const DrawGoodsSetting& setting, int petId, int drawApparelAmount,
                                       GaShaPonType gaShaPonType);
  const DrawApparelProtocolData& GetDrawApparelProtocolData() const { return drawApparelProtocolData_; }
  const DrawPetProtocolData& GetDrawPetProtocolData() const { return drawPetProtocolData_; }
  // The one list the animation reads; each draw refills it.
  const std::vector<PerformanceGaShaPonData>& GetPerformanceDrawGaShaPonData() const {
    return performanceData_;
  }

 private:
  void AddApparel_(int apparelId);
  void AddPet_(int petId);

  std::shared_ptr<GoodsIDDrawer> goodsIdDrawer_;
  std::shared_ptr<ApparelSystem::GetSpecificPlayerPetApparelsHolder> petApparelsHolder_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable_;
  std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> newApparelHintHandler_;
  int petId_ = 0;
  DrawApparelProtocolData drawApparelProtocolData_;
  DrawPetProtocolData drawPetProtocolData_;
  std::vector<PerformanceGaShaPonData> performanceData_;
};
ENGINE_DI_FACTORY_DECL(GaShaPonDataProcessor)

}  // namespace GameLogic::IAPSystem
