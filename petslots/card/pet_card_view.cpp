/*
 * Builds the pet card's object tree and drives its item slots. The template creates the children
 * and components, collects them in Parts and hands them to the view, while the sound player and
 * the sprite warehouse arrive through their own setters. Set-up then checks everything, sets up
 * the child views and hides the card. From there on, calls for a slot are forwarded to the item
 * view at that index, and the card itself keeps no record of which slot is selected.
 */
#include "petslots/card/pet_card_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/items/item_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// Used just by the template; the view counts its feedItems list instead, so changing this also
// changes what GetSelectItemButtonCounts returns.
constexpr int kItemSlots = 3;
constexpr int kEntryCreditDigits = 6;
}  // namespace

void PetCardView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // The checks stand ahead of the SetUp calls because those dereference the same pointers.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.startButton);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.manualButton);
  ObjectChecker::CheckNull(parts_.interactiveCoin);
  ObjectChecker::CheckNull(parts_.intimacyTxt);
  ObjectChecker::CheckListNull(parts_.feedItems);
  ObjectChecker::CheckNull(parts_.petLevelText);
  ObjectChecker::CheckNull(parts_.intimacyBar);
  ObjectChecker::CheckNull(parts_.petImage);
  ObjectChecker::CheckNull(parts_.petName);
  ObjectChecker::CheckNull(parts_.petCardAnimator);
  ObjectChecker::CheckNull(parts_.enterFeedCredit);
  // These two are not in Parts and the template does not supply them, so their setters must be
  // called before the card is set up.
  ObjectChecker::CheckNull(gameSoundPlayer_.get());
  ObjectChecker::CheckNull(itemWareHouse_.get());
  parts_.startButton->SetUp();
  parts_.cancelButton->SetUp();
  parts_.manualButton->SetUp();
  parts_.enterFeedCredit->SetUp();
  for (GameUI::FeedItemView* item : parts_.feedItems) item->SetUp();
  // Hides last, once the children are set up. The qualified name runs the base version directly,
  // without virtual dispatch to an override in a derived class.
  ScreenViewBase::Hide();
}

// The single way to a slot's view. An index outside the list, -1 included, throws
// std::out_of_range.
GameUI::FeedItemView& PetCardView::Item_(int index) const { return *parts_.feedItems.at(index); }

void PetCardView::SetItemStatus(int index, int spriteId, int count) {
  // Resolved first, so a bad index throws before a sprite is looked up.
  GameUI::FeedItemView& item = Item_(index);
  item.SetItemImgSprite(itemWareHouse_->GetSprite(spriteId));
  item.SetRemainCounts(count);
}

// The item's Subscription is passed straight on and the card keeps no copy, so holding it is up to
// the caller.
Engine::Subscription PetCardView::RegisterOnClickSelectItemBtn(int index, std::function<void()> action) {
  return Item_(index).RegisterOnClickPressItemButtonEvent(std::move(action));
}

Engine::Subscription PetCardView::RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) {
  return Item_(index).RegisterOnClickBuyItemButtonEvent(std::move(action));
}

// Each of these calls changes one slot and leaves the others as they are. Moving a selection from
// slot 0 to slot 2 therefore takes OpenUnselectItemStatus(0) as well as OpenSelectedItemStatus(2).
void PetCardView::OpenUnselectItemStatus(int index) { Item_(index).OpenUnselectItemStatus(); }
void PetCardView::OpenSelectedItemStatus(int index) { Item_(index).OpenSelectedItemStatus(); }
void PetCardView::OpenItemEnoughStatus(int index) { Item_(index).OpenItemEnoughStatus(); }
void PetCardView::OpenCarryFullStatus(int index) { Item_(index).OpenCarryFullStatus(); }
void PetCardView::OpenItemEnoughCarryFullStatus(int index) { Item_(index).OpenItemEnoughCarryFullStatus(); }

void PetCardView::PlayClickSelectItemButtonSound() {
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::No);
}

void PetCardView::PlayClickUnSelectItemButtonSound() {
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::Yes);
}

Engine::ObjectTemplate PetCardViewTemplate() {
  // The lambda captures nothing and fills a fresh Parts on each run, so objects built from the
  // template share no parts.
  return Engine::ObjectTemplate("PetCardView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetCardView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PetCardView::Parts parts;
    parts.startButton = GameUI::CreateUIButton(object, "startButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    parts.manualButton = GameUI::CreateUIButton(object, "manualButton_");
    parts.interactiveCoin = object.CreateChild("interactiveCoin_").AddComponent<Engine::UI::Text>();
    parts.intimacyTxt = object.CreateChild("intimacyTxt_").AddComponent<Engine::UI::Text>();
    for (int slot = 0; slot < kItemSlots; ++slot) {
      Engine::GameObject& itemObject = object.CreateChild("FeedItemView" + std::to_string(slot));
      auto* item = itemObject.AddComponent<GameUI::FeedItemView>();
      item->SetRectTransform(itemObject.AddComponent<Engine::RectTransform>());
      // The parts are matched by position. The two buttons have the same type, as do the last
      // three objects, so swapping two of them would still compile and wire the slot wrongly.
      item->SetParts({GameUI::CreateUIButton(itemObject, "pressItemBtn_"),
                      GameUI::CreateUIButton(itemObject, "buyItemBtn_"),
                      itemObject.CreateChild("itemImg_").AddComponent<Engine::UI::Image>(),
                      itemObject.CreateChild("remainCounts_").AddComponent<Engine::UI::Text>(),
                      &itemObject.CreateChild("buyItemObject_"), &itemObject.CreateChild("selectedObject_"),
                      &itemObject.CreateChild("carryFullObject_")});
      // The order of insertion is the slot index: FeedItemView0 answers to index 0 and
      // FeedItemView2 to index 2.
      parts.feedItems.push_back(item);
    }
    parts.petLevelText = object.CreateChild("petLevelText_").AddComponent<Engine::UI::Text>();
    parts.intimacyBar = &object.CreateChild("intimacyBar_").GetTransform();
    parts.petImage = object.CreateChild("petImage_").AddComponent<Engine::UI::Image>();
    parts.petName = object.CreateChild("petName_").AddComponent<Engine::UI::Text>();
    Engine::AnimatorSettings animation;
    // The settings must be complete before the animator is added below, as they are passed to it
    // there.
    animation.layers.push_back({.states = {{.name = "showAnimationClip_", .length = 0.3f},
                                           {.name = "minusAnimationClip_", .length = 0.3f},
                                           {.name = "hideAnimationClip_", .length = 0.3f}}});
    parts.petCardAnimator = object.CreateChild("petCardAnimator_").AddComponent<Engine::Animator>(animation);
    Engine::GameObject& creditObject = object.CreateChild("enterFeedCredit_");
    // The digit images exist as children before the UINumber component is added to their parent.
    for (int digit = 0; digit < kEntryCreditDigits; ++digit) {
      creditObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    parts.enterFeedCredit = creditObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{});
    // Stays last because parts is moved away here; a part created after this line would not reach
    // the view.
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::LittlePirrinGame
