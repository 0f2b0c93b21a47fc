/*
 * Wires one record sender to one of two targets by handing it a reader. The container builds the
 * facade, but the constructor only stores its arguments, so SetUp has to run before the record
 * sender gets its reader from here.
 */
#pragma once
// The login scene's analytics: points the account-id forwarder at the real sender or the log-only one.
#include <memory>

#include "engine/container/deps.h"
#include "network/analytics/create_account_senders.h"

namespace GameNetwork {

class SwitchSenderAnalyticFacade {
 public:
  using Inject = Engine::DI::Deps<ICreateAccountRecordSender, CreateAccountLocalSender, ICreateAccountSender>;
  // The local sender comes before the real one, and Inject follows the same order.
  SwitchSenderAnalyticFacade(std::shared_ptr<ICreateAccountRecordSender> createAccountRecordSender,
                             std::shared_ptr<CreateAccountLocalSender> createAccountLocalSender,
                             std::shared_ptr<ICreateAccountSender> createAccountSender)
      : createAccountRecordSender_(std::move(createAccountRecordSender)),
        createAccountLocalSender_(std::move(createAccountLocalSender)),
        createAccountSender_(std::move(createAccountSender)) {}
  // The shipped configuration: the real sender.
  void SetUp() { SetAnalyticSender_(); }

 private:
  void SetAnalyticSender_() { createAccountRecordSender_->SetReader(createAccountSender_); }
  // Kept as the alternative wiring: it sets the same reader slot, so whichever of the two runs
  // last decides.
  [[maybe_unused]] void SetLocalSender_() {
    createAccountRecordSender_->SetReader(createAccountLocalSender_);
  }

  std::shared_ptr<ICreateAccountRecordSender> createAccountRecordSender_;
  std::shared_ptr<CreateAccountLocalSender> createAccountLocalSender_;
  std::shared_ptr<ICreateAccountSender> createAccountSender_;
};
ENGINE_DI_FACTORY_DECL(SwitchSenderAnalyticFacade)

}  // namespace GameNetwork
