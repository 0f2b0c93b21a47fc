/*
 * Brings a reply to its holder by one of two paths that meet in Finish_. When the checker asks for
 * a request, the command is sent, and its answer is saved to the file before the holder gets it.
 * When the checker has read the file, the reply is taken from the persistent data and nothing is
 * written back. SetUp has to run before ExecuteCommand, because it gives the checker the
 * persistent data and both callbacks.
 */
#pragma once
// The operations of PersistentDataCommand. Include only from the .cpp file that instantiates the steps
// (CATGAME_PERSISTENT_DATA_STEP_DEFINE: the step's Send_, then `template class PersistentDataCommand<...>;`),
// or from a test that declares steps of its own.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "network/account/account_info.h"
#include "network/serverdata/persistent_data_steps.h"

// The step's send operation (the command's method for the player id) and the step's operations; the
// command's header and the reply's come first.
#define CATGAME_PERSISTENT_DATA_STEP_DEFINE(Command, Send, Reply, PersistentData, Holder)                  \
  static_assert(std::is_same_v<typename Command::AnswerPackage, Reply>, "the step's reply is the answer"); \
  template <>                                                                                              \
  void PersistentDataCommand<Command, Reply, PersistentData, Holder>::Send_(Command& command,              \
                                                                            const std::string& playerId) { \
    command.Send(playerId);                                                                                \
  }                                                                                                        \
  template class PersistentDataCommand<Command, Reply, PersistentData, Holder>;

namespace GameNetwork {

template <class Command, class ReplyType, class PersistentData, class Holder>
void PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::SetUp() {
  // The checker saves replies through this object, so it has to be the same one FileReply_ later
  // reads from.
  checker_->SetProtocolPersistentData(data_);
  sendSubscription_ = checker_->RegisterOnExecuteCommandEvent([this] {
    Send_(*command_, accountInfo_->PlayerIdText());
    // Commands are shared: listen again once the request is out.
    ListenToCommand_();
  });
  loadedSubscription_ = checker_->RegisterOnLoadedFromFileEvent([this] { Finish_(FileReply_()); });
}

template <class Command, class ReplyType, class PersistentData, class Holder>
Engine::Subscription
PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::RegisterOnEndOfExecuted(EndAction action) {
  // The end action is registered before the command is listened to, so an answer finds it in
  // place.
  auto subscription = DeferredQueuedCommand::RegisterOnEndOfExecuted(std::move(action));
  ListenToCommand_();
  return subscription;
}

template <class Command, class ReplyType, class PersistentData, class Holder>
void PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::ExecuteCommand() {
  checker_->ExecuteCommand();
}

template <class Command, class ReplyType, class PersistentData, class Holder>
bool PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::IsDataNeedUpdate() const {
  return checker_->IsDataNeedUpdate();
}

template <class Command, class ReplyType, class PersistentData, class Holder>
void PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::LoadPersistentDataFromFile() {
  // FileReply_ hands out whatever the persistent data holds at that moment, so the file has to be
  // read first.
  data_->LoadFromFile();
  holder_->SetNetProtocolPackage(FileReply_());
}

template <class Command, class ReplyType, class PersistentData, class Holder>
void PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::ListenToCommand_() {
  answerSubscription_ = command_->RegisterOnReceivePackageEvent([this](std::shared_ptr<Reply> reply) {
    // Saved from a copy of the pointer; the move on the next line leaves reply empty, so the two
    // cannot change places.
    checker_->SaveReplyFromServer(reply);
    Finish_(std::move(reply));
  });
}

template <class Command, class ReplyType, class PersistentData, class Holder>
void PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::Finish_(
    std::shared_ptr<Reply> reply) {
  // The holder is filled before End_, so whatever the end action starts already finds the new
  // reply there.
  holder_->SetNetProtocolPackage(std::move(reply));
  End_();
}

template <class Command, class ReplyType, class PersistentData, class Holder>
auto PersistentDataCommand<Command, ReplyType, PersistentData, Holder>::FileReply_() const
    -> std::shared_ptr<Reply> {
  // Unchecked cast: the reader installed in data_ must have produced a Reply. An empty pointer
  // stays empty.
  return std::static_pointer_cast<Reply>(data_->GetNetProtocolPackage());
}

}  // namespace GameNetwork
