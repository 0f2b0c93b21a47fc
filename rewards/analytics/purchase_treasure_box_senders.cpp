/*
 * Turns a bought box's index into an analytics event or a log line, and binds the senders that do
 * so.
 */
#include "rewards/analytics/purchase_treasure_box_senders.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"

namespace GameLogic::RewardSystem {

void PurchaseTreasureBoxSender::SendPurchaseTreasureBoxIndex(int boxIndex) {
  Send_("purchase treasure box", {{"PurchaseBoxIndex", boxIndex}});
}

void PurchaseTreasureBoxLocalSender::SendPurchaseTreasureBoxIndex(int boxIndex) {
  // Index 2 is written as "Purchase box index : 2".
  Write_("Purchase box index : " + std::to_string(boxIndex));
}

void BindPurchaseTreasureBoxAnalytics(Engine::DI::Kernel& kernel) {
  kernel.Bind<IPurchaseTreasureBoxRecordSender>().To<PurchaseTreasureBoxRecordSender>().InSingletonScope();
  kernel.Bind<IPurchaseTreasureBoxSender>().To<PurchaseTreasureBoxSender>().InSingletonScope();
  // Bound under its own type, so the interface still resolves to the real sender; logging needs
  // this one handed to SetSender.
  kernel.Bind<PurchaseTreasureBoxLocalSender>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(PurchaseTreasureBoxSender)
ENGINE_DI_FACTORY(PurchaseTreasureBoxLocalSender)
ENGINE_DI_FACTORY(PurchaseTreasureBoxRecordSender)

}  // namespace GameLogic::RewardSystem
