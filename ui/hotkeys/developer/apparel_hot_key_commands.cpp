/*
 * Runs two developer commands that act on the selected cat through the game's own request objects.
 * One collects the permitted apparels and sends them as a single request; the other refreshes the
 * apparel bag and then sends a gacha draw. Both return before their work is necessarily done and
 * report OnExecuteEnd from a callback, so each path has to reach that call once its work ends.
 */
#include "ui/hotkeys/developer/apparel_hot_key_commands.h"

#include <fmt/format.h>

#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_initializers.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "petroom/awards/apparel_award_handlers.h"
#include "petslots/select_pet_content.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"

namespace GameUI {

using GameLogic::ApparelSystem::ApparelType;

GetSelectedPetAllApparelHotKeyCommand::GetSelectedPetAllApparelHotKeyCommand(
    std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<GameLogic::ApparelSystem::ApparelDefinitionTable> apparelDefinitionTable,
    std::shared_ptr<GameLogic::ApparelSystem::ApparelRoomSettingTable> apparelRoomSettingTable,
    std::shared_ptr<GameLogic::ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<GameLogic::ApparelSystem::GetSelectedPetApparelConditionalCommandTrigger> trigger)
    : selectPetContent_(std::move(selectPetContent)),
      apparelDefinitionTable_(std::move(apparelDefinitionTable)),
      apparelRoomSettingTable_(std::move(apparelRoomSettingTable)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      trigger_(std::move(trigger)) {}

// Collects first and sends last: the nested loops walk each type value from 0 up to
// kApparelTypeCount and gather one list, so the cat gets all its apparels in one request instead
// of one per item.
void GetSelectedPetAllApparelHotKeyCommand::OnExecuteEventTriggeredEvent() {
  const int petId = selectPetContent_->GetSelectPetID();
  std::vector<GameLogic::PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> entries;
  for (int type = 0; type < GameLogic::ApparelSystem::kApparelTypeCount; ++type) {
    for (int apparelId : apparelDefinitionTable_->GetApparelDefinitionsId(static_cast<ApparelType>(type))) {
      // The check is per cat, so an apparel disabled for this one gets neither a request entry nor
      // a hint mark.
      if (apparelRoomSettingTable_->IsApparelDisable(petId, apparelId)) continue;
      GameLogic::PetRoomSystem::AddPlayerPetApparelRequestPackageHolder entry;
      entry.SetApparelType(type);
      entry.SetApparelId(apparelId);
      entries.push_back(entry);
      // Marked in the same pass that fills the entries, so the hints and the request cover the
      // same apparels.
      newApparelHintStatusHandler_->AddNewApparelInData(petId, type, apparelId);
    }
  }
  // The list is moved away and must not be read afterwards. It may be empty when nothing is
  // permitted; the request is still made.
  trigger_->IncreasePlayerPetApparel(std::move(entries));
  // Registered ahead of Request so that an end reported during that call is not missed.
  trigger_->RegisterOnTriggerEndEvent([this] { OnExecuteEnd(); });
  trigger_->Request();
}

DrawTenApparelsHotKeyCommand::DrawTenApparelsHotKeyCommand(
    std::shared_ptr<GameLogic::PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
    std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
    std::shared_ptr<GameLogic::IAPSystem::GaShaPonDataProcessor> gaShaPonDataProcessor,
    std::shared_ptr<GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender> sender)
    : selectPetContent_(std::move(selectPetContent)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBag)),
      drawGoodsSettingTable_(std::move(drawGoodsSettingTable)),
      gaShaPonDataProcessor_(std::move(gaShaPonDataProcessor)),
      purchaseDrawApparelProtocolSender_(std::move(sender)) {}

void DrawTenApparelsHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Kept in a member because SendDraw_ runs later, from a callback. The draw goes to the cat
  // selected at the key press, even if the selection changes during the refresh.
  petId_ = selectPetContent_->GetSelectPetID();
  // The draw goes out once the bag has been read again, so its results land on a current bag.
  bagRefreshed_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this] { SendDraw_(); });
  // The bag command needs the cat's id before it executes, and it has to be the same id the draw
  // uses.
  updatePetApparelBagQueueCommand_->SetPetId(petId_);
  updatePetApparelBagQueueCommand_->Execute();
}

// Second half of the command, entered when the bag refresh ends. It finishes either at once, on a
// missing setting, or through the sender's end event.
void DrawTenApparelsHotKeyCommand::SendDraw_() {
  const auto* setting = drawGoodsSettingTable_->GetDrawGoodsSetting(kDrawGoodsId);
  if (setting == nullptr) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("Draw 10 times: no gacha machine setting {}", kDrawGoodsId));
    // Nothing is sent on this path, so no end event would follow; the command has to be ended
    // here.
    OnExecuteEnd();
    return;
  }
  // Has to come before the send, which takes its protocol data from this same processor. With the
  // constants as they are, it prepares 10 draws on goods 11001.
  gaShaPonDataProcessor_->ProcessDrawGaShaPonData(*setting, petId_, kDrawTimes,
                                                  GameLogic::IAPSystem::GaShaPonType::DiamondDrawApparel);
  purchaseDrawApparelProtocolSender_->RegisterOnSendProtocolEndEvent([this] { OnExecuteEnd(); });
  purchaseDrawApparelProtocolSender_->SendProtocol(gaShaPonDataProcessor_->GetDrawApparelProtocolData());
}

ENGINE_DI_FACTORY(GetSelectedPetAllApparelHotKeyCommand)
ENGINE_DI_FACTORY(DrawTenApparelsHotKeyCommand)

}  // namespace GameUI
