#include "network/serverdata/persistent_data_steps.h"

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/logging/game_logger.h"
#include "network/serverdata/server_data_bindings.h"

namespace GameNetwork {

PersistentDataCommandChecker::PersistentDataCommandChecker(std::shared_ptr<PersistentDataUpdateChecker> updateChecker)
    : updateChecker_(std::move(updateChecker)) {}

void PersistentDataCommandChecker::RegisterOnExecuteCommandEvent(std::function<void()> send) {
  send_ = send ? std::move(send) : [] {};
}

void PersistentDataCommandChecker::RegisterOnEndOfExecuted(PackageAction finish) {
  finish_ = finish ? std::move(finish) : [](std::shared_ptr<NetProtocolPackage>) {};
  ListenToCommand_();
}

void PersistentDataCommandChecker::ListenToCommand_() {
  command_->RegisterOnReceivePackageEvent(
      [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<NetProtocolPackage> reply) {
        if (alive.lock()) InvokeOnReceiveFromServer_(std::move(reply));
      });
}

bool PersistentDataCommandChecker::IsDataNeedUpdate() const {
  return updateChecker_->NeedUpdateDataFromServer() || !data_->IsFileValidate();
}

void PersistentDataCommandChecker::ExecuteCommand() {
  if (IsDataNeedUpdate()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
    // Commands are shared: listen again right before sending.
    ListenToCommand_();
    send_();
    return;
  }
  data_->LoadFromFile();
  PackageAction finish = finish_;
  finish(data_->GetNetProtocolPackage());
}

void PersistentDataCommandChecker::InvokeOnReceiveFromServer_(std::shared_ptr<NetProtocolPackage> reply) {
  data_->SaveToFile(reply);
  PackageAction finish = finish_;
  finish(std::move(reply));
}

void BindStandInReplyHolders(Engine::DI::Kernel& kernel) {
  // Each goes when its feature's module binds the real one.
  kernel.Bind<IGetStoreInfoProtocolHolder>().To<GetStoreInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetItemDescriptionProtocolHolder>().To<GetItemDescriptionProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetLoginAwardTableProtocolHolder>().To<GetLoginAwardTableProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetSceneObjectDefineTableProtocolHolder>().To<GetSceneObjectDefineTableProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetStoreGiftPackInfoProtocolHolder>().To<GetStoreGiftPackInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetAnnouncementInfoProtocolHolder>().To<GetAnnouncementInfoProtocolHolder>().InSingletonScope();
  kernel.Bind<IGetSeasonPassDefineProtocolHolder>().To<GetSeasonPassDefineProtocolHolder>().InSingletonScope();
}

ENGINE_DI_FACTORY(GetStoreInfoProtocolHolder)
ENGINE_DI_FACTORY(GetItemDescriptionProtocolHolder)
ENGINE_DI_FACTORY(GetLoginAwardTableProtocolHolder)
ENGINE_DI_FACTORY(GetSceneObjectDefineTableProtocolHolder)
ENGINE_DI_FACTORY(GetStoreGiftPackInfoProtocolHolder)
ENGINE_DI_FACTORY(GetAnnouncementInfoProtocolHolder)
ENGINE_DI_FACTORY(GetSeasonPassDefineProtocolHolder)
ENGINE_DI_FACTORY(GetStoreInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetItemDescriptionPersistentDataCommand)
ENGINE_DI_FACTORY(GetLoginAwardTablePersistentDataCommand)
ENGINE_DI_FACTORY(GetSceneObjectDefineTablePersistentDataCommand)
ENGINE_DI_FACTORY(GetStoreGiftPackInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetAnnouncementInfoPersistentDataCommand)
ENGINE_DI_FACTORY(GetSeasonPassDefinePersistentDataCommand)
ENGINE_DI_FACTORY(PersistentDataCommandChecker)

}  // namespace GameNetwork
