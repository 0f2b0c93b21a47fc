#include "network/protocol/protocol_command_base.h"

#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_exception.h"
#include "network/protocol/web_url.h"

namespace GameNetwork {

ProtocolCommandBase::ProtocolCommandBase(std::shared_ptr<NetProtocolRequester> requester,
                                         std::shared_ptr<WebURL> webUrl)
    : requester_(std::move(requester)),
      webUrl_(std::move(webUrl)),
      onReceivePackage_([](std::shared_ptr<NetProtocolPackage>) {}) {
  // The requester belongs to this command alone, so it never outlives it.
  requester_->RegisterOnReceiveRawPackage([this](const std::string& raw) { OnReceiveRawPackageFromServer_(raw); });
}

void ProtocolCommandBase::SendPackage(std::shared_ptr<ProtocolPackage> package) {
  SetURLForSendPackage_(*package);
  requester_->Request(package);
  lastSent_ = std::move(package);
}

void ProtocolCommandBase::RegisterOnReceivePackageEvent(ReceivePackageAction action) {
  onReceivePackage_ = action ? std::move(action) : [](std::shared_ptr<NetProtocolPackage>) {};
}

void ProtocolCommandBase::OnReceiveRawPackageFromServer_(const std::string& rawPackage) {
  std::shared_ptr<NetProtocolPackage> answer;
  try {
    answer = ConvertRawDataToPackage_(rawPackage);
  } catch (const RecordParseError& error) {
    requester_->ReportUnreadableAnswer(ProtocolException(error.what(), lastSent_));
    return;
  }
  ReceivePackageAction listener = onReceivePackage_;
  listener(std::move(answer));
}

}  // namespace GameNetwork
