/*
 * Fills the scene container with the milestone classes: two row pools, the panel, manual and tip
 * views made from templates, and the plain classes bound to themselves. Outside the pools each
 * binding is a singleton, which lets the classes work on the same views, flags and registered
 * actions. Activation hooks hand a view what its template does not, such as the sound player, when
 * the container makes it.
 */
#include "rewards/milestone_module.h"

#include "framework/audio/audio_players.h"
#include "framework/pools/pool_object.h"
#include "framework/templates/template_binding.h"
#include "rewards/milestone_facade.h"
#include "rewards/milestone_state_holder.h"
#include "rewards/milestone_tip_view.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/views/milestone_views.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/tips/give_sound_player.h"
#include "ui/tips/screen_frames.h"

namespace GameLogic::RewardSystem {

namespace {

constexpr int kTreasureRowPoolCapacity = 100;
constexpr int kPetButtonRowPoolCapacity = 50;

}  // namespace

void MileStoneModule::Load() {
  auto& k = *kernel_;
  // The panel's row pools; nothing takes a row from them.
  const auto setUpRow = [](const GameFramework::PoolObject& object) {
    // The pooled object is reached as an ObjectView, so one hook serves both row types.
    object.As<GameUI::ObjectView>()->SetUp();
  };
  ToSceneObjectPool<MileStoneTreasure>(k.Bind<GameFramework::SceneObjectPool>(), MileStoneTreasureTemplate())
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("MileStoneTreasureUIPool")
      .SetPoolCapacity(kTreasureRowPoolCapacity)
      .OnPoolObjectActivation(setUpRow)
      .SetInjectTarget<MileStoneTreasureViewPoolTag>();
  ToSceneObjectPool<MileStonePetButton>(k.Bind<GameFramework::SceneObjectPool>(),
                                        MileStonePetButtonTemplate())
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("MileStonePetButtonPool")
      .SetPoolCapacity(kPetButtonRowPoolCapacity)
      .OnPoolObjectActivation(setUpRow)
      .SetInjectTarget<MileStonePetButtonViewPoolTag>();
  k.Bind<MileStoneUIHandler>().ToSelf().InSingletonScope();
  k.Bind<MileStoneUIBuilder>().ToSelf().InSingletonScope();
  k.Bind<MileStonePresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IMileStoneView>(), MileStoneViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IMileStoneView& panel) {
        // A cast to a reference throws std::bad_cast when the object is of another class, so a
        // template yielding a different panel needs this hook changed with it.
        auto& view = dynamic_cast<MileStoneView&>(panel);
        GameUI::GiveSoundPlayer(context, view);
        // The arrow comes from its own template and is hung under the panel here. Its binding can
        // stand further down because this hook runs when the panel is made, not when it is bound.
        auto arrow = context.GetKernel().Get<MileStoneArrow>();
        arrow->GetGameObject().GetTransform().SetParent(&view.GetGameObject().GetTransform(), false);
      });
  ToTemplate(k.Bind<MileStoneArrow>(), MileStoneArrowTemplate()).InSingletonScope();
  // The registered payer is kept inside this object, so claims must reach the same instance; a
  // second one would still hold the empty default action and pay nothing.
  k.Bind<CompositeMileStoneContentHandler>().ToSelf().InSingletonScope();
  k.Bind<MileStoneAwardWithdrawal>().ToSelf().InSingletonScope();
  k.Bind<GetMilestoneStateTempHolder>().ToSelf().InSingletonScope();
  // The loading's step; the scene's container makes only what is bound.
  k.Bind<GetMilestoneStateQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<MileStoneInitializer>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IMileStoneTipView>(), MileStoneTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IMileStoneTipView& tip) {
        auto& view = dynamic_cast<MileStoneTipView&>(tip);
        // The view calls the sound player and the screen animator without a null check, so both
        // must be in place before its first sound or animation.
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
        view.SetScreenAnimator(context.GetKernel().Get<GameSystem::ScreenAnimator>());
      });
  k.Bind<MileStoneFacade>().ToSelf().InSingletonScope();
  k.Bind<MileStoneManualPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IMileStoneManualView>(), MileStoneManualViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IMileStoneManualView& manual) {
        GameUI::GiveSoundPlayer(context, dynamic_cast<MileStoneManualView&>(manual));
      });
}

}  // namespace GameLogic::RewardSystem
