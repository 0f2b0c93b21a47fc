/*
 * Shows the daily rewards in two places: a panel with one dock per day, and a window for today's
 * reward that closes itself after its animation time. The detail handlers fetch items, sprites and
 * texts and push them into the presenters' views. Day ids count from zero throughout and become
 * one-based only in the titles.
 */
#include "rewards/daily/daily_reward_panel.h"

#include <string>
#include <vector>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/time_event.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/daily/daily_reward_records.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/views/daily_reward_views.h"

namespace GameLogic::RewardSystem {

// Fills the placeholder of the "Day_1" text with the one-based day, so dayId 0 gives 1 and dayId 6
// gives 7.
std::string DayTitle(const GameFramework::LocalizationTextHandler& texts, int dayId) {
  return PetRoomSystem::FillNumberedPlaceholders(texts.GetTextByKey("Day_1"), {std::to_string(dayId + 1)});
}

void DailyRewardPanelPresenter::SetUp() {
  backSubscription_ = view_->RegisterOnBackButtonClick([this] {
    view_->PlayBackSound();
    onBackButtonClick_.Invoke();
  });
}

void DailyRewardPanelPresenter::Show() {
  view_->PlayOpenSound();
  view_->Show();
}

void DailyRewardPanelPresenter::Hide() { view_->Hide(); }

// Uses a state's position in the list as its dock index. A reward that can be taken now looks the
// same here as one not yet available.
void DailyRewardPanelDetailHandler::ShowDocksAwardState() {
  const auto& states = stateHolder_->GetRewardStates();
  for (std::size_t day = 0; day < states.size(); ++day) {
    switch (states[day]) {
      case AwardState::NotAvailable:
      case AwardState::Receivable:
        panelPresenter_->View().SetDockReceived(static_cast<int>(day), false);
        break;
      case AwardState::Received:
        panelPresenter_->View().SetDockReceived(static_cast<int>(day), true);
        break;
      default:
        break;  // an unknown state keeps the dock's look
    }
  }
}

// Sets title, picture and amount for as many docks as there are store items, matched by position.
void DailyRewardPanelDetailHandler::SetDailyAwardDetails() {
  const auto items = converter_->GetStoreItemDefines();
  for (std::size_t day = 0; day < items.size(); ++day) {
    panelPresenter_->View().SetDockDetails(static_cast<int>(day), DayTitle(*texts_, static_cast<int>(day)),
                                           spriteParser_->Parse(*items[day]), items[day]->amount);
  }
}

void DailyRewardPanelDetailHandler::ShowDayReceived(int dayId) {
  panelPresenter_->View().PlayDockGainAnimation(dayId);
  panelPresenter_->View().SetDockReceived(dayId, true);
}

// Only starts the countdown; it advances through OnUpdate, so without those calls the window stays
// open and the end listener does not run.
void TodayDailyRewardPresenter::ShowWithAnimation() {
  view_->Show();
  eventInvoker_->Invoke(GameFramework::Timer::Action::Of<&TodayDailyRewardPresenter::OnAnimationEnd_>(this),
                        rewardAnimationDurationTime_);
  view_->PlayGetItemSound();
}

void TodayDailyRewardPresenter::Hide() { view_->Hide(); }

void TodayDailyRewardPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

// Hides the window before the listener runs, so whatever the listener opens does not share the
// screen with it.
void TodayDailyRewardPresenter::OnAnimationEnd_() {
  view_->Hide();
  onRewardAnimationEnd_.Invoke();
}

void TodayDailyRewardUIDetailHandler::SetTodayRewardDetails(int dayId) {
  const auto item = converter_->GetStoreItemDefineInDayID(dayId);
  auto& view = todayPresenter_->View();
  view.SetDayTitle(DayTitle(*texts_, dayId) + texts_->GetTextByKey("Reward"));
  view.SetRewardSprite(spriteParser_->Parse(*item));
  // A space follows the "AlreadyGain" text, but none is put between the item type and the amount:
  // a type text "Coin" with amount 50 ends in "Coin50".
  view.SetRewardText(texts_->GetTextByKey("AlreadyGain") + " " + typeConverter_->GetStoreItemType(*item) +
                     std::to_string(item->amount));
}

ENGINE_DI_FACTORY(DailyRewardPanelPresenter)
ENGINE_DI_FACTORY(DailyRewardPanelDetailHandler)
ENGINE_DI_FACTORY(TodayDailyRewardPresenter)
ENGINE_DI_FACTORY(TodayDailyRewardUIDetailHandler)

}  // namespace GameLogic::RewardSystem
