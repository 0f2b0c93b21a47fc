#pragma once
// The pet room's builders and touch switch as the scene build and the settings window use them, until
// the pet room lands: the builders configure their canvases and place the views built so far.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"
#include "framework/bases/views.h"
#include "ui/canvases/canvas_tags.h"

namespace GameUI {
class GameCamera;
class GameCanvas;
class ISettingUIView;
class SettingUIFacade;
class UIButtonView;
class PetRoomCamera;
}  // namespace GameUI

namespace GameLogic::PetRoomSystem {

// The pet room's root object.
class PetRoomRootView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate PetRoomRootViewTemplate();

class PetRoomBuilder {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomRootView, Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomEffectCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomBackgroundCanvasTag>,
                       GameUI::PetRoomCamera>;
  PetRoomBuilder(std::shared_ptr<PetRoomRootView> root, std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                 std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                 std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
                 std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
                 std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  // Sets the root up, then adds under it and sets up the canvases and the pet-room camera.
  void Build();

 private:
  void AddAndSetUp_(GameFramework::SceneObjectViewBase& view);
  std::shared_ptr<PetRoomRootView> root_;
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
};
ENGINE_DI_FACTORY_DECL(PetRoomBuilder)

// The room's function bar, so far with its settings button only.
class FunctionUIView : public GameFramework::ScreenViewBase {
 public:
  void SetParts(GameUI::UIButtonView* settingUIButton) { settingUIButton_ = settingUIButton; }
  GameUI::UIButtonView& SettingUIButton() const { return *settingUIButton_; }

 protected:
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* settingUIButton_ = nullptr;
};
// "FunctionUIView" with "settingUIButton_".
Engine::ObjectTemplate FunctionUIViewTemplate();

class PetRoomCanvasBuilder {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomCanvasTag>, GameUI::GameCamera,
                       FunctionUIView, GameUI::ISettingUIView, GameUI::SettingUIFacade>;
  PetRoomCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
                       std::shared_ptr<GameUI::GameCamera> uiCamera,
                       std::shared_ptr<FunctionUIView> functionUIView,
                       std::shared_ptr<GameUI::ISettingUIView> settingUIView,
                       std::shared_ptr<GameUI::SettingUIFacade> settingUIFacade);
  // "PetRoomCanvas" on the UI camera, distance 1, order 1, then its views built so far: the function bar
  // and the settings window, which the bar's settings button opens.
  void BuildPetRoomCanvas();

 private:
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  std::shared_ptr<GameUI::GameCamera> uiCamera_;
  std::shared_ptr<FunctionUIView> functionUIView_;
  std::shared_ptr<GameUI::ISettingUIView> settingUIView_;
  std::shared_ptr<GameUI::SettingUIFacade> settingUIFacade_;
  Engine::Subscription settingClick_;
};
ENGINE_DI_FACTORY_DECL(PetRoomCanvasBuilder)

class PetRoomEffectCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomEffectCanvasTag>,
                                  GameUI::PetRoomCamera>;
  PetRoomEffectCanvasBuilder(std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                             std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera);
  // "PetRoomEffectCanvas" on the pet-room camera, distance 3.5, order 0.
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
};
ENGINE_DI_FACTORY_DECL(PetRoomEffectCanvasBuilder)

// Whether the pet room answers touches; records its calls.
class TouchScreenSwitcher : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit TouchScreenSwitcher(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("TouchScreenSwitcher", std::move(recorder)) {}
  void OpenTouch() { Record_("OpenTouch"); }
  void CloseTouch() { Record_("CloseTouch"); }
};
ENGINE_DI_FACTORY_DECL(TouchScreenSwitcher)

// Shows the pet room again after a mini-game; records its calls.
class DisplayPetRoomFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit DisplayPetRoomFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("DisplayPetRoomFacade", std::move(recorder)) {}
  void ShowPetRoom() { Record_("ShowPetRoom"); }
};
ENGINE_DI_FACTORY_DECL(DisplayPetRoomFacade)

}  // namespace GameLogic::PetRoomSystem
