#pragma once
// A developer scene of the apparel room alone: the dress-up panel and the backdrop on canvases of their
// own, the apparel camera and the stage cat, ticked every frame; no login, server or pet room.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/kernel/composition_root_base.h"
#include "framework/kernel/scene_module.h"

namespace GameUI {
class GameCanvas;
}

namespace GameLogic::ApparelSystem {

class ApparelPetCamera;
class ApparelRoomPetPresenter;
class ApparelUIBackgroundView;
class IApparelUIView;

// The tags of the scene's two canvases.
struct ApparelEditModeCanvas {};
struct ApparelBackgroundEditModeCanvas {};

// The stage: one object with the cat's dress-up component and the apparel camera.
Engine::ObjectTemplate ApparelRoomEditModeStageTemplate();

class ApparelRoomEditModeModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 private:
  Engine::ObjectTemplate petCustomize_ = ApparelRoomEditModeStageTemplate();
};

class ApparelRoomEditModeUIModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// What the scene's procedure needs besides the two modules: the stage cat, the builders, the procedure.
class ApparelRoomTestModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

class ApparelRoomEditModePresenter {
 public:
  using Inject = Engine::DI::Deps<ApparelPetCamera>;
  explicit ApparelRoomEditModePresenter(std::shared_ptr<ApparelPetCamera> apparelPetCamera)
      : apparelPetCamera_(std::move(apparelPetCamera)) {}
  // The apparel camera's view shown.
  void SetUp();

 private:
  std::shared_ptr<ApparelPetCamera> apparelPetCamera_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomEditModePresenter)

class ApparelRoomEditModeUIBuilder {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, ApparelEditModeCanvas>, IApparelUIView>;
  ApparelRoomEditModeUIBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                               std::shared_ptr<IApparelUIView> view)
      : apparelEditModeCanvas_(std::move(canvas)), apparelUiView_(std::move(view)) {}
  // The panel on the canvas, set up, then shown (its set-up hides it).
  void Build();

 private:
  std::shared_ptr<GameUI::GameCanvas> apparelEditModeCanvas_;
  std::shared_ptr<IApparelUIView> apparelUiView_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomEditModeUIBuilder)

class ApparelRoomBackgroundEditModeUIBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCanvas, ApparelBackgroundEditModeCanvas>,
                                  ApparelUIBackgroundView>;
  ApparelRoomBackgroundEditModeUIBuilder(std::shared_ptr<GameUI::GameCanvas> canvas,
                                         std::shared_ptr<ApparelUIBackgroundView> view)
      : apparelBackgroundEditModeCanvas_(std::move(canvas)), apparelUiBackgroundView_(std::move(view)) {}
  void Build() { AddToRoot(*apparelUiBackgroundView_); }
  // The view on the background canvas, set up and shown.
  void AddToRoot(ApparelUIBackgroundView& view);
  ApparelUIBackgroundView& GetBackgroundView() const { return *apparelUiBackgroundView_; }

 private:
  std::shared_ptr<GameUI::GameCanvas> apparelBackgroundEditModeCanvas_;
  std::shared_ptr<ApparelUIBackgroundView> apparelUiBackgroundView_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomBackgroundEditModeUIBuilder)

class ApparelRoomTestProcedure {
 public:
  using Inject = Engine::DI::Deps<
      ApparelRoomPetPresenter, ApparelRoomEditModePresenter, ApparelRoomEditModeUIBuilder,
      ApparelRoomBackgroundEditModeUIBuilder, Engine::DI::Tagged<GameUI::GameCanvas, ApparelEditModeCanvas>,
      Engine::DI::Tagged<GameUI::GameCanvas, ApparelBackgroundEditModeCanvas>, ApparelPetCamera>;
  ApparelRoomTestProcedure(
      std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
      std::shared_ptr<ApparelRoomEditModePresenter> apparelRoomEditModePresenter,
      std::shared_ptr<ApparelRoomEditModeUIBuilder> apparelRoomEditModeUiBuilder,
      std::shared_ptr<ApparelRoomBackgroundEditModeUIBuilder> apparelRoomBackgroundEditModeUiBuilder,
      std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
      std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
      std::shared_ptr<ApparelPetCamera> apparelPetCamera);
  // The panel and the backdrop built, both canvases on the apparel camera as in the game, the stage cat set
  // up and the camera shown.
  void SetUp();
  // The stage cat's turning (never enabled here).
  void Update(float deltaTime);

 private:
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<ApparelRoomEditModePresenter> apparelRoomEditModePresenter_;
  std::shared_ptr<ApparelRoomEditModeUIBuilder> apparelRoomEditModeUiBuilder_;
  std::shared_ptr<ApparelRoomBackgroundEditModeUIBuilder> apparelRoomBackgroundEditModeUiBuilder_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas_;
  std::shared_ptr<ApparelPetCamera> apparelPetCamera_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomTestProcedure)

class ApparelRoomTestCompositionRoot : public GameFramework::CompositionRootBase {
 public:
  const std::shared_ptr<ApparelRoomTestProcedure>& GetProcedure() const { return apparelRoomTestProcedure_; }

 protected:
  void BeforeModuleLoad_() override {}
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  std::shared_ptr<ApparelRoomTestProcedure> apparelRoomTestProcedure_;
};

}  // namespace GameLogic::ApparelSystem
