#pragma once
// The operations of ProtocolCommand<Answer>. Include only from the .cpp file that instantiates a group's
// commands (`template class ProtocolCommand<Answer>;`), or from a test that declares commands of its own.
#include <memory>
#include <string>

#include "framework/records/record_json.h"
#include "network/protocol/protocol_command_base.h"

namespace GameNetwork {

template <class Answer>
Engine::Subscription ProtocolCommand<Answer>::RegisterOnReceivePackageEvent(AnswerAction action) {
  return onReceivePackage_.Register(std::move(action));
}

template <class Answer>
Engine::Subscription ProtocolCommand<Answer>::SendPackage(std::shared_ptr<ProtocolPackage> package,
                                                          AnswerAction onAnswer) {
  SendPackage(std::move(package));
  return RegisterOnReceivePackageEvent(std::move(onAnswer));
}

template <class Answer>
std::shared_ptr<Answer> ProtocolCommand<Answer>::ConvertRawDataToPackage_(const std::string& rawPackage) {
  return std::make_shared<Answer>(ParseRecord<Answer>(rawPackage));
}

template <class Answer>
void ProtocolCommand<Answer>::OnReceiveRawPackageFromServer_(const std::string& rawPackage) {
  std::shared_ptr<Answer> answer;
  try {
    answer = ConvertRawDataToPackage_(rawPackage);
  } catch (const RecordParseError& error) {
    ReportUnreadableAnswer_(error);
    return;
  }
  onReceivePackage_.Invoke(std::move(answer));
}

}  // namespace GameNetwork
