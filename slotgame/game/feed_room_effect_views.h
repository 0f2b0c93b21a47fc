#pragma once
// The feed room's heart effect over the cat and its touch-blocking front layer.
#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace GameFramework {
class ParticleEffect;
}

namespace GameLogic::LittlePirrinGame {

// The hearts played over the cat after each feeding.
class LittlePirrinCatHeartEffectView : public GameFramework::SceneObjectViewBase {
 public:
  void SetCatHeartEffect(GameFramework::ParticleEffect* effect) { catHeartEffect_ = effect; }
  void PlayEffect();

 protected:
  void SetUpHook_() override;

 private:
  GameFramework::ParticleEffect* catHeartEffect_ = nullptr;
};
Engine::ObjectTemplate LittlePirrinCatHeartEffectViewTemplate();

class IFeedRoomFrontBlockView {
 public:
  virtual ~IFeedRoomFrontBlockView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// A screen-covering layer that takes the touches while it is shown.
class FeedRoomFrontBlockView : public GameFramework::ScreenViewBase, public IFeedRoomFrontBlockView {
 public:
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  void SetUpHook_() override;
};
Engine::ObjectTemplate FeedRoomFrontBlockViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
