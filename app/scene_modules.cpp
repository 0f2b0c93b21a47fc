#include "app/scene_modules.h"

#include <memory>

#include "achievements/add_quest_intimacy_queue_command.h"
#include "app/pending_bindings.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/http/http_client.h"
#include "engine/services/analytics.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "facilities/area_unlock_initializer.h"
#include "framework/application_folders.h"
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

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  transport_.reset();  // the container holds it for as long as the scene's services live
  kernel_->Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
  kernel_->Bind<Engine::Device>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetDevice()));
  kernel_->Bind<Engine::IFacebookService>().ToConstant(facebook_);
  kernel_->Bind<Engine::ISignInWithApple>().ToConstant(signInWithApple_);
  facebook_.reset();
  signInWithApple_.reset();
  kernel_->Bind<Engine::Random>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetRandom()));
  // A scene made without one (tests of the scenes) records into its own fake.
  if (!analytics_) analytics_ = std::make_shared<Engine::FakeAnalyticsService>();
  kernel_->Bind<Engine::IAnalyticsService>().ToConstant(analytics_);
  kernel_->Bind<Engine::IUrlOpener>().ToConstant(
      Engine::DI::NonOwning<Engine::IUrlOpener>(&GetRuntime().Extension<Engine::UrlOpener>()));
}

void PendingServicesModule::Load() {
  recorder_ = std::make_shared<GameFramework::CallRecorder>();
  kernel_->Bind<GameFramework::CallRecorder>().ToConstant(recorder_);
  kernel_->Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<GameFramework::Timer::EventInvoker>().ToSelf();
  ToTemplate(kernel_->Bind<GameUI::IPetRoomBlock>(), GameUI::PetRoomBlockTemplate()).InSingletonScope();
  kernel_->Bind<GameLogic::FacilitySystem::IAreaUnLockInitializer>()
      .To<GameLogic::FacilitySystem::AreaUnLockInitializer>()
      .InSingletonScope();
  // The selected cat: one instance behind both names (the room model reads it in both scenes).
  kernel_->Bind<GameLogic::PetSlotSystem::SelectPetContent>().ToSelf().InSingletonScope();
  kernel_->Bind<GameLogic::PetSlotSystem::ISelectPetContent>()
      .ToMethod([](Engine::DI::Context& context) {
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
}

void PendingMainModule::Update() {
  if (entryReported_ || !kernel_) return;
  entryReported_ = true;
  kernel_->Get<GameUI::DailyRewardEscapeObserver>()->DoNotNeedOpenDailyAwardPanel();
}

}  // namespace CatGame
