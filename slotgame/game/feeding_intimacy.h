/*
 * Carries a feeding from an arriving lamp to the game's gain and the screen, then answers whether
 * the game can go on. IncreaseIntimacyHandler is the centre: FeedRoomSetter sets it up and ticks
 * it, and it works with two IntimacyPlusPresenter objects, normal and extra, each with a pool of
 * its own kind but a common root. When a feeding ends, PlayerState plays the heart effect and puts
 * its questions to EndFeedingModeChecker. The front block and the level-up skip stand apart from
 * that path and hold none of its objects.
 */
#pragma once
// Feeding the cat in the slot game: the intimacy of each arriving lamp with its rising numbers and the big
// candy's bonus, the two tests that end a game, the heart effect, the front block and the level-up skip.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "ui/canvases/canvas_tags.h"

namespace GameFramework {
class SceneObjectPool;
}
namespace GameUI {
class IntimacyPlusView;
class IntimacyUIPresenter;
class IntimacyViewRootObject;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
}
namespace GameLogic::AchievementSystem {
class FeedAwardScoreRecorder;
}
namespace GameLogic::GameSystem {
struct LittleGameMaxIntimacySetting;
}
namespace GameLogic::RewardSystem {
class PetLevelUpPanelPresenter;
class SkipPetLevelUpgradeHandler;
class LevelAwardHandler;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::LittlePirrinGame {

// Forward declarations are enough here, because a shared_ptr can be held, moved and destroyed
// while its type is incomplete. Code that calls through these pointers must include the full
// headers.
class BetRatioPresenter;
class BigIntimacyCandyPresenter;
class IFeedRoomFrontBlockView;
class LittlePirrinCatHeartEffectView;
class LittlePirrinGameCreditPresenter;

// Empty types that carry no data. They tell apart two dependencies of the same class, so that the
// normal and the extra IntimacyPlusPresenter can be bound and asked for separately.
struct NormalIncreaseIntimacyPresenterTag {};
struct ExtraIncreaseIntimacyPresenterTag {};
// The extra pool is picked by GameUI::ExtraIntimacyPlusTag, the scene build's tag of the bonus number.
struct NormalIntimacyPlusPoolTag {};

// The two conditions that end a game.
class EndFeedingModeChecker {
 public:
  using Inject =
      Engine::DI::Deps<BetRatioPresenter, LittlePirrinGameCreditPresenter,
                       GameSystem::LittleGameMaxIntimacySetting, AchievementSystem::FeedAwardScoreRecorder>;
  // PlayerState asks for both answers after a feeding, but only for the credit after a round
  // without one. The tests take no arguments, so credit, ratio and recorded score must be up to
  // date before they are called.
  EndFeedingModeChecker(
      std::shared_ptr<BetRatioPresenter> betRatioPresenter,
      std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter,
      std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> littleGameMaxIntimacySetting,
      std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder);
  // The next round cannot stake even one bet ratio.
  bool IsGameCreditIsNotEnoughOneBet() const;
  // The game's recorded award score has reached the limit (equal counts).
  bool IsIntimacyMoreThanMaxValueInOnceGame() const;

 private:
  std::shared_ptr<BetRatioPresenter> betRatioPresenter_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> littlePirrinGameCreditPresenter_;
  // Since an equal score counts, a limit of 1000 ends the game at a recorded 1000 but not at 999.
  std::shared_ptr<GameSystem::LittleGameMaxIntimacySetting> littleGameMaxIntimacySetting_;
  std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder_;
};
ENGINE_DI_FACTORY_DECL(EndFeedingModeChecker)

// The big candy's bonus on a lamp's intimacy.
class CandyExtraIntimacyCalculator {
 public:
  using Inject = Engine::DI::Deps<BigIntimacyCandyPresenter>;
  explicit CandyExtraIntimacyCalculator(
      std::shared_ptr<BigIntimacyCandyPresenter> bigBigIntimacyCandyPresenter)
      : bigBigIntimacyCandyPresenter_(std::move(bigBigIntimacyCandyPresenter)) {}
  // The class stores neither rounds nor share, so the answer follows the candy presenter's state
  // at the moment of the call.
  bool IsCandyEffectActivation() const;
  // 0 without rounds left; else amount x the candy's share, halves to even.
  int GetCandyIntimacy(int amount) const;

 private:
  // Source of the share and the rounds. With halves going to the even neighbour, a share of 0.5
  // turns an amount of 5 into 2 (from 2.5) and an amount of 7 into 4 (from 3.5).
  std::shared_ptr<BigIntimacyCandyPresenter> bigBigIntimacyCandyPresenter_;
};
ENGINE_DI_FACTORY_DECL(CandyExtraIntimacyCalculator)

// Launches rising numbers from its pool under the root and advances them.
class IntimacyPlusPresenter {
 public:
  // Pool and root come through this call and not through a constructor, so one class can serve
  // both the normal and the extra numbers. Both pointers are null until then, so call it before
  // the first PlayIncreasePlus.
  void SetSceneObjectPoolWithRoot(std::shared_ptr<GameFramework::SceneObjectPool> pool,
                                  std::shared_ptr<GameUI::IntimacyViewRootObject> root);
  void SetRandonPosXRange(Engine::Vector2 range) { randomPosXRange_ = range; }
  // Until this is called the duration is 0, so set it before numbers are launched.
  void SetFlyingDuration(float seconds) { flyingDuration_ = seconds; }
  void PlayIncreasePlus(int amount);
  // Forgets the launched numbers; they finish their flights on their own.
  void Initialize() { intimacyPlusViews_.clear(); }
  void OnUpdate(float deltaTime);
  // Counts the numbers still held in the list. After Initialize it is 0 even while earlier numbers
  // are on their way.
  std::size_t GetLaunchedCount() const { return intimacyPlusViews_.size(); }

 private:
  std::shared_ptr<GameFramework::SceneObjectPool> intimacyPlusPool_;
  std::shared_ptr<GameUI::IntimacyViewRootObject> root_;
  // Shared ownership: clearing the list gives up this presenter's references only and does not
  // itself end a view that something else still holds.
  std::vector<std::shared_ptr<GameUI::IntimacyPlusView>> intimacyPlusViews_;
  Engine::Vector2 randomPosXRange_;
  float flyingDuration_ = 0.0f;
};
ENGINE_DI_FACTORY_DECL(IntimacyPlusPresenter)

// Adds each arriving lamp's intimacy to the game's gain and shows it.
class IncreaseIntimacyHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::IncreasePetIntimacyHolder, GameUI::IntimacyUIPresenter,
                       Engine::DI::Tagged<IntimacyPlusPresenter, NormalIncreaseIntimacyPresenterTag>,
                       Engine::DI::Tagged<IntimacyPlusPresenter, ExtraIncreaseIntimacyPresenterTag>,
                       Engine::DI::Tagged<GameFramework::SceneObjectPool, NormalIntimacyPlusPoolTag>,
                       Engine::DI::Tagged<GameFramework::SceneObjectPool, GameUI::ExtraIntimacyPlusTag>,
                       GameUI::IntimacyViewRootObject, CandyExtraIntimacyCalculator>;
  // The parameters stand in the same order as the Inject list. The two presenters share a type, as
  // do the two pools, so swapping a pair in one place still compiles but crosses normal with
  // extra.
  IncreaseIntimacyHandler(std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
                          std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter,
                          std::shared_ptr<IntimacyPlusPresenter> normalIntimacyPlusPresenter,
                          std::shared_ptr<IntimacyPlusPresenter> extraIntimacyPlusPresenter,
                          std::shared_ptr<GameFramework::SceneObjectPool> normalIntimacyPlusPool,
                          std::shared_ptr<GameFramework::SceneObjectPool> extraIntimacyPlusPool,
                          std::shared_ptr<GameUI::IntimacyViewRootObject> intimacyObjectRoot,
                          std::shared_ptr<CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator);
  // Virtual because the class is open to derivation: a derived handler deleted through a base
  // pointer must run its own destructor.
  virtual ~IncreaseIntimacyHandler() = default;
  void SetUp();
  // A feeding begins.
  virtual void Init();
  // Init and this method can be overridden; SetUp and OnUpdate cannot, so FeedRoomSetter's calls
  // to those two reach this class's code even for a derived handler.
  virtual void IncreaseIntimacyOf(int amount);
  void OnUpdate(float deltaTime);
  // Stores the factor as given, without clamping it. It stays in force until the next call, since
  // nothing in this class's inline code puts it back to 1.
  void SetPercentageOfAttackAmount(float percentage) { percentageOfIntimacy_ = percentage; }

 private:
  void IncreaseAmountOf_(int amount);
  void ShowGainedIntimacy_();

  std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  std::shared_ptr<GameUI::IntimacyUIPresenter> intimacyUiPresenter_;
  std::shared_ptr<IntimacyPlusPresenter> normalIntimacyPlusPresenter_;
  std::shared_ptr<IntimacyPlusPresenter> extraIntimacyPlusPresenter_;
  std::shared_ptr<GameFramework::SceneObjectPool> normalIntimacyPlusPool_;
  std::shared_ptr<GameFramework::SceneObjectPool> extraIntimacyPlusPool_;
  std::shared_ptr<GameUI::IntimacyViewRootObject> intimacyObjectRoot_;
  std::shared_ptr<CandyExtraIntimacyCalculator> candyExtraIntimacyCalculator_;
  // A fraction, not a number out of a hundred: the starting value 1.0 stands for the whole amount.
  float percentageOfIntimacy_ = 1.0f;
};
ENGINE_DI_FACTORY_DECL(IncreaseIntimacyHandler)

class LittlePirrinCatHeartEffectPresenter {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinCatHeartEffectView>;
  explicit LittlePirrinCatHeartEffectPresenter(std::shared_ptr<LittlePirrinCatHeartEffectView> view)
      : littlePirrinCatHeartEffectView_(std::move(view)) {}
  void SetUp();
  // PlayerState calls this at the end of a feeding, before it decides how to go on, so the effect
  // also plays in the round that ends the game. A round without feeding does not play it.
  void PlayEffect();

 private:
  std::shared_ptr<LittlePirrinCatHeartEffectView> littlePirrinCatHeartEffectView_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinCatHeartEffectPresenter)

class FeedRoomFrontBlockPresenter {
 public:
  using Inject = Engine::DI::Deps<IFeedRoomFrontBlockView>;
  // Depends on the view's interface alone, so another view can take its place without a change
  // here.
  explicit FeedRoomFrontBlockPresenter(std::shared_ptr<IFeedRoomFrontBlockView> blockView)
      : blockView_(std::move(blockView)) {}
  void Open();
  void Close();

 private:
  std::shared_ptr<IFeedRoomFrontBlockView> blockView_;
};
ENGINE_DI_FACTORY_DECL(FeedRoomFrontBlockPresenter)

// The skip button of the cat level-up panel.
class PetLevelUpgradeSetter {
 public:
  using Inject = Engine::DI::Deps<RewardSystem::PetLevelUpPanelPresenter,
                                  RewardSystem::SkipPetLevelUpgradeHandler, RewardSystem::LevelAwardHandler>;
  PetLevelUpgradeSetter(std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelUpPanelPresenter,
                        std::shared_ptr<RewardSystem::SkipPetLevelUpgradeHandler> skipPetLevelUpgradeHandler,
                        std::shared_ptr<RewardSystem::LevelAwardHandler> levelAwardHandler);
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  // Reacts to the skip button. All three collaborators are members, so the handler needs no
  // arguments.
  void OnSkip_();

  std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelUpPanelPresenter_;
  std::shared_ptr<RewardSystem::SkipPetLevelUpgradeHandler> skipPetLevelUpgradeHandler_;
  std::shared_ptr<RewardSystem::LevelAwardHandler> levelAwardHandler_;
  // Keeps the registration beyond the end of SetUp. As the last member it is destroyed first,
  // before this object lets go of the presenters and handlers declared above it.
  Engine::Subscription skipSubscription_;
};
ENGINE_DI_FACTORY_DECL(PetLevelUpgradeSetter)

class LittlePirrinGameIntimacyModule : public GameFramework::SceneModule {
 public:
  // PetLevelUpgradeSetter is not bound by this module but by LittlePirrinGameProcedureModule.
  // Binding it here as well would give the kernel two bindings for one class.
  void Load() override;
};

class FeedRoomFrontBlockModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::LittlePirrinGame
