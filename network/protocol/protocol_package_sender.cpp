/*
 * Posts a request record and passes the outcome to one of two single listeners: the answer text to
 * the respond listener, a failure to the error listener. The session token is shared state between
 * requests: an answer can set it, and later posts send it as a bearer header. An empty answer
 * counts as a failure even though the HTTP call succeeded.
 */
#include "network/protocol/protocol_package_sender.h"

#include <nlohmann/json.hpp>

#include "engine/container/factory.h"
#include "engine/http/http_client.h"
#include "network/protocol/protocol_exception.h"
#include "network/records/protocol_headers.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

void ProtocolPackageSender::SendPackage(std::shared_ptr<const ProtocolPackage> package,
                                        const std::string& requestId) {
  // Kept for the empty-answer exception, which has to name the request it belongs to; the next
  // SendPackage replaces it.
  requestPackage_ = package;
  Engine::HttpRequest request;
  request.url = package->url;
  const auto bytes = package->ToBytes();
  request.body.assign(bytes.begin(), bytes.end());
  request.headers.push_back({ProtocolHeaders::kRequestId, requestId});
  if (!sessionToken_.empty()) {
    request.headers.push_back(
        {ProtocolHeaders::kAuthorization, ProtocolHeaders::kBearerPrefix + sessionToken_});
  }
  // The completion captures this, so it is tied to lifetime_ and does not run on a destroyed
  // sender.
  transport_->Post(std::move(request), lifetime_.Guard([this](const Engine::HttpResult& result) {
    if (result.succeeded) {
      OnServerRespond_(result.body);
    } else {
      OnRecvError_(HttpRequestException(result));
    }
  }));
}

void ProtocolPackageSender::OnServerRespond_(const std::string& content) {
  if (content.empty()) {
    OnRecvError_(ProtocolException("recv content is empty", requestPackage_));
    return;
  }
  // Captured before the listener runs, because the listener may start the next request and that
  // one should already carry the new token.
  CaptureSessionToken_(content);
  onRespondEvent_.Invoke(content);
}

void ProtocolPackageSender::CaptureSessionToken_(const std::string& content) {
  // A plain text search spares most answers a second parse. A hit may also lie inside a value or a
  // nested object, so the code below still looks for a top-level member.
  if (content.find(ProtocolHeaders::kSessionTokenMember) == std::string::npos) return;
  auto json = nlohmann::json::parse(content, nullptr, false);
  if (!json.is_object()) return;
  auto token = json.find(ProtocolHeaders::kSessionTokenMember);
  // A missing, empty or non-string member leaves the earlier token in place.
  if (token != json.end() && token->is_string() && !token->get_ref<const std::string&>().empty()) {
    sessionToken_ = token->get<std::string>();
  }
}

void ProtocolPackageSender::OnRecvError_(const std::exception& exception) {
  onRecvErrorEvent_.Invoke(exception);
}

Engine::Subscription ProtocolPackageSender::RegisterOnRespondEvent(RespondAction action) {
  return onRespondEvent_.Register(std::move(action));
}

Engine::Subscription ProtocolPackageSender::RegisterOnRecvErrorEvent(ErrorAction action) {
  return onRecvErrorEvent_.Register(std::move(action));
}

ENGINE_DI_FACTORY(ProtocolPackageSender)

}  // namespace GameNetwork
