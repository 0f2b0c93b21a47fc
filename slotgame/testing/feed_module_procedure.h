/*
 * Declares the procedure that turns key presses into feeding sequences. The container builds it
 * from the types in Inject; SetUp then has to run before the per-frame OnUpdate calls begin.
 */
#pragma once
// Developer procedure of the feeding scene: S feeds a fixed draw award, G a fixed golden-coin award, keys
// 0, 1 and 2 ask for the flying sprite of that ring position.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class Runtime;
}

namespace GameLogic::LittlePirrinGame {

class IBrightLampsView;
class FeedingSequenceHandler;
class FlyingLampSpriteGetter;
class FlyingLampAwardParser;
class WheelLampSpriteSetter;

class FeedModuleProcedure {
 public:
  using Inject = Engine::DI::Deps<IBrightLampsView, FeedingSequenceHandler, FlyingLampSpriteGetter,
                                  FlyingLampAwardParser, WheelLampSpriteSetter, Engine::Runtime>;
  // Takes its services in the order Inject lists them; keep the two lists in step when adding one.
  FeedModuleProcedure(std::shared_ptr<IBrightLampsView> brightLampsView,
                      std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                      std::shared_ptr<FlyingLampSpriteGetter> flyingLampSpriteGetter,
                      std::shared_ptr<FlyingLampAwardParser> flyingLampAwardParser,
                      std::shared_ptr<WheelLampSpriteSetter> wheelLampSpriteSetter,
                      std::shared_ptr<Engine::Runtime> runtime);
  // Readies the lamp board, the feeding handler and the ring's sprites, and registers the
  // end-of-flight callback.
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<IBrightLampsView> brightLampsView_;
  std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler_;
  std::shared_ptr<FlyingLampSpriteGetter> flyingLampSpriteGetter_;
  std::shared_ptr<FlyingLampAwardParser> flyingLampAwardParser_;
  std::shared_ptr<WheelLampSpriteSetter> wheelLampSpriteSetter_;
  std::shared_ptr<Engine::Runtime> runtime_;
  // Kept as a member so the registration made in SetUp is not dropped when SetUp returns.
  Engine::Subscription allLampsFlown_;
};
ENGINE_DI_FACTORY_DECL(FeedModuleProcedure)

}  // namespace GameLogic::LittlePirrinGame
