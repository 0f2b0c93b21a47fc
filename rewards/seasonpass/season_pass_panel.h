/*
 * Splits the season-pass screen into injected parts that meet through shared objects instead of
 * passing data to each other. SeasonPassPanelHandler holds the request for the player's state, the
 * refresh of the definition, the content builder and the header; the header and the ticket
 * purchase also hold SeasonPassPresenter, which stands between them and the main view. The data
 * lies in two holders, one for the player's state and one for the season definition. The state has
 * to arrive first, because the definition is checked against the player's season id. Results
 * travel back as callbacks that carry no data.
 */
#pragma once
// The season-pass panel's logic: the presenter over the view, the header with its countdown, the build of
// the panel from the server's state, the ticket dialog and the ticket's purchase.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/action.h"

namespace GameFramework {
// Forward declarations are enough because these types appear below only as template arguments,
// through shared_ptr or by reference. A shared_ptr can be destroyed while its pointee is
// incomplete, so the destructors can stay defaulted in the header. Code that calls into one of
// these types includes its header itself.
class LocalizationTextHandler;
class RegulateDateTimeParser;
}  // namespace GameFramework
namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameNetwork {
class AccountInfo;
class GameDateTimeTempHolder;
class IGetSeasonPassDefineProtocolHolder;
class PurchasePassTicketCommand;
}  // namespace GameNetwork
namespace GameUI {
class AllocationTipPresenter;
class IPetRoomBlock;
class NetworkConnectionPresenter;
class SimpleTipViewPresenter;
}  // namespace GameUI
namespace GameLogic::IAPSystem {
class IRecordPurchasedHistoryLocalTxtHolder;
class StoreIAPHandler;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
class RemainTimeFormer;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class GetSeasonPassInfoQueueCommand;
class ISeasonPassConfirmDialogView;
class ISeasonPassView;
class SeasonPassContentBuilder;
class SeasonPassContentEventTrigger;
class SeasonPassInfoProtocolHolder;
class SeasonPassUpdater;
// Incomplete here, which a reference to a vector of it allows. A caller needs the full type before
// it fills such a vector for Build.
struct SeasonPassContentData;
struct SeasonPassData;

class SeasonPassPresenter {
 public:
  using Inject = Engine::DI::Deps<ISeasonPassView, GameFramework::Timer::EventInvoker, GameUI::IPetRoomBlock,
                                  LittlePirrinGame::GameCurrencyDisplayer>;
  // The parameters follow the Inject list one for one and in its order, here and in the classes
  // below, so a new dependency goes into both at the same place.
  SeasonPassPresenter(std::shared_ptr<ISeasonPassView> view,
                      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                      std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer);
  virtual ~SeasonPassPresenter() = default;
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) {
    return onExit_.Register(std::move(action));
  }
  // No member of this class stores the purchase action, unlike the exit action, which goes into
  // onExit_. The caller keeps the returned Subscription.
  Engine::Subscription RegisterOnClickPurchaseButtonEvent(std::function<void()> action);
  void ClearContentParent();
  void Build(const std::vector<SeasonPassData>& rows);
  // Normal is the free track and Paid the ticket track, as in NormalAwardRecvID and
  // PaidAwardRecvID of the player's state. A change to both tracks of one row therefore takes two
  // calls.
  void UpdateNormalContent(int index, const SeasonPassContentData& data);
  void UpdatePaidContent(int index, const SeasonPassContentData& data);
  void SetSeason(const std::string& season);
  // Takes finished text: the presenter has no clock, date parser or time formatter among its
  // dependencies, so the caller works out and formats the time left.
  void SetDeadline(const std::string& deadline);
  void SetLevel(int level);
  void SetRemainExp(int exp);
  void SetExpBarProgress(float progress);
  virtual void ShowAlreadyPurchaseHint();
  void HideAlreadyPurchaseHint();
  void PlayShowSound();
  void Show();
  // Virtual while Show is not: a derived class can replace the closing for callers that hold this
  // type, but not the opening.
  virtual void Hide();
  void OnUpdate(float deltaTime);

 private:
  void OnClickExitButton_();

  std::shared_ptr<ISeasonPassView> view_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  Engine::SingleListener<> onExit_;
  // Members are destroyed in reverse order of declaration, so this subscription goes before
  // onExit_ and view_. Keep it below both.
  Engine::Subscription exitClick_;
  GameFramework::Timer::Action hideBlock_;
  GameFramework::Timer::Action endHide_;
};
// Pairs with an ENGINE_DI_FACTORY line in a source file, as season_pass_records.cpp has for its
// two classes. A new injectable class needs both halves.
ENGINE_DI_FACTORY_DECL(SeasonPassPresenter)

class SeasonPassConfirmDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<ISeasonPassConfirmDialogView>;
  explicit SeasonPassConfirmDialogPresenter(std::shared_ptr<ISeasonPassConfirmDialogView> view);
  virtual ~SeasonPassConfirmDialogPresenter() = default;
  virtual void Show();
  virtual void Hide();
  // Replaces the earlier action, so there is one confirm action at a time and no Subscription to
  // keep. Pass a callable: an empty std::function would displace the no-op default and throw
  // std::bad_function_call when called.
  void RegisterOnClickConfirmButtonEvent(std::function<void()> action) { onConfirm_ = std::move(action); }
  void RegisterOnClickCancelButtonEvent(std::function<void()> action) { onCancel_ = std::move(action); }

 private:
  std::shared_ptr<ISeasonPassConfirmDialogView> view_;
  // The no-op defaults let both actions be called before anyone has registered; a
  // default-constructed std::function would throw instead.
  std::function<void()> onConfirm_ = [] {};
  std::function<void()> onCancel_ = [] {};
  // Both click subscriptions stand below the two actions and are destroyed before them, so no
  // action is gone while its click is still registered.
  Engine::Subscription confirmClick_;
  Engine::Subscription cancelClick_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassConfirmDialogPresenter)

// The header: ticket mark, level, experience bar, season and the time left, counted down each second.
class SeasonPassPropertyDisplayer {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::Timer::EventInvoker, SeasonPassPresenter, SeasonPassInfoProtocolHolder,
                       GameNetwork::IGetSeasonPassDefineProtocolHolder, GameNetwork::GameDateTimeTempHolder,
                       PetRoomSystem::RemainTimeFormer, GameFramework::RegulateDateTimeParser,
                       SeasonPassConfirmDialogPresenter, GameUI::AllocationTipPresenter,
                       GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler>;
  SeasonPassPropertyDisplayer(
      std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
      std::shared_ptr<SeasonPassPresenter> presenter,
      std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
      std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder,
      std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
      std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer,
      std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser,
      std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);
  // Takes no arguments, so the state and the definition have to be in their holders before the
  // call. With no reply received yet, the player's state reads as level 0, experience 0 and no
  // ticket.
  void DisplayInfoProperty();
  // Cancels every pending call: the countdown stops.
  void Hide();
  // The delayed calls run on an EventInvoker, which gets its time through such updates, so the
  // owner has to keep calling this while the countdown should run.
  void OnUpdate(float deltaTime);
  // Run when the season-end tip is confirmed, after the views are hidden.
  Engine::Subscription RegisterOnSeasonEndConfirmedEvent(std::function<void()> action) {
    return onSeasonEndConfirmed_.Register(std::move(action));
  }

 private:
  void UpdateRemainTimeInformation_();
  void OpenSeasonEndTip_();

  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<SeasonPassPresenter> presenter_;
  std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder_;
  // A refresh replaces the package in the define holder, so read the end date and the season from
  // it again instead of keeping copies.
  std::shared_ptr<GameNetwork::IGetSeasonPassDefineProtocolHolder> defineHolder_;
  // This clock, dateTimeParser_ and the definition's end date are the three inputs of
  // SeasonSecondsLeft. Time left taken from that function agrees with the staleness check in
  // SeasonPassUpdater; another calculation could end the season at a different moment.
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<PetRoomSystem::RemainTimeFormer> remainTimeFormer_;
  std::shared_ptr<GameFramework::RegulateDateTimeParser> dateTimeParser_;
  std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  GameFramework::Timer::Action countdown_;
  Engine::SingleListener<> onSeasonEndConfirmed_;
  Engine::Subscription tipClose_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassPropertyDisplayer)

class SeasonPassPanelHandler {
 public:
  using Inject =
      Engine::DI::Deps<SeasonPassPresenter, SeasonPassContentBuilder, SeasonPassContentEventTrigger,
                       GetSeasonPassInfoQueueCommand, SeasonPassUpdater, SeasonPassInfoProtocolHolder,
                       SeasonPassPropertyDisplayer, PetRoomSystem::FunctionButtonPresenter,
                       PetRoomSystem::TouchScreenSwitcher>;
  SeasonPassPanelHandler(std::shared_ptr<SeasonPassPresenter> presenter,
                         std::shared_ptr<SeasonPassContentBuilder> contentBuilder,
                         std::shared_ptr<SeasonPassContentEventTrigger> contentEventTrigger,
                         std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand,
                         std::shared_ptr<SeasonPassUpdater> seasonPassUpdater,
                         std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder,
                         std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer,
                         std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                         std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher);
  virtual ~SeasonPassPanelHandler() = default;
  void SetUp();
  // A rebuild without the opening sound.
  virtual void ShowPanelWithClearContent();
  void ShowPanelWithFunctionButton();
  void HidePanel();
  void InitializeSeasonPassInfoHint();
  // There is one slot: a later registration replaces the earlier one, and
  // UnRegisterOnPanelBuildEndEvent drops whatever is in it, whoever set it.
  virtual void RegisterOnPanelBuildEnd(std::function<void()> action) { onPanelBuildEnd_ = std::move(action); }
  virtual void UnRegisterOnPanelBuildEndEvent() {
    // A no-op rather than nullptr keeps the slot callable without a test, and the assignment also
    // releases what the old closure captured.
    onPanelBuildEnd_ = [] {};
  }
  // Only records the flag and rebuilds nothing, so set it ahead of the call that should depend on
  // it.
  void SetIsFromFunctionButton(bool fromButton) { isFromFunctionButton_ = fromButton; }
  void OnUpdate(float deltaTime);

 private:
  void ShowSeasonPassPanel_();
  void OnInfoReceived_();
  void OnDefineUpdated_();
  // The index alone does not name one award: row 3 exists in both tracks, and isPaid tells them
  // apart.
  void OnUpdateSeasonContentEvent_(int index, bool isPaid);

  std::shared_ptr<SeasonPassPresenter> presenter_;
  std::shared_ptr<SeasonPassContentBuilder> contentBuilder_;
  std::shared_ptr<SeasonPassContentEventTrigger> contentEventTrigger_;
  std::shared_ptr<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  // StartUpdate raises its end event before it returns when the definition is still current, so a
  // listener registered after that call would miss it.
  std::shared_ptr<SeasonPassUpdater> seasonPassUpdater_;
  // The updater compares the definition's season id with the one in this holder. Until a reply is
  // stored that id is 0, so checking the definition too early makes one for season 7 look stale
  // and fetches it again.
  std::shared_ptr<SeasonPassInfoProtocolHolder> infoHolder_;
  std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  bool isFromFunctionButton_ = false;
  std::function<void()> onPanelBuildEnd_ = [] {};
  // Clearing this vector drops its subscriptions together, while infoEnd_ and defineEnd_ can each
  // be replaced alone.
  std::vector<Engine::Subscription> subscriptions_;
  Engine::Subscription infoEnd_;
  Engine::Subscription defineEnd_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassPanelHandler)

// The ticket: bought at the store as (SeasonPass, goods 0), its receipt sent to the server.
class SeasonPassPurchaseHandler {
 public:
  using Inject =
      Engine::DI::Deps<SeasonPassPresenter, GameNetwork::AccountInfo, IAPSystem::StoreIAPHandler,
                       GameNetwork::PurchasePassTicketCommand, GameUI::SimpleTipViewPresenter,
                       GameFramework::LocalizationTextHandler,
                       IAPSystem::IRecordPurchasedHistoryLocalTxtHolder, GameUI::NetworkConnectionPresenter>;
  SeasonPassPurchaseHandler(
      std::shared_ptr<SeasonPassPresenter> presenter, std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<IAPSystem::StoreIAPHandler> storeIAPHandler,
      std::shared_ptr<GameNetwork::PurchasePassTicketCommand> purchasePassTicketCommand,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<IAPSystem::IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory,
      std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter);
  void OnClickPurchaseButtonEvent();
  // The action gets no arguments, and this class does not hold SeasonPassInfoProtocolHolder. A
  // listener that needs the new ticket state has to see to it that the holder is refreshed.
  Engine::Subscription RegisterOnPurchaseSuccessEvent(std::function<void()> action) {
    return onPurchaseSuccess_.Register(std::move(action));
  }

 private:
  // The receipt is a reference, good for the length of the call. Anything that waits for the
  // server's answer has to copy it.
  void OnPurchased_(const std::string& receipt);

  std::shared_ptr<SeasonPassPresenter> presenter_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<IAPSystem::StoreIAPHandler> storeIAPHandler_;
  // The store's payment comes before this command, so there is a span in which the player has paid
  // and the server has not yet granted the ticket.
  std::shared_ptr<GameNetwork::PurchasePassTicketCommand> purchasePassTicketCommand_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<IAPSystem::IRecordPurchasedHistoryLocalTxtHolder> purchasedHistory_;
  std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter_;
  Engine::SingleListener<> onPurchaseSuccess_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassPurchaseHandler)

}  // namespace GameLogic::RewardSystem
