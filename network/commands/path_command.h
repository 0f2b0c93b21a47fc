#pragma once
// Bases of the path commands: the answer record and the WebURL path method are the command's type.
#include <memory>
#include <string>

#include "network/protocol/protocol_command_base.h"
#include "network/protocol/web_url.h"

namespace GameNetwork {

class AccountInfo;

template <class Answer, std::string (WebURL::*Path)() const>
class PathCommand : public ProtocolCommand<Answer> {
 public:
  using ProtocolCommand<Answer>::ProtocolCommand;

 protected:
  void SetURLForSendPackage_(ProtocolPackage& package) override { package.url = (*this->webUrl_.*Path)(); }
  // Sends a new request whose only field is the player id.
  template <class Request>
  void SendPlayerRequest_(const std::string& playerId) {
    auto package = std::make_shared<Request>();
    package->PlayerID = playerId;
    this->SendPackage(std::move(package));
  }
};

// A path command that fills the player id from the account itself, at each send.
template <class Answer, std::string (WebURL::*Path)() const>
class AccountPathCommand : public PathCommand<Answer, Path> {
 public:
  using Inject = Engine::DI::Deps<NetProtocolRequester, WebURL, AccountInfo>;
  AccountPathCommand(std::shared_ptr<NetProtocolRequester> requester, std::shared_ptr<WebURL> webUrl,
                     std::shared_ptr<AccountInfo> accountInfo)
      : PathCommand<Answer, Path>(std::move(requester), std::move(webUrl)),
        accountInfo_(std::move(accountInfo)) {}

 protected:
  std::shared_ptr<AccountInfo> accountInfo_;
};

}  // namespace GameNetwork
