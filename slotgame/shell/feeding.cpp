/*
 * Turns the current award into a list of lamps, launches a pooled sprite for each at timed
 * intervals and raises intimacy as each one lands. Control runs down from FeedingAwardFacade
 * through FeedingSequenceHandler and FeedingLampFacade to a FeedingLampHandler, and arrivals come
 * back up the same path through registered callbacks. Before the first feeding,
 * WheelLampSpriteSetter must have filled the sprite table and FeedingAwardFacade::SetUp must have
 * connected the callbacks. OnUpdate has to feed time to the sequence handler, as launches are
 * events on its time chain. FeedModule binds these parts and the two pools they draw from.
 */
#include "slotgame/shell/feeding.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/sprite_renderer.h"
#include "framework/animators/moving_handler.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/pools/object_pool.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/lamps/lamp_converters.h"
#include "ui/tips/screen_frames.h"
#include "ui/widgets/ui_button_view.h"
#include "ui/world/effect_players.h"

namespace GameLogic::LittlePirrinGame {

// The golden-coin lamp of the ring, where a gold award's total flies from.
constexpr int kGoldenCoinPosition = 1;

// Lamps without a positive score are dropped. A draw award with main lamp 5 scoring 20 and extras
// 7 scoring 0 and 9 scoring 10 gives {5, 20}, {9, 10}. The award ID serves directly as the ring
// position.
const std::vector<FeedingLamp>& FlyingLampAwardParser::Parse(const BaseAwardData& award) {
  lamps_.clear();
  if (award.IsGoldAward()) {
    const int total = award.GetTotalScore();
    if (total > 0) lamps_.push_back({kGoldenCoinPosition, total});
  } else if (const auto* draw = dynamic_cast<const DrawAwardData*>(&award)) {
    if (draw->CurrentScore > 0) lamps_.push_back({draw->AwardID, draw->CurrentScore});
    for (const auto& additional : draw->AdditionalAwards)
      if (additional.Score > 0) lamps_.push_back({additional.AwardID, additional.Score});
  }
  return lamps_;
}

const Engine::Sprite& WheelLampSpriteHandler::GetWheelLampSpriteByPosition(int position) const {
  auto it = lampDictionary_.find(position);
  if (it == lampDictionary_.end()) {
    throw GameFramework::IndexOutOfRangeException(
        fmt::format("WheelLampSpriteHandler: no lamp at ring position {}", position));
  }
  // The lamp's enum value is the sprite index, so the sprite store's order has to follow LampEnum.
  return wheelSprites_->GetSprite(static_cast<int>(it->second));
}

// Has to run before the first flight: until then the table is empty and every sprite lookup
// throws.
void WheelLampSpriteSetter::SetUp() {
  for (int position = 0; position < converter_->GetTotalAwardsLength(); ++position)
    handler_->AddLampOrderDictionary(position, converter_->GetLampEnum(position));
}

FlyingLampSpritePoolManager::FlyingLampSpritePoolManager(std::shared_ptr<GameFramework::SceneObjectPool> pool)
    : pool_(std::move(pool)) {
  pool_->InstantiatePoolObject();
}

std::shared_ptr<GameUI::SpriteView> FlyingLampSpritePoolManager::GetFlyingSpriteView() {
  return pool_->Get<GameUI::SpriteView>();
}

std::shared_ptr<GameUI::SpriteView> FlyingLampSpriteGetter::GetWheelByIndex(int position) {
  auto view = poolManager_->GetFlyingSpriteView();
  view->SetSprite(spriteHandler_->GetWheelLampSpriteByPosition(position));
  view->SetWorldPosition(positionConverter_->GetWorldPositionOf(position));
  return view;
}

// Each flyer builds its own moving stream, because flights overlap when the launch interval is
// shorter than the flight.
FeedingLampHandler::FeedingLampHandler(std::shared_ptr<FlyingLampSpriteGetter> spriteGetter,
                                       std::shared_ptr<Engine::Runtime> runtime)
    : spriteGetter_(std::move(spriteGetter)),
      movingStream_(std::make_shared<GameFramework::Animators::TransformMovingHandler>(),
                    std::make_shared<GameFramework::Animators::MovingSettingCreator>(), std::move(runtime)) {}

// Duration, easing and the end handler must be set before this call. The lamp is stored before the
// stream starts, so that the arrival reports this lamp and not the flyer's previous one.
void FeedingLampHandler::StartFlyingLamp(const FeedingLamp& lamp) {
  flyingSprite_ = spriteGetter_->GetWheelByIndex(lamp.positionIndex);
  movingStream_.Init();
  movingStream_.SetTransform(&flyingSprite_->GetTransform());
  movingStream_.AddWorldMovingPath(flyingSprite_->GetWorldPosition(), kDestinationInWorldPosition, duration_,
                                   [this] { OnArrive_(); });
  flyingLamp_ = lamp;
  movingStream_.Start();
}

void FeedingLampHandler::OnArrive_() {
  // The sprite goes back to its pool before the end handler runs, since that handler returns this
  // flyer too and may lead to its being launched again.
  auto sprite = std::move(flyingSprite_);
  flyingSprite_ = nullptr;
  if (sprite) sprite->Return();
  // A copy: the handler clears this very action while it runs.
  auto end = onFlyingEnd_;
  end();
}

void FeedingLampHandler::Return() {
  if (!returnHelper_)
    throw GameFramework::InvalidOperationException("FeedingLampHandler: returned without a pool");
  returnHelper_->ReturnToPool(this);
}

FeedingLampFacade::FeedingLampFacade(std::shared_ptr<GameFramework::NormalObjectPool> flyerPool)
    : flyerPool_(std::move(flyerPool)) {
  flyerPool_->InstantiatePoolObject();
}

// Flyers are reused and lose their end handler on arrival, so each launch configures them anew.
// The handler captures a raw pointer because a shared one would make the flyer own itself;
// flyerInUse_ keeps it alive during the flight.
void FeedingLampFacade::StartFlyingLamp(const FeedingLamp& lamp) {
  auto flyer = flyerPool_->Get<FeedingLampHandler>();
  flyer->SetFlyingDuration(flyingDuration_);
  flyer->SetEasing(ease_);
  flyer->RegisterOnMoveEnd([this, raw = flyer.get()] { OnFlyerArrive_(raw); });
  flyer->StartFlyingLamp(lamp);
  flyerInUse_.push_back(std::move(flyer));
}

void FeedingLampFacade::OnFlyerArrive_(FeedingLampHandler* flyer) {
  // Copied while the flyer still belongs to this flight; after Return it may be taken for another
  // lamp. From there on the pointer only serves to find the entry in flyerInUse_.
  const FeedingLamp lamp = flyer->GetFlyingLamp();
  flyer->Init();
  flyer->Return();
  auto it = std::find_if(flyerInUse_.begin(), flyerInUse_.end(),
                         [flyer](const std::shared_ptr<FeedingLampHandler>& f) { return f.get() == flyer; });
  if (it != flyerInUse_.end()) flyerInUse_.erase(it);
  // Reported last, so a listener already sees this flyer gone from the in-use count.
  onReach_.Invoke(lamp);
}

FeedingSequenceHandler::FeedingSequenceHandler(std::shared_ptr<FeedingLampFacade> lampFacade,
                                               std::shared_ptr<Engine::Random> random,
                                               std::shared_ptr<FeedingSetting> setting)
    : lampFacade_(std::move(lampFacade)),
      randomSequenceGenerator_(std::move(random)),
      setting_(std::move(setting)) {}

// Needed before Start, or arrivals go uncounted and the end is never reported. Flight time and
// easing are read from the setting here once, whereas the interval and random order are read at
// each Start.
void FeedingSequenceHandler::SetUp() {
  timeEventChain_.Stop();
  reachSubscription_ =
      lampFacade_->RegisterOnReachOfLamp([this](const FeedingLamp& lamp) { OnLampReach_(lamp); });
  lampFacade_->SetFlyingDuration(setting_->flyingDuration);
  lampFacade_->SetEasing(setting_->ease);
}

// With three lamps, an interval of 0.2 s and flights of 0.5 s, launches come at 0.2, 0.4 and 0.6 s
// and arrivals at about 0.7, 0.9 and 1.1 s; the last arrival ends the feeding.
void FeedingSequenceHandler::Start() {
  currentTriggerCounts_ = 0;
  timeEventChain_.RemoveAllTimeEvent();
  timeEventChain_.Initial();
  if (feedingLamps_.empty()) {
    // Nothing to fly: the chain cannot run empty, and the caller waits for the end.
    timeEventChain_.Stop();
    onAllFlyingLampEnd_.Invoke();
    return;
  }
  if (setting_->isRandom)
    feedingLamps_ = randomSequenceGenerator_.Randomize(feedingLamps_, static_cast<int>(feedingLamps_.size()));
  for (const FeedingLamp& lamp : feedingLamps_) {
    // The lamp is captured by value, so a pending launch doesn't depend on feedingLamps_ staying
    // unchanged.
    timeEventChain_.AddTimeEvent(std::make_shared<GameFramework::Timer::TimerEvent>(
        setting_->triggerInterval, [this, lamp] { lampFacade_->StartFlyingLamp(lamp); }));
  }
  timeEventChain_.Start();
}

// Counts arrivals, not launches. The single-lamp callback comes first, so the last lamp's intimacy
// is added before the end is announced.
void FeedingSequenceHandler::OnLampReach_(const FeedingLamp& lamp) {
  onOneFlyingLampEnd_.Invoke(lamp);
  ++currentTriggerCounts_;
  if (currentTriggerCounts_ == static_cast<int>(feedingLamps_.size())) onAllFlyingLampEnd_.Invoke();
}

FeedingAwardFacade::FeedingAwardFacade(std::shared_ptr<AwardDataSetter> awardDataSetter,
                                       std::shared_ptr<FeedingSequenceHandler> feedingSequenceHandler,
                                       std::shared_ptr<IncreaseIntimacyHandler> increaseIntimacyHandler,
                                       std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                                       std::shared_ptr<FlyingLampAwardParser> parser)
    : awardDataSetter_(std::move(awardDataSetter)),
      feedingSequenceHandler_(std::move(feedingSequenceHandler)),
      increaseIntimacyHandler_(std::move(increaseIntimacyHandler)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      parser_(std::move(parser)) {}

void FeedingAwardFacade::SetUp() {
  feedingSequenceHandler_->SetUp();
  oneLampSubscription_ = feedingSequenceHandler_->RegisterOnOneFlyingLampEnd(
      [this](const FeedingLamp& lamp) { OnOneLampFed_(lamp); });
}

// Passes straight to the sequence handler. Register before StartFeeding: with no lamps the end is
// raised inside that call.
Engine::Subscription FeedingAwardFacade::RegisterOnFeedingEnd(std::function<void()> action) {
  return feedingSequenceHandler_->RegisterOnAllFlyingLampEnd(std::move(action));
}

// Returns a copy, because the parser overwrites its list on the next call. A missing award counts
// as no lamps.
std::vector<FeedingLamp> FeedingAwardFacade::CurrentLamps_() const {
  auto award = awardDataSetter_->GetAfterModifiedDrawAwardData();
  if (!award) return {};
  return parser_->Parse(*award);
}

bool FeedingAwardFacade::CanFeed() const { return !CurrentLamps_().empty(); }

// The award is parsed again here, so the lamps are those of the award at this moment, not at an
// earlier CanFeed. The intimacy handler is initialised before any lamp can arrive.
void FeedingAwardFacade::StartFeeding() {
  increaseIntimacyHandler_->Init();
  feedingSequenceHandler_->SetFlyingLamps(CurrentLamps_());
  feedingSequenceHandler_->Start();
}

// Feeding-moment listeners run before this lamp's score is added to the intimacy.
void FeedingAwardFacade::OnOneLampFed_(const FeedingLamp& lamp) {
  onFeedingMoment_.Invoke();
  increaseIntimacyHandler_->IncreaseIntimacyOf(lamp.gainScore);
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::IncreaseIntimacy);
}

Engine::ObjectTemplate FlyingWheelLampTemplate() {
  return Engine::ObjectTemplate("FlyingWheelLamp", [](Engine::GameObject& object) {
    object.AddComponent<Engine::SpriteRenderer>();
    object.AddComponent<GameUI::SpriteView>();
  });
}

FeedModule::FeedModule() : flyingWheelLamp_(FlyingWheelLampTemplate()) {}

void FeedModule::Load() {
  auto& kernel = *kernel_;
  // Built by hand because its position converter is requested by name, which the Inject lists used
  // here for the other types don't do.
  kernel.Bind<FlyingLampSpriteGetter>()
      .ToMethod([](Engine::DI::Context& context) {
        auto& k = context.GetKernel();
        return std::make_shared<FlyingLampSpriteGetter>(k.Get<WheelLampSpriteHandler>(),
                                                        k.Get<PositionConverter>("WheelPositionConvert"),
                                                        k.Get<FlyingLampSpritePoolManager>());
      })
      .InSingletonScope();
  kernel.Bind<FlyingLampSpritePoolManager>().ToSelf().InSingletonScope();
  kernel.Bind<FeedingLampFacade>().ToSelf().InSingletonScope();
  kernel.Bind<FeedingSequenceHandler>().ToSelf().InSingletonScope();
  kernel.Bind<FeedingAwardFacade>().ToSelf().InSingletonScope();
  kernel.Bind<FlyingLampAwardParser>().ToSelf().InSingletonScope();
  kernel.Bind<WheelLampSpriteHandler>().ToSelf().InSingletonScope();
  kernel.Bind<WheelLampSpriteSetter>().ToSelf().InSingletonScope();
  // The setting is copied at this point, so SetFeedingSetting has an effect only before Load.
  kernel.Bind<FeedingSetting>().ToConstant(std::make_shared<FeedingSetting>(feedingSetting_));
  ToSceneObjectPool<GameUI::SpriteView>(kernel.Bind<GameFramework::SceneObjectPool>(), flyingWheelLamp_)
      .CreatePoolRepository<GameUI::UIRepositoryRoot>("flyingSpritePool")
      .SetPoolCapacity(kPoolCapacity)
      .OnPoolObjectActivation([](const GameFramework::PoolObject& object) {
        // Pooled views are set up but left inactive, so waiting sprites stay hidden.
        auto view = object.As<GameUI::SpriteView>();
        view->SetUp();
        view->SetActive(false);
      })
      .SetInjectTarget<FlyingLampSpriteViewObjectPoolTag>();
  // Holds as many flyers as the sprite pool holds views, since every flight takes one of each. The
  // tags keep the two pools apart at injection.
  GameFramework::SceneObjectPoolBindingExtension::ToObjectPool<FeedingLampHandler>(
      kernel.Bind<GameFramework::NormalObjectPool>(), "flyerPool")
      .SetPoolCapacity(kPoolCapacity)
      .SetInjectTarget<FlyingLampObjectPoolTag>();
}

// FlyingLampSpriteGetter has no entry here, as its binding creates it with a method.
ENGINE_DI_FACTORY(FlyingLampAwardParser)
ENGINE_DI_FACTORY(WheelLampSpriteHandler)
ENGINE_DI_FACTORY(WheelLampSpriteSetter)
ENGINE_DI_FACTORY(FlyingLampSpritePoolManager)
ENGINE_DI_FACTORY(FeedingLampHandler)
ENGINE_DI_FACTORY(FeedingLampFacade)
ENGINE_DI_FACTORY(FeedingSequenceHandler)
ENGINE_DI_FACTORY(FeedingAwardFacade)

}  // namespace GameLogic::LittlePirrinGame
