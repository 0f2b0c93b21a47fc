/*
 * Registers the bubble feature's classes, views and editor values with the scene's container. The
 * constructor fills the view templates, and Load then binds against those members, so the
 * templates exist before a binding refers to them. Classes that carry state between calls are
 * bound as singletons, which lets the presenter, the facade and the games meet in the same
 * objects. Views that have both an interface and a concrete class are bound under each from one
 * shared template, and the editor values go in as constants.
 */
#include "bubbles/pet_bubble_module.h"

#include <memory>

#include "bubbles/activation/pet_bubble_activation.h"
#include "bubbles/definitions/conversation_loaders.h"
#include "bubbles/games/pet_bubble_games.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/pet_bubble_setters.h"
#include "bubbles/reward/increase_pet_bubble_game_intimacy_processor.h"
#include "bubbles/reward/increase_pet_intimacy_effect.h"
#include "bubbles/talking/pet_bubble_talking_game.h"
#include "bubbles/talking/pet_conversation_content.h"
#include "bubbles/touching/pet_touching_game.h"
#include "bubbles/views/pet_bubble_views.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "bubbles/watching/bubble_game_timer.h"
#include "bubbles/watching/pet_bubble_watching_game.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::PetBubbleSystem {

// The initialisers follow the order in which the header declares the members. Despite its name,
// petAwardCreditView_ holds the template of the whole bubble layer, PetBubbleView, and not just
// that of the coin bubbles.
PetBubbleModule::PetBubbleModule()
    : petAwardCreditView_(PetBubbleViewTemplate()),
      petConversationView_(PetConversationContentViewTemplate()),
      increasePetIntimacyEffectView_(IncreasePetIntimacyEffectViewTemplate()),
      bubbleGameTimerView_(BubbleGameTimerViewTemplate()),
      petTouchingGameView_(PetTouchingGameViewTemplate()),
      preparingPetTouchingView_(PreparingPetTouchingViewTemplate()) {}

void PetBubbleModule::Load() {
  auto& k = *kernel_;
  // The sorter has to be one shared object, since it keeps the views it was given at set-up and
  // needs them again each frame.
  k.Bind<BubbleHierarchyIndexSorter>().ToSelf().InSingletonScope();
  // The presenter writes the requested flags and anchors here and reads them back in its per-frame
  // step. A second instance would have empty arrays and no canvas.
  k.Bind<PetBubbleModel>().ToSelf().InSingletonScope();
  k.Bind<PetBubblePresenter>().ToSelf().InSingletonScope();
  k.Bind<PetAwardCreditEventHandler>().ToSelf().InSingletonScope();
  // Features that register on the facade's events must reach the same instance that raises them,
  // hence the singleton.
  k.Bind<PetBubbleFacade>().ToSelf().InSingletonScope();
  k.Bind<PetCreditBubbleActivationSwitcher>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleActivationEventModel>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleActivator>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleSetter>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleGameDrawer>().ToSelf().InSingletonScope();
  k.Bind<PetConversationBubbleActivationSwitcher>().ToSelf().InSingletonScope();
  k.Bind<RepeatOpenPetBubbleGameHandler>().ToSelf().InSingletonScope();
  k.Bind<PetBubbleGameHandler>().ToSelf().InSingletonScope();
  k.Bind<PreparingPetBubbleGameStartProcessor>().ToSelf().InSingletonScope();
  // The conversation tables, filled by their loaders at the definition load.
  k.Bind<AllPetConversationTable>().ToSelf().InSingletonScope();
  k.Bind<PetConversationIntervalTable>().ToSelf().InSingletonScope();
  k.Bind<PetConversationIntervalTableHolder>().ToSelf().InSingletonScope();
  // Just the interface is bound for this holder and the next, so users have to ask for the
  // interface and not the concrete class.
  k.Bind<IInnateConversationTableHolder>().To<InnateConversationTableHolder>().InSingletonScope();
  k.Bind<ILevelConversationTableHolder>().To<LevelConversationTableHolder>().InSingletonScope();
  k.Bind<PetConversationIntimacySettingTable>().ToSelf().InSingletonScope();
  k.Bind<ConversationDiminishingTable>().ToSelf().InSingletonScope();
  // The reward flow after a game and its effect.
  k.Bind<IncreasePetBubbleGameIntimacyProcessor>().ToSelf().InSingletonScope();
  k.Bind<PerformanceIncreaseIntimacyChecker>().ToSelf().InSingletonScope();
  k.Bind<IncreasePetIntimacyEffectPresenter>().ToSelf().InSingletonScope();
  // The effect view is bound twice, here by interface and below by class, from the same template
  // member. Each binding carries its own activation hook that gives the view its sound player, so
  // a change to one hook has to be made in the other as well.
  ToSameTemplate(k.Bind<IIncreasePetIntimacyEffectView>(), increasePetIntimacyEffectView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IIncreasePetIntimacyEffectView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  ToSameTemplate(k.Bind<IncreasePetIntimacyEffectView>(), increasePetIntimacyEffectView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IncreasePetIntimacyEffectView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // The speech box and the talking game.
  k.Bind<PetConversationContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<ConversationSoundTypeDrawer>().ToSelf().InSingletonScope();
  k.Bind<IConversationSoundPlayer>().To<ConversationSoundPlayer>().InSingletonScope();
  k.Bind<PetBubbleTalkingGame>().ToSelf().InSingletonScope();
  // This pair and the countdown's pair further down have no activation hook, so their views get no
  // sound player from this module.
  ToSameTemplate(k.Bind<IPetConversationContentView>(), petConversationView_).InSingletonScope();
  ToSameTemplate(k.Bind<PetConversationContentView>(), petConversationView_).InSingletonScope();
  // The watching game and the games' shared countdown.
  k.Bind<PetBubbleWatchingGame>().ToSelf().InSingletonScope();
  k.Bind<BubbleGameTimerPresenter>().ToSelf().InSingletonScope();
  // Unlike its neighbours this model names no scope, so the container's default applies. Do not
  // rely on two users sharing it.
  k.Bind<BubbleGameTimerModel>().ToSelf();
  ToSameTemplate(k.Bind<IBubbleGameTimerView>(), bubbleGameTimerView_).InSingletonScope();
  ToSameTemplate(k.Bind<BubbleGameTimerView>(), bubbleGameTimerView_).InSingletonScope();
  // make_shared copies the editor value at load time. A later change to the module's member does
  // not reach the users of the constant; the same holds for the four settings bound at the end.
  k.Bind<WatchingGameTimeSetting>().ToConstant(
      std::make_shared<WatchingGameTimeSetting>(watchingGameTimeSetting_));
  // The touching game, its bar and its drag hint.
  k.Bind<PetBubbleTouchingGame>().ToSelf().InSingletonScope();
  k.Bind<PetTouchingGameModel>().ToSelf().InSingletonScope();
  k.Bind<PetTouchingGamePresenter>().ToSelf().InSingletonScope();
  k.Bind<PreparingPetTouchingPresenter>().ToSelf().InSingletonScope();
  ToSameTemplate(k.Bind<IPetTouchingGameView>(), petTouchingGameView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IPetTouchingGameView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // Same template and same hook as the interface binding above; the two have to stay in step.
  ToSameTemplate(k.Bind<PetTouchingGameView>(), petTouchingGameView_)
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PetTouchingGameView& view) {
        GameUI::GiveSoundPlayer(context, view);
      });
  // The drag hint is bound under both types like the game view, but without a sound player.
  ToSameTemplate(k.Bind<IPreparingPetTouchingView>(), preparingPetTouchingView_).InSingletonScope();
  ToSameTemplate(k.Bind<PreparingPetTouchingView>(), preparingPetTouchingView_).InSingletonScope();
  // The games built so far, in their fixed order.
  k.Bind<PetBubbleGameList>()
      .ToMethod([](Engine::DI::Context& context) {
        // The list is put together when it is resolved, not while Load runs, so the games' own
        // bindings may stand anywhere in Load. Each game comes from the kernel as its singleton,
        // so the list shares the instances other users get. The header gives TeasingGame a weight
        // of 0 and it has no entry here; a new game needs its binding and its entry before it gets
        // a weight above 0.
        auto list = std::make_shared<PetBubbleGameList>();
        list->games.push_back(context.GetKernel().Get<PetBubbleTalkingGame>());
        list->games.push_back(context.GetKernel().Get<PetBubbleWatchingGame>());
        list->games.push_back(context.GetKernel().Get<PetBubbleTouchingGame>());
        return list;
      })
      .InSingletonScope();
  // The room's canvas builder places the layer by its class.
  ToSameTemplate(k.Bind<IPetBubbleView>(), petAwardCreditView_)
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, IPetBubbleView& view) { GameUI::GiveSoundPlayer(context, view); });
  // Repeats the hook of the interface binding, so the layer has its sound player when it is asked
  // for by its class.
  ToSameTemplate(k.Bind<PetBubbleView>(), petAwardCreditView_)
      .InSingletonScope()
      .OnActivation(
          [](Engine::DI::Context& context, PetBubbleView& view) { GameUI::GiveSoundPlayer(context, view); });
  // The tutorial's own conversation bubble.
  ToTemplate(k.Bind<PetConversationBubbleUnitView>(), PetConversationBubbleUnitViewTemplate())
      .InSingletonScope()
      .WhenTargetHas<TutorialConversationBubbleTag>();
  // The presenter hands this constant to the model in SetUp, and the per-frame placement then
  // reads the model's copy. Changing the constant after that has no effect until SetUp runs again.
  k.Bind<PetBubbleOffset>().ToConstant(std::make_shared<PetBubbleOffset>(petBubbleOffset_));
  k.Bind<PetConversationPerformanceTime>().ToConstant(
      std::make_shared<PetConversationPerformanceTime>(petConversationPerformanceTime_));
  k.Bind<PetBubbleGameProbabilitySetting>().ToConstant(
      std::make_shared<PetBubbleGameProbabilitySetting>(petBubbleGameProbabilitySetting_));
  k.Bind<PetBubbleGameSetting>().ToConstant(std::make_shared<PetBubbleGameSetting>(petBubbleGameSetting_));
}

}  // namespace GameLogic::PetBubbleSystem
