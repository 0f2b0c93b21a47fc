/*
 * Passes a command's package to the web requester and routes the outcome back: errors go to the
 * error handler, the raw answer and the final failure to this requester's own single listeners.
 */
#include "network/protocol/net_protocol_requester.h"

#include "engine/container/factory.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/protocol/web_requester.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

void NetProtocolRequester::Request(std::shared_ptr<ProtocolPackage> package) {
  // The receivers take effect only when the web requester accepts the request.
  auto handler = protocolErrorHandler_;
  // The two error receivers hold the handler itself, so they do not depend on this requester still
  // existing. The other two use this and are therefore guarded by lifetime_, which cuts them off
  // once the requester is gone.
  WebRequester::Receivers receivers{
      [handler](const ProtocolPackage& p, const std::exception& e) { handler->HandleSendError(p, e); },
      [handler](const ProtocolPackage& p, const std::exception& e) { handler->HandleRecvError(p, e); },
      lifetime_.Guard([this](const std::string& raw) { OnRecvRawString_(raw); }),
      lifetime_.Guard([this] { onFinalFailure_.Invoke(); })};
  webRequester_->RequestBy(std::move(package), std::move(receivers));
}

void NetProtocolRequester::OnRecvRawString_(const std::string& raw) { onReceiveRawPackage_.Invoke(raw); }

Engine::Subscription NetProtocolRequester::RegisterOnReceiveRawPackage(
    std::function<void(const std::string&)> action) {
  return onReceiveRawPackage_.Register(std::move(action));
}

Engine::Subscription NetProtocolRequester::RegisterOnFinalFailure(std::function<void()> action) {
  return onFinalFailure_.Register(std::move(action));
}

void NetProtocolRequester::ReportUnreadableAnswer(const std::exception& exception) {
  webRequester_->ReportUnreadableAnswer(exception);
}

ENGINE_DI_FACTORY(NetProtocolRequester)

}  // namespace GameNetwork
