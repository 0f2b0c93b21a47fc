/*
 * Builds and drives the dialog that offers an item to a cat. The template function makes the
 * object tree and hands it over through SetParts, SetUpHook_ checks those parts, and
 * InstanceButton then copies the button template once per anchor. InstanceButton must run before a
 * button is named, marked, moved or given a click handler, because Button_ looks it up in the list
 * filled there. Button index and anchor index are separate: moving a button changes its position,
 * not its index.
 */
#include "ui/allocation/allocation_tip_view.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

using GameFramework::ObjectChecker;

void AllocationUIButtonView::SetPetName(const std::string& name) {
  for (auto* text : parts_.petNameTexts_) text->SetText(name);
}

void AllocationUIButtonView::SetPetSprite(const Engine::Sprite& sprite) {
  for (auto* image : parts_.petImages_) image->SetSprite(sprite);
}

void AllocationUIButtonView::SetAnchorPosition(Engine::Vector2 position) {
  parts_.rectTransform_->SetAnchoredPosition(position);
}

Engine::Vector2 AllocationUIButtonView::AnchorPosition() const {
  return parts_.rectTransform_->AnchoredPosition();
}

// Compares every marker with the one passed, so turning one on turns the others off in the same
// loop. Null matches no existing marker, which is how OwnedYetPetStatus clears them all. A marker
// left null in the parts is skipped.
void AllocationUIButtonView::ShowMarker_(Engine::GameObject* shown) {
  for (auto* marker : {parts_.ownedPet_, parts_.ownedYetPet_, parts_.petOwnedItem_, parts_.selectedPet_})
    if (marker) marker->SetActive(marker == shown);
}

void AllocationTipView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  if (!parts_.allocationUiButtonView_)
    throw GameFramework::NullReferenceException("AllocationTipView has no button template");
  ObjectChecker::CheckNull(parts_.confirmButton_);
  ObjectChecker::CheckNull(parts_.cancelButton_);
  ObjectChecker::CheckNull(parts_.buttonParent_);
  // ReplaceButtonPosition tests only the range before it dereferences an anchor, so the pointers
  // are checked here. An empty list passes and gives a dialog with no cat buttons.
  for (auto* anchor : parts_.allocationUiAnchors_) ObjectChecker::CheckNull(anchor);
  parts_.confirmButton_->SetUp();
  parts_.cancelButton_->SetUp();
  Hide();
}

void AllocationTipView::InstanceButton() {
  // Both lists are emptied and refilled together, so the same index means the same button in each.
  allocationUiButtonViews_.clear();
  buttonClicks_.clear();
  for (int i = 0; i < GetAllocationAmount(); ++i) {
    Engine::GameObject& copy =
        parts_.allocationUiButtonView_.Instantiate(parts_.buttonParent_->GetGameObject());
    copy.SetName("AllocationUIButtonView" + std::to_string(i));
    auto* button = copy.GetComponent<AllocationUIButtonView>();
    ObjectChecker::CheckNull(button);
    button->SetUp();
    allocationUiButtonViews_.push_back(button);
    // Holds the button's place until a handler is registered; without it at() would throw for this
    // index.
    buttonClicks_.emplace_back();
  }
}

void AllocationTipView::RegisterOnClickAllocationButton(int index, std::function<void()> action) {
  // The right side is evaluated first, so a bad index is reported by Button_ before at() is
  // reached.
  buttonClicks_.at(static_cast<std::size_t>(index)) = Button_(index).RegisterOnClick(std::move(action));
}

void AllocationTipView::RegisterOnClickConfirmButton(std::function<void()> action) {
  confirmClick_ = parts_.confirmButton_->RegisterOnClick(std::move(action));
}

void AllocationTipView::RegisterOnClickCancelButton(std::function<void()> action) {
  cancelClick_ = parts_.cancelButton_->RegisterOnClick(std::move(action));
}

void AllocationTipView::ReplaceButtonPosition(int buttonIndex, int replacePositionIndex) {
  // This range comes from the anchors, while Button_ tests against the buttons made. With 8
  // anchors, 0 to 7 pass and 8 throws.
  if (replacePositionIndex < 0 || replacePositionIndex >= GetAllocationAmount())
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("allocation anchor {} of {}", replacePositionIndex, GetAllocationAmount()));
  Button_(buttonIndex)
      .SetAnchorPosition(parts_.allocationUiAnchors_[replacePositionIndex]->AnchoredPosition());
}

AllocationUIButtonView& AllocationTipView::Button_(int index) const {
  // The list is empty until InstanceButton has run, so until then every index throws. So does -1,
  // the model's answer for a cat without a button.
  if (index < 0 || index >= static_cast<int>(allocationUiButtonViews_.size()))
    throw GameFramework::ArgumentOutOfRangeException(
        fmt::format("allocation button {} of {}", index, allocationUiButtonViews_.size()));
  return *allocationUiButtonViews_[index];
}

namespace {

// One cat's button: its engine button and picture, four markers, a name and a face.
Engine::ObjectTemplate AllocationUIButtonViewTemplate() {
  return Engine::ObjectTemplate("AllocationUIButtonView", [](Engine::GameObject& object) {
    object.AddComponent<Engine::UI::Button>();
    object.AddComponent<Engine::UI::Image>();
    auto* view = object.AddComponent<AllocationUIButtonView>();
    AllocationUIButtonView::Parts parts;
    parts.rectTransform_ = object.AddComponent<Engine::RectTransform>();
    parts.ownedPet_ = &object.CreateChild("ownedPet_");
    parts.ownedYetPet_ = &object.CreateChild("ownedYetPet_");
    parts.petOwnedItem_ = &object.CreateChild("petOwnedItem_");
    parts.selectedPet_ = &object.CreateChild("selectedPet_");
    for (auto* marker : {parts.ownedPet_, parts.ownedYetPet_, parts.petOwnedItem_, parts.selectedPet_}) {
      marker->AddComponent<Engine::UI::Image>();
      // With all markers off, a new button looks like a cat not owned until a status is set.
      marker->SetActive(false);
    }
    parts.petNameTexts_.push_back(object.CreateChild("petNameText").AddComponent<Engine::UI::Text>());
    parts.petImages_.push_back(object.CreateChild("petImage").AddComponent<Engine::UI::Image>());
    view->SetParts(std::move(parts));
  });
}

}  // namespace

Engine::ObjectTemplate AllocationTipViewTemplate(int anchorCount) {
  // The count is captured by value because the builder can run after this function has returned.
  return Engine::ObjectTemplate("AllocationTipView", [anchorCount](Engine::GameObject& object) {
    auto* view = object.AddComponent<AllocationTipView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    AllocationTipView::Parts parts;
    parts.allocationUiButtonView_ = AllocationUIButtonViewTemplate();
    for (int i = 0; i < anchorCount; ++i) {
      auto* anchor =
          object.CreateChild("allocationUiAnchor" + std::to_string(i)).AddComponent<Engine::RectTransform>();
      // Rows of four, 100 units apart, growing downwards. Anchor 5 has column 1 and row 1, so it
      // lies at (100, -100).
      anchor->SetAnchoredPosition(
          Engine::Vector2(static_cast<float>(100 * (i % 4)), static_cast<float>(-100 * (i / 4))));
      parts.allocationUiAnchors_.push_back(anchor);
    }
    parts.buttonParent_ = &object.CreateChild("buttonParent_").GetTransform();
    parts.confirmButton_ = CreateUIButton(object, "confirmButton_");
    parts.cancelButton_ = CreateUIButton(object, "cancelButton_");
    // Comes last because the parts are moved into the view; a part filled in later would not reach
    // it.
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameUI
