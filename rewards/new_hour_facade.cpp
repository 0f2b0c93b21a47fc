/*
 * Drives the six-hour period: a stored boundary is compared with server time, and a new period
 * runs one action that refills the ad allowance and opens the ad button. Calls go down from the
 * facade to the invoker, whose timer is given callbacks into the calculator for the wait, the
 * new-period test and the write. The stored record is the shared state, read and written by both
 * checker and calculator. SetUp has to run before a boundary arrives for the refill to happen, and
 * the record has to exist before CheckNewHourTimer arms the timer.
 */
#include "rewards/new_hour_facade.h"

#include <chrono>
#include <string>

#include "ads/localdata/ads_records.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_presenter.h"
#include "rewards/hour_divider.h"
#include "rewards/localdata/reward_records.h"

namespace GameLogic::RewardSystem {

using GameFramework::DateTime;
using Logging::GameLogger;
using Logging::LogLevelEnum;

namespace {

// A stored boundary further ahead than one period is not believed.
constexpr long long kLongestPeriodSeconds = 21600;

}  // namespace

NewHourChecker::NewHourChecker(std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder,
                               std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
                               std::shared_ptr<HourDivider> hourDivider)
    : newHourLocalTxtHolder_(std::move(newHourLocalTxtHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      hourDivider_(std::move(hourDivider)) {}

bool NewHourChecker::IsNewHour() {
  const DateTime now = gameDateTimeTempHolder_->GetAccuracyServerTime();
  const DateTime stored = newHourLocalTxtHolder_->GetUpdateNewHour(now);
  return (stored - hourDivider_->DivideSixHour(now)).count() <= 0;
}

void NewHourChecker::CheckTimeReasonable() {
  const DateTime now = gameDateTimeTempHolder_->GetAccuracyServerTime();
  const long long interval = (newHourLocalTxtHolder_->GetUpdateNewHour(now) - now).count();
  GameLogger::Log(LogLevelEnum::Info, "New hour checker interval time is : " + std::to_string(interval));
  // An interval of exactly 21600 is kept, while 21601 rewrites the record from the current time. A
  // negative interval, meaning a boundary already past, is left alone.
  if (interval > kLongestPeriodSeconds) newHourLocalTxtHolder_->WriteUpdateNewHour(now);
}

NewHourTimeCalculator::NewHourTimeCalculator(
    std::shared_ptr<NewHourChecker> newHourChecker,
    std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder)
    : newHourChecker_(std::move(newHourChecker)),
      newHourLocalTxtHolder_(std::move(newHourLocalTxtHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)) {}

DateTime NewHourTimeCalculator::Now_() const { return gameDateTimeTempHolder_->GetAccuracyServerTime(); }

int NewHourTimeCalculator::GetRemainUpdateSecond() {
  // The guard runs first because it may rewrite the record; a boundary too far ahead would
  // otherwise become the wait.
  newHourChecker_->CheckTimeReasonable();
  const DateTime now = Now_();
  const auto remain = (newHourLocalTxtHolder_->GetUpdateNewHour(now) - now).count();
  // With 90 seconds left this gives 90; with 0 or -5 it gives 2, so the timer is not handed a zero
  // or negative wait.
  return remain > 0 ? static_cast<int>(remain) : 2;
}

// Not a pure query: the guard may rewrite the stored boundary before the comparison.
bool NewHourTimeCalculator::IsNewHour() {
  newHourChecker_->CheckTimeReasonable();
  return newHourChecker_->IsNewHour();
}

void NewHourTimeCalculator::WriteNewHour() { newHourLocalTxtHolder_->WriteUpdateNewHour(Now_()); }

void NewHourTimeCalculator::WriteNewHourFileAfterCheck() {
  // An existing record is left untouched, so a boundary stored earlier survives and repeated calls
  // change nothing.
  if (!newHourLocalTxtHolder_->IsFileExist()) newHourLocalTxtHolder_->WriteUpdateNewHour(Now_());
}

bool NewHourTimeCalculator::IsFileExist() { return newHourLocalTxtHolder_->IsFileExist(); }

// The callbacks capture this, so the invoker must stay at one address for as long as the timer can
// call them.
NewHourInvoker::NewHourInvoker(std::shared_ptr<NewHourTimeCalculator> newHourTimeCalculator)
    : newHourTimeCalculator_(std::move(newHourTimeCalculator)),
      timer_({[this] { return newHourTimeCalculator_->GetRemainUpdateSecond(); },
              [this] { return newHourTimeCalculator_->IsNewHour(); },
              [this] { newHourTimeCalculator_->WriteNewHour(); }}) {}

void NewHourInvoker::RegisterOnNewHourArriveEvent(std::function<void()> action) {
  timer_.RegisterOnArrive(std::move(action));
}

void NewHourInvoker::CheckNewHourTime() {
  // Without a record nothing is armed, so on a first run WriteNewHourFileAfterCheck has to come
  // before this.
  if (newHourTimeCalculator_->IsFileExist()) timer_.Reset();
}

void NewHourInvoker::ResetNewHourTimer() { timer_.Reset(); }

void NewHourInvoker::WriteNewHourFileAfterCheck() { newHourTimeCalculator_->WriteNewHourFileAfterCheck(); }

void NewHourInvoker::OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

NewHourFacade::NewHourFacade(
    std::shared_ptr<NewHourInvoker> newHourInvoker,
    std::shared_ptr<AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountLocalTxtHolder,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter)
    : newHourInvoker_(std::move(newHourInvoker)),
      adsDailyAmountLocalTxtHolder_(std::move(adsDailyAmountLocalTxtHolder)),
      functionButtonPresenter_(std::move(functionButtonPresenter)) {}

void NewHourFacade::SetUp() {
  // The action captures this, so the facade has to be alive whenever the invoker's timer fires.
  newHourInvoker_->RegisterOnNewHourArriveEvent([this] { OnNewHourArriveEvent_(); });
}

void NewHourFacade::WriteNewHourFileAfterCheck() { newHourInvoker_->WriteNewHourFileAfterCheck(); }
void NewHourFacade::ResetNewHourTimer() { newHourInvoker_->ResetNewHourTimer(); }
void NewHourFacade::CheckNewHourTimer() { newHourInvoker_->CheckNewHourTime(); }
void NewHourFacade::OnUpdate(float deltaTime) { newHourInvoker_->OnUpdate(deltaTime); }

void NewHourFacade::OnNewHourArriveEvent_() {
  // The refill is recorded before the button opens, so the button is not offered ahead of the new
  // allowance.
  adsDailyAmountLocalTxtHolder_->WriteNewHourData();
  functionButtonPresenter_->OpenAdButton();
}

ENGINE_DI_FACTORY(NewHourChecker)
ENGINE_DI_FACTORY(NewHourTimeCalculator)
ENGINE_DI_FACTORY(NewHourInvoker)
ENGINE_DI_FACTORY(NewHourFacade)

}  // namespace GameLogic::RewardSystem
