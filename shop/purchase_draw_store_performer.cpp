#include "shop/purchase_draw_store_performer.h"

#include <fmt/format.h>

#include "achievements/achievement_status.h"
#include "achievements/consume_treasure_record_handler.h"
#include "apparel/apparel_bag.h"
#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/analytics/record_senders.h"
#include "network/commands/store_commands.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gacha/goods_id_drawer.h"
#include "shop/store/store_row_texts.h"
#include "ui/allocation/allocation_tip_presenter.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::IAPSystem {

using Logging::GameLogger;
using Logging::LogLevelEnum;

namespace {
constexpr int kDrawOnceAmount = 1;
constexpr int kDrawTenTimesAmount = 10;
constexpr int kDiamondPaymentType = 1;

int GaShaPonDrawAmountOf(DrawTimesType type) {
  return type == DrawTimesType::TenTimes ? kDrawTenTimesAmount : kDrawOnceAmount;
}
}  // namespace

PurchaseDrawStorePerformer::PurchaseDrawStorePerformer(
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
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : drawGoodsSettingTable_(std::move(drawGoodsSettingTable)),
      goodsIdDrawer_(std::move(goodsIdDrawer)),
      gaShaPonDataProcessor_(std::move(gaShaPonDataProcessor)),
      drawApparelProtocolSender_(std::move(drawApparelProtocolSender)),
      drawPetProtocolSender_(std::move(drawPetProtocolSender)),
      gaShaPonAnimator_(std::move(gaShaPonAnimator)),
      purchaseStoreItemCommand_(std::move(purchaseStoreItemCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBagQueueCommand)),
      allocationTipPresenter_(std::move(allocationTipPresenter)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      gaShaPonRecordSender_(std::move(gaShaPonRecordSender)),
      storeInfo_(std::move(storeInfo)),
      consumeTreasureRecordHandler_(std::move(consumeTreasureRecordHandler)),
      achievementStatusChecker_(std::move(achievementStatusChecker)),
      accountInfo_(std::move(accountInfo)) {}

PurchaseDrawStorePerformer::~PurchaseDrawStorePerformer() = default;

bool PurchaseDrawStorePerformer::IsDrawing() const { return isDrawing_ || gaShaPonAnimator_->IsPlaying(); }

void PurchaseDrawStorePerformer::OnUpdate(float deltaTime) { gaShaPonAnimator_->OnUpdate(deltaTime); }

const DrawGoodsSetting* PurchaseDrawStorePerformer::BeginDraw_(int localGoodsSettingId,
                                                               GaShaPonType gaShaPonType, int drawAmount,
                                                               bool bought) {
  // One draw at a time: the animation reads the one result list the next draw would refill.
  if (IsDrawing()) {
    GameLogger::Log(LogLevelEnum::Warn,
                    fmt::format("A gacha draw is running; draw {} waits for its end.", localGoodsSettingId));
    return nullptr;
  }
  const DrawGoodsSetting* setting = drawGoodsSettingTable_->GetDrawGoodsSetting(localGoodsSettingId);
  std::string error;
  if (setting == nullptr)
    error = fmt::format("Cannot find draw goods setting {}.", localGoodsSettingId);
  else if (!goodsIdDrawer_->CanDraw(setting->UsingProbabilityIndex, drawAmount, gaShaPonType))
    error = fmt::format("Draw goods setting {} has no draw weights of form {} for its kind {}.",
                        localGoodsSettingId, setting->UsingProbabilityIndex, static_cast<int>(gaShaPonType));
  if (!error.empty()) {
    // Refused before anything is charged.
    GameLogger::Log(LogLevelEnum::Error, error);
    if (bought) {
      simpleTipViewPresenter_->SetTitle("Purchase error.");
      simpleTipViewPresenter_->Open();
    }
    return nullptr;
  }
  isDrawing_ = true;
  drawGoodsSetting_ = *setting;
  gaShaPonType_ = gaShaPonType;
  drawAmount_ = drawAmount;
  return setting;
}

void PurchaseDrawStorePerformer::PurchaseApparelDrawGoods(int petId, int localGoodsSettingId,
                                                          DrawTimesType drawTimesType,
                                                          GaShaPonType gaShaPonType) {
  const DrawGoodsSetting* setting =
      BeginDraw_(localGoodsSettingId, gaShaPonType, GaShaPonDrawAmountOf(drawTimesType), true);
  if (setting == nullptr) return;
  petId_ = petId;
  const int costId =
      drawTimesType == DrawTimesType::TenTimes ? setting->DrawTenTimesCostId : setting->DrawOnceCostId;
  Purchase_(costId, [this] { DrawApparelAfterCharge_(); });
}

void PurchaseDrawStorePerformer::PurchasePetDrawGoods(int localGoodsSettingId, GaShaPonType gaShaPonType) {
  const DrawGoodsSetting* setting = BeginDraw_(localGoodsSettingId, gaShaPonType, kDrawOnceAmount, true);
  if (setting == nullptr) return;
  Purchase_(setting->DrawOnceCostId, [this] { DrawPetAfterCharge_(); });
}

void PurchaseDrawStorePerformer::DrawApparel(int petId, int localGoodsSettingId, DrawTimesType drawTimesType,
                                             GaShaPonType gaShaPonType) {
  if (BeginDraw_(localGoodsSettingId, gaShaPonType, GaShaPonDrawAmountOf(drawTimesType), false) == nullptr)
    return;
  petId_ = petId;
  DrawApparelAfterCharge_();
}

void PurchaseDrawStorePerformer::DrawPetBag(int localGoodsSettingId, GaShaPonType gaShaPonType) {
  if (BeginDraw_(localGoodsSettingId, gaShaPonType, kDrawOnceAmount, false) == nullptr) return;
  DrawPetAfterCharge_();
}

void PurchaseDrawStorePerformer::Purchase_(int costId, std::function<void()> onPurchased) {
  purchaseSubscription_ = purchaseStoreItemCommand_->SendPurchaseStoreItemProtocol(
      accountInfo_->PlayerIdText(), costId, "",
      [this, onPurchased =
                 std::move(onPurchased)](std::shared_ptr<GameNetwork::PurchaseStoreItemResultPackage> reply) {
        if (!reply->Result) {
          isDrawing_ = false;
          simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("CreditIsNotSufficient"));
          simpleTipViewPresenter_->Open();
          return;
        }
        const int goodsId = reply->GoodsID;
        auto next = onPurchased;
        next();
        RecordPurchase_(goodsId);
      });
}

void PurchaseDrawStorePerformer::RecordPurchase_(int goodsId) {
  switch (gaShaPonType_) {
    case GaShaPonType::DiamondDrawApparel:
      gaShaPonRecordSender_->SendDraw35ClothRecord(drawAmount_);
      break;
    case GaShaPonType::DiamondDrawPet:
      gaShaPonRecordSender_->SendDraw35PetRecord();
      break;
    case GaShaPonType::YarnDrawApparel:
      gaShaPonRecordSender_->SendDraw15ClothRecord(drawAmount_);
      break;
    case GaShaPonType::YarnDrawPet:
      gaShaPonRecordSender_->SendDraw14PetRecord();
      break;
  }
  const GameNetwork::ItemObject* item = storeInfo_->GetStoreItemById(goodsId);
  if (item == nullptr || item->PaymentType != kDiamondPaymentType) return;
  consumeTreasureRecordHandler_->IncreaseConsumedDiamond(StorePriceAmount(*item));
  achievementStatusChecker_->CheckNotify();
}

void PurchaseDrawStorePerformer::DrawApparelAfterCharge_() {
  currencySubscription_ = updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] {
    // The cat's bag as the server has it, so that the repeats are told apart.
    bagSubscription_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this] {
      allocationTipPresenter_->Hide();
      try {
        gaShaPonDataProcessor_->ProcessDrawGaShaPonData(drawGoodsSetting_, petId_, drawAmount_,
                                                        gaShaPonType_);
      } catch (...) {
        isDrawing_ = false;
        throw;
      }
      drawApparelProtocolSender_->RegisterOnSendProtocolEndEvent([this] { StartAnimation_(); });
      drawApparelProtocolSender_->SendProtocol(gaShaPonDataProcessor_->GetDrawApparelProtocolData());
    });
    updatePetApparelBagQueueCommand_->SetPetId(petId_);
    updatePetApparelBagQueueCommand_->Execute();
  });
  updateCurrencyDisplayQueueCommand_->Execute();
}

void PurchaseDrawStorePerformer::DrawPetAfterCharge_() {
  allocationTipPresenter_->Hide();
  try {
    gaShaPonDataProcessor_->ProcessDrawGaShaPonData(drawGoodsSetting_, petId_, drawAmount_, gaShaPonType_);
  } catch (...) {
    isDrawing_ = false;
    throw;
  }
  drawPetProtocolSender_->RegisterOnSendProtocolEndEvent([this] { StartAnimation_(); });
  drawPetProtocolSender_->SendProtocol(gaShaPonDataProcessor_->GetDrawPetProtocolData());
}

void PurchaseDrawStorePerformer::StartAnimation_() {
  gaShaPonAnimator_->SetAnimationData(gaShaPonDataProcessor_->GetPerformanceDrawGaShaPonData());
  gaShaPonAnimator_->SetDrawSpriteData({drawGoodsSetting_.UpperIcon, drawGoodsSetting_.LowerIcon});
  gaShaPonAnimator_->StartAnimation();
  isDrawing_ = false;
  auto finished = onProtocolSendFinished_;
  finished();
}

ENGINE_DI_FACTORY(PurchaseDrawStorePerformer)

}  // namespace GameLogic::IAPSystem
