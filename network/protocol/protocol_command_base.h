#pragma once
// Base of every path command: sets the record's url, sends it, parses the answer for the listener.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/web_url.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

using ReceivePackageAction = std::function<void(std::shared_ptr<NetProtocolPackage> package)>;

class ProtocolCommandBase {
 public:
  // Path commands inherit this: each gets a requester of its own and the shared address.
  using Inject = Engine::DI::Deps<NetProtocolRequester, WebURL>;
  ProtocolCommandBase(std::shared_ptr<NetProtocolRequester> requester, std::shared_ptr<WebURL> webUrl);
  virtual ~ProtocolCommandBase() = default;
  ProtocolCommandBase(const ProtocolCommandBase&) = delete;
  ProtocolCommandBase& operator=(const ProtocolCommandBase&) = delete;

  // Sets the url and sends; throws ProtocolException while another request is in flight.
  void SendPackage(std::shared_ptr<ProtocolPackage> package);
  // Replaces the one listener; register immediately before each send (commands are shared).
  void RegisterOnReceivePackageEvent(ReceivePackageAction action);

 protected:
  // Sets package.url from the WebURL path method of this command's path.
  virtual void SetURLForSendPackage_(ProtocolPackage& package) = 0;
  // The answer record parsed from the text; throws RecordParseError when the text does not fit.
  virtual std::shared_ptr<NetProtocolPackage> ConvertRawDataToPackage_(const std::string& rawPackage) = 0;

  std::shared_ptr<NetProtocolRequester> requester_;
  std::shared_ptr<WebURL> webUrl_;

 private:
  void OnReceiveRawPackageFromServer_(const std::string& rawPackage);

  ReceivePackageAction onReceivePackage_;
  std::shared_ptr<ProtocolPackage> lastSent_;
};

// A command whose answer record is `Answer`: the parse is the record's own JSON reading.
template <class Answer>
class ProtocolCommand : public ProtocolCommandBase {
 public:
  using ProtocolCommandBase::ProtocolCommandBase;
  using AnswerPackage = Answer;

 protected:
  std::shared_ptr<NetProtocolPackage> ConvertRawDataToPackage_(const std::string& rawPackage) override {
    return std::make_shared<Answer>(ParseRecord<Answer>(rawPackage));
  }
};

}  // namespace GameNetwork
