/*
 * Shifts the game's timers by a day or an hour by rewriting stored state and then prompting the
 * objects that work from it. Both runs begin in BaseHotKeyCommand::Execute, which ignores further
 * presses until OnExecuteEnd. The hour shift ends within its own call, while the day shift stays
 * in progress until the server answers.
 */
#include "ui/hotkeys/developer/timer_hot_key_commands.h"

#include <fmt/format.h>

#include <chrono>

#include "ads/localdata/ads_records.h"
#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_presenter.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "rewards/localdata/reward_records.h"
#include "rewards/new_date_invoker.h"

namespace GameUI {

AddOneDayHotKeyCommand::AddOneDayHotKeyCommand(
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
    std::shared_ptr<GameLogic::RewardSystem::INewDateLocalTxtHolder> newDateLocalTxtHolder,
    std::shared_ptr<GameLogic::RewardSystem::NewDateInvoker> newDateInvoker,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<GameNetwork::AddLoginDaysCommand> addLoginDaysCommand,
    std::shared_ptr<Engine::Runtime> runtime)
    : gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      newDateLocalTxtHolder_(std::move(newDateLocalTxtHolder)),
      newDateInvoker_(std::move(newDateInvoker)),
      accountInfo_(std::move(accountInfo)),
      addLoginDaysCommand_(std::move(addLoginDaysCommand)),
      runtime_(std::move(runtime)) {}

void AddOneDayHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // Counted from the current server time, not from the stored value, so repeated runs do not add
  // up: at Wednesday 09:00 each run stores Tuesday 09:00.
  newDateLocalTxtHolder_->WriteUpdateNewDate(gameDateTimeTempHolder_->GetAccuracyServerTime() -
                                             std::chrono::days(1));
  // Restarted after the write, so the shifted day is already stored when the timer begins again.
  newDateInvoker_->ResetNewDateTimer();
  // The subscription is kept in a member because the answer comes after this method has returned.
  answered_ = addLoginDaysCommand_->SendAddLoginDaysProtocol(
      accountInfo_->PlayerIdText(),
      [this](const std::shared_ptr<GameNetwork::AddLoginDaysResultPackage>& answer) {
        runtime_->GetConsole().LogError(
            fmt::format("You try to use developer command. AddLoginDays : {0}", answer->CurrentLoginDays));
        answered_ = {};
        OnExecuteEnd();
      });
}

AddOneHourHotKeyCommand::AddOneHourHotKeyCommand(
    std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder,
    std::shared_ptr<GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountHolder,
    std::shared_ptr<GameLogic::PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter)
    : awardCreditStatusHolder_(std::move(awardCreditStatusHolder)),
      adsDailyAmountHolder_(std::move(adsDailyAmountHolder)),
      functionButtonPresenter_(std::move(functionButtonPresenter)) {}

void AddOneHourHotKeyCommand::OnExecuteEventTriggeredEvent() {
  // A local copy is edited, so the holder changes only when the whole list is written back below.
  auto statuses = awardCreditStatusHolder_->GetPetsAwardCreditStatus();
  for (auto& status : statuses) {
    // A running cat with 90 minutes left gets 30; a stopped one keeps its remaining time.
    if (!status.isStop) status.remainUpdateTime -= std::chrono::hours(1);
  }
  awardCreditStatusHolder_->OverridePetsAwardCreditStatus(std::move(statuses));
  adsDailyAmountHolder_->WriteNewHourData();
  functionButtonPresenter_->OpenAdButton();
  // Nothing is awaited here, so the command can run again at once.
  OnExecuteEnd();
}

ENGINE_DI_FACTORY(AddOneDayHotKeyCommand)
ENGINE_DI_FACTORY(AddOneHourHotKeyCommand)

}  // namespace GameUI
