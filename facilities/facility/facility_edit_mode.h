/*
 * Holds the key bindings and the classes that give them their actions. FacilityEditModeView only
 * stores actions and runs them from CheckInput; the other three classes register on it in their
 * SetUp, so they must share one view. FacilityEditModePresenter sizes the cat list before it
 * registers, while the background and unlock lists have their length from construction. Input
 * flows from CheckInput through a stored action into one of the set-up classes, which then calls
 * the camera, bag, area or unlock objects.
 */
#pragma once
// The facility edit mode of a developer scene the game never reaches: every area open, full bags, and keys
// that open the bags, bring cats to facilities, switch cameras, show or hide the area markers and unlock
// areas.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/input/key_code.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Input;
}
namespace GameUI {
class CameraSwitcher;
class FreeMoveCamera;
class FreeMoveCameraFacade;
class PetCamera;
class PetRoomCamera;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class PetStatusInitializer;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::FacilitySystem {

// Declarations are enough here: the header names these types just in pointers and dependency
// lists, so including it does not pull in their headers.
class AreaFacilityPresenter;
class AreaGroupSlot;
class BackgroundBagPresenter;
class BackgroundPanelHandler;
class BuildBackgroundSettingView;
class BuildFacilityFactoryPresenter;
class BuildFacilitySettingTable;
class FacilityBagPresenter;
class FacilityPanelFacade;
class FacilityView;
class MoveBoundaryUnLockHandler;
class PetMutualTriggerController;
class RotateFacilityPresenter;
class RunToBgAreaSetter;
class SlotBackgroundPresenter;

// The edit mode's keys, one action list per group; a key goes off in the frame it goes down, and a key
// without an action does nothing.
class FacilityEditModeView : public GameUI::ObjectView {
 public:
  // A key's place in the array is its index in the group's action list, so reordering the keys
  // changes which action each one runs.
  static constexpr Engine::KeyCode kFacilityKeys[] = {Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2,
                                                      Engine::KeyCode::Alpha3, Engine::KeyCode::Alpha4,
                                                      Engine::KeyCode::Alpha5};
  static constexpr Engine::KeyCode kPetKeys[] = {Engine::KeyCode::Q, Engine::KeyCode::W, Engine::KeyCode::E,
                                                 Engine::KeyCode::R, Engine::KeyCode::T};
  static constexpr Engine::KeyCode kChangeCameraKey = Engine::KeyCode::M;
  // Background slots 7, 3, 1, 5, 9 (the second of areas 3, 1, 0, 2, 4), then 6, 2, 0, 4, 8 (their first).
  static constexpr Engine::KeyCode kBgKeys[] = {
      Engine::KeyCode::A, Engine::KeyCode::S, Engine::KeyCode::D, Engine::KeyCode::F, Engine::KeyCode::G,
      Engine::KeyCode::Z, Engine::KeyCode::X, Engine::KeyCode::C, Engine::KeyCode::V, Engine::KeyCode::B};
  // Runs parallel to kBgKeys, so both must keep the same length and order. An area's two slots are
  // 2 * area and 2 * area + 1: D is entry 2 and gives slot 1, the second of area 0; Z is entry 5
  // and gives slot 6, the first of area 3.
  static constexpr int kBgKeySlots[] = {7, 3, 1, 5, 9, 6, 2, 0, 4, 8};
  static constexpr Engine::KeyCode kHiddenAreaMarkKey = Engine::KeyCode::H;
  // Sets the list's length, the polling loop and the registrations, so the three stay equal when
  // it changes.
  static constexpr int kUnlockKeyAmount = 10;  // keypad 0 .. 9

  // Slots for the first keys of a group; more slots than keys leave the extra ones unreachable.
  void SetFacilityKeyAmount(int amount) { inputFacilityKeyDownEvents_.assign(amount, nullptr); }
  // assign replaces the whole list, so actions registered earlier are lost; call this before
  // RegisterPetKeyDownEvent. Until then the list is empty and registrations are dropped.
  void SetPetKeyAmount(int amount) { inputPetKeyDownEvents_.assign(amount, nullptr); }
  void RegisterFacilityKeyDownEvent(int index, std::function<void()> action);
  void RegisterPetKeyDownEvent(int index, std::function<void()> action);
  // This key has a single action, so a second call replaces the first, and passing an empty
  // function turns the key off.
  void RegisterChangeCameraEvent(std::function<void()> action) { inputChangeCamera_ = std::move(action); }
  void RegisterBgKeyDownEvent(int index, std::function<void()> action);
  void RegisterHiddenAreaMarkEvent(std::function<void()> action) {
    inputHiddenAreaMarkEvent_ = std::move(action);
  }
  void RegisterUnlockAreaEvent(int index, std::function<void()> action);
  // The keys that went down this frame, group by group in the order above.
  void CheckInput(const Engine::Input& input);

 private:
  std::vector<std::function<void()>> inputFacilityKeyDownEvents_;
  std::vector<std::function<void()>> inputPetKeyDownEvents_;
  std::function<void()> inputChangeCamera_;
  // The 10 is the number of kBgKeys written out; a key added there needs a longer list as well, or
  // its action is dropped.
  std::vector<std::function<void()>> inputBgKeyDownEvent_ = std::vector<std::function<void()>>(10);
  std::function<void()> inputHiddenAreaMarkEvent_;
  std::vector<std::function<void()>> inputUnlockAreaEvent_ =
      std::vector<std::function<void()>>(kUnlockKeyAmount);
};

// The cats' keys and the camera key; the pet-to-pet release and the cats' reset.
class FacilityEditModePresenter {
 public:
  // The number of slots made for the cat keys, not the number of cats: SetUp fills at most five of
  // them, one for each key in kPetKeys.
  static constexpr int PetAmount = 10;
  using Inject =
      Engine::DI::Deps<FacilityEditModeView, BuildFacilityFactoryPresenter, GameUI::FreeMoveCameraFacade,
                       GameUI::FreeMoveCamera, GameUI::PetCamera, GameUI::CameraSwitcher,
                       PetMutualTriggerController, PetRoomSystem::PetStatusInitializer,
                       PetRoomSystem::CompositePetViewContainer, AreaGroupSlot>;
  // The parameters follow the order of the types in Inject; change both together.
  FacilityEditModePresenter(std::shared_ptr<FacilityEditModeView> view,
                            std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                            std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
                            std::shared_ptr<GameUI::FreeMoveCamera> freeMoveCamera,
                            std::shared_ptr<GameUI::PetCamera> petCamera,
                            std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
                            std::shared_ptr<PetMutualTriggerController> mutualTriggerController,
                            std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer,
                            std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
                            std::shared_ptr<AreaGroupSlot> areaGroupSlot);
  ~FacilityEditModePresenter();
  // Call it after the cats have been created, since their number decides how many keys get an
  // action. It sizes the cat and facility lists anew and so drops what they held.
  void SetUp();
  // False at the start and flipped by each press of the camera key; true means the free-move
  // camera was the last one chosen.
  bool IsHorizontalZoom() const { return horizontalZoom_; }

 private:
  void OnPetKey_(int slot);
  void OnChangeCamera_();

  std::shared_ptr<FacilityEditModeView> view_;
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<GameUI::FreeMoveCamera> freeMoveCamera_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<PetMutualTriggerController> mutualTriggerController_;
  std::shared_ptr<PetRoomSystem::PetStatusInitializer> petStatusInitializer_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  bool horizontalZoom_ = false;
  // No step chooses one: the cat keys' placement has no facility to go to.
  FacilityView* currentSelectFacilityView_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(FacilityEditModePresenter)

// The areas, bags, background keys, marker key and rotation of the edit mode.
class FacilityEditModeAreaSetter {
 public:
  // How many of each facility the bag starts with. Each row of the setting table gets the same
  // count, so 4 rows make 4 entries of 5.
  static constexpr int kFacilityAmount = 5;
  static constexpr int kBackgroundAmount = 10;
  using Inject =
      Engine::DI::Deps<FacilityBagPresenter, BuildFacilitySettingTable, FacilityEditModeView,
                       FacilityPanelFacade, AreaFacilityPresenter, RotateFacilityPresenter,
                       SlotBackgroundPresenter, BackgroundBagPresenter, BackgroundPanelHandler,
                       BuildBackgroundSettingView, AreaGroupSlot, RunToBgAreaSetter, GameUI::PetRoomCamera>;
  FacilityEditModeAreaSetter(std::shared_ptr<FacilityBagPresenter> facilityBagPresenter,
                             std::shared_ptr<BuildFacilitySettingTable> facilityArt,
                             std::shared_ptr<FacilityEditModeView> view,
                             std::shared_ptr<FacilityPanelFacade> panelFacade,
                             std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                             std::shared_ptr<RotateFacilityPresenter> rotatePresenter,
                             std::shared_ptr<SlotBackgroundPresenter> slotPresenter,
                             std::shared_ptr<BackgroundBagPresenter> backgroundBagPresenter,
                             std::shared_ptr<BackgroundPanelHandler> backgroundPanelHandler,
                             std::shared_ptr<BuildBackgroundSettingView> backgroundArt,
                             std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                             std::shared_ptr<RunToBgAreaSetter> runToBgAreaSetter,
                             std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  ~FacilityEditModeAreaSetter();
  // Fills both bags from the setting tables, wires the area buttons, background keys and exits,
  // then shows the markers. The room camera must be set up before, because the area buttons are
  // given its camera here.
  void SetUp();
  void OnUpdate(float deltaTime);
  bool IsAreaMarkOpen() const { return isAreaMarkOpen_; }

 private:
  void OpenFacilityBag_(int areaId);
  // The slot is a value from kBgKeySlots, not the index of the key that was pressed.
  void OpenBackgroundBag_(int slot);
  void SwitchAreaMarks_();

  std::shared_ptr<FacilityBagPresenter> facilityBagPresenter_;
  std::shared_ptr<BuildFacilitySettingTable> facilityArt_;
  std::shared_ptr<FacilityEditModeView> view_;
  std::shared_ptr<FacilityPanelFacade> panelFacade_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<RotateFacilityPresenter> rotatePresenter_;
  std::shared_ptr<SlotBackgroundPresenter> slotPresenter_;
  std::shared_ptr<BackgroundBagPresenter> backgroundBagPresenter_;
  std::shared_ptr<BackgroundPanelHandler> backgroundPanelHandler_;
  std::shared_ptr<BuildBackgroundSettingView> backgroundArt_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<RunToBgAreaSetter> runToBgAreaSetter_;
  // The areas are touched as the room camera shows them.
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  // Keeps the subscription to the facility bag's exit button together with the object whose
  // members that action uses.
  Engine::Subscription facilityExit_;
  // Starts true because SetUp activates every area button. If one changes, change the other, or
  // the first press of the marker key would seem to do nothing.
  bool isAreaMarkOpen_ = true;
};
ENGINE_DI_FACTORY_DECL(FacilityEditModeAreaSetter)

// Keypad 0 .. 9 unlock areas 0 .. 9.
class FacilityEditModeUnlockAreaEventSetter {
 public:
  using Inject = Engine::DI::Deps<MoveBoundaryUnLockHandler, FacilityEditModeView>;
  FacilityEditModeUnlockAreaEventSetter(std::shared_ptr<MoveBoundaryUnLockHandler> unLockHandler,
                                        std::shared_ptr<FacilityEditModeView> view)
      : unLockHandler_(std::move(unLockHandler)), view_(std::move(view)) {}
  void SetUp();

 private:
  std::shared_ptr<MoveBoundaryUnLockHandler> unLockHandler_;
  std::shared_ptr<FacilityEditModeView> view_;
};
ENGINE_DI_FACTORY_DECL(FacilityEditModeUnlockAreaEventSetter)

}  // namespace GameLogic::FacilitySystem
