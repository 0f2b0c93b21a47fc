/*
 * Shows the bag panel and builds its object tree in code. The template creates the buttons, places
 * them in a row and hands them to the view as parts; the view's set-up then checks those parts,
 * sets up each button and hides the panel. After that, calls with an index go to one facility
 * button, while the cancel button shares the same button type and so has a selection hint of its
 * own. The view holds no counts or selection state beyond what its objects show.
 */
#include "facilities/facility/facility_bag_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::FacilitySystem {

using GameFramework::ObjectChecker;

// The parts are checked before the base set-up, since the other methods use them without a null
// test. This holds for the cancel button too, so it needs all five parts although it shows no
// facility.
void FacilityBagButtonView::SetUp() {
  ObjectChecker::CheckNull(parts_.facilityText);
  ObjectChecker::CheckNull(parts_.facilityImage);
  ObjectChecker::CheckNull(parts_.selectedHint);
  ObjectChecker::CheckNull(parts_.emptyFacility);
  ObjectChecker::CheckNull(parts_.newFacilityHint);
  UIButtonView::SetUp();
}

void FacilityBagButtonView::SetFacilityAmount(int amount) {
  parts_.facilityText->SetText(std::to_string(amount));
  // A count of 0 shows the empty mark and blocks clicks; another count undoes both. Going from 1
  // to 0 and back to 1 therefore leaves the button usable again.
  const bool noneLeft = amount == 0;
  parts_.emptyFacility->SetActive(noneLeft);
  if (noneLeft) {
    DisableClick();
  } else {
    EnableClick();
  }
}

void FacilityBagButtonView::SetFacilitySprite(const Engine::Sprite& sprite) {
  parts_.facilityImage->SetSprite(sprite);
}
void FacilityBagButtonView::OpenHint() { parts_.selectedHint->SetActive(true); }
void FacilityBagButtonView::CloseHint() { parts_.selectedHint->SetActive(false); }
void FacilityBagButtonView::OpenNewFacilityHint() { parts_.newFacilityHint->SetActive(true); }
void FacilityBagButtonView::CloseNewFacilityHint() { parts_.newFacilityHint->SetActive(false); }

void FacilityBagView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.prevPageButton);
  ObjectChecker::CheckNull(parts_.nextPageButton);
  ObjectChecker::CheckNull(parts_.confirmButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  ObjectChecker::CheckListNull(parts_.facilityButtons);
  // Each button's own set-up follows the null checks above, because it is called through these
  // pointers.
  parts_.cancelButton->SetUp();
  parts_.prevPageButton->SetUp();
  parts_.nextPageButton->SetUp();
  parts_.confirmButton->SetUp();
  parts_.exitButton->SetUp();
  for (auto* button : parts_.facilityButtons) button->SetUp();
  // Facility buttons get their click state from SetFacilityAmount, which is not called for the
  // cancel button, so it is enabled here.
  parts_.cancelButton->EnableClick();
  // The panel starts hidden until it is shown. The qualified name calls the base version directly,
  // without virtual dispatch.
  ScreenViewBase::Hide();
}

FacilityBagButtonView& FacilityBagView::Button_(int index) const {
  // at() throws std::out_of_range for an index past the list. A negative index becomes a huge
  // size_t in the cast and throws as well.
  return *parts_.facilityButtons.at(static_cast<std::size_t>(index));
}

Engine::Subscription FacilityBagView::RegisterOnClickCancelButton(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}
Engine::Subscription FacilityBagView::RegisterOnClickPrevPageButton(std::function<void()> action) {
  return parts_.prevPageButton->RegisterOnClick(std::move(action));
}
Engine::Subscription FacilityBagView::RegisterOnClickNextPageButton(std::function<void()> action) {
  return parts_.nextPageButton->RegisterOnClick(std::move(action));
}
Engine::Subscription FacilityBagView::RegisterOnClickConfirmButton(std::function<void()> action) {
  return parts_.confirmButton->RegisterOnClick(std::move(action));
}
Engine::Subscription FacilityBagView::RegisterOnClickExitButton(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

// Both page buttons switch together; there is no separate state for the first or last page.
void FacilityBagView::OpenPageButton() {
  parts_.prevPageButton->SetActive(true);
  parts_.nextPageButton->SetActive(true);
}
void FacilityBagView::ClosePageButton() {
  parts_.prevPageButton->SetActive(false);
  parts_.nextPageButton->SetActive(false);
}
void FacilityBagView::OpenFacilityButton(int index) { Button_(index).SetActive(true); }
void FacilityBagView::CloseFacilityButton(int index) { Button_(index).SetActive(false); }
void FacilityBagView::SetFacilityAmount(int index, int amount) { Button_(index).SetFacilityAmount(amount); }
void FacilityBagView::SetFacilitySprite(int index, const Engine::Sprite& sprite) {
  Button_(index).SetFacilitySprite(sprite);
}
Engine::Subscription FacilityBagView::RegisterClickFacilityButton(int index, std::function<void()> action) {
  return Button_(index).RegisterOnClick(std::move(action));
}
// Moves the mark away from the cancel button but leaves other facility buttons as they are. When
// the choice changes from one facility to another, the caller clears the old one with
// UnselectFacility or UnselectAllButton.
void FacilityBagView::SelectedFacility(int index) {
  Button_(index).OpenHint();
  parts_.cancelButton->CloseHint();
}
void FacilityBagView::UnselectFacility(int index) { Button_(index).CloseHint(); }
// Facility hints stay as they are here, so a selected facility has to be unselected separately.
void FacilityBagView::SelectedCancelButton() { parts_.cancelButton->OpenHint(); }
void FacilityBagView::UnselectAllButton() {
  for (auto* button : parts_.facilityButtons) button->CloseHint();
  parts_.cancelButton->CloseHint();
}
void FacilityBagView::OpenNewFacilityHint(int index) { Button_(index).OpenNewFacilityHint(); }
void FacilityBagView::CloseNewFacilityHint(int index) { Button_(index).CloseNewFacilityHint(); }

namespace {

constexpr float kButtonSize = 140;
constexpr int kPageButtons = 6;

Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 position, Engine::Vector2 size) {
  // Reuses a RectTransform the object already has, as a button made elsewhere may bring one, and
  // adds one otherwise.
  auto* rect = object.GetComponent<Engine::RectTransform>();
  if (!rect) rect = object.AddComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return *rect;
}

GameUI::UIButtonView* PlainButton(Engine::GameObject& parent, const std::string& name,
                                  Engine::Vector2 position) {
  GameUI::UIButtonView* button = GameUI::CreateUIButton(parent, name);
  Place(button->GetGameObject(), position, {kButtonSize, kButtonSize});
  return button;
}

// A mark that draws over its button without taking its touches.
Engine::GameObject& Mark(Engine::GameObject& button, const char* name) {
  Engine::GameObject& mark = button.CreateChild(name);
  mark.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
  // Marks start inactive, so a new button shows no selection, empty or new hint until the view
  // turns one on.
  mark.SetActive(false);
  return mark;
}

}  // namespace

FacilityBagButtonView* CreateFacilityBagButton(Engine::GameObject& parent, const std::string& name,
                                               Engine::Vector2 anchoredPosition) {
  Engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  auto* view = object.AddComponent<FacilityBagButtonView>();
  Place(object, anchoredPosition, {kButtonSize, kButtonSize});
  auto* text = object.CreateChild("facilityText_").AddComponent<Engine::UI::Text>();
  // Text and picture lie over the button, so they give up their touches and leave them to the
  // image on the button object itself.
  text->SetRaycastTarget(false);
  auto* image = object.CreateChild("facilityImage_").AddComponent<Engine::UI::Image>();
  image->SetRaycastTarget(false);
  // The braces fill the parts by position: text, picture, then the selected, empty and new marks.
  // Swapping two marks would still compile, since all three have the same type.
  view->SetParts({text, image, &Mark(object, "selectedHint_"), &Mark(object, "emptyFacility_"),
                  &Mark(object, "newFacilityHint_")});
  return view;
}

Engine::ObjectTemplate FacilityBagViewTemplate() {
  return Engine::ObjectTemplate("FacilityBagView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<FacilityBagView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    // A strip along the bottom of the screen.
    rect->SetAnchors({0, 0}, {1, 0});
    // The anchors span the parent's full width, so a size delta of 0 in x means exactly that
    // width, and 240 is the height. With the pivot at its middle, an offset of 120 puts the strip
    // from 0 to 240 above the bottom edge.
    rect->SetAnchoredPosition({0, 120});
    rect->SetSizeDelta({0, 240});
    view->SetRectTransform(rect);
    FacilityBagView::Parts parts;
    // With 6 buttons of 140 this is -(6 + 1) * 140 / 2 = -490, the centre of the cancel button.
    // Positions are button centres one button width apart, so neighbours touch without
    // overlapping.
    const float left = -(kPageButtons + 1) * kButtonSize / 2;
    parts.cancelButton = CreateFacilityBagButton(object, "cancelButton_", {left, 0});
    for (int i = 0; i < kPageButtons; ++i) {
      // Slot 0 lands at -350 and slot 5 at 350. The order of insertion is the index that Button_
      // takes, so slots count from left to right.
      parts.facilityButtons.push_back(CreateFacilityBagButton(
          object, "FacilityBagButtonView" + std::to_string(i), {left + (i + 1) * kButtonSize, 0}));
    }
    // Gives -490 + 7 * 140 = 490, one step past the last slot. The next button stands there,
    // confirm at 630 and exit at 770, while prev stands left of cancel at -630.
    const float right = left + (kPageButtons + 1) * kButtonSize;
    parts.prevPageButton = PlainButton(object, "prevPageButton_", {left - kButtonSize, 0});
    parts.nextPageButton = PlainButton(object, "nextPageButton_", {right, 0});
    parts.confirmButton = PlainButton(object, "confirmButton_", {right + kButtonSize, 0});
    parts.exitButton = PlainButton(object, "exitButton_", {right + 2 * kButtonSize, 0});
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::FacilitySystem
