#pragma once
// The announcement board's logic: the board's and the detail page's presenters, and the handler that lists
// a tab, opens a post's detail and claims its award.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameFramework {
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameUI {
class AnnouncementEscapeContentObserver;
class AnnouncementEscapeObserver;
class IPetRoomBlock;
class SpriteWareHouse;
struct ItemSpriteWareHouseTag;
}  // namespace GameUI
namespace GameLogic::IAPSystem {
struct StorePaymentSpriteWareHouse;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::FacilitySystem {
class BuildFacilitySettingTable;
}  // namespace GameLogic::FacilitySystem
namespace GameLogic::PetRoomSystem {
class AwardAcquiredHandler;
class FunctionButtonPresenter;
class GainAwardTipPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class AnnouncementAwardHandler;
class AnnouncementDefinitionHandler;
class IAnnouncementContentView;
class IAnnouncementView;
struct AnnouncementDefinition;
enum class AnnouncementType;

class AnnouncementPresenter {
 public:
  using Inject = Engine::DI::Deps<IAnnouncementView>;
  explicit AnnouncementPresenter(std::shared_ptr<IAnnouncementView> view) : view_(std::move(view)) {}
  virtual ~AnnouncementPresenter() = default;
  // The close button plays its sound, a tab its own, then each runs its listener.
  void SetUp();
  Engine::Subscription RegisterOnCloseButtonClickEvent(std::function<void()> action) {
    return onCloseButtonClickEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnAllAnnouncementTagClickEvent(std::function<void()> action) {
    return onAllAnnouncementTagClickEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnActivityTagClickEvent(std::function<void()> action) {
    return onActivityTagClickEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnSystemTagClickEvent(std::function<void()> action) {
    return onSystemTagClickEvent_.Register(std::move(action));
  }
  // Shown with the opening sound.
  void Show();
  void Hide();
  IAnnouncementView& View() { return *view_; }

 private:
  std::shared_ptr<IAnnouncementView> view_;
  Engine::SingleListener<> onCloseButtonClickEvent_;
  Engine::SingleListener<> onAllAnnouncementTagClickEvent_;
  Engine::SingleListener<> onActivityTagClickEvent_;
  Engine::SingleListener<> onSystemTagClickEvent_;
  std::vector<Engine::Subscription> buttonSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementPresenter)

class AnnouncementContentPresenter {
 public:
  using Inject = Engine::DI::Deps<IAnnouncementContentView, GameUI::AnnouncementEscapeContentObserver>;
  AnnouncementContentPresenter(
      std::shared_ptr<IAnnouncementContentView> view,
      std::shared_ptr<GameUI::AnnouncementEscapeContentObserver> announcementEscapeContentObserver)
      : view_(std::move(view)),
        announcementEscapeContentObserver_(std::move(announcementEscapeContentObserver)) {}
  virtual ~AnnouncementContentPresenter() = default;
  // The exit button plays its sound, hides the page and tells the back key; the reward button runs the
  // reward listener.
  virtual void SetUp();
  Engine::Subscription RegisterOnRewardButtonClickEvent(std::function<void()> action) {
    return onRewardButtonClickEvent_.Register(std::move(action));
  }
  // Shown with its text at the top.
  void Show();
  void Hide();
  IAnnouncementContentView& View() { return *view_; }

 private:
  std::shared_ptr<IAnnouncementContentView> view_;
  std::shared_ptr<GameUI::AnnouncementEscapeContentObserver> announcementEscapeContentObserver_;
  Engine::SingleListener<> onRewardButtonClickEvent_;
  Engine::Subscription exitSubscription_;
  Engine::Subscription rewardSubscription_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementContentPresenter)

// Lists a tab's posts, opens a post's detail page and claims its award through the server.
class AnnouncementUIHandler {
 public:
  template <class Tag>
  using Sprites = Engine::DI::Tagged<GameUI::SpriteWareHouse, Tag>;
  using Inject =
      Engine::DI::Deps<AnnouncementPresenter, AnnouncementContentPresenter, AnnouncementDefinitionHandler,
                       PetRoomSystem::AwardAcquiredHandler, GameUI::IPetRoomBlock, AnnouncementAwardHandler,
                       Sprites<IAPSystem::StorePaymentSpriteWareHouse>,
                       Sprites<GameUI::ItemSpriteWareHouseTag>, FacilitySystem::BuildFacilitySettingTable,
                       PetRoomSystem::GainAwardTipPresenter, GameFramework::LocalizationTextHandler,
                       GameUI::AnnouncementEscapeObserver, PetRoomSystem::FunctionButtonPresenter>;
  AnnouncementUIHandler(
      std::shared_ptr<AnnouncementPresenter> announcementPresenter,
      std::shared_ptr<AnnouncementContentPresenter> announcementContentPresenter,
      std::shared_ptr<AnnouncementDefinitionHandler> announcementDefinitionHandler,
      std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler,
      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
      std::shared_ptr<AnnouncementAwardHandler> announcementAwardHandler,
      std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse,
      std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
      std::shared_ptr<const FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable,
      std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter,
      std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver,
      std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter);
  virtual ~AnnouncementUIHandler() = default;
  // The tab's rows, each opening its post's detail; the board's dot while an award waits.
  virtual void OpenPanel(AnnouncementType type);
  // The board and the detail page hidden at once.
  virtual void HideAnnouncementUI();

 private:
  void OpenDetail_(const std::shared_ptr<AnnouncementDefinition>& definition);
  // The award's picture; none for a code without one or a picture the lists lack.
  std::optional<Engine::Sprite> AwardSprite_(const AnnouncementDefinition& definition) const;
  void Claim_(const std::shared_ptr<AnnouncementDefinition>& definition,
              std::optional<Engine::Sprite> sprite);
  void OnClaimed_(const AnnouncementDefinition& definition, const std::optional<Engine::Sprite>& sprite);
  void FillRows_();

  std::shared_ptr<AnnouncementPresenter> announcementPresenter_;
  std::shared_ptr<AnnouncementContentPresenter> announcementContentPresenter_;
  std::shared_ptr<AnnouncementDefinitionHandler> announcementDefinitionHandler_;
  std::shared_ptr<PetRoomSystem::AwardAcquiredHandler> awardAcquiredHandler_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<AnnouncementAwardHandler> announcementAwardHandler_;
  Engine::ComponentHandle<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse_;
  Engine::ComponentHandle<GameUI::SpriteWareHouse> itemSpriteWareHouse_;
  std::shared_ptr<const FacilitySystem::BuildFacilitySettingTable> buildFacilitySettingTable_;
  std::shared_ptr<PetRoomSystem::GainAwardTipPresenter> gainAwardTipPresenter_;
  std::shared_ptr<const GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  AnnouncementType type_;
  std::vector<Engine::Subscription> detailSubscriptions_;
  Engine::Subscription rewardSubscription_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementUIHandler)

}  // namespace GameLogic::RewardSystem
