#pragma once
// The developers' apparel commands: every apparel for the selected cat, and a ten-draw of the apparel
// gacha for it (developer builds only).
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace GameLogic::ApparelSystem {
class ApparelDefinitionTable;
class ApparelRoomSettingTable;
class GetSelectedPetApparelConditionalCommandTrigger;
class NewApparelHintStatusHandler;
class UpdatePetApparelBagQueueCommand;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::IAPSystem {
class DrawGoodsSettingTable;
class GaShaPonDataProcessor;
class PurchaseDrawApparelProtocolSender;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameUI {

// Adds every apparel of every type the room allows the selected cat, marked new for its hint, through the
// cat's apparel request chain; ends when the chain ends.
class GetSelectedPetAllApparelHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetSlotSystem::ISelectPetContent,
                                  GameLogic::ApparelSystem::ApparelDefinitionTable,
                                  GameLogic::ApparelSystem::ApparelRoomSettingTable,
                                  GameLogic::ApparelSystem::NewApparelHintStatusHandler,
                                  GameLogic::ApparelSystem::GetSelectedPetApparelConditionalCommandTrigger>;
  GetSelectedPetAllApparelHotKeyCommand(
      std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GameLogic::ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
      std::shared_ptr<GameLogic::ApparelSystem::ApparelRoomSettingTable> apparelRoomSettingTable,
      std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<GameLogic::ApparelSystem::GetSelectedPetApparelConditionalCommandTrigger> trigger);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<GameLogic::ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable_;
  std::shared_ptr<GameLogic::ApparelSystem::ApparelRoomSettingTable> apparelRoomSettingTable_;
  std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<GameLogic::ApparelSystem::GetSelectedPetApparelConditionalCommandTrigger> trigger_;
};
ENGINE_DI_FACTORY_DECL(GetSelectedPetAllApparelHotKeyCommand)

// Refreshes the selected cat's apparel bag, then sends a ten-draw of the diamond apparel gacha for it; ends
// when the draw has been sent.
class DrawTenApparelsHotKeyCommand : public BaseHotKeyCommand {
 public:
  static constexpr int kDrawGoodsId = 11001;
  static constexpr int kDrawTimes = 10;
  using Inject = Engine::DI::Deps<
      GameLogic::PetSlotSystem::ISelectPetContent, GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand,
      GameLogic::IAPSystem::DrawGoodsSettingTable, GameLogic::IAPSystem::GaShaPonDataProcessor,
      GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender>;
  DrawTenApparelsHotKeyCommand(
      std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
      std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
      std::shared_ptr<GameLogic::IAPSystem::GaShaPonDataProcessor> gaShaPonDataProcessor,
      std::shared_ptr<GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender> sender);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  void SendDraw_();

  std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
  std::shared_ptr<GameLogic::IAPSystem::GaShaPonDataProcessor> gaShaPonDataProcessor_;
  std::shared_ptr<GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender> purchaseDrawApparelProtocolSender_;
  int petId_ = 0;
  Engine::Subscription bagRefreshed_;
};
ENGINE_DI_FACTORY_DECL(DrawTenApparelsHotKeyCommand)

}  // namespace GameUI
