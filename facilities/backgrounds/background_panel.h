#pragma once
// The background bag's panel for one background slot: pages of the open tab's objects, equipping an object
// into the slot (the one there goes back to the bag), emptying it, and the placement sent on exit.
#include <memory>

#include "engine/container/deps.h"
#include "facilities/backgrounds/background_bag.h"
#include "framework/timer/time_event.h"

namespace GameUI {
class IPetRoomBlock;
}
namespace GameLogic::PetRoomSystem {
class PanelIndexHolder;
}

namespace GameLogic::FacilitySystem {

class BackgroundStorePresenter;
class BuildBackgroundSettingView;
class BuildBgFactory;
class FacilityHintViewHandler;
class InstallPlayerSceneObjectHandler;
class RotateFacilityPresenter;
class SlotBackgroundPresenter;

class BackgroundPanelHandler {
 public:
  static constexpr int noneBackgroundId_ = -1;
  // How long the room takes no touch after an equip.
  static constexpr float kEquipBlockSeconds = 1.0f;
  using Inject =
      Engine::DI::Deps<BackgroundBagPresenter, PetRoomSystem::PanelIndexHolder, BuildBackgroundSettingView,
                       BuildBgFactory, SlotBackgroundPresenter, GameUI::IPetRoomBlock,
                       InstallPlayerSceneObjectHandler, RotateFacilityPresenter>;
  BackgroundPanelHandler(std::shared_ptr<BackgroundBagPresenter> bagPresenter,
                         std::shared_ptr<PetRoomSystem::PanelIndexHolder> pageIndexHolder,
                         std::shared_ptr<BuildBackgroundSettingView> settingView,
                         std::shared_ptr<BuildBgFactory> factory,
                         std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
                         std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                         std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                         std::shared_ptr<RotateFacilityPresenter> rotatePresenter);
  virtual ~BackgroundPanelHandler();
  // Shows the bag on the tab's first page for the slot. What stands there and the rotation's angle become
  // the placement's previous values, so an exit without a change sends nothing.
  virtual void OpenPanel(int slotId, BackgroundObjectType type);
  virtual void OnUpdate(float deltaTime);
  // Another tab, from its first page.
  void OpenBgPage(BackgroundObjectType type);
  // The page buttons and the page's buttons for the open tab.
  void SetPanelButton();
  int GetCurrentSelectedSlotId() const { return currentSelectedSlotId_; }
  BackgroundObjectType GetCurrentSelectedSlotType() const { return currentSelectedSlotType_; }
  int GetCurrentPage() const;

 private:
  int SlotObject_() const;
  void ResetPanel_();
  void RefreshPage_();
  void ResetBgAmount_();
  void EquipObject_(int objectId, int button);
  void ClickCancelEvent_();

  std::shared_ptr<BackgroundBagPresenter> bagPresenter_;
  std::shared_ptr<PetRoomSystem::PanelIndexHolder> pageIndexHolder_;
  std::shared_ptr<BuildBackgroundSettingView> settingView_;
  std::shared_ptr<BuildBgFactory> factory_;
  std::shared_ptr<SlotBackgroundPresenter> slotPresenter_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler_;
  std::shared_ptr<RotateFacilityPresenter> rotatePresenter_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  int currentSelectedSlotId_ = 0;
  BackgroundObjectType currentSelectedSlotType_ = BackgroundObjectType::All;
};
ENGINE_DI_FACTORY_DECL(BackgroundPanelHandler)

// Wires the bag's exit, shop and tab buttons and gives the slot model its ten empty slots.
class BackgroundBagSetter {
 public:
  using Inject = Engine::DI::Deps<BackgroundBagPresenter, SlotBackgroundPresenter, FacilityHintViewHandler,
                                  InstallPlayerSceneObjectHandler, BackgroundPanelHandler,
                                  RotateFacilityPresenter, BackgroundStorePresenter>;
  BackgroundBagSetter(std::shared_ptr<BackgroundBagPresenter> bagPresenter,
                      std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
                      std::shared_ptr<FacilityHintViewHandler> hintViewHandler,
                      std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                      std::shared_ptr<BackgroundPanelHandler> panelHandler,
                      std::shared_ptr<RotateFacilityPresenter> rotatePresenter,
                      std::shared_ptr<BackgroundStorePresenter> storePresenter);
  virtual ~BackgroundBagSetter();
  virtual void SetUp();

 private:
  // The bag closes, the home page opens, the rotation hides, and the slot's object and angle are placed.
  void ClickExitButton_();

  std::shared_ptr<BackgroundBagPresenter> bagPresenter_;
  std::shared_ptr<SlotBackgroundPresenter> slotPresenter_;
  std::shared_ptr<FacilityHintViewHandler> hintViewHandler_;
  std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler_;
  std::shared_ptr<BackgroundPanelHandler> panelHandler_;
  std::shared_ptr<RotateFacilityPresenter> rotatePresenter_;
  std::shared_ptr<BackgroundStorePresenter> storePresenter_;
};
ENGINE_DI_FACTORY_DECL(BackgroundBagSetter)

}  // namespace GameLogic::FacilitySystem
