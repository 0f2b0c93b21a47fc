#pragma once
// The cat avatar of both mini-games and of the result screen: one model per rarity, each with a feed-room
// and a pin-ball animator whose every state also sets the cat's face.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "framework/timer/time_event.h"
#include "framework/timer/timers.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameLogic::ApparelSystem {
class PetCustomize;
}

namespace GameLogic::LittlePirrinGame {

using PetRoomSystem::FeedRoomPetEmotionType;
using PetRoomSystem::PetEmotionSettingTable;
using PetRoomSystem::PetRarity;

enum class FeedRoomPetStateType {
  Waiting = 0,
  EatFruit1 = 1,
  EatFruit2 = 2,
  EatFruit3 = 3,
  NotEat1 = 4,
  NotEat2 = 5,
  UseItem = 6,
  Bonus1 = 7,
  Bonus2 = 8,
  UpgradeWaiting = 9,
  UpgradeHappy = 10,
  DoubleHeart1 = 11,
  DoubleHeart2 = 12,
};

enum class LittleGameCatPosition { LittlePirrinGame = 0, GameResult = 1, PinBallGame = 2 };

struct FeedRoomCatState {
  FeedRoomPetStateType StateType = FeedRoomPetStateType::Waiting;
  FeedRoomPetEmotionType EmotionType = FeedRoomPetEmotionType::Normal;
};

// A clip as data: only its length is used.
using AnimationClip = Engine::AnimationClipInfo;

struct LittlePirrinAnimData {
  FeedRoomPetStateType animationType = FeedRoomPetStateType::Waiting;
  AnimationClip animation;
};

struct PinBallAnimClipsData {
  AnimationClip PinBallIdle1, PinBallIdle2, PinBallLittleHappy1, PinBallLittleHappy2, PinBallBigHappy;
};

// Slot names of the cat's skin materials.
inline constexpr const char* kFaceTextureSlot = "_FaceTex";
inline constexpr const char* kMainTextureSlot = "_MainTex";

// The feed-room animations of one model.
class LittlePirrinCatAnimator : public Engine::Component {
 public:
  // Editor-set parts: the model's skin renderers, its animator and the clip of each timed state.
  void SetParts(std::vector<Engine::Renderer*> petSkinRenderer, Engine::Animator* animatorView,
                std::vector<LittlePirrinAnimData> littlePirrinAnimData);
  void SetUp();
  // Takes the face table and replays Waiting, even while Waiting plays.
  void SetCatEmotionTexture(const PetEmotionSettingTable& table);
  void SetCatSkinTexture(const Engine::Texture& texture);

  void PlayIdleAnim() { PlayAnimation_(FeedRoomPetStateType::Waiting); }
  // A random eat-fruit state other than the previous one; ignored while one plays.
  void PlayEatFruitAnim();
  void PlayNotEatAnim();
  void PlayUseItemAnim();
  void PlayDoubleHeartAnim();
  void PlayGainBonusAnim();
  // Ignored while UpgradeHappy plays.
  void PlayUpgradeHappyAnim();
  void PlayUpgradeIdleAnim() { PlayAnimation_(FeedRoomPetStateType::UpgradeWaiting); }

  void RegisterTheLastEatFruitAnimEnd(std::function<void()> action) {
    theLastEatFruitAnimEnd_ = std::move(action);
  }
  void UnRegisterTheLastEatFruitAnimEnd() {
    theLastEatFruitAnimEnd_ = [] {};
  }
  // Calls the eat-fruit end listener after the last eat-fruit clip's length (2 s if none was chosen yet).
  void StartCheckTheLastEatFruitAnimEnd();
  void RegisterPlayNotEatAnimEndEvent(std::function<void()> action) {
    playNotEatAnimEndEvent_ = std::move(action);
  }
  void UnRegisterPlayNotEatAnimEnd() {
    playNotEatAnimEndEvent_ = [] {};
  }

  void OnUpdate(float deltaTime);
  FeedRoomPetStateType GetCurrentTriggerType() const { return currentTriggerType_; }

 private:
  static bool IsEatFruit_(FeedRoomPetStateType type);
  void PlayAnimation_(FeedRoomPetStateType type);
  void ForcePlayAnimation_(FeedRoomPetStateType type);
  void PlayAnimationWithReturn_(FeedRoomPetStateType type, std::function<void()> then);
  float GetClipLength_(FeedRoomPetStateType type) const;
  void RunTimedReturn_();
  void InvokeTheLastEatFruitAnimEnd_() { theLastEatFruitAnimEnd_(); }

  std::vector<Engine::Renderer*> petSkinRenderer_;
  Engine::Animator* animatorView_ = nullptr;
  std::vector<LittlePirrinAnimData> littlePirrinAnimData_;

  GameFramework::Timer::EventInvoker eventInvoker_;
  GameFramework::Timer::SimpleTimer animatorTimer_;
  std::function<void()> timedReturn_;
  std::vector<FeedRoomCatState> catStateTypes_;
  std::vector<Engine::Material*> petMaterials_;
  PetEmotionSettingTable petEmotionSettingTable_;
  FeedRoomPetStateType currentTriggerType_ = FeedRoomPetStateType::Waiting;
  FeedRoomPetStateType prevEatFruitType_ = FeedRoomPetStateType::Waiting;
  std::function<void()> theLastEatFruitAnimEnd_ = [] {};
  std::function<void()> playNotEatAnimEndEvent_ = [] {};
};

// The pin-ball animations of one model.
class PinBallCatAnimator : public Engine::Component {
 public:
  void SetParts(PinBallAnimClipsData pinBallAnimClipsData, std::vector<Engine::Renderer*> petSkinRenderer,
                Engine::Animator* animatorView);
  void SetUp();
  void SetCatEmotionTexture(const PetEmotionSettingTable& table) { petEmotionSettingTable_ = table; }
  // Idle for loopTimes plays of the first idle clip, then the second idle once, then the end.
  void PlayPinBallIdleAnim(int loopTimes);
  void PlayPinBallLittleHappyAnim();
  void PlayPinBallBigHappyAnim();
  void StopPlayingPinBallAnim() { eventInvoker_.CancelAllInvoke(); }
  void RegisterPlayPinBallAnimEndEvent(std::function<void()> action) {
    playPinBallAnimEndEvent_ = std::move(action);
  }
  void UnRegisterPlayPinBallAnimEndEvent() {
    playPinBallAnimEndEvent_ = [] {};
  }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SetFace_(FeedRoomPetEmotionType emotion);
  void PlayIdle2_();
  void PlayLittleHappy2_();
  void End_();

  PinBallAnimClipsData pinBallAnimClipsData_;
  std::vector<Engine::Renderer*> petSkinRenderer_;
  Engine::Animator* animatorView_ = nullptr;
  PetEmotionSettingTable petEmotionSettingTable_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  std::vector<Engine::Material*> petMaterials_;
  std::function<void()> playPinBallAnimEndEvent_ = [] {};
};

// Puts a model at the place each screen shows the cat.
class LittleGameCatPointChanger {
 public:
  // Local position, world rotation about the vertical axis and uniform scale; other values change nothing.
  void SetCatObjectInformation(Engine::Transform& root, LittleGameCatPosition position) const;
};
ENGINE_DI_FACTORY_DECL(LittleGameCatPointChanger)

class LittleGameCatView : public GameFramework::SceneObjectViewBase {
 public:
  // The model of each rarity, in rarity order (editor-set).
  void SetParts(std::vector<Engine::GameObject*> rarityPets) { rarityPets_ = std::move(rarityPets); }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  void SetPointChanger(std::shared_ptr<LittleGameCatPointChanger> changer) {
    pointChanger_ = std::move(changer);
  }
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&LittleGameCatView::SetGameSoundPlayer>,
                                             Engine::DI::Prop<&LittleGameCatView::SetPointChanger>>;

  // Deactivates every model, then activates the rarity's.
  void SetActivePet(PetRarity rarity);
  void SetCatObjectInformation(PetRarity rarity, LittleGameCatPosition position);
  ApparelSystem::PetCustomize* GetCustomize(PetRarity rarity) const;
  LittlePirrinCatAnimator& GetLittlePirrinCatAnimator(PetRarity rarity) const;
  PinBallCatAnimator& GetPinBallCatAnimator(PetRarity rarity) const;
  const std::vector<LittlePirrinCatAnimator*>& GetLittlePirrinCatAnimators() const {
    return littlePirrinCatAnimators_;
  }
  const std::vector<PinBallCatAnimator*>& GetPinBallCatAnimators() const { return pinBallCatAnimators_; }
  void PlayCatCapturedSound();
  void PlayEatFruitSound();
  void OnUpdate(float deltaTime);

 protected:
  void SetUpHook_() override;

 private:
  std::size_t Index_(PetRarity rarity) const;

  std::vector<Engine::GameObject*> rarityPets_;
  std::vector<ApparelSystem::PetCustomize*> rarityCustomizes_;
  std::vector<LittlePirrinCatAnimator*> littlePirrinCatAnimators_;
  std::vector<PinBallCatAnimator*> pinBallCatAnimators_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<LittleGameCatPointChanger> pointChanger_;
};

// Five models "PetStar<n>Model" with sample clip lengths.
Engine::ObjectTemplate LittleGameCatViewTemplate();

// Keeps the chosen rarity and sends every call to that rarity's model.
class LittleGameCatPresenter {
 public:
  using Inject = Engine::DI::Deps<LittleGameCatView>;
  explicit LittleGameCatPresenter(std::shared_ptr<LittleGameCatView> view) : view_(std::move(view)) {}
  // Virtual where other features' tests stand a recording cat in.
  virtual ~LittleGameCatPresenter() = default;

  void SetUp() { view_->SetUp(); }
  void SetCurrentPetRarity(PetRarity rarity);
  PetRarity GetCurrentPetRarity() const { return currentPetRarity_; }
  virtual void Show() { view_->Show(); }
  virtual void Hide() { view_->Hide(); }
  virtual void SetCatObjectInformation(LittleGameCatPosition position) {
    view_->SetCatObjectInformation(currentPetRarity_, position);
  }
  ApparelSystem::PetCustomize* GetCurrentCustomize() const { return view_->GetCustomize(currentPetRarity_); }
  void SetCatEmotionTexture(const PetEmotionSettingTable& table);
  void SetCatSkinTexture(const Engine::Texture& texture) { Feed_().SetCatSkinTexture(texture); }

  virtual void PlayLittlePirrinIdleAnim() { Feed_().PlayIdleAnim(); }
  virtual void PlayEatFruitAnim() { Feed_().PlayEatFruitAnim(); }
  void PlayNotEatAnim() { Feed_().PlayNotEatAnim(); }
  virtual void PlayUseItemAnim() { Feed_().PlayUseItemAnim(); }
  virtual void PlayDoubleHeartAnim() { Feed_().PlayDoubleHeartAnim(); }
  virtual void PlayGainBonusAnim() { Feed_().PlayGainBonusAnim(); }
  virtual void PlayUpgradeHappyAnim() { Feed_().PlayUpgradeHappyAnim(); }
  virtual void PlayUpgradeIdleAnim() { Feed_().PlayUpgradeIdleAnim(); }

  void RegisterTheLastEatFruitAnimEnd(std::function<void()> action) {
    Feed_().RegisterTheLastEatFruitAnimEnd(std::move(action));
  }
  // On the models of every rarity.
  void UnRegisterTheLastEatFruitAnimEnd();
  void StartCheckTheLastEatFruitAnimEnd() { Feed_().StartCheckTheLastEatFruitAnimEnd(); }
  void RegisterPlayNotEatAnimEndEvent(std::function<void()> action) {
    Feed_().RegisterPlayNotEatAnimEndEvent(std::move(action));
  }
  // On the models of every rarity.
  void UnRegisterPlayNotEatAnimEnd();

  virtual void PlayPinBallIdleAnim(int loopTimes) { PinBall_().PlayPinBallIdleAnim(loopTimes); }
  virtual void PlayPinBallLittleHappyAnim() { PinBall_().PlayPinBallLittleHappyAnim(); }
  virtual void PlayPinBallBigHappyAnim() { PinBall_().PlayPinBallBigHappyAnim(); }
  virtual void StopPlayingPinBallAnim() { PinBall_().StopPlayingPinBallAnim(); }
  virtual void RegisterPlayPinBallAnimEndEvent(std::function<void()> action) {
    PinBall_().RegisterPlayPinBallAnimEndEvent(std::move(action));
  }
  virtual void UnRegisterPlayPinBallAnimEndEvent() { PinBall_().UnRegisterPlayPinBallAnimEndEvent(); }

  void DelayPlayCatCapturedSound(float delay);
  void DelayPlayEatFruitSound(float delay);
  // The presenter's delays, then the animators of every model.
  void OnUpdate(float deltaTime);

 private:
  LittlePirrinCatAnimator& Feed_() const { return view_->GetLittlePirrinCatAnimator(currentPetRarity_); }
  PinBallCatAnimator& PinBall_() const { return view_->GetPinBallCatAnimator(currentPetRarity_); }
  void PlayCatCapturedSound_() { view_->PlayCatCapturedSound(); }
  void PlayEatFruitSound_() { view_->PlayEatFruitSound(); }

  std::shared_ptr<LittleGameCatView> view_;
  GameFramework::Timer::EventInvoker eventInvoker_;
  PetRarity currentPetRarity_ = PetRarity::Star1;
};
ENGINE_DI_FACTORY_DECL(LittleGameCatPresenter)

class LittleGameCatModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  void SetLittleGameCatView(Engine::ObjectTemplate view) { littleGameCatView_ = std::move(view); }

 private:
  Engine::ObjectTemplate littleGameCatView_ = LittleGameCatViewTemplate();
};

}  // namespace GameLogic::LittlePirrinGame
