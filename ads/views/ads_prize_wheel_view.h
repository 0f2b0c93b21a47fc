/*
 * Separates what the prize flow may ask of the wheel from the view that carries it out. A caller
 * fills the slots and the gain item, starts an animation and reads the matching duration to know
 * how long to wait, because the interface offers no signal for the end. The view works on pointers
 * to its parts, which must be supplied before set-up.
 */
#pragma once
// The prize wheel: five prizes in slots, the drawn amount as a big number, and the draw, gain and close
// animations whose clip lengths time the prize flow.
#include <array>

#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Declarations are enough, as this header only holds pointers to these types.
class Animator;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::AdsSystem {

// Sizes the slot array and bounds both the template's loop and SetAwardData's index check.
inline constexpr int kPrizeWheelSlots = 5;

class IAdsPrizeWheelView {
 public:
  virtual ~IAdsPrizeWheelView() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual float GetCloseUIDuration() const = 0;
  virtual void PlayCloseAnimation() = 0;
  virtual void PlayDrawAnimation() = 0;
  virtual void SetWheelAwardAmount(int amount) = 0;
  virtual void SetAwardData(int index, const Engine::Sprite& sprite, int amount) = 0;
  virtual void SetGainItemState(const Engine::Sprite& sprite, int amount) = 0;
  virtual void PlayGetCoinAnimation() = 0;
  virtual float GetGainAwardDuration() const = 0;
  virtual float GetGainCoinDuration() const = 0;
  virtual void PlayGetDiamondAnimation() = 0;
  virtual float GetGainDiamondDuration() const = 0;
  virtual void PlayGetItemAnimation() = 0;
  virtual float GetGainItemDuration() const = 0;
  virtual void PlayDrawingSound() = 0;
};

// One slot's picture and amount, null until the template fills them.
struct AdsPrizeWheelAwardViewData {
  Engine::UI::Image* drawAwardImage = nullptr;
  Engine::UI::Text* drawAwardAmount = nullptr;
};

class AdsPrizeWheelView : public GameFramework::ScreenViewBase,
                          public IAdsPrizeWheelView,
                          public GameUI::SoundingView {
 public:
  // The clips' lengths, in seconds (only their lengths are read).
  struct Clips {
    // With the defaults, draw, coin gain and close played one after another take 3.0 + 1.0 + 0.5 =
    // 4.5 s.
    float drawAnimation_ = 3.0f;
    float gainCoinAnimation_ = 1.0f;
    float gainDiamondAnimation_ = 1.0f;
    float gainItemAnimation_ = 1.0f;
    float closeAnimation_ = 0.5f;
  };
  // Plain pointers that the view never frees; set-up checks each for null.
  struct Parts {
    std::array<AdsPrizeWheelAwardViewData, kPrizeWheelSlots> drawAwardImages_{};
    GameFramework::Numbers::UINumber* wheelAwardText_ = nullptr;
    Engine::Animator* drawAnimator_ = nullptr;
    Engine::UI::Image* gainItemImage_ = nullptr;
    Engine::UI::Text* gainItemAmountText_ = nullptr;
  };
  // The clips' lengths as the scene's animations have them.
  void SetClips(const Clips& clips) { clips_ = clips; }
  void SetParts(const Parts& parts, const Clips& clips) {
    parts_ = parts;
    clips_ = clips;
  }
  // Hide and Show come from both bases; these overrides route the interface's calls to
  // ScreenViewBase.
  void Hide() override { ScreenViewBase::Hide(); }
  void Show() override { ScreenViewBase::Show(); }
  float GetCloseUIDuration() const override { return clips_.closeAnimation_; }
  void PlayCloseAnimation() override { Play_("Close"); }
  void PlayDrawAnimation() override { Play_("Play"); }
  void SetWheelAwardAmount(int amount) override;
  void SetAwardData(int index, const Engine::Sprite& sprite, int amount) override;
  void SetGainItemState(const Engine::Sprite& sprite, int amount) override;
  void PlayGetCoinAnimation() override { Play_("GetCoin"); }
  // The award's duration is that of the draw animation; the coin, diamond and item gains have
  // lengths of their own.
  float GetGainAwardDuration() const override { return clips_.drawAnimation_; }
  float GetGainCoinDuration() const override { return clips_.gainCoinAnimation_; }
  void PlayGetDiamondAnimation() override { Play_("GetDiamond"); }
  float GetGainDiamondDuration() const override { return clips_.gainDiamondAnimation_; }
  void PlayGetItemAnimation() override { Play_("GetItem"); }
  float GetGainItemDuration() const override { return clips_.gainItemAnimation_; }
  void PlayDrawingSound() override;

 protected:
  // Checks the parts, sets the number up and hides the wheel.
  void SetUpHook_() override;

 private:
  // Declaring this overload would hide SoundingView's Play_ by name; the using declaration below
  // keeps the sound version callable.
  void Play_(const char* state);
  using GameUI::SoundingView::Play_;

  Parts parts_;
  // SetClips changes only what the getters return; the animator keeps the state lengths it was
  // built with.
  Clips clips_;
};

Engine::ObjectTemplate AdsPrizeWheelViewTemplate();

}  // namespace GameLogic::AdsSystem
