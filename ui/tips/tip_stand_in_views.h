#pragma once
// The item questions' views as the scene build places them. Stand-ins: bare views, and the buy question doing
// nothing.
#include <functional>
#include <string>

#include "framework/bases/stand_in_views.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameUI {

// The item explanation: it keeps what it is told to show; its confirm button never comes.
class ItemExplanationTipView : public GameFramework::StandInScreenView, public IItemExplanationTipView {
 public:
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()>) override { return {}; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetDescription(const std::string& description) override { description_ = description; }
  void SetItemSprite(const Engine::Sprite& sprite) override { sprite_ = sprite; }
  void SetAsLastSibling() override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { StandInScreenView::Show(); }
  void Hide() override { StandInScreenView::Hide(); }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetDescription() const { return description_; }
  const Engine::Sprite& GetItemSprite() const { return sprite_; }

 private:
  std::string title_;
  std::string description_;
  Engine::Sprite sprite_;
};
Engine::ObjectTemplate ItemExplanationTipViewTemplate();
STAND_IN_SCREEN_VIEW(SpecifyTipView)

}  // namespace GameUI
