/*
 * Fills the kernel for two scene modules and gives each a small per-frame duty. One module binds
 * its services itself; the other passes the kernel and itself to a series of binding functions
 * grouped by feature. Both Load methods use the inherited kernel pointer unchecked, so it must be
 * set before they run, while the per-frame methods tolerate being called too early.
 */
#include "app/scene_modules.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "achievements/add_quest_intimacy_queue_command.h"
#include "app/pending_bindings.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/container/type_name.h"
#include "facilities/area_unlock_initializer.h"
#include "framework/call_recorder.h"
#include "framework/timer/time_event.h"
#include "network/login/game_version_getter.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "rewards/add_pass_exp_queue_command.h"
#include "ui/backkey/escape_observers.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/network_panel_view.h"
#include "ui/network/pet_room_block.h"

namespace CatGame {

std::string PendingBindings::ModuleName(const GameFramework::SceneModule& module) {
  return Engine::DI::TypeName(typeid(module));
}

void PendingServicesModule::Load() {
  // Kept in a member as well as in the container, so LateUpdate closes the same recorder that the
  // services write to, without a lookup.
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
  kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  // No scope is named, so the container's default applies, unlike the singletons around it.
  kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  ToTemplate(kernel_->Bind<GameUI::IPetRoomBlock>(), GameUI::PetRoomBlockTemplate()).InSingletonScope();
  kernel_->Bind<GameLogic::FacilitySystem::IAreaUnLockInitializer>()
      .To<GameLogic::FacilitySystem::AreaUnLockInitializer>()
      .InSingletonScope();
  // The selected cat: one instance behind both names (the room model reads it in both scenes).
  kernel_->Bind<GameLogic::PetSlotSystem::SelectPetContent>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
      .ToMethod([](Engine::DI::Context& context) {
        // Forwards to the binding above. Binding the interface with To instead would give it a
        // singleton of its own, and a cat selected through one name would not show through the
        // other.
        return context.GetKernel().Get<GameLogic::PetSlotSystem::SelectPetContent>();
      })
      .InSingletonScope();
  kernel_->Bind<GameLogic::ApparelSystem::IPetApparelInfoTempHolder>()
      .To<GameLogic::ApparelSystem::PetApparelInfoTempHolder>()
      .InSingletonScope();
  kernel_->Bind<GameLogic::PetRoomSystem::IPetRoomModel>()
      .To<GameLogic::PetRoomSystem::PetRoomModel>()
      .InSingletonScope();
  kernel_->Bind<GameNetwork::IGameVersionGetter>().To<GameNetwork::GameVersionGetter>().InSingletonScope();
  kernel_->Bind<GameLogic::RewardSystem::IAddPassEXPQueueCommand>()
      .To<GameLogic::RewardSystem::AddPassEXPQueueCommand>();
  kernel_->Bind<GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand>()
      .To<GameLogic::AchievementSystem::AddQuestIntimacyQueueCommand>();
}

void PendingServicesModule::LateUpdate() {
  if (recorder_) recorder_->EndFrame();
}

void PendingMainModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  PendingBindings::BindRoomServices(k, *this);
  PendingBindings::BindSlotGame(k, *this);
  PendingBindings::BindRoomFeatures(k, *this);
  PendingBindings::BindRoomViews(k, *this);
  PendingBindings::BindApparelShopTutorial(k, *this);
  PendingBindings::BindShell(k, *this);
  PendingBindings::BindShellServices(k, *this);
}

void PendingMainModule::Update() {
  // A missing kernel leaves the flag false, so the report is tried again in the next frame.
  if (entryReported_ || !kernel_) return;
  // Set before the call, so a call that throws is not repeated each frame.
  entryReported_ = true;
  kernel_->Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
}

}  // namespace CatGame
