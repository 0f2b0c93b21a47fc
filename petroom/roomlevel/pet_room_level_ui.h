#pragma once
// The room's level bar: level text, experience text and fill, the star flight and the level-up animation.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"

namespace Engine {
class RectTransform;
namespace UI {
class Text;
}
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::PetRoomSystem {

class IPetRoomLevelUIView {
 public:
  virtual ~IPetRoomLevelUIView() = default;
  virtual void SetPetRoomLevel(int level) = 0;
  virtual void PlayPetRoomUpgradeAnim() = 0;
  // "current/upgrade".
  virtual void SetExpText(int currentAmount, int upgradeAmount) = 0;
  virtual void SetFlyingStarAmount(int starAmount) = 0;
  virtual void PlayGainStarSound() = 0;
  virtual void PlayStarFlyingAnim() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual float GetFlayAnimationDurationTime() const = 0;
  virtual float GetLevelUpAnimationDurationTime() const = 0;
  virtual void SetExpBarPercentage(float percentage) = 0;
  virtual void PlayPetRoomUpgradeSound() = 0;
};

class PetRoomLevelUiView : public GameFramework::ScreenViewBase, public IPetRoomLevelUIView {
 public:
  struct Parts {
    Engine::Animator* petRoomLevelAnimator = nullptr;
    Engine::UI::Text* petRoomLevelText = nullptr;
    Engine::UI::Text* expStarNumber = nullptr;
    Engine::UI::Text* flyingStarNumber = nullptr;
    Engine::RectTransform* expBar = nullptr;
    Engine::AnimationClipInfo flyAnimationClip;
    Engine::AnimationClipInfo levelUpAnimationClip;
  };
  // Set by the template.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

  void SetPetRoomLevel(int level) override;
  void PlayPetRoomUpgradeAnim() override;
  void SetExpText(int currentAmount, int upgradeAmount) override;
  void SetFlyingStarAmount(int starAmount) override;
  void PlayGainStarSound() override;
  void PlayStarFlyingAnim() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  float GetFlayAnimationDurationTime() const override { return parts_.flyAnimationClip.length; }
  float GetLevelUpAnimationDurationTime() const override { return parts_.levelUpAnimationClip.length; }
  // The fill's width is its full width times the percentage; its height stays.
  void SetExpBarPercentage(float percentage) override;
  void PlayPetRoomUpgradeSound() override;

 protected:
  // Records the fill's full size, then checks every part.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  Engine::Vector2 originalExpBarDeltaSize_;
};

// "PetRoomLevelUiView" with "petRoomLevelAnimator_" (states "FlyingStar" and "PetRoomLevelUp"),
// "petRoomLevelText_", "expStarNumber_", "flyingStarNumber_" and "expBar_" (a 300 x 24 fill).
Engine::ObjectTemplate PetRoomLevelUiViewTemplate();

class PetRoomLevelUIPresenter {
 public:
  // Seconds between the star flight's start and its sound.
  static constexpr float kGainStarSoundDelay = 0.1f;
  using Inject = Engine::DI::Deps<IPetRoomLevelUIView>;
  explicit PetRoomLevelUIPresenter(std::shared_ptr<IPetRoomLevelUIView> view) : view_(std::move(view)) {}
  void SetPetRoomLevel(int level) { view_->SetPetRoomLevel(level); }
  // The text, then the fill at current / upgrade; a target of 0 or less draws a full bar.
  void SetPetRoomExp(int current, int upgrade);
  void Open() { view_->Show(); }
  void Close() { view_->Hide(); }
  void SetFlyingStarAmount(int number) { view_->SetFlyingStarAmount(number); }
  // The flight now, its sound a moment later.
  void PlayStarFlyingAnim();
  void PlayGainStarSound() { view_->PlayGainStarSound(); }
  void PlayPetRoomUpgradeAnim();
  float GetFlayAnimationDurationTime() const { return view_->GetFlayAnimationDurationTime(); }
  float GetLevelUpAnimationDurationTime() const { return view_->GetLevelUpAnimationDurationTime(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  std::shared_ptr<IPetRoomLevelUIView> view_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(PetRoomLevelUIPresenter)

}  // namespace GameLogic::PetRoomSystem
