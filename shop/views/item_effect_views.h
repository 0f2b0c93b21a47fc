#pragma once
// The feed room's boost-item effects: the lucky coin, the cheese with its sparkles over the magnifications,
// the firework with the background of random fireworks, and the intimacy fruit's picture.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/tween/stream.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "framework/lottery/random_sequence.h"
#include "framework/timer/timers.h"
#include "framework/toolkit/ranges.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
namespace GameFramework::Timer {
class DelayEventTrigger;
}
namespace GameUI {
class AnimatorPlayer;
}

namespace GameLogic::IAPSystem {

// The indexes of the child particles one step of the sparkles switches on.
struct ParticleOpenGroup {
  explicit ParticleOpenGroup(std::vector<int> indexes) : magIndex(std::move(indexes)) {}
  explicit ParticleOpenGroup(int index) : magIndex{index} {}
  std::vector<int> magIndex;
};

// Sparkles switched on group by group; they stay on until the whole effect is hidden. Its chain runs on the
// frame's scaled time, so a paused game holds it.
class MagUpgradeParticleEffect : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(std::vector<Engine::GameObject*> childParticles) {
    childParticles_ = std::move(childParticles);
  }
  // Group i switches on i x the open interval after the previous one.
  void SetOpenGroup(std::vector<ParticleOpenGroup> groups);
  void PlayEffect();
  void OpenGroup(int group);
  // ArgumentOutOfRangeException for an index without a particle.
  void OpenMagEffectByIndex(int index);
  void OnUpdate(float dt) { timeEventChain_.AddTime(dt); }

 protected:
  void SetUpHook_() override;
  void OnDestroy() override { frameUpdate_.Dispose(); }

 private:
  std::vector<ParticleOpenGroup> openGroups_;
  GameFramework::Timer::TimeEventChain timeEventChain_;
  std::vector<Engine::GameObject*> childParticles_;
  float openInterval_ = 1.0f;
  Engine::StreamHandle frameUpdate_;
};

// Batches of fireworks picked at random, one firing per interval, and a random pause before the next batch,
// for as long as it plays. Draws from the engine's one generator.
class FireworkBgAnimationPlayer : public GameFramework::SceneObjectViewBase {
 public:
  void SetParts(std::vector<GameUI::AnimatorPlayer*> animatorPlayers) {
    animatorPlayers_ = std::move(animatorPlayers);
  }
  // Marks it playing and fires a batch.
  void StartFirework();
  // A batch after the delay; a batch still waiting is replaced.
  void StartFirework(float delay);
  void StartFireworkEvents();
  void EmitPlayFirework();
  // A batch already waiting still fires, but schedules no other.
  void CloseAllFirework();
  void Init();
  std::vector<GameUI::AnimatorPlayer*> GetRandomPlayer(int count) const;
  void SetDelayOfFiring(GameFramework::DurationRange range) { delayOfFiring_ = range; }
  void SetIntervalDuration(float seconds) { interval_ = seconds; }
  void SetFiringAmounts(GameFramework::AmountRange range) { amountRange_ = range; }
  void OnUpdate();
  bool IsPlaying() const { return isPlaying_; }
  const std::vector<GameUI::AnimatorPlayer*>& GetCurrentPlayingAnimators() const {
    return currentPlayingAnimators_;
  }

 protected:
  void SetUpHook_() override;
  void OnDestroy() override;

 private:
  GameFramework::Timer::DelayEventTrigger& Delay_();

  std::vector<GameUI::AnimatorPlayer*> animatorPlayers_;
  std::optional<GameFramework::Lottery::RandonSequenceGenerator<GameUI::AnimatorPlayer*>> randomSequence_;
  std::unique_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  GameFramework::Timer::TimeEventChain timeEventChain_;
  std::vector<GameUI::AnimatorPlayer*> currentPlayingAnimators_;
  int currentFireworkIndex_ = 0;
  float interval_ = 0.5f;
  GameFramework::AmountRange amountRange_{1, 3};
  bool isPlaying_ = false;
  GameFramework::DurationRange delayOfFiring_{0.5f, 1.5f};
  Engine::StreamHandle frameUpdate_;
};

class IItemEffectBgView {
 public:
  virtual ~IItemEffectBgView() = default;
  // A background already running is not restarted.
  virtual void PlayShinningFireworkBg() = 0;
  virtual void CloseShinningEffect() = 0;
};

// The firework's background behind the lamps: its own animation and the random fireworks.
class ItemEffectBgView : public GameFramework::ScreenViewBase, public IItemEffectBgView {
 public:
  void SetParts(GameUI::AnimatorPlayer* background, FireworkBgAnimationPlayer* fireworks) {
    shinningFireworkBgAnimator_ = background;
    fireworkBgAnimationPlayer_ = fireworks;
  }
  void PlayShinningFireworkBg() override;
  void CloseShinningEffect() override;
  void CloseAllBgEffect();

 protected:
  void SetUpHook_() override;

 private:
  GameUI::AnimatorPlayer* shinningFireworkBgAnimator_ = nullptr;
  FireworkBgAnimationPlayer* fireworkBgAnimationPlayer_ = nullptr;
};

class IHotCheeseEffectView {
 public:
  virtual ~IHotCheeseEffectView() = default;
  virtual void ShowUseItem() = 0;
  virtual void SetCheeseIcon(const Engine::Sprite& sprite) = 0;
  virtual void RegisterOnEndOfIconAnim(std::function<void()> action) = 0;
  // Hides the sparkles.
  virtual void Close() = 0;
  virtual void PlayUseItemSound() = 0;
};

// The cheese icon's show (2 s), then the sparkles over the magnifications.
class HotCheeseEffectView : public GameFramework::ScreenViewBase,
                            public IHotCheeseEffectView,
                            public GameUI::SoundingView {
 public:
  static constexpr float kShowSeconds = 2.0f;
  struct Parts {
    MagUpgradeParticleEffect* magUpgradeParticleEffect = nullptr;
    Engine::UI::Image* cheeseIcon = nullptr;
    GameUI::AnimatorPlayer* animatorPlayer = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void ShowUseItem() override;
  void SetCheeseIcon(const Engine::Sprite& sprite) override;
  void RegisterOnEndOfIconAnim(std::function<void()> action) override {
    onEndOfIconAnim_ = std::move(action);
  }
  void Close() override;
  void PlayUseItemSound() override;

 protected:
  void SetUpHook_() override;

 private:
  void ShowMag_();
  GameFramework::Timer::DelayEventTrigger& Delay_();

  Parts parts_;
  std::unique_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::function<void()> onEndOfIconAnim_ = [] {};
};

class ILuckyCoinEffectView {
 public:
  virtual ~ILuckyCoinEffectView() = default;
  virtual void SetLuckyCoinIcon(const Engine::Sprite& sprite) = 0;
  // Plays the show (3.4 s), then the end action.
  virtual void CloseEffectAfterPlayedShowAnim() = 0;
  virtual void RegisterAnimationEnd(std::function<void()> action) = 0;
  virtual void PlayShowingSound() = 0;
};

class LuckyCoinEffectView : public GameFramework::ScreenViewBase,
                            public ILuckyCoinEffectView,
                            public GameUI::SoundingView {
 public:
  static constexpr float kShowSeconds = 3.4f;
  void SetParts(GameUI::AnimatorPlayer* animatorPlayer, Engine::UI::Image* iconImage) {
    animatorPlayer_ = animatorPlayer;
    iconImage_ = iconImage;
  }
  void SetLuckyCoinIcon(const Engine::Sprite& sprite) override;
  void CloseEffectAfterPlayedShowAnim() override;
  void RegisterAnimationEnd(std::function<void()> action) override { onAnimationEnd_ = std::move(action); }
  void PlayShowingSound() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::AnimatorPlayer* animatorPlayer_ = nullptr;
  Engine::UI::Image* iconImage_ = nullptr;
  std::function<void()> onAnimationEnd_ = [] {};
};

class IShinningFireworkEffectView {
 public:
  virtual ~IShinningFireworkEffectView() = default;
  virtual void PlayShinningEffect() = 0;
  virtual void CloseShinningEffect() = 0;
  virtual void SetIconImg(const Engine::Sprite& sprite) = 0;
  virtual void RegisterOnEndOfIconAnim(std::function<void()> action) = 0;
};

// The firework icon's show (1 s).
class ShinningFireworkEffectView : public GameFramework::ScreenViewBase,
                                   public IShinningFireworkEffectView,
                                   public GameUI::SoundingView {
 public:
  static constexpr float kShowSeconds = 1.0f;
  void SetParts(GameUI::AnimatorPlayer* fireWorkEffectPlayer, Engine::UI::Image* img) {
    fireWorkEffectPlayer_ = fireWorkEffectPlayer;
    img_ = img;
  }
  void PlayShinningEffect() override;
  void CloseShinningEffect() override;
  void SetIconImg(const Engine::Sprite& sprite) override;
  void RegisterOnEndOfIconAnim(std::function<void()> action) override {
    onEndOfIconAnim_ = std::move(action);
  }

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::Timer::DelayEventTrigger& Delay_();

  GameUI::AnimatorPlayer* fireWorkEffectPlayer_ = nullptr;
  Engine::UI::Image* img_ = nullptr;
  std::unique_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger_;
  std::function<void()> onEndOfIconAnim_ = [] {};
};

// The intimacy fruit's picture over the feed room.
class IIntimacyCandyEffectView {
 public:
  virtual ~IIntimacyCandyEffectView() = default;
  virtual void SetEffectSprite(const Engine::Sprite& sprite) = 0;
  virtual void PlayShowAnim() = 0;
  // Hidden once its exit animation has played.
  virtual void CloseAfterPlayedExitAnim() = 0;
};

class IntimacyCandyEffectView : public GameFramework::ScreenViewBase,
                                public IIntimacyCandyEffectView,
                                public GameUI::SoundingView {
 public:
  static constexpr float kExitSeconds = 0.8f;
  void SetParts(GameUI::AnimatorPlayer* animator, Engine::UI::Image* effectImg) {
    animator_ = animator;
    effectImg_ = effectImg;
  }
  void SetEffectSprite(const Engine::Sprite& sprite) override;
  void PlayShowAnim() override;
  void CloseAfterPlayedExitAnim() override;

 protected:
  void SetUpHook_() override;

 private:
  GameUI::AnimatorPlayer* animator_ = nullptr;
  Engine::UI::Image* effectImg_ = nullptr;
};

// Each effect's animator object carries a caption with the item's name, so the text front end shows the
// effect while it plays. Fireworks of the background: "fireworks_<i>".
Engine::ObjectTemplate ItemEffectBgViewTemplate(int fireworkCount = 6);
// Nine sparkles, "childParticles_<i>".
Engine::ObjectTemplate HotCheeseEffectViewTemplate();
Engine::ObjectTemplate LuckyCoinEffectViewTemplate();
Engine::ObjectTemplate ShinningFireworkEffectViewTemplate();
Engine::ObjectTemplate IntimacyCandyEffectViewTemplate();

}  // namespace GameLogic::IAPSystem
