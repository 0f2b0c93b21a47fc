/*
 * Wires one gacha data processor to tables and holders that a test fills through four small
 * methods. AddApparel and AddPet put in the goods and what they exchange for; CatOwns and
 * PlayerOwns hand over ownership as reply packages. The processor is given the very objects those
 * methods write to, so no further step passes the data on. Both hint fakes share the recorder,
 * which leaves their calls in one log.
 */
#pragma once
// The gacha's real draw processing over in-memory tables: apparel definitions with their weights, cats with
// theirs, the cat's fetched bag and the player's cats; the hint and badge steps recorded.
#include <memory>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "engine/core/random.h"
#include "network/records/apparel_records.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/goods_id_drawer.h"
#include "support/apparel_fakes.h"
#include "support/call_recorder.h"

namespace TestSupport {

struct GaShaPonRig {
  // An apparel row with its weights on form 0 (once, ten, promise) and its exchange value.
  void AddApparel(int apparelId, float once, float ten, float promise,
                  GameUI::CurrencyType currency = GameUI::CurrencyType::Coin, int worth = 5) {
    GameLogic::ApparelSystem::ApparelDefinition definition;
    definition.apparelId = apparelId;
    // Each apparel is a head piece, so tests cannot tell rows apart by type; with the defaults it
    // is worth 5 coins.
    definition.ApparelType = GameLogic::ApparelSystem::ApparelType::Head;
    definition.CurrencyType = currency;
    definition.CurrencyAmount = worth;
    apparels->AddApparelDefinition(definition);
    apparels->AddDrawGoodsProbability(0, once, ten, promise);
  }
  // A cat with its weights on both cat machines of form 0.
  void AddPet(int petId, float diamondWeight, float yarnWeight, int silverVineWorth = 0) {
    // The same petId must go into both tables: the weights here, the exchange amount in petInfo
    // below.
    pets->Add(0, {petId, diamondWeight, yarnWeight});
    GameLogic::PetRoomSystem::PetSettingInformation info;
    info.Id = petId;
    info.ExchangedSilverVineAmount = silverVineWorth;
    petInfo->Add(info);
  }
  void CatOwns(int petId, const std::vector<int>& apparelIds) {
    GameNetwork::GetSpecificPlayerPetApparelsResultPackage reply;
    reply.PetID = petId;
    // Ids pass through as given: a repeated id makes two entries, and an empty list still yields a
    // reply naming the cat.
    for (int id : apparelIds) reply.PetItemList.push_back({0, id});
    bag->SetPetItemDefines(reply);
  }
  void PlayerOwns(const std::vector<int>& petIds) {
    GameNetwork::GetPlayerPetListResultPackage reply;
    // Only the id differs between cats; the remaining values are the same for each.
    for (int id : petIds) reply.PetStates.push_back({id, 1, 0, 0, 0, {}});
    petList->SetPetList(reply);
  }

  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::ApparelSystem::ApparelDefinitionTable> apparels =
      std::make_shared<GameLogic::ApparelSystem::ApparelDefinitionTable>();
  std::shared_ptr<GameLogic::PetRoomSystem::DrawPetProbabilityTable> pets =
      std::make_shared<GameLogic::PetRoomSystem::DrawPetProbabilityTable>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoTable> petInfo =
      std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>();
  std::shared_ptr<GameLogic::ApparelSystem::GetSpecificPlayerPetApparelsHolder> bag =
      std::make_shared<GameLogic::ApparelSystem::GetSpecificPlayerPetApparelsHolder>();
  std::shared_ptr<GameLogic::ApparelSystem::PetApparelBagProtocolHolder> localBag =
      std::make_shared<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>(nullptr);
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  // Has to stay below the members it uses: they are initialised in declaration order, and this
  // initialiser copies their pointers. Assigning a new object to petList or another of them later
  // would leave the processor on the old one.
  std::shared_ptr<GameLogic::IAPSystem::GaShaPonDataProcessor> processor =
      std::make_shared<GameLogic::IAPSystem::GaShaPonDataProcessor>(
          std::make_shared<GameLogic::IAPSystem::GoodsIDDrawer>(apparels, pets,
                                                                std::make_shared<Engine::Random>(3)),
          bag, std::make_shared<FakePetApparelInfoFinder>(), apparels,
          std::make_shared<FakeNewApparelHintStatusHandler>(recorder), localBag, petList, petInfo,
          std::make_shared<FakeOpenSelectPetNewApparelHintHandler>(recorder));
};

}  // namespace TestSupport
