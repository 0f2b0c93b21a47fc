#include "network/protocol/net_protocol_requester.h"

#include "engine/container/factory.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/protocol/web_requester.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

NetProtocolRequester::NetProtocolRequester(std::shared_ptr<WebRequester> webRequester,
                                           std::shared_ptr<ProtocolErrorHandler> protocolErrorHandler)
    : webRequester_(std::move(webRequester)),
      protocolErrorHandler_(std::move(protocolErrorHandler)),
      onReceiveRawPackage_([](const std::string&) {}) {}

void NetProtocolRequester::Request(std::shared_ptr<ProtocolPackage> package) {
  // The receivers take effect only when the web requester accepts the request.
  std::weak_ptr<bool> alive = alive_;
  auto handler = protocolErrorHandler_;
  WebRequester::Receivers receivers{
      [handler](const ProtocolPackage& p, const std::exception& e) { handler->HandleSendError(p, e); },
      [handler](const ProtocolPackage& p, const std::exception& e) { handler->HandleRecvError(p, e); },
      [this, alive](const std::string& raw) {
        if (alive.lock()) OnRecvRawString_(raw);
      }};
  webRequester_->RequestBy(std::move(package), std::move(receivers));
}

void NetProtocolRequester::OnRecvRawString_(const std::string& raw) {
  auto listener = onReceiveRawPackage_;
  listener(raw);
}

void NetProtocolRequester::RegisterOnReceiveRawPackage(std::function<void(const std::string&)> action) {
  onReceiveRawPackage_ = action ? std::move(action) : [](const std::string&) {};
}

void NetProtocolRequester::ReportUnreadableAnswer(const std::exception& exception) {
  webRequester_->ReportUnreadableAnswer(exception);
}

ENGINE_DI_FACTORY(NetProtocolRequester)

}  // namespace GameNetwork
