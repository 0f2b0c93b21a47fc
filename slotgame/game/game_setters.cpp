/*
 * Wires the slot game together: objects that know nothing of each other are connected here by
 * event handlers, set-up calls and a per-frame tick. Entering the game runs one handler that opens
 * the game object and puts credit, buttons, ratio and items at their starting values.
 * GamblingSetter turns button and auto-play events into calls on the gambling facade or into a
 * notice, while FeedRoomSetter drives feeding, clicks, the state machine and the cat each frame.
 * Set-up has to come before the ticks, and within it the order of the calls matters. The module at
 * the end binds the setters as singletons, so the listeners and those who raise the events meet on
 * the same objects.
 */
#include "slotgame/game/game_setters.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/application/action_key_map.h"
#include "shop/feed_room_items_presenter.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "slotgame/award/bet_amounts.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_modifiers.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/bet_presenters.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/game_states.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/game/little_pirrin_game_object.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/little_game_cat.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"
#include "ui/world/on_click_caller.h"

namespace GameLogic::LittlePirrinGame {

LittlePirrinGameEnterGameSetter::LittlePirrinGameEnterGameSetter(
    std::shared_ptr<LittlePirrinGameFacade> littlePirrinGameFacade,
    std::shared_ptr<GamblingFacade> gamblingFacade,
    std::shared_ptr<LittlePirrinGameCreditFacade> littlePirrinGameCreditFacade,
    std::shared_ptr<LittlePirrinGameBetFacade> littlePirrinGameBetFacade,
    std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter,
    std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> feedRoomItemsPresenter)
    : littlePirrinGameFacade_(std::move(littlePirrinGameFacade)),
      gamblingFacade_(std::move(gamblingFacade)),
      littlePirrinGameCreditFacade_(std::move(littlePirrinGameCreditFacade)),
      littlePirrinGameBetFacade_(std::move(littlePirrinGameBetFacade)),
      littlePirrinGameObjectPresenter_(std::move(littlePirrinGameObjectPresenter)),
      feedRoomItemsPresenter_(std::move(feedRoomItemsPresenter)) {}

// Only registers; nothing is initialised until the enter event arrives. The handler captures a
// bare this, so the setter must stay alive for as long as the event can be raised.
void LittlePirrinGameEnterGameSetter::SetUp() {
  enterSubscription_ =
      littlePirrinGameFacade_->RegisterEnterLittlePirrinGameEvent([this] { OnEnterGame_(); });
}

// Runs on each enter event and not once per scene, which is why the starting values are set here
// and not in SetUp. A value that must start fresh in every game belongs in this method.
void LittlePirrinGameEnterGameSetter::OnEnterGame_() {
  // The game object is opened first, so the steps below work on a game that is already showing.
  littlePirrinGameObjectPresenter_->OpneLittlePirrinGameObject();
  littlePirrinGameCreditFacade_->InitializeEnterGameCredit();
  // PlayerState makes the same call when a game ends, as does the auto-play cancel button, so the
  // buttons have one common starting state.
  gamblingFacade_->InitializeGamblingButtons();
  littlePirrinGameBetFacade_->InitializeGameRatio();
  // Every game offers the four items, each button usable again (a use leaves its button blocked).
  feedRoomItemsPresenter_->DisplayItems(
      {GameNetwork::ItemEnum::LuckyCoin, GameNetwork::ItemEnum::IntimacyFruit,
       GameNetwork::ItemEnum::ShinningFirework, GameNetwork::ItemEnum::Cheese});
}

GamblingSetter::GamblingSetter(std::shared_ptr<GamblingFacade> gamblingFacade,
                               std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
                               std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter,
                               std::shared_ptr<ResetAllPresenter> resetAllPresenter,
                               std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter,
                               std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter,
                               std::shared_ptr<BetButtonsPresenter> betButtonsPresenter,
                               std::shared_ptr<BetNumberPresenter> betNumberPresenter,
                               std::shared_ptr<DrawAwardPresenter> drawAwardPresenter,
                               std::shared_ptr<CreditNotEnoughPresenter> creditNotEnoughPresenter,
                               std::shared_ptr<PleaseBetTipPresenter> pleaseBetTipPresenter,
                               std::shared_ptr<GameMagnificationPresenter> magnificationPresenter,
                               std::shared_ptr<BetRatioPresenter> betRatioPresenter)
    : gamblingFacade_(std::move(gamblingFacade)),
      autoPlayPresenter_(std::move(autoPlayPresenter)),
      gamblingStartPresenter_(std::move(gamblingStartPresenter)),
      resetAllPresenter_(std::move(resetAllPresenter)),
      blockadeStartPresenter_(std::move(blockadeStartPresenter)),
      increaseAllPresenter_(std::move(increaseAllPresenter)),
      betButtonsPresenter_(std::move(betButtonsPresenter)),
      betNumberPresenter_(std::move(betNumberPresenter)),
      drawAwardPresenter_(std::move(drawAwardPresenter)),
      creditNotEnoughPresenter_(std::move(creditNotEnoughPresenter)),
      pleaseBetTipPresenter_(std::move(pleaseBetTipPresenter)),
      magnificationPresenter_(std::move(magnificationPresenter)),
      betRatioPresenter_(std::move(betRatioPresenter)) {}

// Sets up the objects first and registers the handlers last, so no handler is connected to a
// presenter that this method has yet to set up.
void GamblingSetter::Setup() {
  // Comes before the magnification presenter's set-up, which relies on values already being
  // installed.
  gamblingFacade_->SetUp();
  // Its second set-up, after the drawer's: the values a revert returns to are the installed ones.
  magnificationPresenter_->SetUp();
  betRatioPresenter_->SetUp();
  betNumberPresenter_->SetUp();
  betButtonsPresenter_->SetUp();
  RegisterHandlers_();
}

// Connects each event to its reaction. The lambdas capture shared pointers and not this, so a
// handler never reaches back into the setter.
void GamblingSetter::RegisterHandlers_() {
  auto& facade = gamblingFacade_;
  // Lets a repeated Setup start from an empty list, so the handles of an earlier pass do not pile
  // up beside the new ones.
  subscriptions_.clear();
  subscriptions_.push_back(gamblingStartPresenter_->RegisterOnClickGamblingStartButtonEvent(
      [facade] { facade->StartDrawWheelAward(); }));
  // Auto play is only prepared by the click. The spin itself starts when the presenter raises its
  // need-start event, which is handled further down.
  subscriptions_.push_back(autoPlayPresenter_->RegisterOnClickAutoPlayButtonEvent(
      [facade] { facade->PrepareForStartAutoPlay(); }));
  // Cancelling returns the buttons to the state they have on entering the game, then plays the
  // stop sound.
  subscriptions_.push_back(autoPlayPresenter_->RegisterOnClickCancelButtonEvent([facade] {
    facade->InitializeGamblingButtons();
    facade->PlayStopAutoPlayButtonClickSound();
  }));
  // Leads to the same call as the start button, so an automatic spin and a manual one take one
  // path. A change to StartDrawWheelAward affects both.
  subscriptions_.push_back(
      autoPlayPresenter_->RegisterNeedStartDrawWheelAwardEvent([facade] { facade->StartDrawWheelAward(); }));
  // Two different auto-play events report missing credit, this one and the owned-smaller-than-bet
  // event below. Both end in the same facade call, so the player gets one reaction.
  subscriptions_.push_back(
      autoPlayPresenter_->RegisterCreditNoEnoughEvent([facade] { facade->CreditNoEnoughEvent(); }));
  // Shared by two cases: auto play without a bet, and a click on the blocked start button.
  auto& tip = pleaseBetTipPresenter_;
  subscriptions_.push_back(autoPlayPresenter_->RegisterOnBetNumberEmptyEvent([tip] { tip->Show(); }));
  subscriptions_.push_back(autoPlayPresenter_->RegisterOnOwnedCreditSmallerThenBetCreditEvent(
      [facade] { facade->CreditNoEnoughEvent(); }));
  subscriptions_.push_back(
      resetAllPresenter_->RegisterResetAllOnButtonClickEvent([facade] { facade->ResetAllBets(); }));
  subscriptions_.push_back(increaseAllPresenter_->RegisterOnClickIncreaseAllInOneTimeButtonEvent(
      [facade] { facade->IncreaseAllInOneTime(); }));
  subscriptions_.push_back(increaseAllPresenter_->RegisterOnClickIncreaseAllByAllCreditButtonEvent(
      [facade] { facade->IncreaseAllByAllCredit(); }));
  subscriptions_.push_back(
      blockadeStartPresenter_->RegisterOnClickBlockadeStartEvent([tip] { tip->Show(); }));
  // The index of the clicked button is handed on unchanged, so the buttons and the facade must
  // number the bets in the same way.
  subscriptions_.push_back(betButtonsPresenter_->RegisterOnClickBetButtonsEvent(
      [facade](int index) { facade->IncreaseOneBet(index); }));
  // Credit shortages found while betting or drawing show the notice directly, without passing
  // through the facade as the auto-play ones do.
  auto& notice = creditNotEnoughPresenter_;
  subscriptions_.push_back(
      betNumberPresenter_->RegisterOnBetCreditNotEnoughEvent([notice] { notice->Show(); }));
  subscriptions_.push_back(drawAwardPresenter_->RegisterOnCreditNotEnoughEvent([notice] { notice->Show(); }));
}

// Ticks only the presenters that need time. A presenter that gains time-dependent work must be
// added here, or its clock stands still.
void GamblingSetter::OnUpdate(float deltaTime) {
  autoPlayPresenter_->OnUpdate(deltaTime);
  betButtonsPresenter_->OnUpdate(deltaTime);
  increaseAllPresenter_->OnUpdate(deltaTime);
  magnificationPresenter_->OnUpdate(deltaTime);
  creditNotEnoughPresenter_->OnUpdate(deltaTime);
}

FeedRoomSetter::FeedRoomSetter(std::shared_ptr<GameFramework::ActionKeyMap> keyMap,
                               std::shared_ptr<MagnificationModifiedHandler> magnificationModifiedHandler,
                               std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                               std::shared_ptr<IncreaseIntimacyHandler> increaseExtraIntimacyHandler,
                               std::shared_ptr<GameUI::OnClickCaller> onClickCaller,
                               std::shared_ptr<StateMachine> mainGameStateMachine,
                               std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
                               std::shared_ptr<Engine::Runtime> runtime)
    : keyMap_(std::move(keyMap)),
      magnificationModifiedHandler_(std::move(magnificationModifiedHandler)),
      feedingSequenceHandler_(std::move(feedingSequenceHandler)),
      increaseExtraIntimacyHandler_(std::move(increaseExtraIntimacyHandler)),
      onClickCaller_(std::move(onClickCaller)),
      mainGameStateMachine_(std::move(mainGameStateMachine)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      runtime_(std::move(runtime)) {}

// Sets up what OnUpdate later ticks, plus the magnification handler, which needs no tick. The key
// map is not set up here, only updated.
void FeedRoomSetter::SetUp() {
  magnificationModifiedHandler_->SetUp();
  feedingSequenceHandler_->SetUp();
  increaseExtraIntimacyHandler_->SetUp();
  onClickCaller_->SetUp();
  mainGameStateMachine_->SetUp();
  littleGameCatPresenter_->SetUp();
}

void FeedRoomSetter::OnUpdate(float deltaTime) {
  // Input is read before everything else, so whatever consults the key map later in the frame
  // finds this frame's keys.
  keyMap_->OnUpdate(runtime_->GetInput());
  feedingSequenceHandler_->OnUpdate(deltaTime);
  increaseExtraIntimacyHandler_->OnUpdate(deltaTime);
  onClickCaller_->UpdateClickedObject();
  // Runs after feeding, intimacy and clicks, so the machine's own update comes when those have
  // done their work for the frame. It takes no delta time, unlike the neighbouring calls.
  mainGameStateMachine_->OnUpdate();
  littleGameCatPresenter_->OnUpdate(deltaTime);
}

// Binds each class to a single shared instance. For the event sources this is a requirement and
// not a saving: with two instances, a listener could register on one while the event is raised on
// the other.
void LittlePirrinGameProcedureModule::Load() {
  auto& kernel = *kernel_;
  kernel.Bind<LittlePirrinGameEnterGameSetter>().ToSelf().InSingletonScope();
  kernel.Bind<LittlePirrinGameFacade>().ToSelf().InSingletonScope();
  kernel.Bind<FeedRoomSetter>().ToSelf().InSingletonScope();
  kernel.Bind<GamblingSetter>().ToSelf().InSingletonScope();
  kernel.Bind<LittlePirrinGameObjectPresenter>().ToSelf().InSingletonScope();
  // InitState registers on this object and another caller reports the load through it. Without the
  // singleton scope the report could miss the listener, and the machine would stay in its init
  // state.
  kernel.Bind<LittlePirrinGameInformationLoadEndObserver>().ToSelf().InSingletonScope();
  ToTemplate(kernel.Bind<LittlePirrinGameObjectView>(), LittlePirrinGameObjectViewTemplate())
      .InSingletonScope();
  // GameCamera is a general type, so the binding is limited to targets that carry the tag. A
  // dependency on GameCamera without the tag does not match it.
  ToTemplate(kernel.Bind<GameUI::GameCamera>(), GameUI::GameCameraTemplate("LittlePirrinGameCamera"))
      .WhenTargetHas<GameUI::LittlePirrinGameCameraTag>()
      .InSingletonScope();
  // The leave flow's classes and the level-up skip's setter, which no other module of the game binds.
  kernel.Bind<SendLeaveGameProtocolCommand>().ToSelf().InSingletonScope();
  kernel.Bind<ResetLittlePirrinGameFacade>().ToSelf().InSingletonScope();
  kernel.Bind<LeaveLittlePirrinGameSetter>().ToSelf().InSingletonScope();
  kernel.Bind<PetLevelUpgradeSetter>().ToSelf().InSingletonScope();
  BindLittlePirrinGameAnalytics(kernel);
}

// Each entry pairs with an ENGINE_DI_FACTORY_DECL in the header. A new injected class needs both
// halves.
ENGINE_DI_FACTORY(LittlePirrinGameInformationLoadEndObserver)
ENGINE_DI_FACTORY(LittlePirrinGameEnterGameSetter)
ENGINE_DI_FACTORY(GamblingSetter)
ENGINE_DI_FACTORY(FeedRoomSetter)

}  // namespace GameLogic::LittlePirrinGame
