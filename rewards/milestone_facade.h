#pragma once
// The milestones as the room uses them: the room level display, the hidden panel's handlers and the payer
// of a claimed milestone. Nothing offers the panel, so it holds no rows.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameUI {
class AddCurrencyHandler;
class StackCoinSpriteGetter;
class StackDiamondSpriteGetter;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class FacilityAwardProcessor;
class GainAwardTipPresenter;
class GetPetRoomInfoProtocolHolder;
class PetAwardProcessor;
class PetRoomLevelUIPresenter;
class PetRoomPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class IMileStoneView;
class IMileStoneManualView;
class MileStoneAwardCardPresenter;
struct MileStoneSetting;

class MileStonePresenter {
 public:
  using Inject = Engine::DI::Deps<IMileStoneView>;
  explicit MileStonePresenter(std::shared_ptr<IMileStoneView> mileStoneView)
      : mileStoneView_(std::move(mileStoneView)) {}
  void Hide();

 private:
  std::shared_ptr<IMileStoneView> mileStoneView_;
};
ENGINE_DI_FACTORY_DECL(MileStonePresenter)

class MileStoneManualPresenter {
 public:
  using Inject = Engine::DI::Deps<IMileStoneManualView>;
  explicit MileStoneManualPresenter(std::shared_ptr<IMileStoneManualView> mileStoneManualView)
      : mileStoneManualView_(std::move(mileStoneManualView)) {}
  void Hide();

 private:
  std::shared_ptr<IMileStoneManualView> mileStoneManualView_;
};
ENGINE_DI_FACTORY_DECL(MileStoneManualPresenter)

class MileStoneUIBuilder {
 public:
  using Inject = Engine::DI::Deps<IMileStoneView>;
  explicit MileStoneUIBuilder(std::shared_ptr<IMileStoneView> mileStoneView)
      : mileStoneView_(std::move(mileStoneView)) {}
  // The rows standing in the panel's content.
  int GetMileStoneAwardAmount() const;

 private:
  std::shared_ptr<IMileStoneView> mileStoneView_;
};
ENGINE_DI_FACTORY_DECL(MileStoneUIBuilder)

class MileStoneUIHandler {
 public:
  using Inject = Engine::DI::Deps<MileStoneUIBuilder>;
  explicit MileStoneUIHandler(std::shared_ptr<MileStoneUIBuilder> mileStoneUiBuilder)
      : mileStoneUiBuilder_(std::move(mileStoneUiBuilder)) {}
  bool IsEmpty() const;
  // Run when the panel's close button closes it.
  void RegisterOnClickCloseUIButton(std::function<void()> action) {
    onClickCloseUIButton_ = std::move(action);
  }

 private:
  std::shared_ptr<MileStoneUIBuilder> mileStoneUiBuilder_;
  std::function<void()> onClickCloseUIButton_ = [] {};
};
ENGINE_DI_FACTORY_DECL(MileStoneUIHandler)

// The panel's rows and their claims; the panel has no rows.
class CompositeMileStoneContentHandler {
 public:
  using Inject = Engine::DI::Deps<MileStonePresenter>;
  explicit CompositeMileStoneContentHandler(std::shared_ptr<MileStonePresenter> mileStonePresenter)
      : mileStonePresenter_(std::move(mileStonePresenter)) {}
  // The payer of a claimed milestone, replacing the earlier one.
  void RegisterOnWithdrawalAward(std::function<void(const MileStoneSetting&)> action) {
    withdrawalEvent_ = std::move(action);
  }
  // A claimed row hands its milestone to the payer.
  void WithdrawAward(const MileStoneSetting& setting) const { withdrawalEvent_(setting); }
  void Close();
  // Claims the first row: nothing, while the panel holds none.
  void OnTutorialGainAward() {}

 private:
  std::shared_ptr<MileStonePresenter> mileStonePresenter_;
  std::function<void(const MileStoneSetting&)> withdrawalEvent_ = [](const MileStoneSetting&) {};
};
ENGINE_DI_FACTORY_DECL(CompositeMileStoneContentHandler)

// Shows the room's level and experience of the last room info on the level bar and the room model.
class MileStoneInitializer {
 public:
  using Inject =
      Engine::DI::Deps<CompositeMileStoneContentHandler, PetRoomSystem::GetPetRoomInfoProtocolHolder,
                       PetRoomSystem::PetRoomLevelUIPresenter, PetRoomSystem::PetRoomPresenter,
                       MileStoneUIHandler>;
  MileStoneInitializer(
      std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
      std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter,
      std::shared_ptr<MileStoneUIHandler> mileStoneUiHandler);
  void InitializeMileStoneUI();
  // Again, then the stored experience drawn against the (new) level's target.
  void SetPetRoomInfo();

 private:
  void ShowPetRoomInfo_();
  // With no rows in the panel the room info is shown again; no rows are built.
  void CheckAndBuildMileStoneContent_();

  std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler_;
  std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder_;
  std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> petRoomLevelUiPresenter_;
  std::shared_ptr<PetRoomSystem::PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<MileStoneUIHandler> mileStoneUiHandler_;
};
ENGINE_DI_FACTORY_DECL(MileStoneInitializer)

class MileStoneFacade {
 public:
  using Inject = Engine::DI::Deps<CompositeMileStoneContentHandler, MileStoneInitializer, MileStoneUIHandler>;
  MileStoneFacade(std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler,
                  std::shared_ptr<MileStoneInitializer> mileStoneInitializer,
                  std::shared_ptr<MileStoneUIHandler> mileStoneUiHandler)
      : compositeMileStoneContentHandler_(std::move(compositeMileStoneContentHandler)),
        mileStoneInitializer_(std::move(mileStoneInitializer)),
        mileStoneUiHandler_(std::move(mileStoneUiHandler)) {}
  virtual ~MileStoneFacade() = default;
  virtual void InitializeMileStoneUI();
  virtual void SetPetRoomInfo();
  virtual void CloseMilestoneUI();
  // The panel is not offered.
  virtual void OpenMileStoneUI() {}
  virtual void RegisterOnClickCloseUIButton(std::function<void()> action);

 private:
  std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler_;
  std::shared_ptr<MileStoneInitializer> mileStoneInitializer_;
  std::shared_ptr<MileStoneUIHandler> mileStoneUiHandler_;
};
ENGINE_DI_FACTORY_DECL(MileStoneFacade)

// Pays a claimed milestone: coins or diamonds with the award tip (small) or the award card (big), a cat or a
// facility through the common award grants and their card.
class MileStoneAwardWithdrawal {
 public:
  using Inject =
      Engine::DI::Deps<CompositeMileStoneContentHandler, PetRoomSystem::GainAwardTipPresenter,
                       MileStoneAwardCardPresenter, GameUI::AddCurrencyHandler, GameUI::StackCoinSpriteGetter,
                       GameUI::StackDiamondSpriteGetter, GameFramework::LocalizationTextHandler,
                       PetRoomSystem::PetAwardProcessor, PetRoomSystem::FacilityAwardProcessor,
                       PetRoomSystem::ApparelSpecialAwardCardPresenter>;
  MileStoneAwardWithdrawal(
      std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler,
      std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter,
      std::shared_ptr<MileStoneAwardCardPresenter> mileStoneAwardCardPresenter,
      std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
      std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter,
      std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor,
      std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor,
      std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter);
  virtual ~MileStoneAwardWithdrawal() = default;
  // Becomes the payer of the panel's claims.
  virtual void SetUp();
  // Run after a facility award's card is closed.
  virtual void RegisterOnClickFacilityAwardEvent(std::function<void()> action) {
    onClickFacilityAwardEvent_ = std::move(action);
  }
  virtual void WithDrawTutorialAward();

 private:
  void Pay_(const MileStoneSetting& setting);
  void PayCurrency_(const MileStoneSetting& setting);

  std::shared_ptr<CompositeMileStoneContentHandler> compositeMileStoneContentHandler_;
  std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter_;
  std::shared_ptr<MileStoneAwardCardPresenter> mileStoneAwardCardPresenter_;
  std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler_;
  std::shared_ptr<GameUI::StackCoinSpriteGetter> stackCoinSpriteGetter_;
  std::shared_ptr<GameUI::StackDiamondSpriteGetter> stackDiamondSpriteGetter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<PetRoomSystem::PetAwardProcessor> petAwardProcessor_;
  std::shared_ptr<PetRoomSystem::FacilityAwardProcessor> facilityAwardProcessor_;
  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> apparelSpecialAwardCardPresenter_;
  std::function<void()> onClickFacilityAwardEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(MileStoneAwardWithdrawal)

}  // namespace GameLogic::RewardSystem
