#pragma once
// Hands a request record to the platform's HTTP client and reports the answer text or the failure.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/http/http_client.h"

namespace GameNetwork {

class ProtocolPackage;

class ProtocolPackageSender {
 public:
  using RespondAction = std::function<void(const std::string& content)>;
  using ErrorAction = std::function<void(const std::exception& exception)>;

  using Inject = Engine::DI::Deps<Engine::IHttpTransport>;
  explicit ProtocolPackageSender(std::shared_ptr<Engine::IHttpTransport> transport)
      : transport_(std::move(transport)) {}

  // Posts the record's JSON text to its url with the request id header (and the session token, if any).
  // The outcome arrives in a later frame through the registered actions.
  void SendPackage(std::shared_ptr<const ProtocolPackage> package, const std::string& requestId);
  Engine::Subscription RegisterOnRespondEvent(RespondAction action);
  Engine::Subscription RegisterOnRecvErrorEvent(ErrorAction action);
  // Token for the "Authorization: Bearer" header of later requests; empty sends none. An answer that
  // carries a "SessionToken" member (the local server's account answers) sets it too; memory only.
  void SetSessionToken(std::string token) { sessionToken_ = std::move(token); }
  bool HasSessionToken() const { return !sessionToken_.empty(); }

 private:
  void OnServerRespond_(const std::string& content);
  void OnRecvError_(const std::exception& exception);
  void CaptureSessionToken_(const std::string& content);

  std::shared_ptr<Engine::IHttpTransport> transport_;
  Engine::SingleListener<const std::string&> onRespondEvent_;
  Engine::SingleListener<const std::exception&> onRecvErrorEvent_;
  std::shared_ptr<const ProtocolPackage> requestPackage_;
  std::string sessionToken_;
  Engine::Subscription lifetime_;  // ends the completions handed to the transport
};
ENGINE_DI_FACTORY_DECL(ProtocolPackageSender)

}  // namespace GameNetwork
