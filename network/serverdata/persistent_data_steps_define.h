#pragma once
// The operations of PersistentDataCommand. Include only from the .cpp file that instantiates the steps
// (`template class PersistentDataCommand<...>;`), or from a test that declares steps of its own.
#include <memory>
#include <utility>

#include "network/serverdata/persistent_data_steps.h"

namespace GameNetwork {

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
void PersistentDataCommand<Command, Send, PersistentData, Holder>::SetUp() {
  checker_->SetProtocolPersistentData(data_);
  sendSubscription_ = checker_->RegisterOnExecuteCommandEvent([this] {
    ((*command_).*Send)(accountInfo_->PlayerIdText());
    // Commands are shared: listen again once the request is out.
    ListenToCommand_();
  });
  loadedSubscription_ = checker_->RegisterOnLoadedFromFileEvent([this] { Finish_(FileReply_()); });
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
Engine::Subscription PersistentDataCommand<Command, Send, PersistentData, Holder>::RegisterOnEndOfExecuted(
    EndAction action) {
  auto subscription = DeferredQueuedCommand::RegisterOnEndOfExecuted(std::move(action));
  ListenToCommand_();
  return subscription;
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
void PersistentDataCommand<Command, Send, PersistentData, Holder>::ExecuteCommand() {
  checker_->ExecuteCommand();
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
bool PersistentDataCommand<Command, Send, PersistentData, Holder>::IsDataNeedUpdate() const {
  return checker_->IsDataNeedUpdate();
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
void PersistentDataCommand<Command, Send, PersistentData, Holder>::LoadPersistentDataFromFile() {
  data_->LoadFromFile();
  holder_->SetNetProtocolPackage(FileReply_());
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
void PersistentDataCommand<Command, Send, PersistentData, Holder>::ListenToCommand_() {
  answerSubscription_ = command_->RegisterOnReceivePackageEvent([this](std::shared_ptr<Reply> reply) {
    checker_->SaveReplyFromServer(reply);
    Finish_(std::move(reply));
  });
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
void PersistentDataCommand<Command, Send, PersistentData, Holder>::Finish_(std::shared_ptr<Reply> reply) {
  holder_->SetNetProtocolPackage(std::move(reply));
  End_();
}

template <class Command, void (Command::*Send)(const std::string&), class PersistentData, class Holder>
auto PersistentDataCommand<Command, Send, PersistentData, Holder>::FileReply_() const
    -> std::shared_ptr<Reply> {
  return std::static_pointer_cast<Reply>(data_->GetNetProtocolPackage());
}

}  // namespace GameNetwork
