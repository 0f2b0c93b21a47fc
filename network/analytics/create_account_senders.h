#pragma once
// The "account id" analytics family of the login scene.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"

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

// Stand-in until the analytics senders land: records what it is asked to send.
class CreateAccountRecordSender : public ICreateAccountRecordSender, public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CreateAccountRecordSender(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("CreateAccountRecordSender", std::move(recorder)) {}
  void SetReader(std::shared_ptr<ICreateAccountSender>) override { Record_("SetReader"); }
  void SendAccountID(const std::string& playerId) override {
    Record_(fmt::format("SendAccountID({})", playerId));
  }
};
ENGINE_DI_FACTORY_DECL(CreateAccountRecordSender)

}  // namespace GameNetwork
