/*
 * Declares the classes that connect the slot game's parts and keep the connections alive. Each
 * setter receives its collaborators through its constructor, registers handlers or passes on
 * set-up calls once, and two of them are then ticked every frame. The load-end observer is the
 * bridge to the state machine: InitState listens on it, and LoadComplete makes the machine leave
 * its init state. The setters hold no game values of their own, only shared pointers and
 * subscriptions.
 */
#pragma once
// The slot game's own setters: entering the game, the gambling controls' wiring and the feed room's
// per-frame work; the signals that the game was entered; the module that binds them with the game's root.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "slotgame/game/game_machine_tag.h"

namespace GameFramework::StateMachineSystem {
// Declared in its own nested namespace so that FeedRoomSetter can form its alias and hold a
// pointer without including the machine's header.
class StateMachine;
}  // namespace GameFramework::StateMachineSystem

namespace Engine {
class Runtime;
}
namespace GameFramework {
class ActionKeyMap;
}
namespace GameLogic::IAPSystem {
class FeedRoomItemsPresenter;
}
namespace GameUI {
class OnClickCaller;
}

namespace GameLogic::LittlePirrinGame {

// Named but not defined here, since the setters only hold pointers to these classes. The source
// file includes the real headers, and a setter's calls compile only there.
class AutoPlayPresenter;
class BetButtonsPresenter;
class BetNumberPresenter;
class BetRatioPresenter;
class BlockadeStartPresenter;
class CreditNotEnoughPresenter;
class DrawAwardPresenter;
class FeedingSequenceHandler;
class GamblingFacade;
class GamblingStartPresenter;
class GameMagnificationPresenter;
class IncreaseAllPresenter;
class IncreaseIntimacyHandler;
class LittleGameCatPresenter;
class LittlePirrinGameBetFacade;
class LittlePirrinGameFacade;
class LittlePirrinGameCreditFacade;
class LittlePirrinGameObjectPresenter;
class MagnificationModifiedHandler;
class PleaseBetTipPresenter;
class ResetAllPresenter;

// Tells the machine that the feed room has been switched to.
class LittlePirrinGameInformationLoadEndObserver {
 public:
  // The caller has to keep the returned subscription; InitState stores it in a member. Register
  // before LoadComplete is called, because this class does not remember a load that has already
  // been reported.
  Engine::Subscription RegisterOnLoadComplete(std::function<void()> action) {
    return onLoadComplete_.Register(std::move(action));
  }
  // Const because it changes nothing in the observer itself, though the listener it calls does
  // change the machine's state.
  void LoadComplete() const { onLoadComplete_.Invoke(); }

 private:
  Engine::SingleListener<> onLoadComplete_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameInformationLoadEndObserver)

// Entering the game: the root shown, the credit, the buttons and the ratio initialised.
class LittlePirrinGameEnterGameSetter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGameFacade, GamblingFacade, LittlePirrinGameCreditFacade,
                                  LittlePirrinGameBetFacade, LittlePirrinGameObjectPresenter,
                                  IAPSystem::FeedRoomItemsPresenter>;
  // Parameter order follows the Inject list; keep the two in step when adding a dependency.
  LittlePirrinGameEnterGameSetter(
      std::shared_ptr<LittlePirrinGameFacade> littlePirrinGameFacade,
      std::shared_ptr<GamblingFacade> gamblingFacade,
      std::shared_ptr<LittlePirrinGameCreditFacade> littlePirrinGameCreditFacade,
      std::shared_ptr<LittlePirrinGameBetFacade> littlePirrinGameBetFacade,
      std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter,
      std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> feedRoomItemsPresenter);
  // Registers for the enter event only, so call it before the game can be entered, or that entry
  // passes without its initialisation.
  void SetUp();

 private:
  // Does the work of one entry and runs again for each later one.
  void OnEnterGame_();

  std::shared_ptr<LittlePirrinGameFacade> littlePirrinGameFacade_;
  std::shared_ptr<GamblingFacade> gamblingFacade_;
  std::shared_ptr<LittlePirrinGameCreditFacade> littlePirrinGameCreditFacade_;
  std::shared_ptr<LittlePirrinGameBetFacade> littlePirrinGameBetFacade_;
  std::shared_ptr<LittlePirrinGameObjectPresenter> littlePirrinGameObjectPresenter_;
  std::shared_ptr<IAPSystem::FeedRoomItemsPresenter> feedRoomItemsPresenter_;
  // Last member, hence destroyed first, while the facades and presenters used by the handler are
  // still held.
  Engine::Subscription enterSubscription_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameEnterGameSetter)

// Bets, start, auto play and their events, each forwarded to the gambling facade or a notice.
class GamblingSetter {
 public:
  using Inject =
      Engine::DI::Deps<GamblingFacade, AutoPlayPresenter, GamblingStartPresenter, ResetAllPresenter,
                       BlockadeStartPresenter, IncreaseAllPresenter, BetButtonsPresenter, BetNumberPresenter,
                       DrawAwardPresenter, CreditNotEnoughPresenter, PleaseBetTipPresenter,
                       GameMagnificationPresenter, BetRatioPresenter>;
  GamblingSetter(std::shared_ptr<GamblingFacade> gamblingFacade,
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
                 std::shared_ptr<BetRatioPresenter> betRatioPresenter);
  // Spelled with a small u, unlike SetUp in the other setters, so it does not fit code that
  // expects a common name. Call it before the first OnUpdate.
  void Setup();
  void OnUpdate(float deltaTime);

 private:
  // The last step of Setup, kept apart because it alone fills subscriptions_. It empties that list
  // first, so calling it again does not double the handles.
  void RegisterHandlers_();

  std::shared_ptr<GamblingFacade> gamblingFacade_;
  std::shared_ptr<AutoPlayPresenter> autoPlayPresenter_;
  std::shared_ptr<GamblingStartPresenter> gamblingStartPresenter_;
  std::shared_ptr<ResetAllPresenter> resetAllPresenter_;
  std::shared_ptr<BlockadeStartPresenter> blockadeStartPresenter_;
  std::shared_ptr<IncreaseAllPresenter> increaseAllPresenter_;
  std::shared_ptr<BetButtonsPresenter> betButtonsPresenter_;
  std::shared_ptr<BetNumberPresenter> betNumberPresenter_;
  std::shared_ptr<DrawAwardPresenter> drawAwardPresenter_;
  std::shared_ptr<CreditNotEnoughPresenter> creditNotEnoughPresenter_;
  std::shared_ptr<PleaseBetTipPresenter> pleaseBetTipPresenter_;
  std::shared_ptr<GameMagnificationPresenter> magnificationPresenter_;
  // Set up by this class, whereas its ratio is initialised by LittlePirrinGameEnterGameSetter
  // through the bet facade on each entry.
  std::shared_ptr<BetRatioPresenter> betRatioPresenter_;
  // Holds the fourteen registrations made by RegisterHandlers_. They are never looked up one by
  // one: the list exists to keep them together and to drop them together.
  std::vector<Engine::Subscription> subscriptions_;
};
ENGINE_DI_FACTORY_DECL(GamblingSetter)

// Feeding, intimacy, clicks, the game's machine and its cat.
class FeedRoomSetter {
 public:
  using StateMachine = GameFramework::StateMachineSystem::StateMachine;
  using Inject = Engine::DI::Deps<GameFramework::ActionKeyMap, MagnificationModifiedHandler,
                                  FeedingSequenceHandler, IncreaseIntimacyHandler, GameUI::OnClickCaller,
                                  Engine::DI::Tagged<StateMachine, LittlePirrinGameStateMachine>,
                                  LittleGameCatPresenter, Engine::Runtime>;
  // The last parameter, the runtime, is there for input alone: OnUpdate fetches the input from it
  // every frame and gives it to the key map.
  FeedRoomSetter(std::shared_ptr<GameFramework::ActionKeyMap> keyMap,
                 std::shared_ptr<MagnificationModifiedHandler> magnificationModifiedHandler,
                 std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                 std::shared_ptr<IncreaseIntimacyHandler> increaseExtraIntimacyHandler,
                 std::shared_ptr<GameUI::OnClickCaller> onClickCaller,
                 std::shared_ptr<StateMachine> mainGameStateMachine,
                 std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
                 std::shared_ptr<Engine::Runtime> runtime);
  // Passes the call on to the collaborators, the state machine included, so it must run before the
  // first OnUpdate.
  void SetUp();
  // The order inside is part of the contract: keys first, then feeding and intimacy, then clicks,
  // the machine and the cat.
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<GameFramework::ActionKeyMap> keyMap_;
  std::shared_ptr<MagnificationModifiedHandler> magnificationModifiedHandler_;
  std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler_;
  // Holds the complete IncreaseIntimacyHandler, which deals with the normal amount as well as the
  // extra one, although the member's name mentions only the extra.
  std::shared_ptr<IncreaseIntimacyHandler> increaseExtraIntimacyHandler_;
  std::shared_ptr<GameUI::OnClickCaller> onClickCaller_;
  // StateMachine is a general framework type. The tag in the Inject list selects the instance
  // bound for this game, so removing it would ask for an untagged machine.
  std::shared_ptr<StateMachine> mainGameStateMachine_;
  std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomSetter)

class LittlePirrinGameProcedureModule : public GameFramework::SceneModule {
 public:
  // Binds the setters and the observer above, together with the facade, root object, camera and
  // leave flow that they work beside.
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
