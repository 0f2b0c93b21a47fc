/*
 * Runs the season-pass panel from opening to closing, together with the ticket purchase. Opening
 * is a chain of callbacks: the panel handler clears the rows, fetches the pass info, updates the
 * definitions, and only then fills in the properties, builds the rows and shows the view. The
 * presenter wraps the view and blocks input during its animations, while the property displayer
 * keeps a one-second countdown that ends in the season-end tip. The purchase handler takes a store
 * receipt to the server and reports back through an event.
 */
#include "rewards/seasonpass/season_pass_panel.h"

#include <algorithm>

#include "engine/container/factory.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/timer/time_event.h"
#include "network/account/account_info.h"
#include "network/commands/season_pass_commands.h"
#include "network/serverdata/persistent_data_steps.h"
#include "network/serverdata/server_clock.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/texts/remain_time_former.h"
#include "rewards/reward_queue_commands.h"
#include "rewards/seasonpass/season_pass_contents.h"
#include "rewards/seasonpass/season_pass_records.h"
#include "rewards/views/season_pass_views.h"
#include "shop/localdata/shop_records.h"
#include "shop/purchase/store_iap.h"
#include "shop/purchase/store_iap_product_table.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::RewardSystem {

using GameFramework::Timer::Action;

SeasonPassPresenter::SeasonPassPresenter(
    std::shared_ptr<ISeasonPassView> view, std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
    : view_(std::move(view)),
      eventInvoker_(std::move(eventInvoker)),
      petRoomBlock_(std::move(petRoomBlock)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {
  // Ends the input block that Show puts up, once the show animation has run.
  hideBlock_ = Action([this] { petRoomBlock_->Hide(); });
  // Runs when the hide animation is over. The rows are cleared here and not in Hide, so they stay
  // visible while the panel animates out, and the block is lifted last, when the room's currency
  // display is back.
  endHide_ = Action([this] {
    view_->Hide();
    view_->ClearContentParent();
    gameCurrencyDisplayer_->EnterPetRoom();
    petRoomBlock_->Hide();
  });
  // Construction accepts a null view, but the methods below use view_ unchecked, so they need a
  // real one.
  if (view_) exitClick_ = view_->RegisterOnClickExitButtonEvent([this] { OnClickExitButton_(); });
}

void SeasonPassPresenter::OnClickExitButton_() {
  view_->PlayNoSound();
  onExit_.Invoke();
}

Engine::Subscription SeasonPassPresenter::RegisterOnClickPurchaseButtonEvent(std::function<void()> action) {
  return view_->RegisterOnClickPurchaseButtonEvent(std::move(action));
}

void SeasonPassPresenter::ClearContentParent() { view_->ClearContentParent(); }
void SeasonPassPresenter::Build(const std::vector<SeasonPassData>& rows) { view_->BuildContent(rows); }
void SeasonPassPresenter::UpdateNormalContent(int index, const SeasonPassContentData& data) {
  view_->UpdateNormalContent(index, data);
}
void SeasonPassPresenter::UpdatePaidContent(int index, const SeasonPassContentData& data) {
  view_->UpdatePaidContent(index, data);
}
void SeasonPassPresenter::SetSeason(const std::string& season) { view_->SetSeason(season); }
void SeasonPassPresenter::SetDeadline(const std::string& deadline) { view_->SetDeadline(deadline); }
void SeasonPassPresenter::SetLevel(int level) { view_->SetLevel(level); }
void SeasonPassPresenter::SetRemainExp(int exp) { view_->SetRemainExp(exp); }
void SeasonPassPresenter::SetExpBarProgress(float progress) { view_->SetExpBarProgress(progress); }
void SeasonPassPresenter::ShowAlreadyPurchaseHint() { view_->ShowAlreadyPurchaseHint(); }
void SeasonPassPresenter::HideAlreadyPurchaseHint() { view_->HideAlreadyPurchaseHint(); }
void SeasonPassPresenter::PlayShowSound() { view_->PlayShowSound(); }

// The block goes up before the view appears, so no press lands on a panel still animating in. It
// comes down through hideBlock_, which fires only if OnUpdate keeps ticking the invoker.
void SeasonPassPresenter::Show() {
  petRoomBlock_->Show();
  view_->Show();
  gameCurrencyDisplayer_->EnterSeasonPass();
  eventInvoker_->Invoke(hideBlock_, view_->GetShowAnimationDuration());
}

// Only starts the closing: the view is really hidden and emptied in endHide_, after the
// animation's duration.
void SeasonPassPresenter::Hide() {
  petRoomBlock_->Show();
  view_->PlayHideAnimation();
  eventInvoker_->Invoke(endHide_, view_->GetHideAnimationDuration());
}

void SeasonPassPresenter::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

SeasonPassConfirmDialogPresenter::SeasonPassConfirmDialogPresenter(
    std::shared_ptr<ISeasonPassConfirmDialogView> view)
    : view_(std::move(view)) {
  if (!view_) return;
  // The click plays its sound and then calls the callback held at that moment, so callbacks must
  // be registered before the dialog is shown; the facade does this in SetUp. Closing the dialog is
  // left to the callbacks.
  confirmClick_ = view_->RegisterOnClickConfirmButtonEvent([this] {
    view_->PlayBestYesSound();
    onConfirm_();
  });
  cancelClick_ = view_->RegisterOnClickCancelButtonEvent([this] {
    view_->PlayNoSound();
    onCancel_();
  });
}

void SeasonPassConfirmDialogPresenter::Show() { view_->Show(); }
void SeasonPassConfirmDialogPresenter::Hide() { view_->Hide(); }

SeasonPassPropertyDisplayer::SeasonPassPropertyDisplayer(
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<SeasonPassPresenter> presenter, std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
    std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
    std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
    std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
    std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser,
    std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter,
    std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : eventInvoker_(std::move(eventInvoker)),
      presenter_(std::move(presenter)),
      infoHolder_(std::move(infoHolder)),
      defineHolder_(std::move(defineHolder)),
      gameDateTimeTempHolder_(std::move(gameDateTimeTempHolder)),
      remainTimeFormer_(std::move(remainTimeFormer)),
      dateTimeParser_(std::move(dateTimeParser)),
      confirmDialogPresenter_(std::move(confirmDialogPresenter)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)) {
  // The countdown action calls the update, which queues the action again while time remains,
  // giving one refresh a second.
  countdown_ = Action([this] { UpdateRemainTimeInformation_(); });
}

// Expects the pass info and the definitions to be up to date, which is why the panel handler calls
// it at the end of its loading chain.
void SeasonPassPropertyDisplayer::DisplayInfoProperty() {
  if (infoHolder_->HasTicket()) {
    presenter_->ShowAlreadyPurchaseHint();
  } else {
    presenter_->HideAlreadyPurchaseHint();
  }
  const int level = infoHolder_->GetLevel();
  // Levels count from 0 in the data and from 1 on screen: a held level of 0 is shown as 1. The
  // season number below is shifted the same way.
  presenter_->SetLevel(level + 1);
  const auto rows = defineHolder_->GetSeasonPassData();
  // With no rows there is no requirement to measure against, so the bar is empty, unlike the full
  // bar at the ladder's end.
  if (rows.empty()) {
    presenter_->SetExpBarProgress(0.0f);
    presenter_->SetRemainExp(0);
  } else if (level >= static_cast<int>(rows.size()) || level < 0) {
    // Past the ladder's end: the last row's requirement is met.
    presenter_->SetExpBarProgress(1.0f);
    presenter_->SetRemainExp(0);
  } else {
    // The held level is also the index of the row being worked towards. With a RequiredEXP of 400
    // and 100 exp held, the bar stands at 0.25 and 300 exp remain.
    const int required = rows[static_cast<std::size_t>(level)].RequiredEXP;
    const int exp = infoHolder_->GetCurrentExp();
    // A requirement of 0 counts as met, which also avoids a division by zero.
    presenter_->SetExpBarProgress(required > 0 ? static_cast<float>(exp) / static_cast<float>(required)
                                               : 1.0f);
    // Exp beyond the requirement gives 0, not a negative remainder.
    presenter_->SetRemainExp(std::max(0, required - exp));
  }
  presenter_->SetSeason(std::to_string(infoHolder_->GetCurrentSeasonId() + 1));
  UpdateRemainTimeInformation_();
  eventInvoker_->Invoke(countdown_, 1.0f);
}

void SeasonPassPropertyDisplayer::UpdateRemainTimeInformation_() {
  // If no remaining time can be worked out, value_or turns it into 0, and the season is treated as
  // ended.
  const long long secondsLeft =
      SeasonSecondsLeft(*dateTimeParser_, defineHolder_->GetEndDate(), *gameDateTimeTempHolder_).value_or(0);
  presenter_->SetDeadline(remainTimeFormer_->ParseRemainSecondTime(secondsLeft));
  // With 1 second left the deadline is shown and another tick queued; at 0 or below the queueing
  // stops here and the tip opens.
  if (secondsLeft > 0) {
    eventInvoker_->Invoke(countdown_, 1.0f);
    return;
  }
  OpenSeasonEndTip_();
}

void SeasonPassPropertyDisplayer::OpenSeasonEndTip_() {
  simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("SeasonAwardIsChanged"));
  // The follow-up waits for the player to close the tip. Anything that may lie over the panel is
  // closed first, then the event lets the facade run its normal exit, which also cancels the
  // countdown.
  tipClose_ = simpleTipViewPresenter_->RegisterOnClose([this] {
    confirmDialogPresenter_->Hide();
    allocationTipPresenter_->Hide();
    simpleTipViewPresenter_->Close();
    // Closed as the exit button closes it: the panel, the room's touch, the back key and the hint dot.
    onSeasonEndConfirmed_.Invoke();
  });
  simpleTipViewPresenter_->Open();
}

// Cancels everything queued on this invoker, not just the countdown. HidePanel calls this right
// after the presenter has queued its end-of-hide action, so that action would be lost if both
// classes shared one invoker.
void SeasonPassPropertyDisplayer::Hide() { eventInvoker_->CancelAllInvoke(); }

void SeasonPassPropertyDisplayer::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

SeasonPassPanelHandler::SeasonPassPanelHandler(
    std::shared_ptr<SeasonPassPresenter> presenter, std::shared_ptr<SeasonPassContentBuilder> contentBuilder,
    std::shared_ptr<SeasonPassContentEventTrigger> contentEventTrigger,
    std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand,
    std::shared_ptr<SeasonPassUpdater> seasonPassUpdater,
    std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
    std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer,
    std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
    : presenter_(std::move(presenter)),
      contentBuilder_(std::move(contentBuilder)),
      contentEventTrigger_(std::move(contentEventTrigger)),
      getSeasonPassInfoQueueCommand_(std::move(getSeasonPassInfoQueueCommand)),
      seasonPassUpdater_(std::move(seasonPassUpdater)),
      infoHolder_(std::move(infoHolder)),
      propertyDisplayer_(std::move(propertyDisplayer)),
      functionButtonPresenter_(std::move(functionButtonPresenter)),
      touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}

// Closes the loop between cells and server: a press goes from the builder to the trigger, and an
// accepted claim comes back as a refresh of the affected cells.
void SeasonPassPanelHandler::SetUp() {
  subscriptions_.push_back(contentBuilder_->RegisterOnSeasonContentPressEvent([this](int index, bool isPaid) {
    contentEventTrigger_->TriggerSeasonContentPressEvent(index, isPaid);
  }));
  subscriptions_.push_back(contentEventTrigger_->RegisterOnUpdateSeasonContentEvent(
      [this](int index, bool isPaid) { OnUpdateSeasonContentEvent_(index, isPaid); }));
}

void SeasonPassPanelHandler::ShowPanelWithFunctionButton() {
  // Remembered until the loading chain ends, where it decides whether the opening sound plays.
  isFromFunctionButton_ = true;
  ShowSeasonPassPanel_();
}

void SeasonPassPanelHandler::ShowPanelWithClearContent() {
  isFromFunctionButton_ = false;
  ShowSeasonPassPanel_();
}

void SeasonPassPanelHandler::ShowSeasonPassPanel_() {
  presenter_->ClearContentParent();
  // Registered before Execute, so the end is caught even if the command finishes at once.
  infoEnd_ = getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this] { OnInfoReceived_(); });
  getSeasonPassInfoQueueCommand_->Execute();
}

void SeasonPassPanelHandler::OnInfoReceived_() {
  // The subscription is dropped after one use. The content event trigger is also given a command
  // of this type, and a later run of the same command must not open the panel again.
  infoEnd_ = {};
  // Same pattern as the step before: listen first, then start, and let go of the subscription once
  // it has fired.
  defineEnd_ = seasonPassUpdater_->RegisterOnUpdateDefineEndEvent([this] { OnDefineUpdated_(); });
  seasonPassUpdater_->StartUpdate();
}

void SeasonPassPanelHandler::OnDefineUpdated_() {
  defineEnd_ = {};
  propertyDisplayer_->DisplayInfoProperty();
  presenter_->Build(contentBuilder_->BuildContentData());
  // BuildContentData returns a reference to the builder's own vector, so the data may be released
  // only after Build has finished reading it.
  contentBuilder_->ReleaseData();
  presenter_->Show();
  if (isFromFunctionButton_) presenter_->PlayShowSound();
  // Called through a copy, so a callback that replaces onPanelBuildEnd_ does not destroy the
  // function while it is running.
  auto buildEnd = onPanelBuildEnd_;
  buildEnd();
}

void SeasonPassPanelHandler::HidePanel() {
  presenter_->Hide();
  propertyDisplayer_->Hide();
  touchScreenSwitcher_->OpenTouch();
  // Claims made while the panel was open can change what is left to collect, so the hint is worked
  // out again on closing.
  InitializeSeasonPassInfoHint();
}

void SeasonPassPanelHandler::InitializeSeasonPassInfoHint() {
  // The hint shows as long as the held info does not report receiving as finished, so its value is
  // only as fresh as infoHolder_.
  functionButtonPresenter_->SetSeasonPassHint(!infoHolder_->IsReceivedFinished());
}

// Claiming row 4 refreshes rows 4 and 5 of that track, because a claim can change the next row's
// state; claiming the last row refreshes that row alone. Each cell carries its own Index, which is
// used here instead of the claimed one.
void SeasonPassPanelHandler::OnUpdateSeasonContentEvent_(int index, bool isPaid) {
  for (const SeasonPassContentData& cell : contentBuilder_->GetUpdateContentData(index, isPaid)) {
    if (isPaid) {
      presenter_->UpdatePaidContent(cell.Index, cell);
    } else {
      presenter_->UpdateNormalContent(cell.Index, cell);
    }
  }
}

void SeasonPassPanelHandler::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

SeasonPassPurchaseHandler::SeasonPassPurchaseHandler(
    std::shared_ptr<SeasonPassPresenter> presenter, std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<IAPSystem::StoreIAPHandler> storeIAPHandler,
    std::shared_ptr<GameNetwork::PurchasePassTicketCommand> purchasePassTicketCommand,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<IAPSystem::IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter)
    : presenter_(std::move(presenter)),
      accountInfo_(std::move(accountInfo)),
      storeIAPHandler_(std::move(storeIAPHandler)),
      purchasePassTicketCommand_(std::move(purchasePassTicketCommand)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      purchasedHistory_(std::move(purchasedHistory)),
      networkConnectionPresenter_(std::move(networkConnectionPresenter)) {}

// The receipt arrives later in OnPurchased_; nothing is recorded or sent to the server before
// that.
void SeasonPassPurchaseHandler::OnClickPurchaseButtonEvent() {
  storeIAPHandler_->PurchaseProduct(IAPSystem::StoreIAPProductType::SeasonPass, 0,
                                    [this](const std::string& receipt) { OnPurchased_(receipt); });
}

void SeasonPassPurchaseHandler::OnPurchased_(const std::string& receipt) {
  networkConnectionPresenter_->HideConnectingPanel();
  // Paid at the store: kept until the server answers, so a lost answer is replayed at the next start.
  IAPSystem::RecordPurchasedData entry;
  entry.purchaseType = static_cast<int>(IAPSystem::RecordPurchasedType::SeasonPass);
  entry.goodsId = "0";
  // Must come before the request is sent: in the other order, a stop in between would leave a paid
  // receipt with no record.
  purchasedHistory_->RecordPurchasedProduct(entry, receipt);
  // answer_ holds on to the pending reply, whose callback uses this handler's members.
  answer_ = purchasePassTicketCommand_->SendPurchasePassTicketProtocol(
      accountInfo_->PlayerIdText(), receipt,
      [this](std::shared_ptr<GameNetwork::PurchasePassTicketResultPackage> reply) {
        // Done before Result is looked at, so a refusal takes an entry out of the history just as
        // an acceptance does.
        purchasedHistory_->RemoveFirstPurchasedProduct();
        if (!reply->Result) {
          Logging::GameLogger::Log(
              Logging::LogLevelEnum::Fatal,
              "Server logic error. Please check purchase season pass ticket protocol logic.");
          simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("PurchaseFailed"));
        } else {
          // Updates the ticket hint straight away, ahead of the reload that the event below sets
          // off.
          presenter_->ShowAlreadyPurchaseHint();
          simpleTipViewPresenter_->SetTitle(PetRoomSystem::FillNumberedPlaceholders(
              localizationTextHandler_->GetTextByKey("PurchaseSuccess_1"), {""}));
        }
        simpleTipViewPresenter_->Open();
        onPurchaseSuccess_.Invoke();
      });
}

ENGINE_DI_FACTORY(SeasonPassPresenter)
ENGINE_DI_FACTORY(SeasonPassConfirmDialogPresenter)
ENGINE_DI_FACTORY(SeasonPassPropertyDisplayer)
ENGINE_DI_FACTORY(SeasonPassPanelHandler)
ENGINE_DI_FACTORY(SeasonPassPurchaseHandler)

}  // namespace GameLogic::RewardSystem
