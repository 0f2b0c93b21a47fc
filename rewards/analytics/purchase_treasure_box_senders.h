/*
 * Reports which treasure box was bought through a replaceable sender. Callers hold the record
 * sender, which passes each index on to its current target: the analytics sender at first, or
 * whatever SetSender put there.
 */
#pragma once
// The treasure-box purchase analytics family.
#include <memory>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"
namespace Engine::DI {
class Kernel;
}

namespace GameLogic::RewardSystem {

// The target side of the family, implemented by both the real and the log-only sender.
class IPurchaseTreasureBoxSender {
 public:
  virtual ~IPurchaseTreasureBoxSender() = default;
  // The index of the box the player bought.
  virtual void SendPurchaseTreasureBoxIndex(int boxIndex) = 0;
};

// The caller's side, kept apart from the target interface so that the target can change while
// callers keep the same object.
class IPurchaseTreasureBoxRecordSender {
 public:
  virtual ~IPurchaseTreasureBoxRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetSender(std::shared_ptr<IPurchaseTreasureBoxSender> sender) = 0;
  virtual void SendPurchaseTreasureBoxIndex(int boxIndex) = 0;
};

// Its constructors are inherited from the analytics base, so it adds no state of its own.
class PurchaseTreasureBoxSender : public IPurchaseTreasureBoxSender, public GameNetwork::AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendPurchaseTreasureBoxIndex(int boxIndex) override;
};
ENGINE_DI_FACTORY_DECL(PurchaseTreasureBoxSender)

class PurchaseTreasureBoxLocalSender : public IPurchaseTreasureBoxSender,
                                       public GameNetwork::AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  void SendPurchaseTreasureBoxIndex(int boxIndex) override;
};
ENGINE_DI_FACTORY_DECL(PurchaseTreasureBoxLocalSender)

class PurchaseTreasureBoxRecordSender : public IPurchaseTreasureBoxRecordSender {
 public:
  using Inject = Engine::DI::Deps<IPurchaseTreasureBoxSender>;
  // The container passes the sender bound to the interface, which is PurchaseTreasureBoxSender.
  explicit PurchaseTreasureBoxRecordSender(std::shared_ptr<IPurchaseTreasureBoxSender> sender)
      : sender_(std::move(sender)) {}
  // Affects the reports sent from now on; the sender must not be null, as the next report calls it
  // directly.
  void SetSender(std::shared_ptr<IPurchaseTreasureBoxSender> sender) override { sender_ = std::move(sender); }
  void SendPurchaseTreasureBoxIndex(int boxIndex) override {
    sender_->SendPurchaseTreasureBoxIndex(boxIndex);
  }

 private:
  // Shared ownership keeps the current target alive while it is in use here.
  std::shared_ptr<IPurchaseTreasureBoxSender> sender_;
};
ENGINE_DI_FACTORY_DECL(PurchaseTreasureBoxRecordSender)

// The family's bindings: forwarder, real sender, log-only sender.
void BindPurchaseTreasureBoxAnalytics(Engine::DI::Kernel& kernel);

}  // namespace GameLogic::RewardSystem
