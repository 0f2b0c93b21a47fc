/*
 * Registers with the dependency container the classes behind a mini-game's result statement, plus
 * the reward, level and number-effect classes bound beside them. The function just records
 * bindings: an object is built when something asks the kernel for it, apart from two constants
 * made on the spot. The view is the one entry bound to an interface; it comes from a template and
 * gets its sound player on activation. The rest are bound under their own names, so a consumer
 * asks for the concrete class.
 */
#include "ads/addition_number_effect_handler.h"
#include "app/pending_bindings.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/statement/add_pin_ball_game_record_queue_command.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "petslots/statement/game_result_statement_handler.h"
#include "petslots/statement/game_result_statement_presenter.h"
#include "petslots/statement/game_result_statement_protocol_sender.h"
#include "petslots/views/game_result_statement_view.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/views/reward_stand_ins.h"
#include "shop/item_bag_stand_ins.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"

namespace CatGame::PendingBindings {

// The module serves just for its runtime type: typeid on a reference to a polymorphic class gives
// the derived class, so the view's template binding carries the name of the module passed in, not
// of SceneModule. Nothing is resolved while the body runs, so no line here needs an earlier one.
void BindSlotGameStatement(Engine::DI::Kernel& k, const GameFramework::SceneModule& module) {
  // The check-out's driver and the box sets per level, until the rewards land.
  k.Bind<GameLogic::RewardSystem::OpenAwardBoxHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::TreasureBoxGetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetCustomizeApparelUpdater>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::IAPSystem::ItemInfoBagUISetter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::TreasureBoxAwardDrawer>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::PetLevelUpPanelPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SkipPetLevelUpgradeHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::LevelAwardHandler>().ToSelf().InSingletonScope();
  // The result statement the mini-game shell places.
  GameFramework::TemplateBindingExtension::ToTemplate(
      k.Bind<GameLogic::PetSlotSystem::IGameResultStatementView>(),
      GameLogic::PetSlotSystem::GameResultStatementViewTemplate(), Engine::DI::TypeName(typeid(module)))
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, GameLogic::PetSlotSystem::IGameResultStatementView& view) {
            // The sound player is looked up when the view is activated, so its own binding may be
            // added after this function returns. The setter is reached through the concrete class;
            // a template that yields another class makes this reference cast throw std::bad_cast.
            dynamic_cast<GameLogic::PetSlotSystem::GameResultStatementView&>(view).SetGameSoundPlayer(
                context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
          });
  // The statement's count-up; the number effect and the before-game cat state are stand-ins until their
  // features land.
  k.Bind<GameLogic::AdsSystem::AdditionNumberEffectHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::BeforeStatementPetStateHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetRoomSystem::PetLevelUpCalculator>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameScoreExchanger>().ToSelf().InSingletonScope();
  // Three values matched by position, 0.5 first and 1.5 last, so reordering the struct's fields
  // would change which one each value sets.
  k.Bind<GameLogic::PetSlotSystem::GameResultPerformanceDefine>().ToConstant(
      std::make_shared<GameLogic::PetSlotSystem::GameResultPerformanceDefine>(
          GameLogic::PetSlotSystem::GameResultPerformanceDefine{0.5f, 0.8f, 1.5f}));
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::SkipGameResultStatementSupervisor>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementHandler>().ToSelf().InSingletonScope();
  // The statement's server chain and its entry; the pin-ball tutorial's values wait for the tutorial.
  k.Bind<GameLogic::PetSlotSystem::AddPinBallGameRecordQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::PetSlotSystem::GameResultStatementFacade>().ToSelf().InSingletonScope();
  // Default-constructed right away, so it holds whatever defaults its class sets.
  k.Bind<GameLogic::TutorialSystem::TutorialPinBallGameSetting>().ToConstant(
      std::make_shared<GameLogic::TutorialSystem::TutorialPinBallGameSetting>());
}

}  // namespace CatGame::PendingBindings
