#pragma once
// Opening a treasure box of the after-game panel: a free box grants its pre-drawn award, a paid one first
// spends its price; the grant goes through the server in play, only onto the screen and into a queue in the
// tutorial; when it has finished the panel plays the box's opening and the treasure sound follows.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/timer/time_event.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "ui/currency/currency_tags.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class ConsumeCurrencyChecker;
}
namespace GameLogic::ApparelSystem {
class ApparelDefinitionConverter;
}
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class AwardAcquiredHandler;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}
namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}
namespace GameLogic::IAPSystem {
class ItemInfoBagHandler;
}

namespace GameLogic::RewardSystem {

class IPurchaseTreasureBoxRecordSender;

using TreasureAwards = std::vector<std::shared_ptr<const StoreItemDefine>>;

// The box being opened.
class TreasureBoxSelectContent {
 public:
  using Inject = Engine::DI::Deps<>;
  void SetSelectIndex(int index) { selectIndex_ = index; }
  int GetSelectIndex() const { return selectIndex_; }

 private:
  int selectIndex_ = 0;
};
ENGINE_DI_FACTORY_DECL(TreasureBoxSelectContent)

class ITreasureAwardAcquiredHandler {
 public:
  virtual ~ITreasureAwardAcquiredHandler() = default;
  // Grants the award; the finished action runs once it is granted (never for an award it cannot grant).
  virtual void AcquiredAward(const std::shared_ptr<const StoreItemDefine>& award) = 0;
  // One listener; a new one replaces the old.
  virtual void RegisterOnIncreasedFinishedEvent(std::function<void()> action) = 0;
};

// The awards granted through the server: an apparel to the selected cat (or its exchange when owned), coins,
// diamonds or an item.
class TreasureBoxAwardAcquiredHandler : public ITreasureAwardAcquiredHandler {
 public:
  using Inject = Engine::DI::Deps<ApparelSystem::ApparelDefinitionConverter, PetSlotSystem::ISelectPetContent,
                                  PetRoomSystem::AwardAcquiredHandler>;
  TreasureBoxAwardAcquiredHandler(
      std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler);
  // A letter it does not know grants nothing: an Error line, and the finished action does not run.
  void AcquiredAward(const std::shared_ptr<const StoreItemDefine>& award) override;
  void RegisterOnIncreasedFinishedEvent(std::function<void()> action) override {
    onIncreasedFinishedEvent_ = std::move(action);
  }

 private:
  void Finished_() { onIncreasedFinishedEvent_(); }

  std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler_;
  std::function<void()> onIncreasedFinishedEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(TreasureBoxAwardAcquiredHandler)

// The server grants of awards queued elsewhere, one after another in queue order.
class TreasureAwardAcquiredDispatcher {
 public:
  using Inject = Engine::DI::Deps<TreasureBoxAwardAcquiredHandler>;
  explicit TreasureAwardAcquiredDispatcher(
      std::shared_ptr<TreasureBoxAwardAcquiredHandler> awardAcquiredHandler)
      : awardAcquiredHandler_(std::move(awardAcquiredHandler)) {}
  void AddAward(std::shared_ptr<const StoreItemDefine> award) { awards_.push_back(std::move(award)); }
  // Nothing on an empty queue.
  void Dispatch();
  void RegisterOnDispatchEnd(std::function<void()> action) { onEndEvent_ = std::move(action); }
  const TreasureAwards& GetAwards() const { return awards_; }

 private:
  void Next_();

  std::shared_ptr<TreasureBoxAwardAcquiredHandler> awardAcquiredHandler_;
  TreasureAwards awards_;
  std::function<void()> onEndEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(TreasureAwardAcquiredDispatcher)

// The tutorial's grants: shown on the currency bar, the item bag or the award card, queued, nothing sent.
class TeachingTreasureAwardAcquiredHandler : public ITreasureAwardAcquiredHandler {
 public:
  using Inject = Engine::DI::Deps<
      Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, GameUI::DiamondTreasureTag>,
      Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, GameUI::CoinTreasureTag>,
      IAPSystem::ItemInfoBagHandler, TreasureAwardAcquiredDispatcher,
      PetRoomSystem::ApparelSpecialAwardCardPresenter, ApparelSystem::ApparelDefinitionConverter>;
  TeachingTreasureAwardAcquiredHandler(
      std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> diamondCurrency,
      std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrency,
      std::shared_ptr<IAPSystem::ItemInfoBagHandler> itemInfoBagHandler,
      std::shared_ptr<TreasureAwardAcquiredDispatcher> treasureAwardAcquiredDispatcher,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter,
      std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter);
  void AcquiredAward(const std::shared_ptr<const StoreItemDefine>& award) override;
  void RegisterOnIncreasedFinishedEvent(std::function<void()> action) override {
    onIncreasedFinishedEvent_ = std::move(action);
  }

 private:
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> diamondCurrency_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrency_;
  std::shared_ptr<IAPSystem::ItemInfoBagHandler> itemInfoBagHandler_;
  std::shared_ptr<TreasureAwardAcquiredDispatcher> treasureAwardAcquiredDispatcher_;
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<ApparelSystem::ApparelDefinitionConverter> apparelDefinitionConverter_;
  std::function<void()> onIncreasedFinishedEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(TeachingTreasureAwardAcquiredHandler)

class TreasureBoxBuyer {
 public:
  using Inject = Engine::DI::Deps<GameUI::ConsumeCurrencyChecker, GameFramework::Audio::GameSoundPlayer,
                                  TreasureBoxSelectContent, GameFramework::LocalizationTextHandler,
                                  IPurchaseTreasureBoxRecordSender, TreasureBoxAwardAcquiredHandler>;
  // The server grants are in force until the switch hands over another.
  TreasureBoxBuyer(std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker,
                   std::shared_ptr<GameFramework::Audio::GameSoundPlayer> openTreasureAudioPlayer,
                   std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent,
                   std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                   std::shared_ptr<IPurchaseTreasureBoxRecordSender> purchaseTreasureBoxRecordSender,
                   std::shared_ptr<ITreasureAwardAcquiredHandler> treasureAwardAcquiredHandler);
  virtual ~TreasureBoxBuyer() = default;
  virtual void SetTreasureBox(TreasureBoxes boxes) { treasureBox_ = std::move(boxes); }
  virtual void SetAwardItem(TreasureAwards awards) { itemDefines_ = std::move(awards); }
  // The boxes' pre-drawn awards, in box order.
  const TreasureAwards& GetAwardItem() const { return itemDefines_; }
  void SetTreasureAwardAcquiredHandler(std::shared_ptr<ITreasureAwardAcquiredHandler> handler) {
    treasureAwardAcquiredHandler_ = std::move(handler);
  }
  // Free: the box's award at once.
  virtual void AcquiredBox(int index);
  // Paid: the confirm dialog and the spend in the box's currency, then the award; another currency does
  // nothing.
  virtual void PopUpPaymentInquireWindow(int index);
  // The action run with the box's index once its award has been granted.
  virtual void RegisterOnBuySuccess(std::function<void(int)> action) { onBuySuccess_ = std::move(action); }
  // Drops the treasure sound still to come; the opening stays.
  virtual void CancelShowBuyingBox() { eventInvoker_.CancelAllInvoke(); }
  virtual void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Acquire_(int index);
  void OnPurchaseSuccess_();
  void ShowBox_();
  void PlayTreasureSound_();

  std::shared_ptr<GameUI::ConsumeCurrencyChecker> consumeCurrencyChecker_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> openTreasureAudioPlayer_;
  std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<IPurchaseTreasureBoxRecordSender> purchaseTreasureBoxRecordSender_;
  std::shared_ptr<ITreasureAwardAcquiredHandler> treasureAwardAcquiredHandler_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  TreasureBoxes treasureBox_;
  TreasureAwards itemDefines_;
  float delayTreasureSound_ = 0.23f;
  std::function<void(int)> onBuySuccess_ = [](int) {};
};
ENGINE_DI_FACTORY_DECL(TreasureBoxBuyer)

// Which grants the buyer uses: the server's in play, the tutorial's while its treasure-box steps run.
class TreasureAwardAcquiredHandlerSwitcher {
 public:
  using Inject = Engine::DI::Deps<TreasureBoxBuyer, TreasureBoxAwardAcquiredHandler,
                                  TeachingTreasureAwardAcquiredHandler>;
  TreasureAwardAcquiredHandlerSwitcher(std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer,
                                       std::shared_ptr<TreasureBoxAwardAcquiredHandler> networkHandler,
                                       std::shared_ptr<TeachingTreasureAwardAcquiredHandler> teachingHandler)
      : treasureBoxBuyer_(std::move(treasureBoxBuyer)),
        networkHandler_(std::move(networkHandler)),
        teachingHandler_(std::move(teachingHandler)) {}
  virtual ~TreasureAwardAcquiredHandlerSwitcher() = default;
  virtual void SwitchToNetworkTreasureBoxBuyer();
  virtual void SwitchToLocalTreasureBuyer();

 private:
  std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer_;
  std::shared_ptr<TreasureBoxAwardAcquiredHandler> networkHandler_;
  std::shared_ptr<TeachingTreasureAwardAcquiredHandler> teachingHandler_;
};
ENGINE_DI_FACTORY_DECL(TreasureAwardAcquiredHandlerSwitcher)

}  // namespace GameLogic::RewardSystem
