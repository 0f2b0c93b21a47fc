/*
 * Binds everything the reply cache needs as single instances: the shared file handler and version
 * tool, a set of four bindings for each reply row, and the command builder. Seven rows make 28
 * bindings, 31 with the other three.
 */
#include "network/serverdata/server_data_bindings.h"

#include "engine/container/kernel.h"
#include "network/serverdata/persistent_data_command.h"

namespace GameNetwork {

namespace {
// Row must name a Holder interface and its Reply type; LastReplyHolder derives from Holder and
// overrides its setter for that Reply, so a mismatched pair does not compile.
template <class Row>
void BindRow(Engine::DI::Kernel& kernel) {
  kernel.Bind<ProtocolPersistentData<Row>>().ToSelf().InSingletonScope();
  kernel.Bind<PersistentDataLocalTxtReader<Row>>().ToSelf().InSingletonScope();
  kernel.Bind<PersistentDataLocalAssetReader<Row>>().ToSelf().InSingletonScope();
  // Until the owning feature binds its holder, a holder that keeps the last reply.
  kernel.Bind<typename Row::Holder>().template To<LastReplyHolder<typename Row::Holder, typename Row::Reply>>()
      .InSingletonScope();
}
}  // namespace

void BindServerDataCache(Engine::DI::Kernel& kernel) {
  kernel.Bind<ReceivePackageIOHandler>().ToSelf().InSingletonScope();
  kernel.Bind<RecordServerVersionTool>().ToSelf().InSingletonScope();
  BindRow<StoreInfoRow>(kernel);
  BindRow<StoreGiftPackInfoRow>(kernel);
  BindRow<ItemDescriptionRow>(kernel);
  BindRow<LoginAwardTableRow>(kernel);
  BindRow<SceneObjectDefineTableRow>(kernel);
  BindRow<AnnouncementInfoRow>(kernel);
  BindRow<SeasonPassDefineRow>(kernel);
  kernel.Bind<PersistentDataCommandBuilder>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
