/*
 * Carries the sending half of a command: the subclass fills in the url, the requester sends, and
 * the raw text comes back to the subclass's parser through a listener registered at construction.
 */
#include "network/protocol/protocol_command_base.h"

#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_exception.h"
#include "network/protocol/web_url.h"

namespace GameNetwork {

ProtocolCommandBase::ProtocolCommandBase(std::shared_ptr<NetProtocolRequester> requester,
                                         std::shared_ptr<WebURL> webUrl)
    : requester_(std::move(requester)), webUrl_(std::move(webUrl)) {
  rawPackageSubscription_ = requester_->RegisterOnReceiveRawPackage(
      [this](const std::string& raw) { OnReceiveRawPackageFromServer_(raw); });
}

void ProtocolCommandBase::SendPackage(std::shared_ptr<ProtocolPackage> package) {
  SetURLForSendPackage_(*package);
  requester_->Request(package);
  // Stored only after Request returns: a refused send throws first, so an error report for the
  // request in flight still carries its own package.
  lastSent_ = std::move(package);
}

Engine::Subscription ProtocolCommandBase::RegisterOnFinalFailure(std::function<void()> action) {
  return requester_->RegisterOnFinalFailure(std::move(action));
}

void ProtocolCommandBase::ReportUnreadableAnswer_(const RecordParseError& error) {
  requester_->ReportUnreadableAnswer(ProtocolException(error.what(), lastSent_));
}

}  // namespace GameNetwork
