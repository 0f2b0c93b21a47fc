#pragma once
// The prize wheel after a watched ad: draws one of the room level's five prizes, spins to it, grants it
// through the server and, for coins and diamonds, counts the balance up; then closes and starts the cooldown.
#include <functional>
#include <memory>
#include <string>

#include "ads/definitions/ads_prize_wheel_loader.h"
#include "ads/views/ads_prize_wheel_view.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"

namespace Engine {
class Random;
}
namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameNetwork {
class AccountInfo;
class AddItemCountCommand;
class AddPlayerCreditCommand;
class AddPlayerDiamondCommand;
class GameDateTimeTempHolder;
class GetAccountInfoQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class IPetRoomBlock;
class SpriteWareHouse;
class StackCoinSpriteGetter;
class StackDiamondSpriteGetter;
struct CoinTreasureTag;
struct DiamondTreasureTag;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}
namespace GameLogic::PetRoomSystem {
class PetRoomPresenter;
}

namespace GameLogic::AdsSystem {

class AdditionNumberEffectHandler;
class AdsPrizeWheelAwardTable;
class IAdsUIButtonRestTimeLocalTxtHolder;
class WatchAdsRecorder;

// Forwards to the wheel's view.
class AdsPrizeWheelPresenter {
 public:
  using Inject = Engine::DI::Deps<IAdsPrizeWheelView>;
  explicit AdsPrizeWheelPresenter(std::shared_ptr<IAdsPrizeWheelView> view) : view_(std::move(view)) {}
  IAdsPrizeWheelView& View() { return *view_; }

 private:
  std::shared_ptr<IAdsPrizeWheelView> view_;
};
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelPresenter)

// What the three award handlers share: the two registered moments and the wheel's close.
class AdsPrizeWheelAwardHandlerBase {
 public:
  void RegisterOnDrawProtocolReceivedEvent(std::function<void()> action) {
    onDrawProtocolReceivedEvent_ = std::move(action);
  }
  void RegisterOnClosedWheelUIEvent(std::function<void()> action) {
    onClosedWheelUIEvent_ = std::move(action);
  }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 protected:
  AdsPrizeWheelAwardHandlerBase(std::shared_ptr<AdsPrizeWheelPresenter> presenter,
                                std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                                std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
                                std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
                                std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  void DrawProtocolReceived_() const;
  // Plays "Close" and closes when it ends.
  void PlayCloseThenClose_();
  // The wheel and the blocker hidden, the cooldown written from the server time, then "closed wheel".
  void CloseWheel_();

  std::shared_ptr<AdsPrizeWheelPresenter> presenter_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::function<void()> onDrawProtocolReceivedEvent_;
  std::function<void()> onClosedWheelUIEvent_;
};

// Coins or diamonds: the grant, the account refresh, then the counter counts up to the new balance.
template <class Command, class Tag>
class AdsPrizeWheelCurrencyHandler : public AdsPrizeWheelAwardHandlerBase {
 public:
  using Inject =
      Engine::DI::Deps<Command, GameNetwork::GetAccountInfoQueueCommand, AdditionNumberEffectHandler,
                       GameNetwork::AccountInfo, AdsPrizeWheelPresenter, GameUI::IPetRoomBlock,
                       IAdsUIButtonRestTimeLocalTxtHolder,
                       Engine::DI::Tagged<LittlePirrinGame::GameCurrencyPresenter, Tag>,
                       GameNetwork::GameDateTimeTempHolder, WatchAdsRecorder>;
  AdsPrizeWheelCurrencyHandler(std::shared_ptr<Command> command,
                               std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfo,
                               std::shared_ptr<AdditionNumberEffectHandler> countUp,
                               std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                               std::shared_ptr<AdsPrizeWheelPresenter> presenter,
                               std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                               std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
                               std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> counter,
                               std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
                               std::shared_ptr<WatchAdsRecorder> watchAdsRecorder);
  void Send(int amount);
  // The gain animation has ended.
  void AnimationDone();

 private:
  void OnReply_();
  void TryStartCountUp_();
  int Balance_() const;

  std::shared_ptr<Command> command_;
  std::shared_ptr<GameNetwork::GetAccountInfoQueueCommand> getAccountInfo_;
  std::shared_ptr<AdditionNumberEffectHandler> countUp_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> counter_;
  std::shared_ptr<WatchAdsRecorder> watchAdsRecorder_;
  bool isReceived_ = false;
  bool isWaitingProtocol_ = false;
  int awardAmount_ = 0;
  Engine::Subscription answer_;
  Engine::Subscription refreshed_;
};

using AdsPrizeWheelCoinHandler =
    AdsPrizeWheelCurrencyHandler<GameNetwork::AddPlayerCreditCommand, GameUI::CoinTreasureTag>;
using AdsPrizeWheelDiamondHandler =
    AdsPrizeWheelCurrencyHandler<GameNetwork::AddPlayerDiamondCommand, GameUI::DiamondTreasureTag>;
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelCoinHandler)
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelDiamondHandler)

// Items: the grant, then the gained item is held for one close length before the wheel closes.
class AdsPrizeWheelItemHandler : public AdsPrizeWheelAwardHandlerBase {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AddItemCountCommand, AdsPrizeWheelPresenter,
                                  GameUI::IPetRoomBlock, IAdsUIButtonRestTimeLocalTxtHolder,
                                  GameNetwork::GameDateTimeTempHolder, GameNetwork::AccountInfo>;
  AdsPrizeWheelItemHandler(std::shared_ptr<GameNetwork::AddItemCountCommand> command,
                           std::shared_ptr<AdsPrizeWheelPresenter> presenter,
                           std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                           std::shared_ptr<IAdsUIButtonRestTimeLocalTxtHolder> restTime,
                           std::shared_ptr<GameNetwork::GameDateTimeTempHolder> serverClock,
                           std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  void Send(int itemId, int amount);
  void AnimationDone();

 private:
  void TryFinish_();

  std::shared_ptr<GameNetwork::AddItemCountCommand> command_;
  bool isReceivedItem_ = false;
  bool isWaitingItemProtocol_ = false;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelItemHandler)

class AdsPrizeWheelHandler {
 public:
  using Inject =
      Engine::DI::Deps<AdsPrizeWheelPresenter, AdsPrizeWheelAwardTable, PetRoomSystem::PetRoomPresenter,
                       GameUI::IPetRoomBlock, GameUI::StackCoinSpriteGetter, GameUI::StackDiamondSpriteGetter,
                       Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::ItemSpriteWareHouseTag>,
                       AdsPrizeWheelCoinHandler, AdsPrizeWheelDiamondHandler, AdsPrizeWheelItemHandler,
                       Engine::Random>;
  AdsPrizeWheelHandler(std::shared_ptr<AdsPrizeWheelPresenter> presenter,
                       std::shared_ptr<AdsPrizeWheelAwardTable> table,
                       std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
                       std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                       std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter,
                       std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
                       std::shared_ptr<GameUI::SpriteWareHouse> itemSprites,
                       std::shared_ptr<AdsPrizeWheelCoinHandler> coinHandler,
                       std::shared_ptr<AdsPrizeWheelDiamondHandler> diamondHandler,
                       std::shared_ptr<AdsPrizeWheelItemHandler> itemHandler,
                       std::shared_ptr<Engine::Random> random);
  // Draws, shows the wheel and sends the grant. Ignored while a draw runs; a room level without a row (or
  // any below it) skips the wheel: nothing is granted and "closed wheel" follows at once.
  void DrawAward();
  void RegisterOnDrawProtocolReceivedEvent(std::function<void()> action);
  void RegisterOnClosedWheelUIEvent(std::function<void()> action);
  void OnUpdate(float deltaTime);
  bool IsDrawing() const { return isDrawing_; }

  // The first prize whose running sum of probabilities reaches r; 0 when none does.
  static int GetAwardIndex(const AdsPrizeWheelAwardData& row, float r);
  // The prizes' slots: the drawn one first, the other four in a uniformly random order.
  static std::vector<int> DisplayOrder(int drawn, Engine::Random& random);

 private:
  void SetPrizeWheelAwardView_(const AdsPrizeWheelAwardData& row, int drawn);
  void SendAddProtocol_(const AdsPrizeWheelAwardCoinProbability& prize);

  std::shared_ptr<AdsPrizeWheelPresenter> presenter_;
  std::shared_ptr<AdsPrizeWheelAwardTable> table_;
  std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter_;
  std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemSprites_;
  std::shared_ptr<AdsPrizeWheelCoinHandler> coinHandler_;
  std::shared_ptr<AdsPrizeWheelDiamondHandler> diamondHandler_;
  std::shared_ptr<AdsPrizeWheelItemHandler> itemHandler_;
  std::shared_ptr<Engine::Random> random_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::function<void()> onDrawProtocolReceivedEvent_;
  std::function<void()> onClosedWheelUIEvent_;
  bool isDrawing_ = false;
};
ENGINE_DI_FACTORY_DECL(AdsPrizeWheelHandler)

}  // namespace GameLogic::AdsSystem
