#pragma once
// The item questions' views as the scene build places them, until they land: bare views, and the buy
// question doing nothing.
#include "framework/bases/stand_in_views.h"
#include "ui/tips/item_tip_presenters.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW(ItemExplanationTipView)
STAND_IN_SCREEN_VIEW(SpecifyTipView)
STAND_IN_SCREEN_VIEW(PurchaseSpecifyTipView)

class ItemQueryTipView : public GameFramework::StandInScreenView, public IItemQueryTipView {
 public:
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()>) override { return {}; }
  void SetQueryTitle(const std::string&) override {}
  void SetPaymentSprite(const Engine::Sprite&) override {}
  void SetItemTitle(const std::string&) override {}
  void SetItemPrice(const std::string&) override {}
  void SetSubTitleActive(bool) override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override { StandInScreenView::Show(); }
  void Hide() override { StandInScreenView::Hide(); }
};
Engine::ObjectTemplate ItemQueryTipViewTemplate();

// The pet allocation dialog.
STAND_IN_SCREEN_VIEW(AllocationTipView)

}  // namespace GameUI
