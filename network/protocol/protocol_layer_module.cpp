/*
 * Registers the protocol layer's objects with the scene's kernel, which can then build them along
 * with what they depend on. Objects whose state has to be shared are bound as singletons, the
 * others without a scope. The path and award-record commands are bound last through their own
 * helpers.
 */
#include "network/protocol/protocol_layer_module.h"

#include "network/account/account_info.h"
#include "network/commands/protocol_command_bindings.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/protocol/protocol_log.h"
#include "network/protocol/protocol_package_sender.h"
#include "network/protocol/web_requester.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "network/serverdata/persistent_data_command_builder.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_version.h"

namespace GameNetwork {

void ProtocolLayerModule::Load() {
  kernel_->Bind<PersistentDataCommandBuilder>().ToSelf().InSingletonScope();
  kernel_->Bind<GetAnnouncementInfoPersistentDataCommand>().ToSelf();
  kernel_->Bind<PersistentDataCommandChecker>().ToSelf();
  kernel_->Bind<PersistentDataUpdateChecker>().ToSelf();
  // The account the commands send for.
  kernel_->Bind<AccountInfo>().ToSelf().InSingletonScope();
  // The address is read here, once: SetSettings has to come before Load, and a later call leaves
  // this WebURL unchanged.
  kernel_->Bind<WebURL>().ToConstant(std::make_shared<WebURL>(settings_.serverBaseAddress));
  kernel_->Bind<ProtocolLogFileWriter>().ToSelf().InSingletonScope();
  kernel_->Bind<ProtocolLogData>().ToSelf();
  // The one-request-at-a-time rule rests on this scope, because the in-flight flag is a member of
  // the requester.
  kernel_->Bind<WebRequester>().ToSelf().InSingletonScope();
  // Shared so that a session token taken from one answer goes out with later requests.
  kernel_->Bind<ProtocolPackageSender>().ToSelf().InSingletonScope();
  // No scope: every command has its own requester.
  kernel_->Bind<NetProtocolRequester>().ToSelf();
  // No scope: every class that takes a trigger gets its own.
  kernel_->Bind<QueuedCommandSequenceTrigger>().ToSelf();
  kernel_->Bind<ProtocolErrorHandler>().ToSelf().InSingletonScope();
  BindPathCommands(*kernel_);
  BindAwardRecordCommands(*kernel_);
}

}  // namespace GameNetwork
