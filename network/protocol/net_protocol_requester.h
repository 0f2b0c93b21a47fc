#pragma once
// One per command: points the web requester at itself and the error handler, then sends.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameNetwork {

class ProtocolErrorHandler;
class WebRequester;

class ProtocolPackage;

class NetProtocolRequester {
 public:
  using Inject = Engine::DI::Deps<WebRequester, ProtocolErrorHandler>;
  NetProtocolRequester(std::shared_ptr<WebRequester> webRequester,
                       std::shared_ptr<ProtocolErrorHandler> protocolErrorHandler)
      : webRequester_(std::move(webRequester)), protocolErrorHandler_(std::move(protocolErrorHandler)) {}

  // Throws ProtocolException when another request is in flight (the one in flight keeps its receiver).
  void Request(std::shared_ptr<ProtocolPackage> package);
  // Replaces the raw-answer listener (the owning command's).
  Engine::Subscription RegisterOnReceiveRawPackage(std::function<void(const std::string&)> action);
  // Replaces the listener told when a request of this requester failed for good (a 4xx, an empty or an
  // unreadable answer): its answer listener will not be called.
  Engine::Subscription RegisterOnFinalFailure(std::function<void()> action);
  // The command could not read the answer: reported as a receive failure of the request.
  void ReportUnreadableAnswer(const std::exception& exception);

 private:
  void OnRecvRawString_(const std::string& raw);

  std::shared_ptr<WebRequester> webRequester_;
  std::shared_ptr<ProtocolErrorHandler> protocolErrorHandler_;
  Engine::SingleListener<const std::string&> onReceiveRawPackage_;
  Engine::SingleListener<> onFinalFailure_;
  Engine::Subscription lifetime_;  // ends the receivers handed to the web requester
};
ENGINE_DI_FACTORY_DECL(NetProtocolRequester)

}  // namespace GameNetwork
