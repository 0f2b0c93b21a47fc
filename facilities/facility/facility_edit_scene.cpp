/*
 * Binds, builds and runs the edit mode as a scene of its own. The two modules tell the kernel how
 * to make the objects; the composition root then asks the kernel for FacilityTestProcedure and
 * calls its SetUp. That loads the texts and facility settings, builds two canvases, creates the
 * cats and wires the keys, bags and areas, in an order that later steps rely on. After that,
 * Update drives the cats, cameras, key polling, panels and area unlocking each frame. If SetUp
 * throws a standard exception, the error is logged, the procedure is dropped and Update does
 * nothing.
 */
#include "facilities/facility/facility_edit_scene.h"

#include <exception>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlocking.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/definitions/facility_loaders.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/facility_edit_mode.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/facility_settings.h"
#include "facilities/facility/rotate_facility_view.h"
#include "facilities/facility/switch_facility_holder.h"
#include "facilities/views/pet_trigger_controllers.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "framework/templates/template_binding.h"
#include "petroom/activity/activity_menu_view.h"
#include "petroom/function/function_ui_view.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/select_pet_view.h"
#include "petslots/views/pet_room_selection_ui.h"
#include "slotgame/currency/game_currency_view.h"
#include "tutorial/cat_guide_view.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/game_canvas.h"
#include "ui/network/network_panel_view.h"
#include "ui/network/pet_room_block.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::FacilitySystem {

Engine::ObjectTemplate FacilityEditModeViewTemplate() {
  return Engine::ObjectTemplate("FacilityEditModeView", [](Engine::GameObject& object) {
    object.AddComponent<FacilityEditModeView>();
  });
}

// coinView and diamondView have the same type, so swapping them would still compile; the UI
// module's two tagged currency bindings tell them apart.
FacilityEditModeUIBuilder::FacilityEditModeUIBuilder(
    std::shared_ptr<GameUI::GameCanvas> canvas, std::shared_ptr<GameUI::GameCamera> camera,
    std::shared_ptr<PetRoomSystem::IActivityMenuView> activityMenuView,
    std::shared_ptr<PetSlotSystem::ISelectPetView> selectPetView,
    std::shared_ptr<PetRoomSystem::IFunctionUIView> functionUiView,
    std::shared_ptr<PetRoomSystem::IPetRoomLevelUIView> petRoomLevelUiView,
    std::shared_ptr<LittlePirrinGame::IGameCurrencyView> coinView,
    std::shared_ptr<LittlePirrinGame::IGameCurrencyView> diamondView,
    std::shared_ptr<IFacilityBagView> facilityBagView, std::shared_ptr<IBackgroundBagView> backgroundBagView,
    std::shared_ptr<TutorialSystem::CatGuideView> catGuideView)
    : canvas_(std::move(canvas)),
      camera_(std::move(camera)),
      activityMenuView_(std::move(activityMenuView)),
      selectPetView_(std::move(selectPetView)),
      functionUiView_(std::move(functionUiView)),
      petRoomLevelUiView_(std::move(petRoomLevelUiView)),
      coinView_(std::move(coinView)),
      diamondView_(std::move(diamondView)),
      facilityBagView_(std::move(facilityBagView)),
      backgroundBagView_(std::move(backgroundBagView)),
      catGuideView_(std::move(catGuideView)) {}

FacilityEditModeUIBuilder::~FacilityEditModeUIBuilder() = default;

// The camera is set up before the canvas gets it, and the canvas is ready before views are added.
// The views are set up here, so the presenters wired later find their buttons in place.
void FacilityEditModeUIBuilder::Build() {
  camera_->SetUp();
  GameUI::GameCanvas& canvas = *canvas_;
  canvas.SetUp();
  canvas.SetGameCamera(*camera_);
  canvas.SetCanvasDistance(1.0f);
  canvas.SetOrderInLayer(1);
  GameUI::AddViewAndSetUp(canvas, activityMenuView_);
  GameUI::AddViewAndSetUp(canvas, selectPetView_);
  GameUI::AddViewAndSetUp(canvas, functionUiView_);
  GameUI::AddViewAndSetUp(canvas, petRoomLevelUiView_);
  GameUI::AddViewAndSetUp(canvas, coinView_);
  GameUI::AddViewAndSetUp(canvas, diamondView_);
  GameUI::AddViewAndSetUp(canvas, facilityBagView_);
  GameUI::AddViewAndSetUp(canvas, backgroundBagView_);
  GameUI::AddViewAndSetUp(canvas, catGuideView_);
}

FacilityEditorModeCameraUIBuilder::FacilityEditorModeCameraUIBuilder(
    std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera, std::shared_ptr<GameUI::GameCanvas> canvas,
    std::shared_ptr<IRotateFacilityView> rotateFacilityView)
    : petRoomCamera_(std::move(petRoomCamera)),
      canvas_(std::move(canvas)),
      rotateFacilityView_(std::move(rotateFacilityView)) {}

FacilityEditorModeCameraUIBuilder::~FacilityEditorModeCameraUIBuilder() = default;

// Builds the canvas of the rotation controls, which uses the room camera and not the UI camera of
// the other canvas. It has to run before FacilityEditModeAreaSetter::SetUp, which takes the same
// room camera for the area buttons.
void FacilityEditorModeCameraUIBuilder::Build() {
  // The room camera has no builder of its own in this scene.
  petRoomCamera_->SetUp();
  GameUI::GameCanvas& canvas = *canvas_;
  canvas.SetUp();
  canvas.SetGameCamera(petRoomCamera_->GetCamera());
  canvas.SetCanvasDistance(3.01f);
  canvas.SetOrderInLayer(2);
  GameUI::AddViewAndSetUp(canvas, rotateFacilityView_);
}

FacilityTestProcedure::FacilityTestProcedure(
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
    std::shared_ptr<FacilityEditModePresenter> presenter,
    std::shared_ptr<FacilitySettingLoader> facilitySettingLoader,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<FacilityEditModeUIBuilder> uiBuilder,
    std::shared_ptr<FacilityEditorModeCameraUIBuilder> cameraUiBuilder,
    std::shared_ptr<IncreaseCatNPCAmount> catAmount, std::shared_ptr<FacilityEditModeAreaSetter> areaSetter,
    std::shared_ptr<PetDockTriggerController> dockTriggerController,
    std::shared_ptr<BuildBgFactory> buildBgFactory, std::shared_ptr<SwitchAreaSetter> switchAreaSetter,
    std::shared_ptr<MoveBoundaryUnLockHandler> unLockHandler,
    std::shared_ptr<FacilityEditModeUnlockAreaEventSetter> unlockAreaEventSetter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts, std::shared_ptr<FacilityEditModeView> view,
    std::shared_ptr<GameFramework::ApplicationFolders> folders, std::shared_ptr<Engine::Runtime> runtime)
    : pets_(std::move(pets)),
      presenter_(std::move(presenter)),
      facilitySettingLoader_(std::move(facilitySettingLoader)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      uiBuilder_(std::move(uiBuilder)),
      cameraUiBuilder_(std::move(cameraUiBuilder)),
      catAmount_(std::move(catAmount)),
      areaSetter_(std::move(areaSetter)),
      dockTriggerController_(std::move(dockTriggerController)),
      buildBgFactory_(std::move(buildBgFactory)),
      switchAreaSetter_(std::move(switchAreaSetter)),
      unLockHandler_(std::move(unLockHandler)),
      unlockAreaEventSetter_(std::move(unlockAreaEventSetter)),
      texts_(std::move(texts)),
      view_(std::move(view)),
      folders_(std::move(folders)),
      runtime_(std::move(runtime)) {}

FacilityTestProcedure::~FacilityTestProcedure() = default;

// Runs in dependency order: data first, then canvases and views, then cats, then the objects that
// wire them together. An exception from a step leaves the remaining steps undone and passes to
// OnModuleLoaded_.
void FacilityTestProcedure::SetUp() {
  facilitySettingLoader_->SetEmptyFacility();
  texts_->Load(folders_->assetPath + "/LocalizationText.csv");
  facilitySettingLoader_->Load(folders_->assetPath + "/Facility/FacilitySetting.csv");
  uiBuilder_->Build();
  cameraUiBuilder_->Build();
  // Must come before presenter_->SetUp, which counts the cats for its keys: with catAmount 3 it
  // fills three keys, and an earlier count would miss these cats.
  pets_->Create(catAmount_->catAmount);
  presenter_->SetUp();
  freeMoveCameraFacade_->SetUp();
  // Runs after both builders, because it wires the bag and rotation presenters, whose views they
  // set up.
  areaSetter_->SetUp();
  dockTriggerController_->SetUp();
  buildBgFactory_->SetUp();
  switchAreaSetter_->SetUp();
  unLockHandler_->SetUp();
  unlockAreaEventSetter_->SetUp();
  // Puts the cats that Create has made into area 0 once the set-ups above are done. With no cats
  // the loop does nothing.
  for (const auto& pet : pets_->GetAllPetPresenters()) pet->SetAreaData(0);
}

// The order decides what a key press reaches in the same frame. The cats and the free-move camera
// are updated before the keys are polled, so their next update after a press comes one frame
// later, while panels and area unlocking are updated afterwards, in the same frame.
void FacilityTestProcedure::Update(float deltaTime) {
  pets_->OnUpdate(deltaTime);
  freeMoveCameraFacade_->OnUpdate(deltaTime);
  view_->CheckInput(runtime_->GetInput());
  areaSetter_->OnUpdate(deltaTime);
  unLockHandler_->OnUpdate(deltaTime);
}

// The logger is initialized before the modules load, so it is ready when OnModuleLoaded_ has an
// error to write.
void FacilityTestCompositionRoot::BeforeModuleLoad_() { ::Logging::GameLogger::Initialize(); }

// Getting the procedure and setting it up share one handler, so an error while the kernel builds
// it is logged just like a failed SetUp. Exceptions not derived from std::exception are not caught
// here and travel on to the caller.
void FacilityTestCompositionRoot::OnModuleLoaded_() {
  try {
    procedure_ = kernel_->Get<FacilityTestProcedure>();
    procedure_->SetUp();
  } catch (const std::exception& e) {
    // procedure_ is assigned before SetUp runs, so after a throw it can point to a half-prepared
    // object. Clearing it makes Update skip its work; if Get itself threw, nothing was assigned
    // and the reset changes nothing.
    procedure_.reset();
    ::Logging::GameLogger::Log(::Logging::LogLevelEnum::Error, GameFramework::ExceptionFullText(e));
  }
}

void FacilityTestCompositionRoot::Update() {
  if (procedure_) procedure_->Update(GetRuntime().GetTime().DeltaTime());
}

FacilityEditModeModule::FacilityEditModeModule()
    : facilityEditModeView_(FacilityEditModeViewTemplate()),
      moveBoundary_(MoveBoundaryTemplate()),
      petRoomCamera_(GameUI::PetRoomCameraTemplate()),
      buildBackgroundSettingView_(BuildBackgroundSettingViewTemplate()),
      areaGroupSlot_(AreaGroupSlotTemplate()),
      catGuideView_(TutorialSystem::CatGuideViewTemplate()) {}

// Singleton scope matters for objects that pass state to each other: the presenter and both
// setters register keys on the view that the procedure polls, and the cats are created in the
// container that the presenter reads. With separate instances the registered actions would sit in
// a view that is not polled.
void FacilityEditModeModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<FacilityEditModeView>(), facilityEditModeView_).InSingletonScope();
  k.Bind<BuildFacilityModel>().ToSelf().InSingletonScope();
  k.Bind<BuildFacilityFactoryPresenter>().ToSelf().InSingletonScope();
  k.Bind<AreaFacilityInstaller>().ToSelf().InSingletonScope();
  k.Bind<PetDockTriggerController>().ToSelf().InSingletonScope();
  k.Bind<PetMutualTriggerController>().ToSelf().InSingletonScope();
  k.Bind<FacilitySettingTable>().ToSelf().InSingletonScope();
  k.Bind<PetRoomSystem::CompositePetViewContainer>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<MoveBoundary>(), moveBoundary_).InSingletonScope();
  // Makes a new object from the amount when Load runs, so the amount must be set before that. The
  // procedure reads catAmount from this object and not from the module.
  k.Bind<IncreaseCatNPCAmount>().ToConstant(std::make_shared<IncreaseCatNPCAmount>(increaseCatNPCAmount_));
  k.Bind<RunToBgAreaSetter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GameUI::PetRoomCamera>(), petRoomCamera_).InSingletonScope();
  ToTemplate(k.Bind<BuildBackgroundSettingView>(), buildBackgroundSettingView_).InSingletonScope();
  // These three types come from the one areaGroupSlot_ template, which is why they are bound with
  // ToSameTemplate and not with ToTemplate.
  ToSameTemplate(k.Bind<AreaGroupSlot>(), areaGroupSlot_).InSingletonScope();
  ToSameTemplate(k.Bind<RunToBgAreaSlotView>(), areaGroupSlot_).InSingletonScope();
  ToSameTemplate(k.Bind<MoveBoundarySettingView>(), areaGroupSlot_).InSingletonScope();
  k.Bind<SwitchAreaSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityEditModeUnlockAreaEventSetter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<TutorialSystem::CatGuideView>(), catGuideView_).InSingletonScope();
  k.Bind<PetRoomSystem::NewPetPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameFramework::LocalizationTextHandler>().ToSelf().InSingletonScope();
}

// Both canvas templates use ScreenSpaceCamera, a mode that draws a canvas through a camera at a
// set distance; that is why both builders call SetGameCamera and SetCanvasDistance.
FacilityEditModeUIModule::FacilityEditModeUIModule()
    : facilityEditModeCanvas_(
          GameUI::GameCanvasTemplate("FacilityEditModeCanvas", Engine::UI::RenderMode::ScreenSpaceCamera)),
      facilityEditModeCameraCanvas_(GameUI::GameCanvasTemplate("FacilityEditModeCameraCanvas",
                                                               Engine::UI::RenderMode::ScreenSpaceCamera)),
      gameCamera_(GameUI::GameCameraTemplate("UICamera", {"UI"})),
      activityMenuView_(PetRoomSystem::ActivityMenuViewTemplate()),
      selectPetView_(PetSlotSystem::PetRoomSelectionUITemplate()),
      functionUiView_(PetRoomSystem::FunctionUIViewTemplate()),
      facilityBagView_(FacilityBagViewTemplate()),
      petRoomLevelUiView_(PetRoomSystem::PetRoomLevelUiViewTemplate()),
      rotateFacilityView_(RotateFacilityViewTemplate()),
      petRoomBlock_(GameUI::PetRoomBlockTemplate()),
      backgroundBagView_(BackgroundBagViewTemplate()),
      coinView_(LittlePirrinGame::GameCurrencyViewTemplate("coinView_")),
      diamondView_(LittlePirrinGame::GameCurrencyViewTemplate("diamondView_")) {}

// FacilityEditModeAreaSetter, bound here, depends on the key view and area slot bound by
// FacilityEditModeModule, so the kernel needs both modules.
void FacilityEditModeUIModule::Load() {
  auto& k = *kernel_;
  // Two bindings serve the same GameCanvas type, so the tag on the requesting target picks one.
  // Without the conditions both would compete for the same request.
  ToTemplate(k.Bind<GameUI::GameCanvas>(), facilityEditModeCanvas_)
      .InSingletonScope()
      .WhenTargetHas<FacilityEditModeCanvas>();
  ToTemplate(k.Bind<GameUI::GameCanvas>(), facilityEditModeCameraCanvas_)
      .InSingletonScope()
      .WhenTargetHas<FacilityEditModeCameraCanvas>();
  ToTemplate(k.Bind<GameUI::GameCamera>(), gameCamera_).InSingletonScope();
  ToTemplate(k.Bind<PetRoomSystem::IActivityMenuView>(), activityMenuView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<PetRoomSystem::IActivityMenuView>);
  ToTemplate(k.Bind<PetSlotSystem::ISelectPetView>(), selectPetView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<PetSlotSystem::ISelectPetView>);
  ToTemplate(k.Bind<PetRoomSystem::IFunctionUIView>(), functionUiView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<PetRoomSystem::IFunctionUIView>);
  k.Bind<FacilityEditModeAreaSetter>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagModel>().ToSelf().InSingletonScope();
  k.Bind<FacilityBagPresenter>().ToSelf().InSingletonScope();
  // The bag view is a SoundingView and plays clips through PlaySound, so it is given its sound
  // player on activation.
  ToTemplate(k.Bind<IFacilityBagView>(), facilityBagView_)
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IFacilityBagView>);
  ToTemplate(k.Bind<PetRoomSystem::IPetRoomLevelUIView>(), petRoomLevelUiView_).InSingletonScope();
  k.Bind<AreaFacilityPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IRotateFacilityView>(), rotateFacilityView_).InSingletonScope();
  k.Bind<RotateFacilityPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GameUI::IPetRoomBlock>(), petRoomBlock_).InSingletonScope();
  k.Bind<SwitchFacilityHolder>().ToSelf().InSingletonScope();
  k.Bind<SlotBackgroundPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IBackgroundBagView>(), backgroundBagView_).InSingletonScope();
  k.Bind<BackgroundBagPresenter>().ToSelf().InSingletonScope();
  k.Bind<BuildBgFactory>().ToSelf().InSingletonScope();
  // Works like the two canvases: one interface, two templates, and a tag that decides between coin
  // and diamond.
  ToTemplate(k.Bind<LittlePirrinGame::IGameCurrencyView>(), coinView_)
      .InSingletonScope()
      .WhenTargetHas<FacilityEditModeCoinUI>();
  ToTemplate(k.Bind<LittlePirrinGame::IGameCurrencyView>(), diamondView_)
      .InSingletonScope()
      .WhenTargetHas<FacilityEditModeDiamondUI>();
}

// The composition root gets FacilityTestProcedure from the kernel, and its constructor takes the
// two builders, so all three have a factory.
ENGINE_DI_FACTORY(FacilityEditModeUIBuilder)
ENGINE_DI_FACTORY(FacilityEditorModeCameraUIBuilder)
ENGINE_DI_FACTORY(FacilityTestProcedure)

}  // namespace GameLogic::FacilitySystem
