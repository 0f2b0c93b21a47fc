/*
 * Declares the chain that turns a relayed award into its grant. SeasonPassCommonAwardSetter
 * listens to the relay and passes each award to SeasonPassAwardProcessor, which chooses by kind
 * and hands apparel and draws to the two processors with a cat choice. Each class names its
 * dependencies in Inject, in the same order as its constructor's parameters. The apparel and draw
 * processors have one public starting method; their private steps run later from callbacks that
 * capture this, so the objects must outlive a pending grant and serve one award at a time.
 */
#pragma once
// The grant of a claimed season-pass award, by its kind: currencies, cats and facilities through the pet
// room's award processors; apparel and apparel draws after the player picked a cat.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/awards/common_award_types.h"
#include "shop/draw_goods_setting_table.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class AddPlayerPetOwnedApparelsCommand;
class GetPetsWithSpecificApparelCommand;
class RecvPassAwardCommand;
struct GetPetsWithSpecificApparelResultPackage;
}  // namespace GameNetwork
namespace GameUI {
class AddCurrencyHandler;
class AllocationTipPresenter;
class SimpleTipViewPresenter;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class ApparelDefineFinder;
class ApparelTypeConverter;
class NewApparelHintStatusHandler;
enum class ApparelType;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::IAPSystem {
class PurchaseDrawStorePerformer;
}
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class CurrencyAwardProcessor;
class FacilityAwardProcessor;
class GetPlayerPetListProtocolHolder;
class PetAwardProcessor;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class SeasonPassAwardCommandPattern;
class SeasonPassPanelHandler;

// Apparel: the player picks a cat that does not own it; when every cat owns it, its value is paid instead.
class SeasonPassApparelAwardProcessor {
 public:
  using Inject = Engine::DI::Deps<
      PetRoomSystem::GetPlayerPetListProtocolHolder, GameNetwork::GetPetsWithSpecificApparelCommand,
      GameNetwork::AddPlayerPetOwnedApparelsCommand, GameNetwork::RecvPassAwardCommand,
      GameNetwork::AccountInfo, GameUI::AllocationTipPresenter, GameUI::AddCurrencyHandler,
      PetRoomSystem::ApparelSpecialAwardCardPresenter, ApparelSystem::ApparelTypeConverter,
      ApparelSystem::ApparelDefineFinder, ApparelSystem::NewApparelHintStatusHandler, SeasonPassPanelHandler,
      GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler>;
  // The parameters follow the order of Inject, so a new dependency goes in the same place in both.
  SeasonPassApparelAwardProcessor(
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
      std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelCommand> getPetsWithSpecificApparelCommand,
      std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand,
      std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> cardPresenter,
      std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter,
      std::shared_ptr<ApparelSystem::ApparelDefineFinder> apparelDefineFinder,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<SeasonPassPanelHandler> panelHandler,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);
  virtual ~SeasonPassApparelAwardProcessor() = default;
  // AwardId is the apparel's id, while AwardIndex and IsPaid name the pass row to claim. Type and
  // AwardAmount are not read. The row must still be unclaimed, as both paths claim it themselves.
  virtual void SelectSendPet(const PetRoomSystem::StandardCommonAwardData& data);

 private:
  // Compares against activated cats; an empty owners list gives false.
  bool IsAllPetOwned_(const std::vector<int>& owners) const;
  // Taken when IsAllPetOwned_ holds. Uses no selected cat.
  void Exchange_();
  // Taken when IsAllPetOwned_ is false; owners are marked in the tip as having the item.
  void AskForPet_(const std::vector<int>& owners);
  // Runs from the confirm button set by AskForPet_, so the award's members and a selected cat are
  // already filled in.
  void OnConfirm_();

  // Its activated cats are both the ones compared with the owners and the ones offered in the tip.
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<GameNetwork::GetPetsWithSpecificApparelCommand> getPetsWithSpecificApparelCommand_;
  std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addPlayerPetOwnedApparelsCommand_;
  std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> cardPresenter_;
  std::shared_ptr<ApparelSystem::ApparelTypeConverter> apparelTypeConverter_;
  std::shared_ptr<ApparelSystem::ApparelDefineFinder> apparelDefineFinder_;
  std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<SeasonPassPanelHandler> panelHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  // The award in progress, from here to isPaid_: SelectSendPet writes it and the reply and button
  // callbacks read it, so a second call replaces it for callbacks still to come.
  int apparelId_ = 0;
  // The ApparelType as a number, the form the add request and the hints use.
  int apparelType_ = 0;
  // Set by the preselection and then by each press; the exchange path does not read it.
  int selectedPetId_ = 0;
  // Zero-based row of the pass; isPaid_ tells which of the row's two awards is meant.
  int awardIndex_ = 0;
  bool isPaid_ = false;
  // One slot for the whole chain: the owner query, the claim and the add request store their
  // subscriptions here in turn.
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassApparelAwardProcessor)

// Gacha draws: a once-draw cat bag draws at once; apparel draws (and a ten-draw cat bag) after a cat is
// picked, claimed and the panel rebuilt.
class SeasonPassDrawAwardProcessor {
 public:
  using Inject =
      Engine::DI::Deps<IAPSystem::DrawGoodsSettingTable, IAPSystem::PurchaseDrawStorePerformer,
                       GameUI::AllocationTipPresenter, PetRoomSystem::GetPlayerPetListProtocolHolder,
                       GameNetwork::RecvPassAwardCommand, GameNetwork::AccountInfo, SeasonPassPanelHandler,
                       GameUI::SimpleTipViewPresenter, GameFramework::LocalizationTextHandler>;
  // Parameters again in the order of Inject.
  SeasonPassDrawAwardProcessor(
      std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable,
      std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> drawStorePerformer,
      std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
      std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<SeasonPassPanelHandler> panelHandler,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler);
  virtual ~SeasonPassDrawAwardProcessor() = default;
  // AwardId is a draw goods id, from which the kind and the draw count are looked up. A cat bag
  // must arrive with its row already claimed, an apparel draw with its row unclaimed.
  virtual void AutoDrawGoods(const PetRoomSystem::StandardCommonAwardData& data);

 private:
  // Reached by apparel draws, and by cat bags whose draw count is not Once.
  void AskForPet_();
  // Skips the claim when claimed_ is set; both ways end in DrawAfterRebuild_ unless the claim is
  // refused.
  void OnConfirm_();
  // Needs the picked cat and the draw's id, kind and count in the members, as they are read when
  // the panel build ends and not when this is called.
  void DrawAfterRebuild_();

  std::shared_ptr<IAPSystem::DrawGoodsSettingTable> drawGoodsSettingTable_;
  std::shared_ptr<IAPSystem::PurchaseDrawStorePerformer> drawStorePerformer_;
  std::shared_ptr<GameUI::AllocationTipPresenter> allocationTipPresenter_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList_;
  std::shared_ptr<GameNetwork::RecvPassAwardCommand> recvPassAwardCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<SeasonPassPanelHandler> panelHandler_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  // AutoDrawGoods sets the id, kind, count and claim flag before another step reads them, so the
  // initial values take no part in a draw.
  int drawGoodsId_ = 0;
  IAPSystem::GaShaPonType gaShaPonType_ = IAPSystem::GaShaPonType::DiamondDrawApparel;
  IAPSystem::DrawTimesType drawTimesType_ = IAPSystem::DrawTimesType::Once;
  int selectedPetId_ = 0;
  // With isPaid_, names the row for the claim; not read when the row came already claimed.
  int seasonPassAwardIndex_ = 0;
  bool isPaid_ = false;
  bool claimed_ = false;  // a cat bag: the press flow claimed it before the grant
  // Holds the claim's subscription; the draw itself does not use it.
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassDrawAwardProcessor)

class SeasonPassAwardProcessor {
 public:
  using Inject = Engine::DI::Deps<GameUI::SimpleTipViewPresenter, PetRoomSystem::CurrencyAwardProcessor,
                                  PetRoomSystem::PetAwardProcessor, PetRoomSystem::FacilityAwardProcessor,
                                  SeasonPassDrawAwardProcessor, SeasonPassApparelAwardProcessor>;
  SeasonPassAwardProcessor(std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
                           std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor,
                           std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor,
                           std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor,
                           std::shared_ptr<SeasonPassDrawAwardProcessor> drawAwardProcessor,
                           std::shared_ptr<SeasonPassApparelAwardProcessor> apparelAwardProcessor);
  // Throws ArgumentOutOfRangeException for a kind outside the enumerators it handles. Returning
  // does not mean the award is granted: apparel and draws may still wait for a reply or the
  // player.
  void Execute(const PetRoomSystem::StandardCommonAwardData& data);

 private:
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  // Serves the four currency kinds; Execute translates the award kind to the currency type.
  std::shared_ptr<PetRoomSystem::CurrencyAwardProcessor> currencyAwardProcessor_;
  std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor_;
  std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor_;
  std::shared_ptr<SeasonPassDrawAwardProcessor> drawAwardProcessor_;
  std::shared_ptr<SeasonPassApparelAwardProcessor> apparelAwardProcessor_;
  PetRoomSystem::StandardCommonAwardData data_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassAwardProcessor)

// Puts the processor behind the award tool box's relay.
class SeasonPassCommonAwardSetter {
 public:
  using Inject = Engine::DI::Deps<SeasonPassAwardCommandPattern, SeasonPassAwardProcessor>;
  // Stores the two objects without joining them, so creating the setter has no effect on the
  // relay.
  SeasonPassCommonAwardSetter(std::shared_ptr<SeasonPassAwardCommandPattern> relay,
                              std::shared_ptr<SeasonPassAwardProcessor> processor)
      : relay_(std::move(relay)), processor_(std::move(processor)) {}
  virtual ~SeasonPassCommonAwardSetter() = default;
  // Has to be called before the first award is sent through the relay.
  virtual void SetUp();

 private:
  std::shared_ptr<SeasonPassAwardCommandPattern> relay_;
  std::shared_ptr<SeasonPassAwardProcessor> processor_;
  // Keeps the relay's registration for as long as the setter exists.
  Engine::Subscription execute_;
};
ENGINE_DI_FACTORY_DECL(SeasonPassCommonAwardSetter)

}  // namespace GameLogic::RewardSystem
