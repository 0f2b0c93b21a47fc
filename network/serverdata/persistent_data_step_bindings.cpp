/*
 * Registers a default reply holder for each row, along with the builder of the announcement step.
 */
#include "network/serverdata/persistent_data_step_bindings.h"

#include "engine/container/kernel.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "network/serverdata/persistent_data_command.h"

namespace GameNetwork {

namespace {
// Until the owning feature binds its holder, one that keeps the last reply.
template <class Row>
void BindHolder(Engine::DI::Kernel& kernel) {
  // Singleton scope makes the step that stores a reply and the code that later asks for it share
  // one holder.
  kernel.Bind<typename Row::Holder>()
      .template To<LastReplyHolder<typename Row::Holder, typename Row::Reply>>()
      .InSingletonScope();
}
}  // namespace

void BindPersistentDataSteps(Engine::DI::Kernel& kernel) {
  BindHolder<StoreInfoRow>(kernel);
  BindHolder<StoreGiftPackInfoRow>(kernel);
  BindHolder<ItemDescriptionRow>(kernel);
  BindHolder<LoginAwardTableRow>(kernel);
  BindHolder<SceneObjectDefineTableRow>(kernel);
  BindHolder<AnnouncementInfoRow>(kernel);
  BindHolder<SeasonPassDefineRow>(kernel);
  // One shared builder, so the commands prepared by its SetUp are the ones a later
  // GetSequenceCommands returns.
  kernel.Bind<PersistentDataCommandBuilder>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
