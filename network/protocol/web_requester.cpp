/*
 * Takes one request at a time from acceptance to its outcome. RequestBy refuses a second request,
 * installs the receivers and starts the send; the package sender later reports an answer or an
 * error, which clears the in-flight flag before a receiver is called. Failures meet in Fail_,
 * which either keeps the request for a resend or drops it as final. The presenter's resend event
 * then starts a kept request again with its old id and receivers.
 */
#include "network/protocol/web_requester.h"

#include <fmt/format.h>

#include <random>

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "engine/http/http_client.h"
#include "framework/logging/game_logger.h"
#include "network/protocol/protocol_exception.h"
#include "network/protocol/protocol_log.h"
#include "network/protocol/protocol_package_sender.h"
#include "network/records/protocol_package.h"
#include "ui/network/network_connection_presenter.h"

namespace GameNetwork {

using Logging::GameLogger;
using Logging::LogLevelEnum;

bool IsRetryable(const std::exception& exception) {
  auto* http = dynamic_cast<const HttpRequestException*>(&exception);
  if (http == nullptr) return false;  // an empty or unreadable answer: the server did answer
  const Engine::HttpResult& result = http->Result();
  if (result.answerTooLarge) return false;  // the same request would get the same oversized answer
  // Without a response the status code is not looked at. With one, 503 gives true and 404 gives
  // false.
  return !result.responseArrived || result.statusCode >= 500;
}

std::string NewRandomRequestId() {
  // Each thread seeds its own generator once, so calls need no lock.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  // Each half is padded with zeros to 16 digits, which keeps the length at 32: a half of 0x1f
  // prints as 000000000000001f.
  return fmt::format("{:016x}{:016x}", generator(), generator());
}

// The first three receivers start as no-ops because they are called without a check, and calling
// an empty std::function throws. onFinalFailure may stay null, as Fail_ tests it first.
WebRequester::WebRequester(std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
                           std::shared_ptr<ProtocolLogFileWriter> logHandler,
                           std::shared_ptr<ProtocolPackageSender> packageSender,
                           std::shared_ptr<Engine::Console> console)
    : networkConnectionPresenter_(std::move(networkConnectionPresenter)),
      logHandler_(std::move(logHandler)),
      packageSender_(std::move(packageSender)),
      console_(std::move(console)),
      receivers_{[](const ProtocolPackage&, const std::exception&) {},
                 [](const ProtocolPackage&, const std::exception&) {}, [](const std::string&) {}, nullptr},
      requestIdGenerator_(NewRandomRequestId) {
  resendSubscription_ =
      networkConnectionPresenter_->RegisterOnResendAfterFailureEvent([this] { ResendFailedRequest_(); });
}

void WebRequester::RequestBy(std::shared_ptr<ProtocolPackage> package) {
  // Passed by value, so the other overload assigns from a copy and not from receivers_ itself.
  RequestBy(std::move(package), receivers_);
}

void WebRequester::RequestBy(std::shared_ptr<ProtocolPackage> package, Receivers receivers) {
  // Refused before anything else: the request in flight keeps its receivers and its panels.
  AvoidSendingPackageMultiTimes_(package);
  receivers_ = std::move(receivers);
  // An accepted request replaces the failed one that was waiting; closing an old failure message
  // afterwards resends nothing.
  failedPackage_.reset();
  Start_(std::move(package), requestIdGenerator_());
}

void WebRequester::AvoidSendingPackageMultiTimes_(const std::shared_ptr<ProtocolPackage>& package) const {
  if (!sending_) return;
  throw ProtocolException(
      fmt::format("Only one packet can be sent at a time, protocol name : {}", package->ClassName()),
      package);
}

// Shared by new requests and resends, which differ only in the id they bring. The flag, record and
// id must be set before SendPackage_, since its failure path reads the record and id and clears
// the flag.
void WebRequester::Start_(std::shared_ptr<ProtocolPackage> package, std::string requestId) {
  networkConnectionPresenter_->ShowTouchBlockPanel();
  networkConnectionPresenter_->ShowConnectingAfterAWhile();
  sending_ = true;
  requestPackage_ = std::move(package);
  requestId_ = std::move(requestId);
  logHandler_->LogTransmit(*requestPackage_);
  SendPackage_();
}

void WebRequester::SendPackage_() {
  // Both listeners are registered before the send, so an outcome always finds them in place.
  recvErrorSubscription_ =
      packageSender_->RegisterOnRecvErrorEvent([this](const std::exception& e) { OnRecvError_(e); });
  respondSubscription_ = packageSender_->RegisterOnRespondEvent(
      [this](const std::string& content) { OnReceiveSucceeded_(content); });
  try {
    packageSender_->SendPackage(requestPackage_, requestId_);
  } catch (const std::exception& e) {
    // Cleared before Fail_, whose handler may start another request and would otherwise be
    // refused.
    sending_ = false;
    Fail_(requestPackage_, receivers_.onSendError, e, true);  // nothing reached the server
  }
}

void WebRequester::OnReceiveSucceeded_(const std::string& content) {
  // Comes first because the receiver may call RequestBy or ReportUnreadableAnswer, and both turn
  // away while the flag is set.
  sending_ = false;
  networkConnectionPresenter_->HideTouchBlockPanel();
  networkConnectionPresenter_->HideConnectingView();
  // A temporary record with just the two fields LogReceive reads; the request's own record stays
  // untouched.
  ProtocolPackage received;
  received.url = requestPackage_->url;
  received.respondContext = content;
  logHandler_->LogReceive(received);
  RecvAction onRecv = receivers_.onRecvPackage;  // the listener may start the next request
  onRecv(content);
}

void WebRequester::OnRecvError_(const std::exception& exception) {
  if (auto* http = dynamic_cast<const HttpRequestException*>(&exception)) {
    const Engine::HttpResult& result = http->Result();
    if (console_) console_->LogError(http->FullText());
    GameLogger::Log(LogLevelEnum::Error, result.errorMessage);
    // The status code means something only if a response arrived; a connect failure has none to
    // name.
    if (result.responseArrived)
      GameLogger::Log(LogLevelEnum::Error, Engine::HttpStatusName(result.statusCode));
    for (const auto& header : result.headers)
      GameLogger::Log(LogLevelEnum::Error, header.name + ":" + header.value);
  }
  sending_ = false;
  Fail_(requestPackage_, receivers_.onRecvError, exception, IsRetryable(exception));
}

void WebRequester::ReportUnreadableAnswer(const std::exception& exception) {
  // Meant to be called from the receive listener, before it starts another request: the record of
  // the answered request is still held then. Before the first request, or with a new one in
  // flight, the call does nothing.
  if (!requestPackage_ || sending_) return;
  Fail_(requestPackage_, receivers_.onRecvError, exception, false);
}

// The package is taken by value, so the record outlives the handler call even if that handler
// starts a request and requestPackage_ is replaced.
void WebRequester::Fail_(std::shared_ptr<ProtocolPackage> package, const ErrorEvent& event,
                         const std::exception& exception, bool retryable) {
  if (retryable) {
    // Saved before the handler runs, because a request started there overwrites the current id and
    // receivers.
    failedPackage_ = package;
    failedRequestId_ = requestId_;
    failedReceivers_ = receivers_;
  } else {
    // The server gave its answer; sending it again would get the same one and the panel would never end.
    failedPackage_.reset();
    failedReceivers_ = {};
  }
  // event refers into receivers_, which a new request replaces; calling a copy keeps the function
  // alive until it returns. onFinalFailure is copied for the same reason.
  ErrorEvent handler = event;
  std::function<void()> onFinal = retryable ? nullptr : receivers_.onFinalFailure;
  handler(*package, exception);
  if (onFinal) onFinal();
}

void WebRequester::ResendFailedRequest_() {
  // After a final failure there is no kept record, so closing the message sends nothing.
  if (!failedPackage_ || sending_) return;
  receivers_ = failedReceivers_;
  auto package = std::move(failedPackage_);
  failedPackage_.reset();
  // The old id goes out again so that a server can recognise the repeat. A request with id A that
  // failed with 503 is resent as A, while a new RequestBy draws a fresh id.
  Start_(std::move(package), failedRequestId_);
}

namespace {
// The receiver acts only while the returned subscription lasts; an empty action does nothing.
template <class Receiver>
Engine::Subscription SetReceiver(Receiver& receiver, Receiver action) {
  Engine::Subscription subscription;
  // The generic lambda takes whatever arguments come, so the same no-op fits both the error and
  // the receive signature.
  if (!action) action = [](auto&&...) {};
  receiver = subscription.Guard(std::move(action));
  return subscription;
}
}  // namespace

// This and the two registrations below change receivers_ alone; a failed request waiting for its
// resend keeps the copy saved with it.
Engine::Subscription WebRequester::RegisterSendErrorEvent(ErrorEvent action) {
  return SetReceiver(receivers_.onSendError, std::move(action));
}
Engine::Subscription WebRequester::RegisterOnRecvErrorEvent(ErrorEvent action) {
  return SetReceiver(receivers_.onRecvError, std::move(action));
}
Engine::Subscription WebRequester::RegisterOnRecvPackageEvent(RecvAction action) {
  return SetReceiver(receivers_.onRecvPackage, std::move(action));
}

void WebRequester::SetRequestIdGenerator(std::function<std::string()> generator) {
  // An empty generator restores the random default, since RequestBy calls this member without a
  // check.
  requestIdGenerator_ = generator ? std::move(generator) : NewRandomRequestId;
}

ENGINE_DI_FACTORY(WebRequester)

}  // namespace GameNetwork
