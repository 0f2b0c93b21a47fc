/*
 * Turns a box index into a granted award and, once that grant reports back, into the opened box on
 * the panel. TreasureBoxBuyer stores the index in TreasureBoxSelectContent, takes payment first
 * when the box is a paid one, and hands the award at that index to whichever
 * ITreasureAwardAcquiredHandler is set. Progress travels through single-listener callbacks, so a
 * listener is registered before the call that may fire it. The callbacks capture raw this
 * pointers, so these objects must outlive a running grant. The dispatcher replays queued awards
 * through the network handler one at a time, and the switcher swaps the buyer's handler.
 */
#include "rewards/treasure/treasure_box_buying.h"

#include <string>
#include <typeinfo>

#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/records/item_records.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "petslots/select_pet_content.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "shop/items/item_info_bag_handler.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/consume_currency.h"

namespace GameLogic::RewardSystem {

using GameFramework::Timer::Action;

namespace {
constexpr const char* kConfirmOpenTreasureKey = "ConfirmOpenTreasure";

// Compares the exact class: an award of a derived class is no letter award, even if its type field
// holds a known letter.
bool IsLetterAward(const StoreItemDefine& award) { return typeid(award) == typeid(StoreItemDefine); }

// Null for any class other than ApparelAwardDefine itself, a subclass of it included. The exact
// typeid match is what makes the static_cast valid.
const ApparelSystem::ApparelAwardDefine* AsApparelAward(const StoreItemDefine& award) {
  return typeid(award) == typeid(ApparelSystem::ApparelAwardDefine)
             ? static_cast<const ApparelSystem::ApparelAwardDefine*>(&award)
             : nullptr;
}

void LogUnknownAward(const StoreItemDefine& award) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                           "treasure award of unknown type \"" + award.type + "\" not granted");
}
}  // namespace

TreasureBoxAwardAcquiredHandler::TreasureBoxAwardAcquiredHandler(
    std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler)
    : apparelDefinitionConverter_(std::move(apparelDefinitionConverter)),
      selectPetContent_(std::move(selectPetContent)),
      awardAcquiredHandler_(std::move(awardAcquiredHandler)) {}

// Picks the grant by class first and by letter second, because the type letter has a meaning here
// only on a plain StoreItemDefine. Each granting branch registers Finished_ before it starts the
// grant, so the callback is in place however soon the grant ends.
void TreasureBoxAwardAcquiredHandler::AcquiredAward(const std::shared_ptr<const StoreItemDefine>& award) {
  if (const auto* apparelAward = AsApparelAward(*award)) {
    const ApparelSystem::PetApparelDefine apparel = apparelDefinitionConverter_->Convert(*apparelAward);
    // The lambda copies the apparel because it can run after this method has returned and the
    // local is gone.
    awardAcquiredHandler_->RegisterOnExchangedApparelEvent(
        [this, apparel] { awardAcquiredHandler_->ExchangeApparel(apparel); });
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { Finished_(); });
    awardAcquiredHandler_->AcquiredApparel(selectPetContent_->GetSelectPetID(), apparel);
    return;
  }
  if (!IsLetterAward(*award)) {
    LogUnknownAward(*award);
    return;
  }
  if (award->type == "C") {
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { Finished_(); });
    awardAcquiredHandler_->AddCoin(award->amount);
  } else if (award->type == "D") {
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { Finished_(); });
    awardAcquiredHandler_->AddDiamond(award->amount);
  } else if (award->type == "I") {
    awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { Finished_(); });
    // Items need two numbers: an award "I" with awardIndex 3 and amount 2 becomes AddItem(3, 2).
    // Coins and diamonds pass the amount alone.
    awardAcquiredHandler_->AddItem(award->awardIndex, award->amount);
  } else {
    LogUnknownAward(*award);
  }
}

// Starts the front award and leaves it in the queue until its finished action arrives. The handler
// holds one listener, so Next_ is registered anew before every award. On an empty queue the end
// action does not run either.
void TreasureAwardAcquiredDispatcher::Dispatch() {
  if (awards_.empty()) return;
  awardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { Next_(); });
  awardAcquiredHandler_->AcquiredAward(awards_.front());
}

// Removes the award just granted, then starts the next or reports the end. With A and B queued,
// Dispatch grants A, Next_ erases A and grants B, and the second Next_ erases B and runs
// onEndEvent_ once.
void TreasureAwardAcquiredDispatcher::Next_() {
  awards_.erase(awards_.begin());
  if (awards_.empty()) {
    onEndEvent_();
    return;
  }
  Dispatch();
}

TeachingTreasureAwardAcquiredHandler::TeachingTreasureAwardAcquiredHandler(
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> diamondCurrency,
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrency,
    std::shared_ptr<IAPSystem::ItemInfoBagHandler> itemInfoBagHandler,
    std::shared_ptr<TreasureAwardAcquiredDispatcher> treasureAwardAcquiredDispatcher,
    std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter,
    std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter)
    : diamondCurrency_(std::move(diamondCurrency)),
      coinCurrency_(std::move(coinCurrency)),
      itemInfoBagHandler_(std::move(itemInfoBagHandler)),
      treasureAwardAcquiredDispatcher_(std::move(treasureAwardAcquiredDispatcher)),
      apparelSpecialAwardCardPresenter_(std::move(apparelSpecialAwardCardPresenter)),
      apparelDefinitionConverter_(std::move(apparelDefinitionConverter)) {}

// Works synchronously: the display changes, the award joins the dispatcher's queue and the
// finished action runs, all before this returns. Nothing is granted through the server until
// someone calls Dispatch on that queue.
void TeachingTreasureAwardAcquiredHandler::AcquiredAward(
    const std::shared_ptr<const StoreItemDefine>& award) {
  if (const auto* apparelAward = AsApparelAward(*award)) {
    apparelSpecialAwardCardPresenter_->DisplayApparelAwardWindow(
        apparelDefinitionConverter_->Convert(*apparelAward));
  } else if (IsLetterAward(*award)) {
    if (award->type == "C") {
      coinCurrency_->IncreaseNumber(award->amount);
    } else if (award->type == "D") {
      diamondCurrency_->IncreaseNumber(award->amount);
    } else if (award->type == "I") {
      itemInfoBagHandler_->AddItem(static_cast<GameNetwork::ItemEnum>(award->awardIndex), award->amount);
    }
  }
  // The tutorial's own requests grant what it showed; the queue keeps it.
  treasureAwardAcquiredDispatcher_->AddAward(award);
  // Comes after AddAward, so a listener that looks at the queue already finds this award there.
  onIncreasedFinishedEvent_();
}

TreasureBoxBuyer::TreasureBoxBuyer(
    std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> openTreasureAudioPlayer,
    std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<IPurchaseTreasureBoxRecordSender> purchaseTreasureBoxRecordSender,
    std::shared_ptr<ITreasureAwardAcquiredHandler> treasureAwardAcquiredHandler)
    : consumeCurrencyChecker_(std::move(consumeCurrencyChecker)),
      openTreasureAudioPlayer_(std::move(openTreasureAudioPlayer)),
      treasureBoxSelectContent_(std::move(treasureBoxSelectContent)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      purchaseTreasureBoxRecordSender_(std::move(purchaseTreasureBoxRecordSender)),
      treasureAwardAcquiredHandler_(std::move(treasureAwardAcquiredHandler)) {}

// The selection is stored before the grant because ShowBox_ reads it back when the grant finishes,
// which may be later.
void TreasureBoxBuyer::AcquiredBox(int index) {
  treasureBoxSelectContent_->SetSelectIndex(index);
  Acquire_(index);
}

// Valid indexes run from 0 to size - 1; with three boxes, 3 throws "treasure box 3 of 3". Testing
// the signed value first keeps a negative index from becoming a huge std::size_t.
void TreasureBoxBuyer::PopUpPaymentInquireWindow(int index) {
  if (index < 0 || index >= static_cast<int>(treasureBox_.size())) {
    throw GameFramework::IndexOutOfRangeException("treasure box " + std::to_string(index) + " of " +
                                                  std::to_string(treasureBox_.size()));
  }
  const TreasureBoxDefinition& box = *treasureBox_[static_cast<std::size_t>(index)];
  // Leaves before the selection or the checker's success action is touched, so an unsupported
  // currency changes no state.
  if (box.consumedType != GameUI::CurrencyType::Coin && box.consumedType != GameUI::CurrencyType::Diamond)
    return;
  // The success action takes no argument, so the index travels to OnPurchaseSuccess_ through the
  // selection.
  treasureBoxSelectContent_->SetSelectIndex(index);
  // Set before the spend is requested, so that it is there when the checker reports success.
  consumeCurrencyChecker_->RegisterOnConsumeSuccess([this] { OnPurchaseSuccess_(); });
  const std::string message = localizationTextHandler_->GetTextByKey(kConfirmOpenTreasureKey);
  if (box.consumedType == GameUI::CurrencyType::Coin) {
    consumeCurrencyChecker_->ConsumeCoinWithCheck(box.consumedAmounts, message);
  } else {
    consumeCurrencyChecker_->ConsumeDiamondWithCheck(box.consumedAmounts, message);
  }
}

// Continues a paid opening after the spend: clears the checker's action, recovers the index from
// the selection, sends the purchase record and then joins the same path as a free box.
void TreasureBoxBuyer::OnPurchaseSuccess_() {
  // The checker keeps its success action for the next spend, which may not be a box's.
  consumeCurrencyChecker_->RegisterOnConsumeSuccess([] {});
  const int index = treasureBoxSelectContent_->GetSelectIndex();
  purchaseTreasureBoxRecordSender_->SendPurchaseTreasureBoxIndex(index);
  Acquire_(index);
}

// Shared end of the free and paid paths. The check is against the awards, a separate list from the
// boxes PopUpPaymentInquireWindow checks, so SetAwardItem must have supplied an award for the
// index.
void TreasureBoxBuyer::Acquire_(int index) {
  if (index < 0 || index >= static_cast<int>(itemDefines_.size())) {
    throw GameFramework::IndexOutOfRangeException("treasure award " + std::to_string(index) + " of " +
                                                  std::to_string(itemDefines_.size()));
  }
  // Registered on every call because the handler may have been switched since the last one.
  treasureAwardAcquiredHandler_->RegisterOnIncreasedFinishedEvent([this] { ShowBox_(); });
  treasureAwardAcquiredHandler_->AcquiredAward(itemDefines_[static_cast<std::size_t>(index)]);
}

// Schedules the sound and then runs the success action at once, so the box opens first and the
// sound follows after delayTreasureSound_ of time fed through OnUpdate.
void TreasureBoxBuyer::ShowBox_() {
  eventInvoker_.Invoke(Action::Of<&TreasureBoxBuyer::PlayTreasureSound_>(this), delayTreasureSound_);
  onBuySuccess_(treasureBoxSelectContent_->GetSelectIndex());
}

void TreasureBoxBuyer::PlayTreasureSound_() {
  openTreasureAudioPlayer_->Play(GameFramework::Audio::SoundClip::Treasure);
}

// Takes effect from the next Acquire_. A grant already running still reports through the handler
// it started on, which the switcher's own pointer keeps alive.
void TreasureAwardAcquiredHandlerSwitcher::SwitchToNetworkTreasureBoxBuyer() {
  treasureBoxBuyer_->SetTreasureAwardAcquiredHandler(networkHandler_);
}

void TreasureAwardAcquiredHandlerSwitcher::SwitchToLocalTreasureBuyer() {
  treasureBoxBuyer_->SetTreasureAwardAcquiredHandler(teachingHandler_);
}

// These pair with the ENGINE_DI_FACTORY_DECL lines in the header, which only forward-declares many
// of the dependencies whose full headers are included here.
ENGINE_DI_FACTORY(TreasureBoxSelectContent)
ENGINE_DI_FACTORY(TreasureBoxAwardAcquiredHandler)
ENGINE_DI_FACTORY(TreasureAwardAcquiredDispatcher)
ENGINE_DI_FACTORY(TeachingTreasureAwardAcquiredHandler)
ENGINE_DI_FACTORY(TreasureBoxBuyer)
ENGINE_DI_FACTORY(TreasureAwardAcquiredHandlerSwitcher)

}  // namespace GameLogic::RewardSystem
