#pragma once
// The "account id" analytics family of the login scene.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"

namespace GameNetwork {

class ICreateAccountSender {
 public:
  virtual ~ICreateAccountSender() = default;
  // Reports the id of an account made on this device.
  virtual void SendAccountID(const std::string& playerId) = 0;
};

class ICreateAccountRecordSender {
 public:
  virtual ~ICreateAccountRecordSender() = default;
  // Replaces the sender the reports go to.
  virtual void SetReader(std::shared_ptr<ICreateAccountSender> sender) = 0;
  virtual void SendAccountID(const std::string& playerId) = 0;
};

class CreateAccountSender : public ICreateAccountSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendAccountID(const std::string& playerId) override;
};
ENGINE_DI_FACTORY_DECL(CreateAccountSender)

class CreateAccountLocalSender : public ICreateAccountSender, public AnalyticLocalSenderBase {
 public:
  using AnalyticLocalSenderBase::AnalyticLocalSenderBase;
  void SendAccountID(const std::string& playerId) override;
};
ENGINE_DI_FACTORY_DECL(CreateAccountLocalSender)

// Passes the reports on to the sender set last (the real one at first).
class CreateAccountRecordSender : public ICreateAccountRecordSender {
 public:
  using Inject = Engine::DI::Deps<ICreateAccountSender>;
  explicit CreateAccountRecordSender(std::shared_ptr<ICreateAccountSender> sender)
      : sender_(std::move(sender)) {}
  void SetReader(std::shared_ptr<ICreateAccountSender> sender) override { sender_ = std::move(sender); }
  void SendAccountID(const std::string& playerId) override { sender_->SendAccountID(playerId); }

 private:
  std::shared_ptr<ICreateAccountSender> sender_;
};
ENGINE_DI_FACTORY_DECL(CreateAccountRecordSender)

}  // namespace GameNetwork
