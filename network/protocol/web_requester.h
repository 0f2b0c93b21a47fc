#pragma once
// The scene's one web requester: one request in flight, the panels around it, the request log, the resend
// of a request that got no answer or a server failure.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/console.h"
#include "engine/core/subscription.h"

namespace GameUI {
class NetworkConnectionPresenter;
}  // namespace GameUI

namespace GameNetwork {

class ProtocolLogFileWriter;
class ProtocolPackageSender;

class ProtocolPackage;

class WebRequester {
 public:
  using RecvAction = std::function<void(const std::string& content)>;
  using ErrorEvent = std::function<void(const ProtocolPackage& package, const std::exception& exception)>;
  // Where the outcome of one request goes.
  struct Receivers {
    ErrorEvent onSendError;
    ErrorEvent onRecvError;
    RecvAction onRecvPackage;
    // After the error receiver, when the failure is final (nothing will be sent again).
    std::function<void()> onFinalFailure;
  };

  using Inject = Engine::DI::Deps<GameUI::NetworkConnectionPresenter, ProtocolLogFileWriter,
                                  ProtocolPackageSender, Engine::Console>;
  // The console receives the full text of HTTP errors; it may be null.
  WebRequester(std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
               std::shared_ptr<ProtocolLogFileWriter> logHandler,
               std::shared_ptr<ProtocolPackageSender> packageSender,
               std::shared_ptr<Engine::Console> console);

  // Sends with the registered receivers. While a request is in flight it throws ProtocolException
  // "Only one packet can be sent at a time, protocol name : <record class>" and changes nothing.
  void RequestBy(std::shared_ptr<ProtocolPackage> package);
  // The same, installing these receivers only once the request is accepted.
  void RequestBy(std::shared_ptr<ProtocolPackage> package, Receivers receivers);
  // Each replaces that receiver of the next requests; it acts while the subscription lasts.
  Engine::Subscription RegisterSendErrorEvent(ErrorEvent action);
  Engine::Subscription RegisterOnRecvErrorEvent(ErrorEvent action);
  Engine::Subscription RegisterOnRecvPackageEvent(RecvAction action);
  // The answer just delivered could not be read as its path's record: a receive failure of that request.
  void ReportUnreadableAnswer(const std::exception& exception);
  // Ids of new requests (the header that lets a server apply a change once); random by default.
  void SetRequestIdGenerator(std::function<std::string()> generator);

  bool IsSending() const { return sending_; }
  // A retryable failed request waits to be sent again when the player closes the failure message.
  bool HasFailedRequest() const { return failedPackage_ != nullptr; }

 private:
  void AvoidSendingPackageMultiTimes_(const std::shared_ptr<ProtocolPackage>& package) const;
  void Start_(std::shared_ptr<ProtocolPackage> package, std::string requestId);
  void SendPackage_();
  void OnReceiveSucceeded_(const std::string& content);
  void OnRecvError_(const std::exception& exception);
  // A retryable failure is kept for the resend; a final one is dropped, so closing the panel only frees the
  // screen.
  void Fail_(std::shared_ptr<ProtocolPackage> package, const ErrorEvent& event,
             const std::exception& exception, bool retryable);
  void ResendFailedRequest_();

  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  std::shared_ptr<ProtocolLogFileWriter> logHandler_;
  std::shared_ptr<ProtocolPackageSender> packageSender_;
  std::shared_ptr<Engine::Console> console_;
  Receivers receivers_;
  bool sending_ = false;
  std::shared_ptr<ProtocolPackage> requestPackage_;
  std::string requestId_;
  // The last retryable failed request, sent again when the player closes the failure message.
  std::shared_ptr<ProtocolPackage> failedPackage_;
  std::string failedRequestId_;
  Receivers failedReceivers_;
  std::function<std::string()> requestIdGenerator_;
  Engine::Subscription resendSubscription_;
  Engine::Subscription respondSubscription_;
  Engine::Subscription recvErrorSubscription_;
};
ENGINE_DI_FACTORY_DECL(WebRequester)

// Whether a failed request may be sent again: no answer came (connect failure, time-out, reset) or the
// server failed (5xx). A 4xx, an empty or an unreadable answer is final.
bool IsRetryable(const std::exception& exception);

// A fresh random request id (128 bits as 32 hex digits).
std::string NewRandomRequestId();

}  // namespace GameNetwork
