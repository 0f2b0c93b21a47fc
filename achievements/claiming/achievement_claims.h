#pragma once
// Claiming a row of the achievement window: the grant by the step's award code, the award shown, the
// claimed flag, then the quest's next step told to the server and the row redrawn.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/definitions/achievement_types.h"
#include "achievements/progress/achievement_data.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "shop/draw_goods_setting_table.h"

namespace GameNetwork {
class AccountInfo;
class UpdatePlayerQuestProgressCommand;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
class AllocationTipPresenter;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class PetApparelInfoFinder;
}
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
}
namespace GameLogic::IAPSystem {
class PurchaseDrawStorePerformer;
}
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class AwardAcquiredHandler;
class GainAwardTipPresenter;
class GetPlayerPetListProtocolHolder;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::AchievementSystem {

class AchievementContentsUIBuilder;
class AchievementFinder;
class AchievementMenuPresenter;
class ApparelAchievementAwardSettingParser;
class GetPlayerQuestProgressHolder;

struct ApparelAchievementAwardData {
  Engine::Sprite apparelSprite;
  std::string description;
  int achievementIndex = 0;
  int ownedPetId = 0;
  int apparelId = 0;
};

class ApparelAchievementAwardDataCreator {
 public:
  using Inject = Engine::DI::Deps<ApparelSystem::PetApparelInfoFinder, PetRoomSystem::PetInfoFinder>;
  ApparelAchievementAwardDataCreator(std::shared_ptr<ApparelSystem::PetApparelInfoFinder> apparelInfoFinder,
                                     std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder)
      : petApparelInfoFinder_(std::move(apparelInfoFinder)), petInfoFinder_(std::move(petInfoFinder)) {}
  virtual ~ApparelAchievementAwardDataCreator() = default;
  // The picture and "恭喜" + the cat's name + "獲得 " + the apparel's name.
  virtual ApparelAchievementAwardData Create(int achievementIndex, int apparelId, int petId) const;

 private:
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
};
ENGINE_DI_FACTORY_DECL(ApparelAchievementAwardDataCreator)

struct FacilityAchievementAwardData {
  std::string name;
  int facilityId = 0;
  Engine::Sprite sprite;
  int achievementIndex = 0;
};

class FacilityAchievementAwardDataCreator {
 public:
  using Inject = Engine::DI::Deps<FacilitySystem::BuildFacilitySettingTable>;
  explicit FacilityAchievementAwardDataCreator(
      std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> table)
      : buildFacilitySettingTable_(std::move(table)) {}
  virtual ~FacilityAchievementAwardDataCreator() = default;
  virtual FacilityAchievementAwardData Create(int achievementIndex, int facilityId) const;

 private:
  std::shared_ptr<FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
};
ENGINE_DI_FACTORY_DECL(FacilityAchievementAwardDataCreator)

// The small award tip of a currency or item award.
class AchievementAwardCardPresenter {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::GainAwardTipPresenter>;
  explicit AchievementAwardCardPresenter(std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> tip)
      : gainAwardTipPresenter_(std::move(tip)) {}
  virtual ~AchievementAwardCardPresenter() = default;
  virtual void DisplayNormalAchievementAward(const AchievementData& data);

 private:
  std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter_;
};
ENGINE_DI_FACTORY_DECL(AchievementAwardCardPresenter)

// Tells the server a quest's new step; the step the reply names is kept as the quest's.
class AchievementGainAwardHandler {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::UpdatePlayerQuestProgressCommand, GameNetwork::AccountInfo,
                                  GetPlayerQuestProgressHolder>;
  AchievementGainAwardHandler(std::shared_ptr<GameNetwork::UpdatePlayerQuestProgressCommand> command,
                              std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                              std::shared_ptr<GetPlayerQuestProgressHolder> questProgressHolder);
  virtual ~AchievementGainAwardHandler() = default;
  // onConfirmed receives the server's step once the reply has arrived.
  virtual void UpdateQuest(AchievementType questType, int questId, int progress,
                           std::function<void(int)> onConfirmed);
  void UpdateQuestProgress() {}

 private:
  void Keep_(int questType, int questId, int progress);

  std::shared_ptr<GameNetwork::UpdatePlayerQuestProgressCommand> updatePlayerQuestProgressCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GetPlayerQuestProgressHolder> getPlayerQuestProgressHolder_;
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(AchievementGainAwardHandler)

// A draw award as a free gacha draw: a cat machine's single draw at once, any other after a cat is chosen.
class AchievementDrawAwardProcessor {
 public:
  using Inject =
      Engine::DI::Deps<IAPSystem::DrawGoodsSettingTable, IAPSystem::PurchaseDrawStorePerformer,
                       GameUI::AllocationTipPresenter, PetRoomSystem::GetPlayerPetListProtocolHolder>;
  AchievementDrawAwardProcessor(std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
                                std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> performer,
                                std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
                                std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList);
  virtual ~AchievementDrawAwardProcessor() = default;
  virtual void AutoDrawGoods(int goodsId);
  // Run when the draw's requests are done.
  void RegisterOnProcessEnd(std::function<void()> action) { onProcessEnd_ = std::move(action); }
  // Run when the player closes the cat choice without drawing.
  void RegisterOnCancel(std::function<void()> action) { onCancel_ = std::move(action); }
  int SelectedPetId() const { return selectedPetId_; }

 private:
  void AskForPet_();
  void OnConfirm_();
  void ListenToEnd_();

  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
  std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> purchaseDrawStorePerformer_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
  int goodsId_ = 0;
  IAPSystem::GaShaPonType gaShaPonType_ = IAPSystem::GaShaPonType::DiamondDrawApparel;
  IAPSystem::DrawTimesType drawTimesType_ = IAPSystem::DrawTimesType::Once;
  int selectedPetId_ = 0;
  std::function<void()> onProcessEnd_ = [] {};
  std::function<void()> onCancel_ = [] {};
};
ENGINE_DI_FACTORY_DECL(AchievementDrawAwardProcessor)

// The rows of the open tab and the claim. One claim runs at a time: a press during a claim waits for it.
class AchievementContentsHandler {
 public:
  using RowAction = std::function<void(const AchievementData&)>;
  using Inject =
      Engine::DI::Deps<AchievementContentsUIBuilder, AchievementMenuPresenter, AchievementGainAwardHandler,
                       PetRoomSystem::AwardAcquiredHandler, ApparelAchievementAwardDataCreator,
                       FacilityAchievementAwardDataCreator, AchievementAwardCardPresenter,
                       ApparelAchievementAwardSettingParser, AchievementDrawAwardProcessor,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter, ApparelSystem::PetApparelInfoFinder,
                       GameUI::AddCurrencyHandler>;
  AchievementContentsHandler(
      std::shared_ptr<AchievementContentsUIBuilder> builder,
      std::shared_ptr<AchievementMenuPresenter> menuPresenter,
      std::shared_ptr<AchievementGainAwardHandler> gainAwardHandler,
      std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler,
      std::shared_ptr<ApparelAchievementAwardDataCreator> apparelAwardDataCreator,
      std::shared_ptr<FacilityAchievementAwardDataCreator> facilityAwardDataCreator,
      std::shared_ptr<AchievementAwardCardPresenter> awardCardPresenter,
      std::shared_ptr<ApparelAchievementAwardSettingParser> apparelSettingParser,
      std::shared_ptr<AchievementDrawAwardProcessor> drawAwardProcessor,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialCardPresenter,
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler);
  virtual ~AchievementContentsHandler() = default;

  // Shows the rows of a tab (their claim buttons claim them) and the tab's mark.
  virtual void UpdateNewAchievementContents(AchievementBookmarkType type,
                                            const std::vector<AchievementData>& rows);
  void SetRebuildHandler(std::shared_ptr<AchievementFinder> finder) {
    achievementFinder_ = std::move(finder);
  }
  void SetCurrentProgress(std::shared_ptr<std::vector<int>> progress) {
    currentProgress_ = std::move(progress);
  }
  // The claimed-flag writers of the four tabs: run once the grant has succeeded.
  void RegisterOnDailyAchievementProgress(RowAction action) {
    onDailyAchievementProgressEvent_ = std::move(action);
  }
  void RegisterOnInteractiveAchievementProgress(RowAction action) { feedPetAchievement_ = std::move(action); }
  void RegisterOnPetLevelAchievementProgress(RowAction action) { petLevelAchievement_ = std::move(action); }
  void RegisterOnBubbleGameAchievementProgress(RowAction action) {
    bubbleGameAchievement_ = std::move(action);
  }
  void RegisterOnProgressNextFinished(std::function<void()> action) {
    onProgressNextFinishedEvent_ = std::move(action);
  }
  // Claims the row of that slot.
  void GainAward(int index) { GainAward_(index); }
  const std::vector<AchievementData>& DisplayedAchievements() const { return displayedAchievements_; }
  AchievementBookmarkType OpenTab() const { return type_; }
  bool IsClaiming() const { return isClaiming_; }

 private:
  void GainAward_(int index);
  // Starts the grant of the row's award code; false when the code matches no rule.
  bool AddAchievementTreasure_(const AchievementData& row);
  void GrantApparel_(const AchievementData& row);
  // After a successful grant: the claimed flag, then the next step.
  void Granted_(int index);
  // A grant refused or a choice cancelled: the row claimable again, the claim over.
  void Abandon_(int index);
  void ProgressNext_(int index);
  void Refresh_(int index);
  void RefreshTabHint_();
  void End_();

  std::shared_ptr<AchievementContentsUIBuilder> achievementContentsUIBuilder_;
  std::shared_ptr<AchievementMenuPresenter> achievementMenuPresenter_;
  std::shared_ptr<AchievementGainAwardHandler> achievementGainAwardHandler_;
  std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler_;
  std::shared_ptr<ApparelAchievementAwardDataCreator> apparelAchievementAwardDataCreator_;
  std::shared_ptr<FacilityAchievementAwardDataCreator> facilityAchievementAwardDataCreator_;
  std::shared_ptr<AchievementAwardCardPresenter> achievementAwardCardPresenter_;
  std::shared_ptr<ApparelAchievementAwardSettingParser> apparelAchievementAwardSettingParser_;
  std::shared_ptr<AchievementDrawAwardProcessor> achievementDrawAwardProcessor_;
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;

  std::vector<AchievementData> displayedAchievements_;
  std::shared_ptr<std::vector<int>> currentProgress_ = std::make_shared<std::vector<int>>();
  std::shared_ptr<AchievementFinder> achievementFinder_;
  AchievementBookmarkType type_ = AchievementBookmarkType::Daily;
  RowAction onDailyAchievementProgressEvent_ = [](const AchievementData&) {};
  RowAction feedPetAchievement_ = [](const AchievementData&) {};
  RowAction petLevelAchievement_ = [](const AchievementData&) {};
  RowAction bubbleGameAchievement_ = [](const AchievementData&) {};
  std::function<void()> onProgressNextFinishedEvent_ = [] {};
  bool isClaiming_ = false;
  std::deque<int> waitingClaims_;
};
ENGINE_DI_FACTORY_DECL(AchievementContentsHandler)

}  // namespace GameLogic::AchievementSystem
