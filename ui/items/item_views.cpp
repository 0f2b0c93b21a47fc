/*
 * Implements item and intimacy views that hold no game rules: callers push sprites, counts and
 * marks in, and clicks go out through registered actions. Parts arrive through SetParts and are
 * checked during set-up, so they must be given before it. Registration returns a subscription that
 * the caller has to keep.
 */
#include "ui/items/item_views.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

using GameFramework::ObjectChecker;

// Leaves the three marks as they are; the caller picks the first status through one of the
// Open...Status methods.
void FeedItemView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.pressItemBtn);
  ObjectChecker::CheckNull(parts_.buyItemBtn);
  ObjectChecker::CheckNull(parts_.itemImg);
  ObjectChecker::CheckNull(parts_.remainCounts);
  ObjectChecker::CheckNull(parts_.buyItemObject);
  ObjectChecker::CheckNull(parts_.selectedObject);
  ObjectChecker::CheckNull(parts_.carryFullObject);
  parts_.pressItemBtn->SetUp();
  parts_.buyItemBtn->SetUp();
}

Engine::Subscription FeedItemView::RegisterOnClickPressItemButtonEvent(std::function<void()> action) {
  return parts_.pressItemBtn->RegisterOnClick(std::move(action));
}

Engine::Subscription FeedItemView::RegisterOnClickBuyItemButtonEvent(std::function<void()> action) {
  return parts_.buyItemBtn->RegisterOnClick(std::move(action));
}

void FeedItemView::SetItemImgSprite(const Engine::Sprite& sprite) { parts_.itemImg->SetSprite(sprite); }

// Shown as given, with no clamping: 0 appears as "0".
void FeedItemView::SetRemainCounts(int n) { parts_.remainCounts->SetText(std::to_string(n)); }

// Writes all three marks every time, so none is left over from the previous status. Going from
// carry-full (false, false, true) to selected (false, true, false) turns one off and the other on.
void FeedItemView::SetMarks_(bool buy, bool selected, bool carryFull) {
  parts_.buyItemObject->SetActive(buy);
  parts_.selectedObject->SetActive(selected);
  parts_.carryFullObject->SetActive(carryFull);
}

void ItemView::SetParts(UIButtonView* openItemBtn, Engine::UI::Image* itemImg,
                        Engine::GameObject* blockView) {
  openItemBtn_ = openItemBtn;
  itemImg_ = itemImg;
  blockView_ = blockView;
}

void ItemView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(openItemBtn_);
  ObjectChecker::CheckNull(itemImg_);
  ObjectChecker::CheckNull(blockView_);
  openItemBtn_->SetUp();
  // A slot starts uncovered, whatever state the cover object was built in.
  CloseBlock();
}

void ItemView::SetItemImgSprite(const Engine::Sprite& sprite) { itemImg_->SetSprite(sprite); }

Engine::Subscription ItemView::RegisterOnclick(std::function<void()> action) {
  return openItemBtn_->RegisterOnClick(std::move(action));
}

void ItemView::SetLocalPosition(Engine::Vector3 position) { GetTransform().SetLocalPosition(position); }

// Affects the button's action only; the cover is switched separately by OpenBlock and CloseBlock.
void ItemView::DisableButton() { openItemBtn_->DisableAction(); }

void ItemView::EnableButton() { openItemBtn_->EnableAction(); }

void ItemView::CloseBlock() { blockView_->SetActive(false); }

void ItemView::OpenBlock() { blockView_->SetActive(true); }

void ItemRootView::SetUpHook_() { ObjectChecker::CheckNull(rectTransform_); }

void IntimacyUiView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(bonusWinNumber_);
  bonusWinNumber_->SetUp();
  // Comes after the number's own set-up, so the view starts at 0 until the presenter sends a
  // value.
  SetNumber(0);
}

void IntimacyUiView::SetNumber(int number) { bonusWinNumber_->SetNumber(number); }

void IntimacyViewRootObject::SetUpHook_() { ObjectChecker::CheckNull(rectTransform_); }

// The presenter has an Inject list and gets a factory here, while the views above are given their
// parts by hand.
ENGINE_DI_FACTORY(IntimacyUIPresenter)

}  // namespace GameUI
