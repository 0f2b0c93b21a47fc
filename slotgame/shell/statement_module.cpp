/*
 * Binds each class to itself as a singleton, so the classes that depend on one another share the
 * same instances and their state.
 */
#include "slotgame/shell/statement_module.h"

#include "engine/container/kernel.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "slotgame/shell/little_pirrin_game_leave_game_facade.h"
#include "slotgame/shell/little_pirrin_game_leave_game_setter.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"
#include "slotgame/shell/send_little_pirrin_game_result_handler.h"
#include "slotgame/shell/statement_setter.h"
#include "slotgame/shell/tutorial_statement_recorder.h"

namespace GameLogic::LittlePirrinGame {

// The result's senders are bound with the analytics family (its switch picks one), the add-credit
// observer with the game's credit.
void StatementModule::Load() {
  // Shared by the skip facade and the tutorial recorder, so a skip cancels the timer on the same
  // presenter the recorder opened.
  kernel_->Bind<RewardSystem::StatementPresenter>().ToSelf().InSingletonScope();
  // Holds the button subscriptions, so one instance means one set of click handlers.
  kernel_->Bind<StatementSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<SkipStatementFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<SkipTreasureBoxHandler>().ToSelf().InSingletonScope();
  kernel_->Bind<LittlePirrinGameLeaveGameFacade>().ToSelf().InSingletonScope();
  kernel_->Bind<LittlePirrinGameNotMeetToPlayConditionsObserver>().ToSelf().InSingletonScope();
  kernel_->Bind<LittlePirrinGameLeaveGameSetter>().ToSelf().InSingletonScope();
  kernel_->Bind<SendLittlePirrinGameResultHandler>().ToSelf().InSingletonScope();
  // Its busy flag lives in the instance; with a second instance, two recordings could run at once.
  kernel_->Bind<TutorialStatementRecorder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::LittlePirrinGame
