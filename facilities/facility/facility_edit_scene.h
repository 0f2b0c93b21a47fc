#pragma once
// The facility edit mode's developer scene: its root, its procedure, the two builders of its screen and the
// two modules that bind what is its own. No server takes part and nothing of the game's flow reaches it.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/kernel/composition_root_base.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Runtime;
}
namespace GameFramework {
struct ApplicationFolders;
class LocalizationTextHandler;
}  // namespace GameFramework
namespace GameUI {
class FreeMoveCameraFacade;
class GameCamera;
class GameCanvas;
class IPetRoomBlock;
class PetRoomCamera;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class IGameCurrencyView;
}
namespace GameLogic::PetRoomSystem {
class CompositePetViewContainer;
class IActivityMenuView;
class IFunctionUIView;
class IPetRoomLevelUIView;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetView;
}
namespace GameLogic::TutorialSystem {
class CatGuideView;
}

namespace GameLogic::FacilitySystem {

class BuildBgFactory;
class FacilityEditModeAreaSetter;
class FacilityEditModePresenter;
class FacilityEditModeUnlockAreaEventSetter;
class FacilityEditModeView;
class FacilitySettingLoader;
class IBackgroundBagView;
class IFacilityBagView;
class IRotateFacilityView;
class MoveBoundaryUnLockHandler;
class PetDockTriggerController;
class SwitchAreaSetter;

// How many cats the scene makes.
struct IncreaseCatNPCAmount {
  int catAmount = 5;
};

// Which of the two canvases, and which of the two currency counters, an injection target takes.
struct FacilityEditModeCanvas {};
struct FacilityEditModeCameraCanvas {};
struct FacilityEditModeCoinUI {};
struct FacilityEditModeDiamondUI {};

// "FacilityEditModeView": the key map's object.
Engine::ObjectTemplate FacilityEditModeViewTemplate();

// The screen canvas with the room's panels and the two bags.
class FacilityEditModeUIBuilder {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, FacilityEditModeCanvas>, GameUI::GameCamera,
                       PetRoomSystem::IActivityMenuView, PetSlotSystem::ISelectPetView,
                       PetRoomSystem::IFunctionUIView, PetRoomSystem::IPetRoomLevelUIView,
                       Engine::DI::Tagged<LittlePirrinGame::IGameCurrencyView, FacilityEditModeCoinUI>,
                       Engine::DI::Tagged<LittlePirrinGame::IGameCurrencyView, FacilityEditModeDiamondUI>,
                       IFacilityBagView, IBackgroundBagView, TutorialSystem::CatGuideView>;
  FacilityEditModeUIBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                            std::shared_ptr<GameUI::GameCamera> camera,
                            std::shared_ptr<PetRoomSystem::IActivityMenuView> activityMenuView,
                            std::shared_ptr<PetSlotSystem::ISelectPetView> selectPetView,
                            std::shared_ptr<PetRoomSystem::IFunctionUIView> functionUiView,
                            std::shared_ptr<PetRoomSystem::IPetRoomLevelUIView> petRoomLevelUiView,
                            std::shared_ptr<LittlePirrinGame::IGameCurrencyView> coinView,
                            std::shared_ptr<LittlePirrinGame::IGameCurrencyView> diamondView,
                            std::shared_ptr<IFacilityBagView> facilityBagView,
                            std::shared_ptr<IBackgroundBagView> backgroundBagView,
                            std::shared_ptr<TutorialSystem::CatGuideView> catGuideView);
  ~FacilityEditModeUIBuilder();
  // The camera, then the canvas on it at distance 1 in order 1, then each view on the canvas, set up.
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> canvas_;
  std::shared_ptr<GameUI::GameCamera> camera_;
  std::shared_ptr<PetRoomSystem::IActivityMenuView> activityMenuView_;
  std::shared_ptr<PetSlotSystem::ISelectPetView> selectPetView_;
  std::shared_ptr<PetRoomSystem::IFunctionUIView> functionUiView_;
  std::shared_ptr<PetRoomSystem::IPetRoomLevelUIView> petRoomLevelUiView_;
  std::shared_ptr<LittlePirrinGame::IGameCurrencyView> coinView_;
  std::shared_ptr<LittlePirrinGame::IGameCurrencyView> diamondView_;
  std::shared_ptr<IFacilityBagView> facilityBagView_;
  std::shared_ptr<IBackgroundBagView> backgroundBagView_;
  std::shared_ptr<TutorialSystem::CatGuideView> catGuideView_;
};
ENGINE_DI_FACTORY_DECL(FacilityEditModeUIBuilder)

// The canvas the room camera draws, with the rotation panel.
class FacilityEditorModeCameraUIBuilder {
 public:
  using Inject = Engine::DI::Deps<GameUI::PetRoomCamera,
                                  Engine::DI::Tagged<GameUI::GameCanvas, FacilityEditModeCameraCanvas>,
                                  IRotateFacilityView>;
  FacilityEditorModeCameraUIBuilder(std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera,
                                    std::shared_ptr<GameUI::GameCanvas> canvas,
                                    std::shared_ptr<IRotateFacilityView> rotateFacilityView);
  ~FacilityEditorModeCameraUIBuilder();
  // The canvas on the room camera at distance 3.01 in order 2, then the rotation panel on it, set up.
  void Build();

 private:
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  std::shared_ptr<GameUI::GameCanvas> canvas_;
  std::shared_ptr<IRotateFacilityView> rotateFacilityView_;
};
ENGINE_DI_FACTORY_DECL(FacilityEditorModeCameraUIBuilder)

// The scene's set-up and frame.
class FacilityTestProcedure {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::CompositePetViewContainer, FacilityEditModePresenter,
                       FacilitySettingLoader, GameUI::FreeMoveCameraFacade, FacilityEditModeUIBuilder,
                       FacilityEditorModeCameraUIBuilder, IncreaseCatNPCAmount, FacilityEditModeAreaSetter,
                       PetDockTriggerController, BuildBgFactory, SwitchAreaSetter, MoveBoundaryUnLockHandler,
                       FacilityEditModeUnlockAreaEventSetter, GameFramework::LocalizationTextHandler,
                       FacilityEditModeView, GameFramework::ApplicationFolders, Engine::Runtime>;
  FacilityTestProcedure(std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
                        std::shared_ptr<FacilityEditModePresenter> presenter,
                        std::shared_ptr<FacilitySettingLoader> facilitySettingLoader,
                        std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
                        std::shared_ptr<FacilityEditModeUIBuilder> uiBuilder,
                        std::shared_ptr<FacilityEditorModeCameraUIBuilder> cameraUiBuilder,
                        std::shared_ptr<IncreaseCatNPCAmount> catAmount,
                        std::shared_ptr<FacilityEditModeAreaSetter> areaSetter,
                        std::shared_ptr<PetDockTriggerController> dockTriggerController,
                        std::shared_ptr<BuildBgFactory> buildBgFactory,
                        std::shared_ptr<SwitchAreaSetter> switchAreaSetter,
                        std::shared_ptr<MoveBoundaryUnLockHandler> unLockHandler,
                        std::shared_ptr<FacilityEditModeUnlockAreaEventSetter> unlockAreaEventSetter,
                        std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
                        std::shared_ptr<FacilityEditModeView> view,
                        std::shared_ptr<GameFramework::ApplicationFolders> folders,
                        std::shared_ptr<Engine::Runtime> runtime);
  ~FacilityTestProcedure();
  void SetUp();
  // Cats, camera, keys, the bag panel and the unlock performance, in this order.
  void Update(float deltaTime);

 private:
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  std::shared_ptr<FacilityEditModePresenter> presenter_;
  std::shared_ptr<FacilitySettingLoader> facilitySettingLoader_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<FacilityEditModeUIBuilder> uiBuilder_;
  std::shared_ptr<FacilityEditorModeCameraUIBuilder> cameraUiBuilder_;
  std::shared_ptr<IncreaseCatNPCAmount> catAmount_;
  std::shared_ptr<FacilityEditModeAreaSetter> areaSetter_;
  std::shared_ptr<PetDockTriggerController> dockTriggerController_;
  std::shared_ptr<BuildBgFactory> buildBgFactory_;
  std::shared_ptr<SwitchAreaSetter> switchAreaSetter_;
  std::shared_ptr<MoveBoundaryUnLockHandler> unLockHandler_;
  std::shared_ptr<FacilityEditModeUnlockAreaEventSetter> unlockAreaEventSetter_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<FacilityEditModeView> view_;
  std::shared_ptr<GameFramework::ApplicationFolders> folders_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(FacilityTestProcedure)

// The scene's root: the logger before the modules load, the procedure's set-up after, its frame each frame.
class FacilityTestCompositionRoot : public GameFramework::CompositionRootBase {
 public:
  const std::shared_ptr<FacilityTestProcedure>& GetProcedure() const { return procedure_; }

 protected:
  void BeforeModuleLoad_() override;
  // Guarded: a failure is logged at Error and the procedure is left unset.
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  std::shared_ptr<FacilityTestProcedure> procedure_;
};

// The edit mode's key map and the room it works on: the builder, the cats, the area group, the cameras, the
// cat guide and the texts.
class FacilityEditModeModule : public GameFramework::SceneModule {
 public:
  FacilityEditModeModule();
  void SetIncreaseCatNPCAmount(IncreaseCatNPCAmount amount) { increaseCatNPCAmount_ = amount; }
  void Load() override;

 private:
  Engine::ObjectTemplate facilityEditModeView_;
  Engine::ObjectTemplate moveBoundary_;
  Engine::ObjectTemplate petRoomCamera_;
  Engine::ObjectTemplate buildBackgroundSettingView_;
  Engine::ObjectTemplate areaGroupSlot_;
  Engine::ObjectTemplate catGuideView_;
  IncreaseCatNPCAmount increaseCatNPCAmount_;
};

// The edit mode's screen: the two canvases and the UI camera, the room's panels, both bags with their
// presenters, the rotation panel, the touch block and the two currency counters.
class FacilityEditModeUIModule : public GameFramework::SceneModule {
 public:
  FacilityEditModeUIModule();
  void Load() override;

 private:
  Engine::ObjectTemplate facilityEditModeCanvas_;
  Engine::ObjectTemplate facilityEditModeCameraCanvas_;
  Engine::ObjectTemplate gameCamera_;
  Engine::ObjectTemplate activityMenuView_;
  Engine::ObjectTemplate selectPetView_;
  Engine::ObjectTemplate functionUiView_;
  Engine::ObjectTemplate facilityBagView_;
  Engine::ObjectTemplate petRoomLevelUiView_;
  Engine::ObjectTemplate rotateFacilityView_;
  Engine::ObjectTemplate petRoomBlock_;
  Engine::ObjectTemplate backgroundBagView_;
  Engine::ObjectTemplate coinView_;
  Engine::ObjectTemplate diamondView_;
};

}  // namespace GameLogic::FacilitySystem
