#pragma once
// Puts the pin-ball room together under its root object: the camera, the game canvas with the game's screen
// views, and the table's objects (the cup row, at the root's origin).
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace Engine {
class Transform;
}
namespace GameUI {
class GameCamera;
class GameCanvas;
}  // namespace GameUI

namespace GameLogic::PinBall {

class CreditView;
class CupGroupView;
class CupScoreViewPool;
class FrameView;
class PayoutInfoView;
class PinBallGameManualView;
class PlayerControlView;
class ScoreView;

// Select the pin-ball room's camera and canvas.
struct PinBallCameraTag {};
struct PinBallCanvasTag {};

// Places the game's screen views on the game canvas; later views draw on top.
class ScreenBuilder {
 public:
  using Inject = Engine::DI::Deps<FrameView, CreditView, ScoreView, CupScoreViewPool, PlayerControlView,
                                  PinBallGameManualView, PayoutInfoView>;
  ScreenBuilder(std::shared_ptr<FrameView> frameView, std::shared_ptr<CreditView> creditView,
                std::shared_ptr<ScoreView> scoreView, std::shared_ptr<CupScoreViewPool> cupScoreViewPool,
                std::shared_ptr<PlayerControlView> playerControlView,
                std::shared_ptr<PinBallGameManualView> manualView,
                std::shared_ptr<PayoutInfoView> payoutInfoView);
  void SetViewParentTransform(Engine::Transform& parent);

 private:
  std::shared_ptr<FrameView> frameView_;
  std::shared_ptr<CreditView> creditView_;
  std::shared_ptr<ScoreView> scoreView_;
  std::shared_ptr<CupScoreViewPool> cupScoreViewPool_;
  std::shared_ptr<PlayerControlView> playerControlView_;
  std::shared_ptr<PinBallGameManualView> manualView_;
  std::shared_ptr<PayoutInfoView> payoutInfoView_;
};
ENGINE_DI_FACTORY_DECL(ScreenBuilder)

// The pin-ball room's root object.
class PinBallSceneBuilder : public Engine::Component {
 public:
  void SetUp() { SetObjectTransform_(); }
  void Show();
  void Hide();

 private:
  void SetObjectTransform_();

  std::shared_ptr<GameUI::GameCamera> pinBallGameCamera_;
  std::shared_ptr<GameUI::GameCanvas> gameCanvas_;
  std::shared_ptr<CupGroupView> cupGroupView_;
  std::shared_ptr<ScreenBuilder> screenBuilder_;

 public:
  // Declared after the members they name.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&PinBallSceneBuilder::pinBallGameCamera_, PinBallCameraTag>,
                        Engine::DI::Prop<&PinBallSceneBuilder::gameCanvas_, PinBallCanvasTag>,
                        Engine::DI::Prop<&PinBallSceneBuilder::cupGroupView_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::screenBuilder_>>;
};
// "PinBallSceneBuilder": the room's empty root.
Engine::ObjectTemplate PinBallSceneBuilderTemplate();

}  // namespace GameLogic::PinBall
