/*
 * Declares the two halves of the room's assembly: one class arranges the scene objects, the other
 * the screen views. They get their parts differently: ScreenBuilder through its constructor, and
 * PinBallSceneBuilder, a component, through injected properties. The expected order is injection,
 * then SetUp, which also drives ScreenBuilder, and after that Show and Hide as needed.
 */
#pragma once
// Puts the pin-ball room together under its root object: the table's boundary with the retrieve area, the
// camera, the game canvas with the game's screen views, the barrel, the ball pool, the cup row (at the
// root's origin) and the background.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace Engine {
// Named here only as a reference parameter, so the full type is not needed.
class Transform;
}
namespace GameUI {
class GameCanvas;
}

namespace GameLogic::PinBall {

// Forward declarations are enough for this header, which holds these types through shared pointers
// and names them in the injection lists. The source file includes the full definitions, so users
// of this header are not rebuilt when a view changes.
class BallPool;
class BallShooter;
class CreditView;
class CupGroupView;
class GameSceneBounding;
class CupScoreViewPool;
class DoubleShootItemCountView;
class GetDoubleShootItemView;
class CupScoreFlyToTicketsView;
class CupScoreSettleView;
class GetBlueTreasureItemView;
class GetBonusAwardView;
class GetFunnelItemView;
class GetMultipleShootItemView;
class GetRedTreasureItemView;
class LuckyGameView;
class MagicFunnelItemCountView;
class MultipleShootItemCountView;
class FrameView;
class PayoutInfoView;
class PinBallBackground;
class PinBallGameCamera;
class PinBallGameManualView;
class PlayerControlView;
class RainbowShootWinScoreView;
class RetrieveArea;
class ScoreView;

// Selects the pin-ball room's canvas.
struct PinBallCanvasTag {};

// Places the game's screen views on the game canvas; later views draw on top.
class ScreenBuilder {
 public:
  using Inject = Engine::DI::Deps<FrameView, CreditView, ScoreView, CupScoreViewPool, GetDoubleShootItemView,
                                  GetMultipleShootItemView, GetFunnelItemView, GetBlueTreasureItemView,
                                  GetRedTreasureItemView, GetBonusAwardView, DoubleShootItemCountView,
                                  MultipleShootItemCountView, MagicFunnelItemCountView, PlayerControlView,
                                  RainbowShootWinScoreView, CupScoreSettleView, CupScoreFlyToTicketsView,
                                  PinBallGameManualView, PayoutInfoView>;
  // The parameters stand in the same order as the types in Inject, which is how the container
  // knows what to pass. Add, remove or move a view in both lists together.
  ScreenBuilder(std::shared_ptr<FrameView> frameView, std::shared_ptr<CreditView> creditView,
                std::shared_ptr<ScoreView> scoreView, std::shared_ptr<CupScoreViewPool> cupScoreViewPool,
                std::shared_ptr<GetDoubleShootItemView> getDoubleShootItemView,
                std::shared_ptr<GetMultipleShootItemView> getMultipleShootItemView,
                std::shared_ptr<GetFunnelItemView> getFunnelItemView,
                std::shared_ptr<GetBlueTreasureItemView> getBlueTreasureItemView,
                std::shared_ptr<GetRedTreasureItemView> getRedTreasureItemView,
                std::shared_ptr<GetBonusAwardView> getBonusAwardView,
                std::shared_ptr<DoubleShootItemCountView> doubleShootItemCountView,
                std::shared_ptr<MultipleShootItemCountView> multipleShootItemCountView,
                std::shared_ptr<MagicFunnelItemCountView> magicFunnelItemCountView,
                std::shared_ptr<PlayerControlView> playerControlView,
                std::shared_ptr<RainbowShootWinScoreView> rainbowShootWinScoreView,
                std::shared_ptr<CupScoreSettleView> cupScoreSettleView,
                std::shared_ptr<CupScoreFlyToTicketsView> cupScoreFlyToTicketsView,
                std::shared_ptr<PinBallGameManualView> manualView,
                std::shared_ptr<PayoutInfoView> payoutInfoView);
  // Attaches all the views to the given transform and sets up the manual and the payout info on
  // the way. The scene builder calls it with the canvas transform, after the canvas itself is set
  // up.
  void SetViewParentTransform(Engine::Transform& parent);

 private:
  // These members happen to follow the drawing order too, but moving one here does not change what
  // covers what; the calls in SetViewParentTransform decide that.
  std::shared_ptr<FrameView> frameView_;
  std::shared_ptr<CreditView> creditView_;
  std::shared_ptr<ScoreView> scoreView_;
  // A pool, yet kept among the views because it is placed on the canvas like them.
  std::shared_ptr<CupScoreViewPool> cupScoreViewPool_;
  std::shared_ptr<GetDoubleShootItemView> getDoubleShootItemView_;
  std::shared_ptr<GetMultipleShootItemView> getMultipleShootItemView_;
  std::shared_ptr<GetFunnelItemView> getFunnelItemView_;
  std::shared_ptr<GetBlueTreasureItemView> getBlueTreasureItemView_;
  std::shared_ptr<GetRedTreasureItemView> getRedTreasureItemView_;
  std::shared_ptr<GetBonusAwardView> getBonusAwardView_;
  std::shared_ptr<DoubleShootItemCountView> doubleShootItemCountView_;
  std::shared_ptr<MultipleShootItemCountView> multipleShootItemCountView_;
  std::shared_ptr<MagicFunnelItemCountView> magicFunnelItemCountView_;
  std::shared_ptr<PlayerControlView> playerControlView_;
  std::shared_ptr<RainbowShootWinScoreView> rainbowShootWinScoreView_;
  std::shared_ptr<CupScoreSettleView> cupScoreSettleView_;
  std::shared_ptr<CupScoreFlyToTicketsView> cupScoreFlyToTicketsView_;
  // This view and the next are the two that also get their SetUp call from this class.
  std::shared_ptr<PinBallGameManualView> manualView_;
  std::shared_ptr<PayoutInfoView> payoutInfoView_;
};
// Declares the factory that the matching macro in the source file defines.
ENGINE_DI_FACTORY_DECL(ScreenBuilder)

// The pin-ball room's root object.
class PinBallSceneBuilder : public Engine::Component {
 public:
  // Call it after injection, since each of the injected members is dereferenced without a check.
  void SetUp() { SetObjectTransform_(); }
  // Neither Show nor Hide touches the hierarchy, so the room can be switched on and off repeatedly
  // after one SetUp.
  void Show();
  void Hide();

 private:
  // Holds the whole assembly sequence; the order of its steps matters and is explained where it is
  // defined.
  void SetObjectTransform_();

  // Empty until the container fills them from InjectProperties. The component is added to its
  // object without constructor arguments, so they cannot arrive that way. A new member also needs
  // its entry in that list, or it stays null.
  std::shared_ptr<GameSceneBounding> sceneBounding_;
  std::shared_ptr<RetrieveArea> retrieveArea_;
  std::shared_ptr<PinBallGameCamera> pinBallGameCamera_;
  // The one property requested with a tag. Without PinBallCanvasTag the request would not match
  // the binding made for this room's canvas.
  std::shared_ptr<GameUI::GameCanvas> gameCanvas_;
  // The barrel and the ball pool are the singletons bound by the shooting module, so parenting
  // them here moves the very objects the guns use.
  std::shared_ptr<BallShooter> ballShooter_;
  std::shared_ptr<BallPool> ballPool_;
  std::shared_ptr<CupGroupView> cupGroupView_;
  std::shared_ptr<LuckyGameView> luckyGameView_;
  std::shared_ptr<PinBallBackground> pinBallBackground_;
  // Not a scene object but a plain helper, so it is never parented; it receives the canvas
  // transform instead.
  std::shared_ptr<ScreenBuilder> screenBuilder_;

 public:
  // Declared after the members they name.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&PinBallSceneBuilder::sceneBounding_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::retrieveArea_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::pinBallGameCamera_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::gameCanvas_, PinBallCanvasTag>,
                        Engine::DI::Prop<&PinBallSceneBuilder::ballShooter_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::ballPool_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::cupGroupView_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::luckyGameView_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::pinBallBackground_>,
                        Engine::DI::Prop<&PinBallSceneBuilder::screenBuilder_>>;
};
// "PinBallSceneBuilder": the room's empty root.
Engine::ObjectTemplate PinBallSceneBuilderTemplate();

}  // namespace GameLogic::PinBall
