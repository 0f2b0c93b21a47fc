/*
 * Decides from a stored midnight and the saved login time whether a new server day has begun, and
 * runs a timer towards that midnight. The checker compares the dates, the calculator turns the
 * midnight into seconds or days and writes it anew, and the invoker feeds these to the timer as
 * callbacks.
 */
#include "rewards/new_date_invoker.h"

#include <chrono>

#include "engine/container/factory.h"
#include "network/serverdata/client_login_time.h"
#include "network/serverdata/server_clock.h"
#include "rewards/localdata/reward_records.h"

namespace GameLogic::RewardSystem {

using namespace std::chrono;
using GameFramework::DateTime;

NewDateChecker::NewDateChecker(
    std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder,
    std::shared_ptr<GameNetwork::IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder)
    : newDateLocalTxtHolder_(std::move(newDateLocalTxtHolder)),
      clientLoginTimeLocalTxtHolder_(std::move(clientLoginTimeLocalTxtHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)) {}

bool NewDateChecker::IsNewDate() {
  const DateTime stored =
      newDateLocalTxtHolder_->GetUpdateNewDate(gameDateTimeTempHolder_->GetAccuracyServerTime());
  const DateTime login = clientLoginTimeLocalTxtHolder_->GetLoginDateTime();
  // The record holds the midnight after the day of writing, so one day back gives that day.
  // Written on Monday at 14:00 it holds Tuesday 00:00, which becomes Monday: a Monday login is no
  // new day, a Tuesday login is one.
  const DateTime written = stored - days(1);
  return floor<days>(written) != floor<days>(login);
}

NewDateTimeCalculator::NewDateTimeCalculator(
    std::shared_ptr<NewDateChecker> newDateChecker,
    std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder)
    : newDateChecker_(std::move(newDateChecker)),
      newDateLocalTxtHolder_(std::move(newDateLocalTxtHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)) {}

DateTime NewDateTimeCalculator::Now_() const { return gameDateTimeTempHolder_->GetAccuracyServerTime(); }

int NewDateTimeCalculator::GetRemainUpdateSecond() {
  const DateTime now = Now_();
  const auto remain = (newDateLocalTxtHolder_->GetUpdateNewDate(now) - now).count();
  // 90 seconds ahead gives 90; 0 or -30 gives 2, so the timer is not handed a zero or negative
  // delay.
  return remain > 0 ? static_cast<int>(remain) : 2;
}

bool NewDateTimeCalculator::IsNewDate() { return newDateChecker_->IsNewDate(); }

void NewDateTimeCalculator::WriteNewDate() { newDateLocalTxtHolder_->WriteUpdateNewDate(Now_()); }

void NewDateTimeCalculator::WriteNewDateFileAfterCheck() {
  // An existing record must stay: rewriting it would move its date to today and could hide a day
  // change not yet taken.
  if (!newDateLocalTxtHolder_->IsFileExist()) newDateLocalTxtHolder_->WriteUpdateNewDate(Now_());
}

int NewDateTimeCalculator::GetPassingDay() {
  const DateTime now = Now_();
  const DateTime stored = newDateLocalTxtHolder_->GetUpdateNewDate(now);
  // With Tuesday 00:00 stored, Monday gives -1, Tuesday 0 and Thursday 2, whatever the hour, as
  // both sides are floored to days.
  return static_cast<int>((floor<days>(now) - floor<days>(stored)).count());
}

bool NewDateTimeCalculator::IsFileExist() { return newDateLocalTxtHolder_->IsFileExist(); }

NewDateInvoker::NewDateInvoker(std::shared_ptr<NewDateTimeCalculator> newDateTimeCalculator)
    : newDateTimeCalculator_(std::move(newDateTimeCalculator)),
      timer_({[this] { return newDateTimeCalculator_->GetRemainUpdateSecond(); },
              [this] { return newDateTimeCalculator_->IsNewDate(); },
              [this] { newDateTimeCalculator_->WriteNewDate(); }}) {}

void NewDateInvoker::RegisterOnNewDayArriveEvent(std::function<void()> action) {
  timer_.RegisterOnArrive(std::move(action));
}

void NewDateInvoker::ResetNewDateTimer() { timer_.Reset(); }

void NewDateInvoker::CheckNewDateTimer() {
  // Without a record the timer is left untouched, so anything already pending stays armed.
  if (newDateTimeCalculator_->IsFileExist()) timer_.Reset();
}

void NewDateInvoker::OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

ENGINE_DI_FACTORY(NewDateChecker)
ENGINE_DI_FACTORY(NewDateTimeCalculator)
ENGINE_DI_FACTORY(NewDateInvoker)

}  // namespace GameLogic::RewardSystem
