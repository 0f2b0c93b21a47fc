#pragma once
// Feeding: after a spin every winning lamp flies from its place on the ring to the cat, one after another;
// each arrival feeds the cat its score as intimacy.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/kernel/scene_module.h"
#include "framework/lottery/random_sequence.h"
#include "framework/timer/moving_stream.h"
#include "framework/timer/timers.h"
#include "slotgame/lamps/lamp_enum.h"
#include "ui/items/sprite_store_tags.h"

namespace GameFramework {
class INormalPoolObject;
class NormalObjectReturnHelper;
}  // namespace GameFramework

namespace Engine {
class Random;
class Runtime;
}  // namespace Engine
namespace GameFramework {
class NormalObjectPool;
class SceneObjectPool;
}  // namespace GameFramework
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class SpriteView;
class SpriteWareHouse;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class AwardDataSetter;
class BaseAwardData;
class IncreaseIntimacyHandler;
class PositionConverter;
class PositionIdAndLampEnumConverter;

struct FeedingLamp {
  int positionIndex = 0;  // ring position 0..23, clockwise from the top
  int gainScore = 0;
  bool operator==(const FeedingLamp&) const = default;
};

// Set on the feeding module; these are the samples the shipped scene uses.
struct FeedingSetting {
  float flyingDuration = 0.5f;   // seconds of one flight
  float triggerInterval = 0.2f;  // seconds before the first launch and between two launches
  bool isRandom = false;         // launch in random order
  GameFramework::Animators::Ease ease = GameFramework::Animators::Ease::EaseInQuad;
};

// Marker tags of the two pools.
struct FlyingLampObjectPoolTag {};
struct FlyingLampSpriteViewObjectPoolTag {};

// The lamps an award feeds: a draw award's main and extra lamps with a score, a gold award's total on the
// golden-coin lamp, nothing for any other kind.
class FlyingLampAwardParser {
 public:
  // The list is reused: it is valid until the next call.
  const std::vector<FeedingLamp>& Parse(const BaseAwardData& award);

 private:
  std::vector<FeedingLamp> lamps_;
};
ENGINE_DI_FACTORY_DECL(FlyingLampAwardParser)

// The lamp-symbol sprite of each ring position.
class WheelLampSpriteHandler {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameUI::SpriteWareHouse, GameUI::WheelSpriteWareHouseTag>>;
  explicit WheelLampSpriteHandler(std::shared_ptr<GameUI::SpriteWareHouse> wheelSprites)
      : wheelSprites_(std::move(wheelSprites)) {}
  void AddLampOrderDictionary(int position, LampEnum lamp) { lampDictionary_[position] = lamp; }
  // A position not in the ring table raises IndexOutOfRangeException.
  const Engine::Sprite& GetWheelLampSpriteByPosition(int position) const;

 private:
  std::shared_ptr<GameUI::SpriteWareHouse> wheelSprites_;
  std::map<int, LampEnum> lampDictionary_;
};
ENGINE_DI_FACTORY_DECL(WheelLampSpriteHandler)

// Fills the sprite handler's ring table from the lamp board's ring.
class WheelLampSpriteSetter {
 public:
  using Inject = Engine::DI::Deps<WheelLampSpriteHandler, PositionIdAndLampEnumConverter>;
  WheelLampSpriteSetter(std::shared_ptr<WheelLampSpriteHandler> handler,
                        std::shared_ptr<PositionIdAndLampEnumConverter> converter)
      : handler_(std::move(handler)), converter_(std::move(converter)) {}
  void SetUp();

 private:
  std::shared_ptr<WheelLampSpriteHandler> handler_;
  std::shared_ptr<PositionIdAndLampEnumConverter> converter_;
};
ENGINE_DI_FACTORY_DECL(WheelLampSpriteSetter)

class FlyingLampSpritePoolManager {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameFramework::SceneObjectPool, FlyingLampSpriteViewObjectPoolTag>>;
  // Makes the pool's objects up front.
  explicit FlyingLampSpritePoolManager(std::shared_ptr<GameFramework::SceneObjectPool> pool);
  std::shared_ptr<GameUI::SpriteView> GetFlyingSpriteView();
  GameFramework::SceneObjectPool& Pool() const { return *pool_; }

 private:
  std::shared_ptr<GameFramework::SceneObjectPool> pool_;
};
ENGINE_DI_FACTORY_DECL(FlyingLampSpritePoolManager)

// A flying sprite with the symbol of a ring position, placed on that position.
class FlyingLampSpriteGetter {
 public:
  FlyingLampSpriteGetter(std::shared_ptr<WheelLampSpriteHandler> spriteHandler,
                         std::shared_ptr<PositionConverter> positionConverter,
                         std::shared_ptr<FlyingLampSpritePoolManager> poolManager)
      : spriteHandler_(std::move(spriteHandler)),
        positionConverter_(std::move(positionConverter)),
        poolManager_(std::move(poolManager)) {}
  std::shared_ptr<GameUI::SpriteView> GetWheelByIndex(int position);

 private:
  std::shared_ptr<WheelLampSpriteHandler> spriteHandler_;
  std::shared_ptr<PositionConverter> positionConverter_;
  std::shared_ptr<FlyingLampSpritePoolManager> poolManager_;
};

// One lamp in flight (pooled): one world leg from its ring position to the cat.
class FeedingLampHandler : public GameFramework::INormalPoolObject {
 public:
  using Inject = Engine::DI::Deps<FlyingLampSpriteGetter, Engine::Runtime>;
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&FeedingLampHandler::SetReturnHelper>>;
  static constexpr Engine::Vector3 kDestinationInWorldPosition{0, 0.86f, 40};

  FeedingLampHandler(std::shared_ptr<FlyingLampSpriteGetter> spriteGetter,
                     std::shared_ptr<Engine::Runtime> runtime);
  void SetFlyingDuration(float seconds) { duration_ = seconds; }
  void SetEasing(GameFramework::Animators::Ease ease) { movingStream_.SetEasing(ease); }
  void RegisterOnMoveEnd(std::function<void()> action) { onFlyingEnd_ = std::move(action); }
  void StartFlyingLamp(const FeedingLamp& lamp);
  const FeedingLamp& GetFlyingLamp() const { return flyingLamp_; }
  // Clears the end handler.
  void Init() {
    onFlyingEnd_ = [] {};
  }
  void SetReturnHelper(std::shared_ptr<GameFramework::NormalObjectReturnHelper> helper) override {
    returnHelper_ = std::move(helper);
  }
  void Return() override;

 private:
  void OnArrive_();

  std::shared_ptr<FlyingLampSpriteGetter> spriteGetter_;
  GameFramework::Timer::MovingStream movingStream_;
  std::shared_ptr<GameFramework::NormalObjectReturnHelper> returnHelper_;
  FeedingLamp flyingLamp_;
  std::shared_ptr<GameUI::SpriteView> flyingSprite_;
  float duration_ = 0.0f;
  std::function<void()> onFlyingEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(FeedingLampHandler)

// Launches flyers from its pool and reports each lamp that arrives.
class FeedingLampFacade {
 public:
  using Inject =
      Engine::DI::Deps<Engine::DI::Tagged<GameFramework::NormalObjectPool, FlyingLampObjectPoolTag>>;
  // Makes the pool's objects up front.
  explicit FeedingLampFacade(std::shared_ptr<GameFramework::NormalObjectPool> flyerPool);
  void SetFlyingDuration(float seconds) { flyingDuration_ = seconds; }
  void SetEasing(GameFramework::Animators::Ease ease) { ease_ = ease; }
  Engine::Subscription RegisterOnReachOfLamp(std::function<void(const FeedingLamp&)> action) {
    return onReach_.Register(std::move(action));
  }
  void StartFlyingLamp(const FeedingLamp& lamp);
  std::size_t GetFlyerInUseCount() const { return flyerInUse_.size(); }
  GameFramework::NormalObjectPool& Pool() const { return *flyerPool_; }

 private:
  void OnFlyerArrive_(FeedingLampHandler* flyer);

  std::shared_ptr<GameFramework::NormalObjectPool> flyerPool_;
  float flyingDuration_ = 0.0f;
  GameFramework::Animators::Ease ease_ = GameFramework::Animators::Ease::Linear;
  std::vector<std::shared_ptr<FeedingLampHandler>> flyerInUse_;
  Engine::SingleListener<const FeedingLamp&> onReach_;
};
ENGINE_DI_FACTORY_DECL(FeedingLampFacade)

// Launches the lamps of one feeding at a fixed interval and counts their arrivals.
class FeedingSequenceHandler {
 public:
  using Inject = Engine::DI::Deps<FeedingLampFacade, Engine::Random, FeedingSetting>;
  FeedingSequenceHandler(std::shared_ptr<FeedingLampFacade> lampFacade,
                         std::shared_ptr<Engine::Random> random, std::shared_ptr<FeedingSetting> setting);
  void SetUp();
  void SetFlyingLamps(std::vector<FeedingLamp> lamps) { feedingLamps_ = std::move(lamps); }
  // Lamp i leaves at (i + 1) x the trigger interval.
  void Start();
  void OnUpdate(float deltaTime) { timeEventChain_.AddTime(deltaTime); }
  Engine::Subscription RegisterOnOneFlyingLampEnd(std::function<void(const FeedingLamp&)> action) {
    return onOneFlyingLampEnd_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnAllFlyingLampEnd(std::function<void()> action) {
    return onAllFlyingLampEnd_.Register(std::move(action));
  }

 private:
  void OnLampReach_(const FeedingLamp& lamp);

  std::shared_ptr<FeedingLampFacade> lampFacade_;
  GameFramework::Lottery::RandonSequenceGenerator<FeedingLamp> randomSequenceGenerator_;
  std::shared_ptr<FeedingSetting> setting_;
  GameFramework::Timer::TimeEventChain timeEventChain_;
  std::vector<FeedingLamp> feedingLamps_;
  int currentTriggerCounts_ = 0;
  Engine::Subscription reachSubscription_;
  Engine::SingleListener<const FeedingLamp&> onOneFlyingLampEnd_;
  Engine::SingleListener<> onAllFlyingLampEnd_;
};
ENGINE_DI_FACTORY_DECL(FeedingSequenceHandler)

// The slot game's entry to feeding: the current award's lamps fly to the cat.
class FeedingAwardFacade {
 public:
  using Inject = Engine::DI::Deps<AwardDataSetter, FeedingSequenceHandler, IncreaseIntimacyHandler,
                                  GameFramework::Audio::GameSoundPlayer, FlyingLampAwardParser>;
  FeedingAwardFacade(std::shared_ptr<AwardDataSetter> awardDataSetter,
                     std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                     std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler,
                     std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                     std::shared_ptr<FlyingLampAwardParser> parser);
  void SetUp();
  Engine::Subscription RegisterOnFeedingMoment(std::function<void()> action) {
    return onFeedingMoment_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnFeedingEnd(std::function<void()> action);
  // The current award yields at least one lamp.
  bool CanFeed() const;
  void StartFeeding();

 private:
  std::vector<FeedingLamp> CurrentLamps_() const;
  void OnOneLampFed_(const FeedingLamp& lamp);

  std::shared_ptr<AwardDataSetter> awardDataSetter_;
  std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler_;
  std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<FlyingLampAwardParser> parser_;
  Engine::Subscription oneLampSubscription_;
  Engine::SingleListener<> onFeedingMoment_;
};
ENGINE_DI_FACTORY_DECL(FeedingAwardFacade)

class FeedModule : public GameFramework::SceneModule {
 public:
  static constexpr int kPoolCapacity = 24;
  FeedModule();
  void Load() override;
  void SetFeedingSetting(const FeedingSetting& setting) { feedingSetting_ = setting; }
  void SetFlyingWheelLamp(Engine::ObjectTemplate flyingWheelLamp) {
    flyingWheelLamp_ = std::move(flyingWheelLamp);
  }

 private:
  FeedingSetting feedingSetting_;
  Engine::ObjectTemplate flyingWheelLamp_;
};

// One flying lamp: a sprite renderer and its SpriteView.
Engine::ObjectTemplate FlyingWheelLampTemplate();

}  // namespace GameLogic::LittlePirrinGame
