#pragma once
// The feed room's views and services as the scene build and its procedure use them. Stand-ins: bare views
// made by templates, and services that record their calls.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/stand_in_views.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_OF(IItemEffectBgView, ItemEffectBgView)
// The intimacy candy's picture over the feed room.
class IIntimacyCandyEffectView {
 public:
  virtual ~IIntimacyCandyEffectView() = default;
  virtual void SetEffectSprite(const Engine::Sprite& sprite) = 0;
  virtual void PlayShowAnim() = 0;
  // Hidden once its exit animation has played.
  virtual void CloseAfterPlayedExitAnim() = 0;
};
class IntimacyCandyEffectView : public GameFramework::StandInScreenView, public IIntimacyCandyEffectView {
 public:
  void SetEffectSprite(const Engine::Sprite& sprite) override { sprite_ = sprite; }
  void PlayShowAnim() override { Show(); }
  void CloseAfterPlayedExitAnim() override { Hide(); }
  const Engine::Sprite& GetEffectSprite() const { return sprite_; }

 private:
  Engine::Sprite sprite_;
};
Engine::ObjectTemplate IntimacyCandyEffectViewTemplate();
STAND_IN_SCREEN_VIEW_OF(ILuckyCoinEffectView, LuckyCoinEffectView)
STAND_IN_SCREEN_VIEW_OF(IHotCheeseEffectView, HotCheeseEffectView)
STAND_IN_SCREEN_VIEW_OF(IShinningFireworkEffectView, ShinningFireworkEffectView)
STAND_IN_SCREEN_VIEW(FruteroUIView)
STAND_IN_SCREEN_VIEW(LevelUpCardView)

// Services of the slot game the scene build's procedure calls; each records its calls.

}  // namespace GameLogic::LittlePirrinGame
