/*
 * Builds and drives the slot-change panel. The two template functions assemble the object trees
 * and hand the views their parts; set-up then checks those parts and prepares the buttons.
 * BuildContent creates one entry per anchor, and from then on an entry is addressed by its
 * anchor's index, both for filling it and for its clicks. The view holds no rules about cats: it
 * displays the information structs it is given and passes clicks to the registered actions.
 */
#include "petslots/changing/change_pet_slot_view.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// The other methods use these parts without checking them, so a missing one has to show up here.
// The button is set up only after its own check.
void ChangePetSlotContentView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.rarityImage);
  ObjectChecker::CheckNull(parts_.sitPetImage);
  ObjectChecker::CheckNull(parts_.clickButton);
  ObjectChecker::CheckNull(parts_.selfHintObject);
  ObjectChecker::CheckNull(parts_.inSlotHintObject);
  ObjectChecker::CheckNull(parts_.levelText);
  parts_.clickButton->SetUp();
}

// Both hints are set on each call, so an entry that is reused for another cat keeps no hint from
// the previous one.
void ChangePetSlotContentView::SetInformation(const ChangePetSlotContentInformation& information) {
  parts_.rarityImage->SetSprite(information.RaritySprite);
  parts_.sitPetImage->SetSprite(information.PetSittingSprite);
  parts_.levelText->SetText(fmt::format("Lv.{}", information.PetLevel));
  parts_.inSlotHintObject->SetActive(information.isPetInSlot);
  parts_.selfHintObject->SetActive(information.isSelfPet);
}

Engine::Subscription ChangePetSlotContentView::RegisterOnClick(std::function<void()> action) {
  return parts_.clickButton->RegisterOnClick(std::move(action));
}

void ChangePetSlotView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckListNull(parts_.anchorTransforms);
  // The template is an object and not a pointer, so its boolean test is turned into a pointer or
  // null that CheckNull can take.
  const Engine::ObjectTemplate* entryTemplate =
      parts_.instantiateContentView ? &parts_.instantiateContentView : nullptr;
  ObjectChecker::CheckNull(entryTemplate);
  ObjectChecker::CheckNull(parts_.contentRectTransform);
  ObjectChecker::CheckNull(parts_.confirmButton);
  ObjectChecker::CheckNull(parts_.cancelButton);
  ObjectChecker::CheckNull(parts_.confirmButtonImage);
  ObjectChecker::CheckNull(parts_.petAmountText);
  // Both boxes go through the same SetBox_, so they need the same five parts.
  for (const auto* box : {&parts_.targetChangePetSetting, &parts_.selectChangePetSetting}) {
    ObjectChecker::CheckNull(box->RarityImage);
    ObjectChecker::CheckNull(box->PetSittingImage);
    ObjectChecker::CheckNull(box->NameText);
    ObjectChecker::CheckNull(box->LevelText);
    ObjectChecker::CheckNull(box->NonePetObject);
  }
  parts_.confirmButton->SetUp();
  parts_.cancelButton->SetUp();
  ScreenViewBase::Hide();
}

// Must run before any call that takes an entry index, since contentViews_ is empty until then. It
// appends without clearing, so a second call would add another set of entries under the same
// anchors.
void ChangePetSlotView::BuildContent() {
  for (std::size_t i = 0; i < parts_.anchorTransforms.size(); ++i) {
    Engine::GameObject& entry =
        parts_.instantiateContentView.Instantiate(parts_.anchorTransforms[i]->GetGameObject());
    // The suffix equals the entry's position in contentViews_, e.g. "ChangePetSlotContentView3" is
    // reached with index 3.
    entry.SetName("ChangePetSlotContentView" + std::to_string(i));
    auto* view = entry.GetComponent<ChangePetSlotContentView>();
    // The template has to attach this component to the object it builds; the calls below depend on
    // it.
    ObjectChecker::CheckNull(view);
    // Entries stay hidden until SetSelectButtonInformation fills them, so anchors beyond the
    // number of owned cats show nothing.
    view->Hide();
    view->SetUp();
    contentViews_.push_back(view);
  }
}

// The checked at() throws std::out_of_range for a bad index. A negative one is caught too, because
// -1 becomes a huge value when cast to size_t.
ChangePetSlotContentView& ChangePetSlotView::Content_(int index) const {
  return *contentViews_.at(static_cast<std::size_t>(index));
}

Engine::Subscription ChangePetSlotView::RegisterOnSelectButtonClickedEvent(int buttonIndex,
                                                                           std::function<void(int)> action) {
  // The index is captured by value, so one action can serve all entries and still learn which was
  // clicked.
  return Content_(buttonIndex).RegisterOnClick([this, buttonIndex, action = std::move(action)] {
    Play_(SoundClip::Bet);
    action(buttonIndex);
  });
}

Engine::Subscription ChangePetSlotView::RegisterOnConfirmButtonClicked(std::function<void()> action) {
  return parts_.confirmButton->RegisterOnClick(std::move(action));
}

Engine::Subscription ChangePetSlotView::RegisterOnCancelButtonClicked(std::function<void()> action) {
  return parts_.cancelButton->RegisterOnClick(std::move(action));
}

void ChangePetSlotView::SetSelectButtonInformation(int buttonIndex,
                                                   const ChangePetSlotContentInformation& information) {
  ChangePetSlotContentView& entry = Content_(buttonIndex);
  entry.SetInformation(information);
  // Shown after filling, so no stale picture or level appears. Nothing in this view hides a single
  // entry again.
  entry.Show();
}

// Writes every part in both cases, so a box that goes from a cat to empty keeps no old name, level
// or rarity. The struct's other fields are ignored when IsPetExist is false.
void ChangePetSlotView::SetBox_(const SelectChangePetSlotSetting& box,
                                const SelectChangePetSlotInformation& info) {
  box.NonePetObject->SetActive(!info.IsPetExist);
  // The cat image is switched off for an empty box and keeps its last sprite, while the rarity
  // image below stays enabled and is given an empty sprite.
  box.PetSittingImage->SetEnabled(info.IsPetExist);
  if (info.IsPetExist) {
    box.PetSittingImage->SetSprite(info.PetSittingSprite);
    box.RarityImage->SetSprite(info.RaritySprite);
    box.NameText->SetText(info.PetName);
    box.LevelText->SetText(fmt::format("Lv.{}", info.Level));
  } else {
    box.RarityImage->SetSprite({});
    box.NameText->SetText("");
    box.LevelText->SetText("");
  }
}

void ChangePetSlotView::SetTargetChangePet(const SelectChangePetSlotInformation& info) {
  SetBox_(parts_.targetChangePetSetting, info);
}

void ChangePetSlotView::SetSelectChangePet(const SelectChangePetSlotInformation& info) {
  SetBox_(parts_.selectChangePetSetting, info);
}

void ChangePetSlotView::SetActivationPetAmount(int amount) {
  // Index of the last row, counting from 0. Subtracting 1 keeps a full row from opening another: 5
  // cats give 4 / 5 = 0 and a height of 180, 6 give 5 / 5 = 1 and 360. For 0 the division
  // truncates to 0, so one row's height remains.
  const int rows = (amount - 1) / kChangePetSlotRowLength;
  // Read first so that the width is written back unchanged.
  const Engine::Vector2 size = parts_.contentRectTransform->SizeDelta();
  parts_.contentRectTransform->SetSizeDelta(
      {size.x, static_cast<float>(rows * kChangePetSlotRowHeight + kChangePetSlotRowHeight)});
}

void ChangePetSlotView::SetPetAmountMessage(const std::string& message) {
  parts_.petAmountText->SetText(message);
}
void ChangePetSlotView::PlayShowUISound() { Play_(SoundClip::ScaleUI); }
void ChangePetSlotView::PlayYesSound() { Play_(SoundClip::Yes); }
void ChangePetSlotView::PlayNoSound() { Play_(SoundClip::No); }

Engine::ObjectTemplate ChangePetSlotContentViewTemplate() {
  return Engine::ObjectTemplate("ChangePetSlotContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<ChangePetSlotContentView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    // The values fill Parts in its declaration order. The two hint objects have the same type, so
    // swapping them would still compile but show the wrong hint.
    view->SetParts({object.CreateChild("rarityImage_").AddComponent<Engine::UI::Image>(),
                    object.CreateChild("sitPetImage_").AddComponent<Engine::UI::Image>(),
                    GameUI::CreateUIButton(object, "clickButton_"), &object.CreateChild("selfHintObject_"),
                    &object.CreateChild("inSlotHintObject_"),
                    object.CreateChild("levelText_").AddComponent<Engine::UI::Text>()});
  });
}

namespace {
// Creates one box under the given parent. The returned values follow the field order of
// SelectChangePetSlotSetting, where the two images and the two texts can be swapped without a
// compile error.
SelectChangePetSlotSetting MakeBox(Engine::GameObject& parent, const char* name) {
  Engine::GameObject& box = parent.CreateChild(name);
  return {box.CreateChild("RarityImage").AddComponent<Engine::UI::Image>(),
          box.CreateChild("PetSittingImage").AddComponent<Engine::UI::Image>(),
          box.CreateChild("NameText").AddComponent<Engine::UI::Text>(),
          box.CreateChild("LevelText").AddComponent<Engine::UI::Text>(), &box.CreateChild("NonePetObject")};
}
}  // namespace

// The anchor count sets how many entries BuildContent can create, and so how many cats the panel
// can list. The default of 10 gives two rows.
Engine::ObjectTemplate ChangePetSlotViewTemplate(int anchors) {
  return Engine::ObjectTemplate("ChangePetSlotView", [anchors](Engine::GameObject& object) {
    auto* view = object.AddComponent<ChangePetSlotView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // a modal dialog: its backdrop takes the touches around it
    ChangePetSlotView::Parts parts;
    Engine::GameObject& content = object.CreateChild("contentRectTransform_");
    parts.contentRectTransform = content.AddComponent<Engine::RectTransform>();
    // A starting height of one row, until SetActivationPetAmount sets it from the count; 900 is
    // the width of five 180-wide columns.
    parts.contentRectTransform->SetSizeDelta({900, kChangePetSlotRowHeight});
    for (int i = 0; i < anchors; ++i) {
      Engine::GameObject& anchor = content.CreateChild("anchorTransforms_" + std::to_string(i));
      // Columns use the row height as their spacing too. Anchor 7 is in column 7 % 5 = 2 and row 7
      // / 5 = 1, so it sits at x 360, y -180.
      anchor.GetTransform().SetLocalPosition(
          {static_cast<float>(i % kChangePetSlotRowLength * kChangePetSlotRowHeight),
           static_cast<float>(-(i / kChangePetSlotRowLength) * kChangePetSlotRowHeight), 0});
      // Pushed in index order, which fixes the order of the entries.
      parts.anchorTransforms.push_back(&anchor.GetTransform());
    }
    parts.instantiateContentView = ChangePetSlotContentViewTemplate();
    parts.confirmButton = GameUI::CreateUIButton(object, "confirmButton_");
    parts.cancelButton = GameUI::CreateUIButton(object, "cancelButton_");
    parts.confirmButtonImage = object.CreateChild("confirmButtonImage_").AddComponent<Engine::UI::Image>();
    parts.petAmountText = object.CreateChild("petAmountText_").AddComponent<Engine::UI::Text>();
    parts.targetChangePetSetting = MakeBox(object, "targetChangePetSetting_");
    parts.selectChangePetSetting = MakeBox(object, "selectChangePetSetting_");
    // Comes last because it moves the local parts into the view.
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::PetSlotSystem
