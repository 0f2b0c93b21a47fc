/*
 * Drives the paging carousel and the machine panels in its slots, and builds the object trees for
 * both. A template adds the view, creates its children and passes their pointers through SetParts;
 * SetUpHook_ then checks those pointers and sets up the buttons, so parts must be in place before
 * set-up. A page turn runs through the easing handler: PlayTurn_ starts it, OnUpdate advances it,
 * every eased value shifts the three showing slots together, and the end event calls the
 * registered action. The machine panels hold no paging state: they pass clicks on and write the
 * sprites and numbers they are given.
 */
#include "shop/views/gasha_pon_room_views.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

// Default member initializers run before this body, so turnPageDuration_ already holds 0.5 when
// the handler receives it.
GaShaPonRoomView::GaShaPonRoomView() {
  easingValueHandler_.SetDuration(turnPageDuration_);
  easingValueHandler_.SetEasingType(GameFramework::Animators::Ease::EaseOutQuart);
}

// The checks come first because the rest dereferences the parts without testing them again. The
// two loops test entries only, so an empty list of slots or dots gets through.
void GaShaPonRoomView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.turnLeftButton);
  ObjectChecker::CheckNull(parts_.turnRightButton);
  ObjectChecker::CheckNull(parts_.exitButton);
  for (Engine::RectTransform* slot : parts_.allPanels) ObjectChecker::CheckNull(slot);
  for (Engine::GameObject* dot : parts_.pageLocationPoints) ObjectChecker::CheckNull(dot);
  parts_.turnLeftButton->SetUp();
  parts_.turnRightButton->SetUp();
  parts_.exitButton->SetUp();
  dragPanelDetector_.SetInput(&GetRuntime().GetInput());
  // The eased number is the horizontal offset shared by the three showing slots, not the position
  // of one panel.
  easingValueHandler_.RegisterValueChangedEvent([this](float value) { MoveShowingPanels_(value); });
  tweenEnd_ = easingValueHandler_.RegisterOnEndEvent([this] {
    // The action is copied to a local before the call, so an action that registers a new end
    // action does not destroy the function that is still running.
    auto end = onEndTurning_;
    end();
  });
  // No slot is active until UpdateNewShowingPanel has chosen the first three.
  for (Engine::RectTransform* slot : parts_.allPanels) slot->GetGameObject().SetActive(false);
  Hide();
}

// Dereferences the button, so SetParts must have run. The handle has a member of its own for each
// button, so registering here leaves the other two buttons' handles alone.
void GaShaPonRoomView::RegisterOnClickTurnLeftButton(std::function<void()> action) {
  turnLeftClick_ = parts_.turnLeftButton->RegisterOnClick(std::move(action));
}
void GaShaPonRoomView::RegisterOnClickTurnRightButton(std::function<void()> action) {
  turnRightClick_ = parts_.turnRightButton->RegisterOnClick(std::move(action));
}
void GaShaPonRoomView::RegisterOnClickExitButtonEvent(std::function<void()> action) {
  exitClick_ = parts_.exitButton->RegisterOnClick(std::move(action));
}
// Drags have no button behind them: the detector keeps the action, and it depends on the input set
// in SetUpHook_ and on OnUpdate being called.
void GaShaPonRoomView::RegisterOnDragLeft(std::function<void()> action) {
  dragPanelDetector_.RegisterOnDragLeft(std::move(action));
}
void GaShaPonRoomView::RegisterOnDragRight(std::function<void()> action) {
  dragPanelDetector_.RegisterOnDragRight(std::move(action));
}

// Chooses the three slots that take part in the next turn and centres them. With four slots and
// indexes 3, 0, 1, slot 3 goes to -840, slot 0 to 0 and slot 1 to 840, while slot 2 stays
// inactive. If one slot is named twice, as in 1, 0, 1, the later position wins and slot 1 ends at
// 840.
void GaShaPonRoomView::UpdateNewShowingPanel(const GaShaPonRoomShowingPanelData& data) {
  for (Engine::RectTransform* slot : parts_.allPanels) slot->GetGameObject().SetActive(false);
  const int indexes[3] = {data.leftIndex, data.middleIndex, data.rightIndex};
  for (int i = 0; i < 3; ++i) {
    // A negative index becomes a huge size_t in the cast, so at() throws std::out_of_range for it
    // just as for one past the end.
    Engine::RectTransform* slot = parts_.allPanels.at(static_cast<std::size_t>(indexes[i]));
    slot->GetGameObject().SetActive(true);
    currentShowingPanels_[i] = slot;
  }
  // A finished turn leaves the old trio one page aside. Going back to offset 0 shows no jump if
  // the new middle slot is the one that has just reached the centre.
  MoveShowingPanels_(0);
}

// Keeps the trio 840 apart whatever the offset. At value -840 the three stand at -1680, -840 and
// 0, so the right panel has reached the centre. Entries are null until the first
// UpdateNewShowingPanel and are skipped.
void GaShaPonRoomView::MoveShowingPanels_(float value) {
  const float x[3] = {leftPanelXPoint_ + value, value, rightPanelXPoint_ + value};
  for (int i = 0; i < 3; ++i)
    if (currentShowingPanels_[i] != nullptr) currentShowingPanels_[i]->SetAnchoredPosition({x[i], 0});
}

// Each turn eases from 0, so the trio should be resting centred, as UpdateNewShowingPanel leaves
// it; otherwise the first value makes it jump back.
void GaShaPonRoomView::PlayTurn_(float endValue) {
  easingValueHandler_.Initialize();
  easingValueHandler_.SetStartValue(0);
  easingValueHandler_.SetEndValue(endValue);
  easingValueHandler_.StartEasing();
}

// Needed on every frame, since the tween gets its time from here. The tween goes first, so an end
// action that fires in this frame and switches paging back on has done so before the detector
// updates.
void GaShaPonRoomView::OnUpdate(float deltaTime) {
  easingValueHandler_.OnUpdate(deltaTime);
  dragPanelDetector_.OnUpdate(deltaTime);
}

// The panel becomes a child of the slot, so moving or deactivating the slot carries the panel
// along and the paging code never handles panels themselves. A slot index outside allPanels throws
// std::out_of_range.
void GaShaPonRoomView::SetPanel(GameFramework::ScreenViewBase& panel, int slotIndex) {
  panel.SetParentKeepLocalPosition(*parts_.allPanels.at(static_cast<std::size_t>(slotIndex)));
}

// Blocks the arrows and the drag together, because either could start a second turn during the
// first. The exit button keeps working.
void GaShaPonRoomView::DisableChangePanel() {
  parts_.turnLeftButton->DisableAction();
  parts_.turnRightButton->DisableAction();
  dragPanelDetector_.DisableAction();
}

// Must mirror DisableChangePanel part for part: IsChangePanelEnabled asks only the detector and
// would misreport the arrows if they were switched separately.
void GaShaPonRoomView::EnableChangePanel() {
  parts_.turnLeftButton->EnableAction();
  parts_.turnRightButton->EnableAction();
  dragPanelDetector_.EnableAction();
}

// Clears every dot before lighting one, so the previous page need not be remembered. With four
// dots, page 2 lights the third; -1 or 4 leaves them all dark instead of throwing.
void GaShaPonRoomView::ShowCurrentPageLocation(int currentPage) {
  for (Engine::GameObject* dot : parts_.pageLocationPoints) dot->SetActive(false);
  if (currentPage >= 0 && currentPage < static_cast<int>(parts_.pageLocationPoints.size()))
    parts_.pageLocationPoints[static_cast<std::size_t>(currentPage)]->SetActive(true);
}

void GaShaPonRoomView::PlayOpenGaShaPonUISound() { Play_(SoundClip::ScaleUI); }
void GaShaPonRoomView::PlayTurnPageSound() { Play_(SoundClip::ChangeGashapon); }
void GaShaPonRoomView::PlayClickExitButtonSound() { Play_(SoundClip::No); }

// guaranteedText is left out of these checks because it stays null on panels built without it; the
// diamond panel tests it in its own override. The panel ends up shown, so once it sits in a slot,
// the slot's active state decides whether it is seen.
void DrawApparelPanelView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.drawOneTimeButton);
  ObjectChecker::CheckNull(parts_.drawTenTimeButton);
  ObjectChecker::CheckNull(parts_.openProbabilityTableButton);
  ObjectChecker::CheckNull(parts_.consumeOnceCurrencyIcon);
  ObjectChecker::CheckNull(parts_.consumeTenTimesCurrencyIcon);
  ObjectChecker::CheckNull(parts_.consumeOnceCurrencyText);
  ObjectChecker::CheckNull(parts_.consumeTenTimesCurrencyText);
  ObjectChecker::CheckNull(parts_.premiumNumber);
  parts_.drawOneTimeButton->SetUp();
  parts_.drawTenTimeButton->SetUp();
  parts_.openProbabilityTableButton->SetUp();
  Show();
}

// Each button has a fixed entry in clicks_, so registering again overwrites that button's handle
// only.
void DrawApparelPanelView::RegisterOpenProbabilityTable_(std::function<void()> action) {
  clicks_[0] = parts_.openProbabilityTableButton->RegisterOnClick(std::move(action));
}
void DrawApparelPanelView::RegisterDrawOnce_(std::function<void()> action) {
  clicks_[1] = parts_.drawOneTimeButton->RegisterOnClick(std::move(action));
}
void DrawApparelPanelView::RegisterDrawTenTimes_(std::function<void()> action) {
  clicks_[2] = parts_.drawTenTimeButton->RegisterOnClick(std::move(action));
}
// Both draws are paid in the same currency, so one sprite serves both icons.
void DrawApparelPanelView::SetCurrencyIcon_(const Engine::Sprite& sprite) {
  parts_.consumeOnceCurrencyIcon->SetSprite(sprite);
  parts_.consumeTenTimesCurrencyIcon->SetSprite(sprite);
}
void DrawApparelPanelView::SetOncePrice_(int amount) {
  parts_.consumeOnceCurrencyText->SetText(std::to_string(amount));
}
void DrawApparelPanelView::SetTenTimesPrice_(int amount) {
  parts_.consumeTenTimesCurrencyText->SetText(std::to_string(amount));
}
void DrawApparelPanelView::SetPremium_(int premium) {
  parts_.premiumNumber->SetText(std::to_string(premium));
}
// Clears the premium number along with both prices; the icons and the guaranteed text keep what
// they show.
void DrawApparelPanelView::ClearPrices_() {
  parts_.consumeOnceCurrencyText->SetText("");
  parts_.consumeTenTimesCurrencyText->SetText("");
  parts_.premiumNumber->SetText("");
}
void DrawApparelPanelView::PlayDrawSound_() { Play_(SoundClip::BestYes); }

// The base call is required: it checks the shared parts, sets up the buttons and shows the panel.
void DiamondDrawApparelPanelView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.guaranteedText);
  DrawApparelPanelView::SetUpHook_();
}

void DiamondDrawApparelPanelView::SetGuaranteedText(const std::string& text) {
  parts_.guaranteedText->SetText(text);
}

// Same order as the apparel panels: all checks, then the buttons, then Show, so nothing is
// displayed with a part untested.
void DrawPetPanelView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.drawButton);
  ObjectChecker::CheckNull(parts_.openProbabilityTableButton);
  ObjectChecker::CheckNull(parts_.consumeCurrencyIcon);
  ObjectChecker::CheckNull(parts_.consumeCurrencyText);
  parts_.drawButton->SetUp();
  parts_.openProbabilityTableButton->SetUp();
  Show();
}

void DrawPetPanelView::RegisterOpenProbabilityTable_(std::function<void()> action) {
  clicks_[0] = parts_.openProbabilityTableButton->RegisterOnClick(std::move(action));
}
void DrawPetPanelView::RegisterDraw_(std::function<void()> action) {
  clicks_[1] = parts_.drawButton->RegisterOnClick(std::move(action));
}
void DrawPetPanelView::SetCurrencyIcon_(const Engine::Sprite& sprite) {
  parts_.consumeCurrencyIcon->SetSprite(sprite);
}
void DrawPetPanelView::SetPrice_(int amount) { parts_.consumeCurrencyText->SetText(std::to_string(amount)); }
void DrawPetPanelView::ClearPrice_() { parts_.consumeCurrencyText->SetText(""); }
void DrawPetPanelView::PlayDrawSound_() { Play_(SoundClip::BestYes); }

namespace {

Engine::UI::Text* MakeText(Engine::GameObject& parent, const char* name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}
Engine::UI::Image* MakeImage(Engine::GameObject& parent, const char* name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Image>();
}

// View must derive from DrawApparelPanelView, whose Parts it receives. The flag is captured by
// value because the builder lambda can outlive this call. It decides whether guaranteedText
// exists, so it has to be true for a view whose set-up checks that text.
template <class View>
Engine::ObjectTemplate ApparelPanelTemplate(const char* name, bool guaranteed) {
  return Engine::ObjectTemplate(name, [guaranteed](Engine::GameObject& object) {
    auto* view = object.AddComponent<View>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    DrawApparelPanelView::Parts parts;
    parts.drawOneTimeButton = GameUI::CreateUIButton(object, "drawOneTimeButton_");
    parts.drawTenTimeButton = GameUI::CreateUIButton(object, "drawTenTimeButton_");
    parts.openProbabilityTableButton = GameUI::CreateUIButton(object, "openProbabilityTableButton_");
    parts.consumeOnceCurrencyIcon = MakeImage(object, "consumeOnceCurrencyIcon_");
    parts.consumeTenTimesCurrencyIcon = MakeImage(object, "consumeTenTimesCurrencyIcon_");
    parts.consumeOnceCurrencyText = MakeText(object, "consumeOnceCurrencyText_");
    parts.consumeTenTimesCurrencyText = MakeText(object, "consumeTenTimesCurrencyText_");
    parts.premiumNumber = MakeText(object, "premiumNumber_");
    if (guaranteed) parts.guaranteedText = MakeText(object, "guaranteedText_");
    view->SetParts(parts);
  });
}

// Needs no flag, since both cat panels fill the same four parts.
template <class View>
Engine::ObjectTemplate PetPanelTemplate(const char* name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<View>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    DrawPetPanelView::Parts parts;
    parts.drawButton = GameUI::CreateUIButton(object, "drawButton_");
    parts.openProbabilityTableButton = GameUI::CreateUIButton(object, "openProbabilityTableButton_");
    parts.consumeCurrencyIcon = MakeImage(object, "consumeCurrencyIcon_");
    parts.consumeCurrencyText = MakeText(object, "consumeCurrencyText_");
    view->SetParts(parts);
  });
}

}  // namespace

// Slots and dots are created from one count, so page i has a dot at index i. UpdateNewShowingPanel
// takes three indexes, so with fewer than three slots some slot has to be named twice.
Engine::ObjectTemplate GaShaPonRoomViewTemplate(int panelCount) {
  return Engine::ObjectTemplate("GaShaPonRoomView", [panelCount](Engine::GameObject& object) {
    auto* view = object.AddComponent<GaShaPonRoomView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the room behind takes no touch while the machines show
    GaShaPonRoomView::Parts parts;
    for (int i = 0; i < panelCount; ++i)
      parts.allPanels.push_back(
          object.CreateChild("allPanels_" + std::to_string(i)).AddComponent<Engine::RectTransform>());
    parts.turnLeftButton = GameUI::CreateUIButton(object, "turnLeftButton_");
    parts.turnRightButton = GameUI::CreateUIButton(object, "turnRightButton_");
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    for (int i = 0; i < panelCount; ++i)
      parts.pageLocationPoints.push_back(&object.CreateChild("pageLocationPoints_" + std::to_string(i)));
    view->SetParts(std::move(parts));
  });
}

// The true goes with the guaranteedText check in this view's SetUpHook_.
Engine::ObjectTemplate DiamondDrawApparelPanelViewTemplate() {
  return ApparelPanelTemplate<DiamondDrawApparelPanelView>("DiamondDrawApparelPanelView", true);
}
Engine::ObjectTemplate YarnDrawApparelPanelViewTemplate() {
  return ApparelPanelTemplate<YarnDrawApparelPanelView>("YarnDrawApparelPanelView", false);
}
Engine::ObjectTemplate DiamondDrawPetPanelViewTemplate() {
  return PetPanelTemplate<DiamondDrawPetPanelView>("DiamondDrawPetPanelView");
}
Engine::ObjectTemplate YarnDrawPetPanelViewTemplate() {
  return PetPanelTemplate<YarnDrawPetPanelView>("YarnDrawPetPanelView");
}

}  // namespace GameLogic::IAPSystem
