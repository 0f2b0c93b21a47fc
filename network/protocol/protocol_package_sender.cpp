#include "network/protocol/protocol_package_sender.h"

#include "engine/container/factory.h"
#include <nlohmann/json.hpp>

#include "engine/http/http_client.h"
#include "network/protocol/protocol_exception.h"
#include "network/records/protocol_headers.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

ProtocolPackageSender::ProtocolPackageSender(std::shared_ptr<Engine::IHttpTransport> transport)
    : transport_(std::move(transport)),
      onRespondEvent_([](const std::string&) {}),
      onRecvErrorEvent_([](const std::exception&) {}) {}

void ProtocolPackageSender::SendPackage(std::shared_ptr<const ProtocolPackage> package,
                                        const std::string& requestId) {
  requestPackage_ = package;
  Engine::HttpRequest request;
  request.url = package->url;
  const auto bytes = package->ToBytes();
  request.body.assign(bytes.begin(), bytes.end());
  request.headers.push_back({ProtocolHeaders::kRequestId, requestId});
  if (!sessionToken_.empty()) {
    request.headers.push_back({ProtocolHeaders::kAuthorization, ProtocolHeaders::kBearerPrefix + sessionToken_});
  }
  std::weak_ptr<bool> alive = alive_;
  transport_->Post(std::move(request), [this, alive](const Engine::HttpResult& result) {
    if (!alive.lock()) return;
    if (result.succeeded) {
      OnServerRespond_(result.body);
    } else {
      OnRecvError_(HttpRequestException(result));
    }
  });
}

void ProtocolPackageSender::OnServerRespond_(const std::string& content) {
  if (content.empty()) {
    OnRecvError_(ProtocolException("recv content is empty", requestPackage_));
    return;
  }
  CaptureSessionToken_(content);
  onRespondEvent_(content);
}

void ProtocolPackageSender::CaptureSessionToken_(const std::string& content) {
  if (content.find(ProtocolHeaders::kSessionTokenMember) == std::string::npos) return;
  auto json = nlohmann::json::parse(content, nullptr, false);
  if (!json.is_object()) return;
  auto token = json.find(ProtocolHeaders::kSessionTokenMember);
  if (token != json.end() && token->is_string() && !token->get_ref<const std::string&>().empty()) {
    sessionToken_ = token->get<std::string>();
  }
}

void ProtocolPackageSender::OnRecvError_(const std::exception& exception) { onRecvErrorEvent_(exception); }

void ProtocolPackageSender::RegisterOnRespondEvent(RespondAction action) {
  onRespondEvent_ = action ? std::move(action) : [](const std::string&) {};
}

void ProtocolPackageSender::RegisterOnRecvErrorEvent(ErrorAction action) {
  onRecvErrorEvent_ = action ? std::move(action) : [](const std::exception&) {};
}

ENGINE_DI_FACTORY(ProtocolPackageSender)

}  // namespace GameNetwork
