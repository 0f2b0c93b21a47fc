/*
 * Draws a prize at random, lays it out on the wheel and has the award handler for its kind ask the
 * server for the grant. Each award handler then waits for two things that can end in either order,
 * the server's part and the gain animation, and closes the wheel once both are in.
 * AdsPrizeWheelHandler times the animations, while the close runs on the award handler's own
 * timer, so OnUpdate must keep reaching both. The closing handler reports back, which clears
 * isDrawing_ and allows the next draw.
 */
#include "ads/prizewheel/ads_prize_wheel_handler.h"

#include <algorithm>

#include "ads/addition_number_effect_handler.h"
#include "ads/localdata/ads_records.h"
#include "ads/watch_ads_recorder.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/files/int_parser.h"
#include "network/account/account_info.h"
#include "network/commands/currency_commands.h"
#include "network/commands/item_commands.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/currency_tags.h"
#include "ui/currency/stack_sprite.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/network/pet_room_block.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::AdsSystem {

using GameFramework::Timer::Action;

// ---- Shared close ----

AdsPrizeWheelAwardHandlerBase::AdsPrizeWheelAwardHandlerBase(
    std::shared_ptr<AdsPrizeWheelPresenter> presenter, std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : presenter_(std::move(presenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      restTime_(std::move(restTime)),
      serverClock_(std::move(serverClock)),
      accountInfo_(std::move(accountInfo)) {}

// Runs when the grant's reply arrives, which may be before the gain animation has ended. The check
// matters because calling an empty std::function throws.
void AdsPrizeWheelAwardHandlerBase::DrawProtocolReceived_() const {
  if (onDrawProtocolReceivedEvent_) onDrawProtocolReceivedEvent_();
}

// CloseWheel_ is queued for the moment the close animation ends, on the timer that OnUpdate
// advances; without updates the wheel would stay open.
void AdsPrizeWheelAwardHandlerBase::PlayCloseThenClose_() {
  eventInvoker_.Invoke(Action::Of<&AdsPrizeWheelAwardHandlerBase::CloseWheel_>(this),
                       presenter_->View().GetCloseUIDuration());
  presenter_->View().PlayCloseAnimation();
}

// The event comes last on purpose: a listener may start another draw, which shows the wheel and
// the blocker again, and hiding them after that would cover the new draw.
void AdsPrizeWheelAwardHandlerBase::CloseWheel_() {
  petRoomBlock_->Hide();
  presenter_->View().Hide();
  restTime_->WriteNextWatchTime(serverClock_->GetAccuracyServerTime());
  if (onClosedWheelUIEvent_) onClosedWheelUIEvent_();
}

// ---- Coins and diamonds ----

namespace {

// One name for both currencies lets the template's Send stay the same; the command's type picks
// the overload. The subscription goes into the caller's member through the reference.
void SendGrant(GameNetwork::AddPlayerCreditCommand& command, Engine::Subscription& answer,
               const std::string& player, int amount, int actionId, std::function<void()> onReply) {
  answer = command.SendAddCreditProtocol(player, amount, actionId, [onReply](auto) { onReply(); });
}
void SendGrant(GameNetwork::AddPlayerDiamondCommand& command, Engine::Subscription& answer,
               const std::string& player, int amount, int actionId, std::function<void()> onReply) {
  answer = command.SendAddDiamondProtocol(player, amount, actionId, [onReply](auto) { onReply(); });
}
// The unnamed pointer only selects the overload by type. Callers pass null and it is never read.
int BalanceOf(const GameNetwork::AccountInfo& account, GameNetwork::AddPlayerCreditCommand*) {
  return account.CurrentCredits;
}
int BalanceOf(const GameNetwork::AccountInfo& account, GameNetwork::AddPlayerDiamondCommand*) {
  return account.CurrentDiamonds;
}

}  // namespace

template <class Command, class Tag>
AdsPrizeWheelCurrencyHandler<Command, Tag>::AdsPrizeWheelCurrencyHandler(
    std::shared_ptr<Command> command, std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfo,
    std::shared_ptr<AdditionNumberEffectHandler> countUp,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo, std::shared_ptr<AdsPrizeWheelPresenter> presenter,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> counter,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
    std::shared_ptr<WatchAdsRecorder> watchAdsRecorder)
    : AdsPrizeWheelAwardHandlerBase(std::move(presenter), std::move(petRoomBlock), std::move(restTime),
                                    std::move(serverClock), std::move(accountInfo)),
      command_(std::move(command)),
      getAccountInfo_(std::move(getAccountInfo)),
      countUp_(std::move(countUp)),
      counter_(std::move(counter)),
      watchAdsRecorder_(std::move(watchAdsRecorder)) {}

// The amount is kept because the reply does not hand it on, and TryStartCountUp_ needs it to work
// out where the count begins.
template <class Command, class Tag>
void AdsPrizeWheelCurrencyHandler<Command, Tag>::Send(int amount) {
  awardAmount_ = amount;
  SendGrant(*command_, answer_, accountInfo_->PlayerIdText(), amount, watchAdsRecorder_->GetAddActionId(),
            [this] { OnReply_(); });
}

// The reply alone does not set isReceived_; that waits for the account refresh, since the count-up
// reads the new balance from the account. The callback is registered before Execute so that even
// an immediate end is noticed.
template <class Command, class Tag>
void AdsPrizeWheelCurrencyHandler<Command, Tag>::OnReply_() {
  DrawProtocolReceived_();
  refreshed_ = getAccountInfo_->RegisterOnEndOfExecuted([this] {
    isReceived_ = true;
    TryStartCountUp_();
  });
  getAccountInfo_->Execute();
}

// isWaitingProtocol_ means the animation side is finished and only the server side may still be
// outstanding.
template <class Command, class Tag>
void AdsPrizeWheelCurrencyHandler<Command, Tag>::AnimationDone() {
  isWaitingProtocol_ = true;
  TryStartCountUp_();
}

template <class Command, class Tag>
int AdsPrizeWheelCurrencyHandler<Command, Tag>::Balance_() const {
  return BalanceOf(*accountInfo_, static_cast<Command*>(nullptr));
}

// Called from both sides, and only the later call gets past the check. Both flags are cleared at
// once so that the next draw has to wait for both again.
template <class Command, class Tag>
void AdsPrizeWheelCurrencyHandler<Command, Tag>::TryStartCountUp_() {
  if (!isReceived_ || !isWaitingProtocol_) return;
  isReceived_ = false;
  isWaitingProtocol_ = false;
  const int balance = Balance_();
  // Registered anew for each count, as coins and diamonds drive different counters.
  countUp_->RegisterOnNumberAddition([counter = counter_](int number) { counter->SetNumber(number); });
  // The refreshed balance already includes the award, so the count starts below it: with a balance
  // of 1200 and an award of 200 it runs from 1000 and adds 200. The close begins when the count
  // ends.
  countUp_->PlayAdditionEffect(balance - awardAmount_, awardAmount_, counter_->GetPlayPlusDuration(), 0,
                               [this] { PlayCloseThenClose_(); });
  counter_->PlayPlusAnimator();
}

// The template's members are defined in this source file, so each currency must be instantiated
// here to link elsewhere. A further currency also needs its own SendGrant and BalanceOf overloads.
template class AdsPrizeWheelCurrencyHandler<GameNetwork::AddPlayerCreditCommand, GameUI::CoinTreasureTag>;
template class AdsPrizeWheelCurrencyHandler<GameNetwork::AddPlayerDiamondCommand, GameUI::DiamondTreasureTag>;

// ---- Items ----

AdsPrizeWheelItemHandler::AdsPrizeWheelItemHandler(
    std::shared_ptr<GameNetwork::AddItemCountCommand> command,
    std::shared_ptr<AdsPrizeWheelPresenter> presenter, std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : AdsPrizeWheelAwardHandlerBase(std::move(presenter), std::move(petRoomBlock), std::move(restTime),
                                    std::move(serverClock), std::move(accountInfo)),
      command_(std::move(command)) {}

// No account refresh follows as it does for currency, because no balance is counted up; the reply
// itself completes the server side.
void AdsPrizeWheelItemHandler::Send(int itemId, int amount) {
  // Item grants always carry action id 2.
  answer_ = command_->SendAddCountProtocol(accountInfo_->PlayerIdText(), itemId, amount, 2, [this](auto) {
    DrawProtocolReceived_();
    isReceivedItem_ = true;
    TryFinish_();
  });
}

void AdsPrizeWheelItemHandler::AnimationDone() {
  isWaitingItemProtocol_ = true;
  TryFinish_();
}

// With a close length of 0.5 seconds, the item stays up for 0.5, the close animation takes the
// next 0.5, and CloseWheel_ runs about 1 second after both sides are done.
void AdsPrizeWheelItemHandler::TryFinish_() {
  if (!isReceivedItem_ || !isWaitingItemProtocol_) return;
  isReceivedItem_ = false;
  isWaitingItemProtocol_ = false;
  // The gained item is held for one close length, then the close plays.
  eventInvoker_.Invoke(Action::Of<&AdsPrizeWheelItemHandler::PlayCloseThenClose_>(this),
                       presenter_->View().GetCloseUIDuration());
}

// ---- The draw ----

AdsPrizeWheelHandler::AdsPrizeWheelHandler(
    std::shared_ptr<AdsPrizeWheelPresenter> presenter, std::shared_ptr<AdsPrizeWheelAwardTable> table,
    std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter,
    std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSprites,
    std::shared_ptr<AdsPrizeWheelCoinHandler> coinHandler,
    std::shared_ptr<AdsPrizeWheelDiamondHandler> diamondHandler,
    std::shared_ptr<AdsPrizeWheelItemHandler> itemHandler, std::shared_ptr<Engine::Random> random)
    : presenter_(std::move(presenter)),
      table_(std::move(table)),
      petRoomPresenter_(std::move(petRoomPresenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      stackCoinSpriteGetter_(std::move(stackCoinSpriteGetter)),
      stackDiamondSpriteGetter_(std::move(stackDiamondSpriteGetter)),
      itemSprites_(std::move(itemSprites)),
      coinHandler_(std::move(coinHandler)),
      diamondHandler_(std::move(diamondHandler)),
      itemHandler_(std::move(itemHandler)),
      random_(std::move(random)) {
  // Installs the wrapper that clears isDrawing_ even if nobody registers an action; otherwise the
  // first draw would block later ones.
  RegisterOnClosedWheelUIEvent(nullptr);
}

// Replaces the earlier action in all three handlers, of which only the one granting the prize
// calls it. The move has to stay last, since the lines before it still copy the action.
void AdsPrizeWheelHandler::RegisterOnDrawProtocolReceivedEvent(std::function<void()> action) {
  coinHandler_->RegisterOnDrawProtocolReceivedEvent(action);
  diamondHandler_->RegisterOnDrawProtocolReceivedEvent(action);
  itemHandler_->RegisterOnDrawProtocolReceivedEvent(action);
  onDrawProtocolReceivedEvent_ = std::move(action);
}

// The handlers get a wrapper, not the action itself. It clears isDrawing_ first, so the action may
// call DrawAward straight away.
void AdsPrizeWheelHandler::RegisterOnClosedWheelUIEvent(std::function<void()> action) {
  onClosedWheelUIEvent_ = std::move(action);
  // The draw is over when the wheel has closed.
  auto closed = [this] {
    isDrawing_ = false;
    if (onClosedWheelUIEvent_) onClosedWheelUIEvent_();
  };
  coinHandler_->RegisterOnClosedWheelUIEvent(closed);
  diamondHandler_->RegisterOnClosedWheelUIEvent(closed);
  itemHandler_->RegisterOnClosedWheelUIEvent(closed);
}

void AdsPrizeWheelHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  coinHandler_->OnUpdate(deltaTime);
  diamondHandler_->OnUpdate(deltaTime);
  itemHandler_->OnUpdate(deltaTime);
}

// With probabilities 0.5, 0.3 and 0.2, r = 0.6 passes 0.5 and stops at 0.8, giving index 1; r =
// 0.5 gives index 0. If the sum ends short of r, the first prize takes the remainder. Callers
// index the row with the result, so it must not be empty.
int AdsPrizeWheelHandler::GetAwardIndex(const AdsPrizeWheelAwardData& row, float r) {
  float sum = 0;
  for (int i = 0; i < static_cast<int>(row.probabilities.size()); ++i) {
    sum += row.probabilities[i].awardProbability;
    if (sum >= r) return i;
  }
  return 0;
}

void AdsPrizeWheelHandler::DrawAward() {
  // One draw at a time: a second would take over the handlers' actions and the shared count-up.
  if (isDrawing_) return;
  const float r = random_->Value();
  const AdsPrizeWheelAwardData* row = table_->GetOrBelow(petRoomPresenter_->GetCurrentLevel());
  if (!row) {
    if (onClosedWheelUIEvent_) onClosedWheelUIEvent_();
    return;
  }
  // Set only once a row is found, because the early return above has no wheel close to clear it.
  isDrawing_ = true;
  const int drawn = GetAwardIndex(*row, r);
  SetPrizeWheelAwardView_(*row, drawn);
  IAdsPrizeWheelView& view = presenter_->View();
  view.Show();
  view.PlayDrawingSound();
  view.PlayDrawAnimation();
  petRoomBlock_->Show();
  // The grant goes out as the spin starts, not when it ends, so the reply can come while the wheel
  // is still turning.
  SendAddProtocol_(row->probabilities[drawn]);
}

// For drawn = 2 the rest is {0, 1, 3, 4}; picks 1, 2, 0, 0 give {2, 1, 4, 0, 3}. Erasing each pick
// prevents duplicates. The pick is used as an index, so Range must exclude its upper bound.
std::vector<int> AdsPrizeWheelHandler::DisplayOrder(int drawn, Engine::Random& random) {
  std::vector<int> rest;
  for (int i = 0; i < kPrizeWheelSlots; ++i) {
    if (i != drawn) rest.push_back(i);
  }
  std::vector<int> order{drawn};
  while (!rest.empty()) {
    const int pick = random.Range(0, static_cast<int>(rest.size()));
    order.push_back(rest[pick]);
    rest.erase(rest.begin() + pick);
  }
  return order;
}

// Slot 0 always shows the drawn prize, and the row must hold at least kPrizeWheelSlots prizes.
void AdsPrizeWheelHandler::SetPrizeWheelAwardView_(const AdsPrizeWheelAwardData& row, int drawn) {
  IAdsPrizeWheelView& view = presenter_->View();
  view.SetWheelAwardAmount(row.probabilities[drawn].awardAmount);
  const std::vector<int> order = DisplayOrder(drawn, *random_);
  for (int slot = 0; slot < kPrizeWheelSlots; ++slot) {
    const AdsPrizeWheelAwardCoinProbability& prize = row.probabilities[order[slot]];
    const std::string kind = AwardTypeKind(prize.awardType);
    if (kind == "C") {
      view.SetAwardData(slot, stackCoinSpriteGetter_->GetStackCoinSprite(prize.awardAmount),
                        prize.awardAmount);
    } else if (kind == "D") {
      view.SetAwardData(slot, stackDiamondSpriteGetter_->GetStackDiamondSprite(prize.awardAmount),
                        prize.awardAmount);
    } else if (kind == "I") {
      // The item id starts at the third character of awardType; SendAddProtocol_ cuts it the same
      // way, so picture and grant agree.
      const Engine::Sprite& sprite =
          itemSprites_->GetSprite(GameFramework::ParseIntCell(prize.awardType.substr(2)));
      view.SetAwardData(slot, sprite, prize.awardAmount);
      // The gain animation shows the drawn item, whatever other item prizes the row holds.
      if (slot == 0) view.SetGainItemState(sprite, prize.awardAmount);
    }
  }
}

// Both delays count from now: with a draw of 3 seconds and a coin gain of 1, the coin animation
// starts at 3 and AnimationDone follows at 4. The queued actions capture only this, so prize need
// not outlive the call.
void AdsPrizeWheelHandler::SendAddProtocol_(const AdsPrizeWheelAwardCoinProbability& prize) {
  IAdsPrizeWheelView& view = presenter_->View();
  const float draw = view.GetGainAwardDuration();
  const std::string kind = AwardTypeKind(prize.awardType);
  if (kind == "C") {
    coinHandler_->Send(prize.awardAmount);
    eventInvoker_.Invoke(Action([this] { presenter_->View().PlayGetCoinAnimation(); }), draw);
    eventInvoker_.Invoke(Action([this] { coinHandler_->AnimationDone(); }),
                         draw + view.GetGainCoinDuration());
  } else if (kind == "D") {
    diamondHandler_->Send(prize.awardAmount);
    eventInvoker_.Invoke(Action([this] { presenter_->View().PlayGetDiamondAnimation(); }), draw);
    eventInvoker_.Invoke(Action([this] { diamondHandler_->AnimationDone(); }),
                         draw + view.GetGainDiamondDuration());
  } else if (kind == "I") {
    itemHandler_->Send(GameFramework::ParseIntCell(prize.awardType.substr(2)), prize.awardAmount);
    eventInvoker_.Invoke(Action([this] { presenter_->View().PlayGetItemAnimation(); }), draw);
    eventInvoker_.Invoke(Action([this] { itemHandler_->AnimationDone(); }),
                         draw + view.GetGainItemDuration());
  }
}

// Each factory pairs with a declaration in the header. The constructors take their parameters in
// the order of the Inject lists, so change the two together.
ENGINE_DI_FACTORY(AdsPrizeWheelPresenter)
ENGINE_DI_FACTORY(AdsPrizeWheelCoinHandler)
ENGINE_DI_FACTORY(AdsPrizeWheelDiamondHandler)
ENGINE_DI_FACTORY(AdsPrizeWheelItemHandler)
ENGINE_DI_FACTORY(AdsPrizeWheelHandler)

}  // namespace GameLogic::AdsSystem
