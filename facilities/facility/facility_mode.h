/*
 * Layers the facility mode so that each class depends only on those below it. The view holds the
 * markers and the exit button, the presenter reaches it through an interface, and the hint handler
 * joins that page to the area marks, the store entry and the touch switch. The facade and the two
 * setters sit on top and are handed the same shared objects. Control comes in through
 * EnterFacilityModeButtonSetter, shows the home page, moves on to EnterFacilityMode for one area
 * and ends in ExitFacilityMode. Markers have to be built before they can be switched on, and they
 * follow their areas only while updates keep arriving.
 */
#pragma once
// The facility mode: entering it from the room, its home page with a marker over every open area, the
// store entry, picking an area to edit, and leaving it back to the room.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Forward declarations are enough because the classes below keep only plain pointers and
// std::shared_ptr to these types. A shared_ptr stores its deleter when it is first created, so
// even the destructors defaulted in this header compile without the full types; a std::unique_ptr
// member would not. Code that calls into one of these types has to include its real header.
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class CameraSwitcher;
class FacilityEscapeObserver;
class FreeMoveCameraFacade;
class PetRoomCamera;
class SettingFacilityButtonView;
class UIButtonView;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}
namespace GameLogic::PetBubbleSystem {
class PetBubblePresenter;
}
namespace GameLogic::PetSlotSystem {
class SelectPetPresenter;
}
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class FunctionButtonPresenter;
class PetRoomLevelUIPresenter;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

class AreaFacilityPresenter;
class AreaGroupSlot;
class EnterFacilityStorePresenter;
class FacilityPanelFacade;
class FacilityStorePresenter;
class FacilityView;
class InstallFacilityPresenter;
class InstallPlayerSceneObjectHandler;
class NewFacilityHintHandler;
class RotateFacilityPresenter;

// What the presenter needs from the page, free of scene base classes, so that
// FacilityHomePagePresenter works with whatever implementation it is handed. The markers that
// SetFacilityActive turns on exist only once BuildHomePageButton has run, so building comes first.
class IFacilityHomePageView {
 public:
  virtual ~IFacilityHomePageView() = default;
  // The effect canvas's rectangle and the camera it is seen through, for placing marks over facilities.
  virtual void SetCanvasRectTransform(Engine::RectTransform* rectTransform) = 0;
  virtual void SetLookCanvasCamera(Engine::Camera* camera) = 0;
  // Both arguments are counts, not last indices: 4 facility areas means markers 0 to 3, and 0
  // means no markers of that kind.
  virtual void BuildHomePageButton(int facilityAreaAmount, int backgroundAreaAmount) = 0;
  virtual Engine::Subscription RegisterClickExitButtonEvent(std::function<void()> action) = 0;
  // The index is zero-based and pairs the anchor with the marker of the same number. The anchor is
  // passed as a plain pointer, which does not keep it alive, so it has to outlast the updates that
  // read it.
  virtual void SetFacilityAreaTransform(int index, Engine::Transform* anchor) = 0;
  // Markers 0 .. amount - 1 on; none goes off again.
  virtual void SetFacilityActive(int amount) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // While open, each marker moves over its area's anchor.
  virtual void OnUpdate() = 0;
  virtual void PlayClickExitButtonSound() = 0;
};

// The scene object behind the interface. SetParts has to run before SetUpHook_, because the hook
// checks the parts. The sound player does not travel with the parts: it arrives through the
// SoundingView base, from the activation hook that the module puts on this class's binding.
class FacilityHomePageView : public GameFramework::ScreenViewBase,
                             public IFacilityHomePageView,
                             public GameUI::SoundingView {
 public:
  // The two parts differ in kind: settingFacilityButton is a template from which the markers are
  // made, while exitButton points at a button that already exists. The button is null until
  // SetParts supplies it.
  struct Parts {
    Engine::ObjectTemplate settingFacilityButton;
    GameUI::UIButtonView* exitButton = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  // This setter and the camera one below only store a pointer and move nothing by themselves. The
  // values matter when markers are placed, so both belong before the first update of an open page.
  void SetCanvasRectTransform(Engine::RectTransform* rectTransform) override {
    canvasRectTransform_ = rectTransform;
  }
  void SetLookCanvasCamera(Engine::Camera* camera) override { lookCanvasCamera_ = camera; }
  Engine::RectTransform* CanvasRectTransform() const { return canvasRectTransform_; }
  Engine::Camera* LookCanvasCamera() const { return lookCanvasCamera_; }
  // Markers "SettingFacilityButtonView<i>" made under the view, hidden, their new hint off.
  void BuildHomePageButton(int facilityAreaAmount, int backgroundAreaAmount) override;
  Engine::Subscription RegisterClickExitButtonEvent(std::function<void()> action) override;
  void SetFacilityAreaTransform(int index, Engine::Transform* anchor) override;
  void SetFacilityActive(int amount) override;
  void Open() override;
  void Close() override;
  void OnUpdate() override;
  void PlayClickExitButtonSound() override;
  bool IsOpen() const { return isActive_; }
  // Returns the view's own list by reference, not a snapshot, so a caller that keeps it sees later
  // changes. It covers the facility markers only; the background ones sit in a separate list.
  const std::vector<GameUI::SettingFacilityButtonView*>& GetMarkers() const {
    return settingFacilityButtons_;
  }

 protected:
  // Checks its parts and hides itself.
  void SetUpHook_() override;

 private:
  // Takes the markers and their anchors as two lists matched by position, so one routine can serve
  // both the facility pair and the background pair. It is const because it moves the markers
  // through their pointers and leaves the view's own fields alone.
  void PlaceMarkers_(const std::vector<GameUI::SettingFacilityButtonView*>& markers,
                     const std::vector<Engine::Transform*>& anchors) const;

  Parts parts_;
  // This list and facilityAreaTransforms_ form a pair: entry 2 of one belongs to entry 2 of the
  // other. Reordering or erasing in just one of them would put markers over the wrong areas.
  std::vector<GameUI::SettingFacilityButtonView*> settingFacilityButtons_;
  std::vector<Engine::Transform*> facilityAreaTransforms_;
  // The same pairing for background areas, kept apart so that facility indices still start at 0
  // however many background areas there are. With a background amount of 0 this list has nothing
  // in it.
  std::vector<GameUI::SettingFacilityButtonView*> settingBgObjectButtons_;
  std::vector<Engine::Transform*> backgroundObjectAreaTransforms_;
  Engine::Camera* lookCanvasCamera_ = nullptr;
  Engine::RectTransform* canvasRectTransform_ = nullptr;
  // Starts false to agree with the view hiding itself at set-up. It gates marker placement, so
  // updates that reach a closed page leave the markers where they are.
  bool isActive_ = false;
};
// "FacilityHomePageView": the exit button and the marker template.
Engine::ObjectTemplate FacilityHomePageViewTemplate();

// Passes calls straight to the view and keeps just one thing of its own, the exit action with its
// subscription. Open, Close and SetFacilityActive are virtual and can be replaced in a subclass;
// Build and OnUpdate cannot.
class FacilityHomePagePresenter {
 public:
  using Inject = Engine::DI::Deps<IFacilityHomePageView>;
  explicit FacilityHomePagePresenter(std::shared_ptr<IFacilityHomePageView> view) : view_(std::move(view)) {}
  virtual ~FacilityHomePagePresenter() = default;
  // The exit button: No, then the exit action.
  void SetUp();
  // The second amount changes its name on the way: decorationAreaAmount here is
  // backgroundAreaAmount in the view. Both are plain ints, so swapping them would still compile
  // and give the wrong number of markers of each kind.
  void Build(int facilityAreaAmount, int decorationAreaAmount) {
    view_->BuildHomePageButton(facilityAreaAmount, decorationAreaAmount);
  }
  // Holds one action, not a list: a second call replaces the first. Pass something callable, since
  // an empty std::function would also replace the harmless default and throws
  // std::bad_function_call when invoked.
  void RegisterClickExitButtonEvent(std::function<void()> action) { onExit_ = std::move(action); }
  void SetFacilityAreaTransform(int index, Engine::Transform* anchor) {
    view_->SetFacilityAreaTransform(index, anchor);
  }
  // The amount can only raise the number of visible markers. After 2 and then 4, markers 0 to 3
  // are on; a later 1 still leaves all four on. Keep it within the facility amount given to Build.
  virtual void SetFacilityActive(int amount) { view_->SetFacilityActive(amount); }
  virtual void Open() { view_->Open(); }
  virtual void Close() { view_->Close(); }
  void OnUpdate() { view_->OnUpdate(); }

 private:
  std::shared_ptr<IFacilityHomePageView> view_;
  // Starts as a lambda that does nothing instead of an empty function, so invoking it before an
  // action is registered is harmless.
  std::function<void()> onExit_ = [] {};
  // Declared last and therefore destroyed first, while onExit_ and view_ still exist. Moving it
  // above them would reverse that order.
  Engine::Subscription exit_;
};
ENGINE_DI_FACTORY_DECL(FacilityHomePagePresenter)

// Every area's touch target, open or locked, reacting or not.
class TouchFacilityButtonSwitcher {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot>;
  explicit TouchFacilityButtonSwitcher(std::shared_ptr<AreaGroupSlot> areaGroupSlot)
      : areaGroupSlot_(std::move(areaGroupSlot)) {}
  virtual ~TouchFacilityButtonSwitcher() = default;
  // The switcher has no flag or counter of its own to tell whether targets are already on, so
  // callers that disable them have to see to it that they are enabled again.
  virtual void EnableAllAreaTriggerButton();
  virtual void DisableAllAreaTriggerButton();

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
};
ENGINE_DI_FACTORY_DECL(TouchFacilityButtonSwitcher)

// The area marks of the open areas; locked areas' marks are never touched.
class FacilityMarkLockViewer {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot>;
  explicit FacilityMarkLockViewer(std::shared_ptr<AreaGroupSlot> areaGroupSlot)
      : areaGroupSlot_(std::move(areaGroupSlot)) {}
  virtual ~FacilityMarkLockViewer() = default;
  // Takes each area's facility view.
  virtual void SetUp();
  // Only records the number; marks already showing stay as they are until one of the two mark
  // methods below is called.
  void SetUnlockAreaAmount(int amount) { unlockAreaAmount_ = amount; }
  int GetUnlockAreaAmount() const { return unlockAreaAmount_; }
  void SetFacilityAreaMarksActive(bool active);
  void SetSelectedFacilityAreaMarkActive(int areaId);

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  // Filled by SetUp and empty before it, so the mark methods have no views to work on until then.
  // The pointers do not own the views.
  std::vector<FacilityView*> areaFacilityViews_;
  // Zero means that no area counts as open, so until an amount is set every area is treated as
  // locked.
  int unlockAreaAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(FacilityMarkLockViewer)

// Opens and closes the home page with its marks and the store entry.
class FacilityHintViewHandler {
 public:
  using Inject = Engine::DI::Deps<FacilityHomePagePresenter, FacilityMarkLockViewer,
                                  EnterFacilityStorePresenter, PetRoomSystem::TouchScreenSwitcher>;
  // These four objects are shared with other classes, not created for this handler, so the page it
  // opens is the one the facade and the home page setter also hold.
  FacilityHintViewHandler(std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
                          std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
                          std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter,
                          std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher)
      : homePagePresenter_(std::move(homePagePresenter)),
        markLockViewer_(std::move(markLockViewer)),
        enterStorePresenter_(std::move(enterStorePresenter)),
        touchScreenSwitcher_(std::move(touchScreenSwitcher)) {}
  virtual ~FacilityHintViewHandler() = default;
  // The counterpart of ReturnPetRoomFromHomePage. Whatever is added to one of them usually needs
  // its reverse in the other, or a piece of the home page would stay behind in the room.
  virtual void OpenHomePage();
  virtual void ReturnPetRoomFromHomePage();
  // Nothing to do once the views are in.
  virtual void CheckFacilityButtonHintActive() {}

 private:
  std::shared_ptr<FacilityHomePagePresenter> homePagePresenter_;
  std::shared_ptr<FacilityMarkLockViewer> markLockViewer_;
  std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
};
ENGINE_DI_FACTORY_DECL(FacilityHintViewHandler)

// Enters an area's editing and leaves the facility mode.
class FacilityHomePageFacade {
 public:
  using Inject = Engine::DI::Deps<
      InstallPlayerSceneObjectHandler, RotateFacilityPresenter, FacilityPanelFacade, AreaGroupSlot,
      AreaFacilityPresenter, FacilityHomePagePresenter, FacilityMarkLockViewer, TouchFacilityButtonSwitcher,
      EnterFacilityStorePresenter, InstallFacilityPresenter, GameFramework::Audio::GameSoundPlayer,
      PetRoomSystem::PetRoomLevelUIPresenter, PetBubbleSystem::PetBubblePresenter,
      PetRoomSystem::FunctionButtonPresenter, PetSlotSystem::SelectPetPresenter, FacilityHintViewHandler,
      GameUI::FacilityEscapeObserver, NewFacilityHintHandler, GameUI::FreeMoveCameraFacade,
      LittlePirrinGame::GameCurrencyDisplayer, FacilityStorePresenter>;
  // The parameters follow the Inject list type for type, in the same order. A new dependency goes
  // into both lists at the same position, and into a member below.
  FacilityHomePageFacade(std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                         std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
                         std::shared_ptr<FacilityPanelFacade> panelFacade,
                         std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                         std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                         std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
                         std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
                         std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
                         std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter,
                         std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter,
                         std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
                         std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter,
                         std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter,
                         std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                         std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
                         std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
                         std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver,
                         std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler,
                         std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
                         std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
                         std::shared_ptr<FacilityStorePresenter> storePresenter);
  virtual ~FacilityHomePageFacade();
  // This is the second stage, after the home page: it works on the one area named by areaId,
  // whereas opening the home page concerns all open areas.
  virtual void EnterFacilityMode(int areaId);
  virtual void ExitFacilityMode();
  // The shop's hiding of every room panel.
  virtual void HideAllInstallPanel();

 private:
  std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler_;
  std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter_;
  std::shared_ptr<FacilityPanelFacade> panelFacade_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<FacilityHomePagePresenter> homePagePresenter_;
  std::shared_ptr<FacilityMarkLockViewer> markLockViewer_;
  std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher_;
  std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter_;
  std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
  std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter_;
  std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler_;
  // The entry button's setter holds this type as well, so both the way in and the way out can
  // reach the observer.
  std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver_;
  std::shared_ptr<NewFacilityHintHandler> newFacilityHintHandler_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer_;
  std::shared_ptr<FacilityStorePresenter> storePresenter_;
};
ENGINE_DI_FACTORY_DECL(FacilityHomePageFacade)

class FacilityHomePageSetter {
 public:
  using Inject = Engine::DI::Deps<FacilityHomePagePresenter, EnterFacilityStorePresenter, AreaGroupSlot,
                                  FacilityHomePageFacade, LittlePirrinGame::GameCurrencyDisplayer,
                                  TouchFacilityButtonSwitcher, FacilityStorePresenter, GameUI::CameraSwitcher,
                                  GameUI::PetRoomCamera>;
  // The facade comes in ready-made, which fixes the direction of dependency: the setter knows the
  // facade, and the facade must not ask for the setter, because constructor injection cannot build
  // two objects that each need the other first.
  FacilityHomePageSetter(std::shared_ptr<FacilityHomePagePresenter> homePagePresenter,
                         std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter,
                         std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                         std::shared_ptr<FacilityHomePageFacade> homePageFacade,
                         std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer,
                         std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
                         std::shared_ptr<FacilityStorePresenter> storePresenter,
                         std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
                         std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  virtual ~FacilityHomePageSetter();
  virtual void SetUp();
  // Marker movement depends on regular updates: the presenter's OnUpdate passes each one to the
  // view, which places the markers only while it is open.
  virtual void OnUpdate();

 private:
  void OpenStore_();
  void LeaveFacilityMode_();

  std::shared_ptr<FacilityHomePagePresenter> homePagePresenter_;
  std::shared_ptr<EnterFacilityStorePresenter> enterStorePresenter_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<FacilityHomePageFacade> homePageFacade_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer_;
  std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher_;
  std::shared_ptr<FacilityStorePresenter> storePresenter_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  // The home page is built with no background areas.
  int backgroundAreaAmount_ = 0;
};
ENGINE_DI_FACTORY_DECL(FacilityHomePageSetter)

// The activity menu's way into the facility mode.
class EnterFacilityModeButtonSetter {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::ActivityButtonPresenter, FacilityHintViewHandler,
                                  FacilityMarkLockViewer, PetRoomSystem::PetRoomLevelUIPresenter,
                                  PetBubbleSystem::PetBubblePresenter, PetSlotSystem::SelectPetPresenter,
                                  PetRoomSystem::FunctionButtonPresenter, GameUI::CameraSwitcher,
                                  TouchFacilityButtonSwitcher, GameUI::FacilityEscapeObserver>;
  // Takes the hint handler and not the home page facade, so entering from the menu leads to the
  // home page and not directly into one area's editing.
  EnterFacilityModeButtonSetter(
      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
      std::shared_ptr<FacilityMarkLockViewer> markLockViewer,
      std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter,
      std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
      std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
      std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
      std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher,
      std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver);
  virtual ~EnterFacilityModeButtonSetter();
  virtual void SetUp();

 private:
  void EnterFacilityModeEvent_();

  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler_;
  std::shared_ptr<FacilityMarkLockViewer> markLockViewer_;
  std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelPresenter_;
  std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher_;
  std::shared_ptr<GameUI::FacilityEscapeObserver> escapeObserver_;
  // Last member, hence the first to be destroyed, before the presenters and switchers above it are
  // released.
  Engine::Subscription enter_;
};
ENGINE_DI_FACTORY_DECL(EnterFacilityModeButtonSetter)

}  // namespace GameLogic::FacilitySystem
