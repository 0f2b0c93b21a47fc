#pragma once
// Base of every path command: sets the record's url, sends it, parses the answer for the listener.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/records/record_json.h"
#include "network/records/protocol_package.h"

namespace GameNetwork {

class NetProtocolRequester;
class WebURL;

class ProtocolCommandBase {
 public:
  // Path commands inherit this: each gets a requester of its own and the shared address.
  using Inject = Engine::DI::Deps<NetProtocolRequester, WebURL>;
  ProtocolCommandBase(std::shared_ptr<NetProtocolRequester> requester, std::shared_ptr<WebURL> webUrl);
  virtual ~ProtocolCommandBase() = default;
  ProtocolCommandBase(const ProtocolCommandBase&) = delete;
  ProtocolCommandBase& operator=(const ProtocolCommandBase&) = delete;

  // Sets the url and sends; throws ProtocolException while another request is in flight.
  void SendPackage(std::shared_ptr<ProtocolPackage> package);
  // Replaces the one listener told when this command's request failed for good (its answer listener is
  // then not called); it acts while the subscription lasts.
  Engine::Subscription RegisterOnFinalFailure(std::function<void()> action);

 protected:
  // Sets package.url from the WebURL path method of this command's path.
  virtual void SetURLForSendPackage_(ProtocolPackage& package) = 0;
  // Parses the answer text and hands the record to the listener.
  virtual void OnReceiveRawPackageFromServer_(const std::string& rawPackage) = 0;
  // The answer did not fit its record: a receive failure of the last request.
  void ReportUnreadableAnswer_(const RecordParseError& error);

  std::shared_ptr<NetProtocolRequester> requester_;
  std::shared_ptr<WebURL> webUrl_;

 private:
  std::shared_ptr<ProtocolPackage> lastSent_;
  Engine::Subscription rawPackageSubscription_;
};

// A command whose answer record is `Answer`: the parse is the record's own JSON reading. Its operations
// are compiled once, in the .cpp of the command's group (`template class ProtocolCommand<Answer>;` after
// protocol_command_define.h), not in every file that holds a command.
template <class Answer>
class ProtocolCommand : public ProtocolCommandBase {
 public:
  using ProtocolCommandBase::ProtocolCommandBase;
  using AnswerPackage = Answer;
  using AnswerAction = std::function<void(std::shared_ptr<Answer> package)>;
  using ProtocolCommandBase::SendPackage;

  // Replaces the one listener (commands are shared); it hears answers while the subscription lasts.
  Engine::Subscription RegisterOnReceivePackageEvent(AnswerAction action);
  // Sends, then makes onAnswer the listener: answers come in a later frame, and a refused send throws
  // before the listener of the request in flight is replaced.
  Engine::Subscription SendPackage(std::shared_ptr<ProtocolPackage> package, AnswerAction onAnswer);

 protected:
  // The answer record parsed from the text; throws RecordParseError when the text does not fit.
  virtual std::shared_ptr<Answer> ConvertRawDataToPackage_(const std::string& rawPackage);
  // The one-call form of a command's send operation.
  template <class Send>
  Engine::Subscription SendThenListen_(Send&& send, AnswerAction onAnswer) {
    send();
    return RegisterOnReceivePackageEvent(std::move(onAnswer));
  }

 private:
  void OnReceiveRawPackageFromServer_(const std::string& rawPackage) final;

  Engine::SingleListener<std::shared_ptr<Answer>> onReceivePackage_;
};

}  // namespace GameNetwork
