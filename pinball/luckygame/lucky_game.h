#pragma once
// The lucky game that the heart cups feed: hearts fly from their cups to five fish slots; five hearts buy a
// draw, a roller plays the drawn award, and the award's pop-up presenter takes over; pop-ups won in a row
// advance one after another through the award queue.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/named_invoker.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "pinball/luckygame/lucky_game_award.h"

namespace Engine {
class Animator;
class GameObject;
class Runtime;
class Transform;
}  // namespace Engine
namespace GameFramework {
class SceneObjectPool;
}
namespace GameFramework::Numbers {
class SpriteNumber;
}

namespace GameLogic::PinBall {

class CupGroupPresenter;
class CupHeartView;
class ItemManager;
class LuckyGameAwardController;
class PinBallGameSoundPlayer;
struct CupHeartViewPoolTag;

// The flash on a fish slot as it fills.
class LuckyGameHeartEffect : public Engine::Component {
 public:
  static constexpr float kHideDelay = 0.8f;
  void SetParts(Engine::GameObject* effect, Engine::Animator* effectAnim,
                std::vector<Engine::Transform*> docks);
  // Nothing for 0; else on the slot index - 1 for 0.8 s.
  void ShowEffect(int index);

 protected:
  void Update() override;

 private:
  Engine::GameObject* effect_ = nullptr;
  Engine::Animator* effectAnim_ = nullptr;
  std::vector<Engine::Transform*> dockPositions_;
  Engine::NamedInvoker invoker_;
};

// The fish slots, the buffer count and the roller.
class LuckyGameView : public Engine::Component {
 public:
  static constexpr int MAX_HEART_NUMBER = 5;
  static constexpr const char* GAME_HASH_1 = "Game_1";
  static constexpr const char* GAME_HASH_2 = "Game_2";
  static constexpr const char* GAME_HASH_3 = "Game_3";
  static constexpr const char* GAME_HASH_4 = "Game_4";
  static constexpr const char* GAME_HASH_5 = "Game_5";
  static constexpr const char* GAME_HASH_6 = "Game_6";
  static constexpr const char* GAME_HASH_7 = "Game_7";
  static constexpr float GAME_TIME_1 = 8.433f;
  static constexpr float GAME_TIME_2 = 6.2f;
  static constexpr float GAME_TIME_3 = 6.867f;
  static constexpr float GAME_TIME_4 = 7.033f;
  static constexpr float GAME_TIME_5 = 7.033f;
  static constexpr float GAME_TIME_6 = 8.2f;
  static constexpr float GAME_TIME_7 = 8.1f;
  static constexpr float kRollerDelay = 0.5f;

  struct Parts {
    Engine::Animator* animator = nullptr;
    std::vector<Engine::Renderer*> fishRenderers;
    Engine::Texture fillFishTexture;
    Engine::Texture emptyFishTexture;
    LuckyGameHeartEffect* heartEffect = nullptr;
    GameFramework::Numbers::SpriteNumber* fishBufferNumber = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetUp();
  void Initialize();
  // Slots 0..n-1 filled, the rest empty, n clamped to 0..5.
  void SetHeartNumber(int number);
  void SetFishBufferNumber(int number);
  void ShowBufferNumber();
  void HideBufferNumber();
  bool IsBufferNumberShown() const;
  // A fish slot's world position, or the buffer count's beyond the slots.
  Engine::Vector3 GetHeartPosition(int index) const;
  // The roller of the award 0.5 s from now, then the end after the award's time.
  void PlayAnimation(LuckyGameAward award);
  void PlayGetFishSound();
  // Adds a listener of the draw's end.
  void RegisterAnimationEndEvent(std::function<void()> action) {
    onAnimationEnd_.push_back(std::move(action));
  }
  // The fish a slot shows: true when filled.
  bool IsFishFilled(int index) const;

 protected:
  void Update() override;

 private:
  void PlayRoller_();
  void OnAnimationEnd_();

  Parts parts_;
  Engine::MaterialPropertyBlock fullHeartMaterial_;
  Engine::MaterialPropertyBlock emptyHeartMaterial_;
  LuckyGameAward award_ = LuckyGameAward::Bonus;
  std::vector<std::function<void()>> onAnimationEnd_;
  Engine::NamedInvoker invoker_;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&LuckyGameView::soundPlayer_>>;
};
// "LuckyGameView": five fish slots in a row over the table's top, the buffer count right of them.
Engine::ObjectTemplate LuckyGameViewTemplate();

// Base of the award pop-up presenters.
class GetLuckyGameAwardPresenter {
 public:
  virtual ~GetLuckyGameAwardPresenter() = default;
  virtual void SetUp() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnShowGetItemUI() = 0;
  bool IsEnd() const { return isEnd_; }

 protected:
  virtual void OnGetUIShowOver_() = 0;

  bool isEnd_ = false;
  std::shared_ptr<ItemManager> itemManager_;
};

// Advances the pop-ups one after another: only the current one's timer runs. One presenter may wait in the
// queue for several draws of its award: each entry gets its own pop-up and grant, so an entry that finds
// its presenter's end already taken by an earlier entry shows the pop-up again.
class LuckyGameAwardQueue {
 public:
  // Right after the presenter showed the pop-up of a new draw.
  void AddAward(std::shared_ptr<GetLuckyGameAwardPresenter> award);
  // The waiting awards go; the current one stays.
  void Clear() { awardQueue_.clear(); }
  void OnUpdate(float deltaTime);
  bool AllAwardPassed() const { return isAllAwardPassed_; }

 private:
  void PassToNextAward_();

  std::deque<std::shared_ptr<GetLuckyGameAwardPresenter>> awardQueue_;
  std::shared_ptr<GetLuckyGameAwardPresenter> currentAward_;
  // Per presenter: its last end was taken by an entry.
  std::map<GetLuckyGameAwardPresenter*, bool> endTaken_;
  bool isAllAwardPassed_ = true;
};
ENGINE_DI_FACTORY_DECL(LuckyGameAwardQueue)

// Hearts and draws.
class LuckyGamePresenter {
 public:
  using Inject = Engine::DI::Deps<LuckyGameView, LuckyGameAwardController,
                                  Engine::DI::Tagged<GameFramework::SceneObjectPool, CupHeartViewPoolTag>,
                                  CupGroupPresenter>;
  LuckyGamePresenter(std::shared_ptr<LuckyGameView> view, std::shared_ptr<LuckyGameAwardController> awards,
                     std::shared_ptr<GameFramework::SceneObjectPool> heartPool,
                     std::shared_ptr<CupGroupPresenter> cupGroupPresenter);
  void SetUp();
  void Initialize();
  // A heart leaves the cup of this index for the slots.
  void AddHeart(int cupIndex);
  // A draw, when five hearts are there.
  void StartGame();
  bool IsPlaying() const { return isPlaying_; }
  int GetHeartNumber() const { return heartNumber_; }
  int GetHiddenHeartNumber() const { return hiddenHeartNumber_; }
  int GetHeartLimit() const { return heartLimit_; }
  LuckyGameAward GetAward() const { return award_; }
  void RegisterLuckyGameEndEvent(std::function<void(LuckyGameAward)> action) {
    onLuckyGameEnd_ = std::move(action);
  }

 private:
  void OnHeartArrived_();
  void TriggerHeartNumberChangeEvent_();
  void OnAnimationEnd_();

  std::shared_ptr<LuckyGameView> view_;
  std::shared_ptr<LuckyGameAwardController> awards_;
  std::shared_ptr<GameFramework::SceneObjectPool> heartPool_;
  std::shared_ptr<CupGroupPresenter> cupGroupPresenter_;
  std::map<CupHeartView*, Engine::Subscription> flying_;
  int heartLimit_ = 5;
  int heartNumber_ = 0;
  int hiddenHeartNumber_ = 0;
  bool isPlaying_ = false;
  LuckyGameAward award_ = LuckyGameAward::RedTreasure;
  Engine::Vector3 cupUIOffset_{0.0f, 0.56f, 0.0f};
  std::function<void(LuckyGameAward)> onLuckyGameEnd_ = [](LuckyGameAward) {};
};
ENGINE_DI_FACTORY_DECL(LuckyGamePresenter)

// The lucky game's entry for the game loop.
class LuckyGameProcedure {
 public:
  using Inject = Engine::DI::Deps<LuckyGamePresenter, LuckyGameAwardQueue, ItemManager, Engine::Runtime>;
  LuckyGameProcedure(std::shared_ptr<LuckyGamePresenter> presenter,
                     std::shared_ptr<LuckyGameAwardQueue> queue, std::shared_ptr<ItemManager> itemManager,
                     std::shared_ptr<Engine::Runtime> runtime);
  void SetUp();
  void Initialize();
  void OnUpdate(float deltaTime);
  // One heart as if from cup 0.
  void AddHeart();
  void CheckItemCount();
  // No draw running, at most four hearts counted (arrived and in flight) and every award passed.
  bool IsLuckyGameRunOver() const;
  void EnableAward(bool enable) { enableAward_ = enable; }
  bool IsAwardEnabled() const { return enableAward_; }
  // Each award at most once.
  void RegisterAward(LuckyGameAward awardType, std::shared_ptr<GetLuckyGameAwardPresenter> award);
  // Runs first in SetUp: the pop-ups take the lucky game themselves, so they are registered once the
  // container has made everything.
  void RegisterAwardsOnSetUp(std::function<void()> registration) { registration_ = std::move(registration); }

 private:
  void CheckForStartLuckyGame_();
  void OnLuckyGameEnd_(LuckyGameAward award);
  void HotKeyScript_();

  std::shared_ptr<LuckyGamePresenter> presenter_;
  std::shared_ptr<LuckyGameAwardQueue> queue_;
  std::shared_ptr<ItemManager> itemManager_;
  std::shared_ptr<Engine::Runtime> runtime_;
  std::vector<std::pair<LuckyGameAward, std::shared_ptr<GetLuckyGameAwardPresenter>>> luckyAwardMap_;
  std::function<void()> registration_ = [] {};
  bool enableAward_ = true;
};
ENGINE_DI_FACTORY_DECL(LuckyGameProcedure)

}  // namespace GameLogic::PinBall
