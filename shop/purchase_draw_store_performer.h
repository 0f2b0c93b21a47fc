#pragma once
// The gacha's draws from the charge to the start of the animation: a bought draw is charged as a store
// purchase first; free draws (the season pass's and the achievements' awards) start after the charge. The
// goods are drawn on the client, granted on the server and then shown.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "shop/draw_goods_setting_table.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class IGaShaPonRecordSender;
class IGetStoreInfoProtocolHolder;
class PurchaseStoreItemCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class AllocationTipPresenter;
class SimpleTipViewPresenter;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class UpdatePetApparelBagQueueCommand;
}
namespace GameLogic::AchievementSystem {
class AchievementStatusChecker;
class ConsumeTreasureRecordHandler;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::IAPSystem {

class GaShaPonAnimator;
class GaShaPonDataProcessor;
class GoodsIDDrawer;
class PurchaseDrawApparelProtocolSender;
class PurchaseDrawPetProtocolSender;

class PurchaseDrawStorePerformer {
 public:
  using Inject =
      Engine::DI::Deps<DrawGoodsSettingTable, GoodsIDDrawer, GaShaPonDataProcessor,
                       PurchaseDrawApparelProtocolSender, PurchaseDrawPetProtocolSender, GaShaPonAnimator,
                       GameNetwork::PurchaseStoreItemCommand, GameNetwork::UpdateCurrencyDisplayQueueCommand,
                       ApparelSystem::UpdatePetApparelBagQueueCommand, GameUI::AllocationTipPresenter,
                       GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler,
                       GameNetwork::IGaShaPonRecordSender, GameNetwork::IGetStoreInfoProtocolHolder,
                       AchievementSystem::ConsumeTreasureRecordHandler,
                       AchievementSystem::AchievementStatusChecker, GameNetwork::AccountInfo>;
  PurchaseDrawStorePerformer(
      std::shared_ptr<DrawGoodsSettingTable> drawGoodsSettingTable,
      std::shared_ptr<GoodsIDDrawer> goodsIdDrawer,
      std::shared_ptr<GaShaPonDataProcessor> gaShaPonDataProcessor,
      std::shared_ptr<PurchaseDrawApparelProtocolSender> drawApparelProtocolSender,
      std::shared_ptr<PurchaseDrawPetProtocolSender> drawPetProtocolSender,
      std::shared_ptr<GaShaPonAnimator> gaShaPonAnimator,
      std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> purchaseStoreItemCommand,
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
      std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameNetwork::IGaShaPonRecordSender> gaShaPonRecordSender,
      std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo,
      std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler,
      std::shared_ptr<AchievementSystem::AchievementStatusChecker> achievementStatusChecker,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~PurchaseDrawStorePerformer();

  // A bought apparel draw for the cat: "PurchaseStoreItem" of the machine's once or ten cost goods, then the
  // draw. A refused purchase shows "CreditIsNotSufficient" and leaves the cat choice open.
  virtual void PurchaseApparelDrawGoods(int petId, int localGoodsSettingId, DrawTimesType drawTimesType,
                                        GaShaPonType gaShaPonType);
  // A bought cat draw (always one).
  virtual void PurchasePetDrawGoods(int localGoodsSettingId, GaShaPonType gaShaPonType);
  // One or ten free apparel draws for the cat.
  virtual void DrawApparel(int petId, int localGoodsSettingId, DrawTimesType drawTimesType,
                           GaShaPonType gaShaPonType);
  // One free cat draw.
  virtual void DrawPetBag(int localGoodsSettingId, GaShaPonType gaShaPonType);
  // Called right after the results' animation has started; replaces the earlier action.
  virtual void RegisterOnProtocolSendFinished(std::function<void()> action) {
    onProtocolSendFinished_ = std::move(action);
  }
  virtual void UnRegisterOnProtocolSendFinished() {
    onProtocolSendFinished_ = [] {};
  }
  // True from a draw's start until its last card is closed: no other draw starts meanwhile.
  virtual bool IsDrawing() const;
  // The animation's timers.
  virtual void OnUpdate(float deltaTime);

 private:
  // The machine's setting when a draw may start on it; else an Error line (and, for a bought draw, the
  // "Purchase error." tip) and none.
  const DrawGoodsSetting* BeginDraw_(int localGoodsSettingId, GaShaPonType gaShaPonType, int drawAmount,
                                     bool bought);
  void Purchase_(int costId, std::function<void()> onPurchased);
  void RecordPurchase_(int goodsId);
  void DrawApparelAfterCharge_();
  void DrawPetAfterCharge_();
  void StartAnimation_();

  std::shared_ptr<DrawGoodsSettingTable> drawGoodsSettingTable_;
  std::shared_ptr<GoodsIDDrawer> goodsIdDrawer_;
  std::shared_ptr<GaShaPonDataProcessor> gaShaPonDataProcessor_;
  std::shared_ptr<PurchaseDrawApparelProtocolSender> drawApparelProtocolSender_;
  std::shared_ptr<PurchaseDrawPetProtocolSender> drawPetProtocolSender_;
  std::shared_ptr<GaShaPonAnimator> gaShaPonAnimator_;
  std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> purchaseStoreItemCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameNetwork::IGaShaPonRecordSender> gaShaPonRecordSender_;
  std::shared_ptr<GameNetwork::IGetStoreInfoProtocolHolder> storeInfo_;
  std::shared_ptr<AchievementSystem::ConsumeTreasureRecordHandler> consumeTreasureRecordHandler_;
  std::shared_ptr<AchievementSystem::AchievementStatusChecker> achievementStatusChecker_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  DrawGoodsSetting drawGoodsSetting_;
  int petId_ = 0;
  int drawAmount_ = 1;
  GaShaPonType gaShaPonType_ = GaShaPonType::DiamondDrawApparel;
  bool isDrawing_ = false;
  std::function<void()> onProtocolSendFinished_ = [] {};
  Engine::Subscription purchaseSubscription_;
  Engine::Subscription currencySubscription_;
  Engine::Subscription bagSubscription_;
};
ENGINE_DI_FACTORY_DECL(PurchaseDrawStorePerformer)

}  // namespace GameLogic::IAPSystem
