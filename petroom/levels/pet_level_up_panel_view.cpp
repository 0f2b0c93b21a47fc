/*
 * Drives the level-up panel by passing plain values on to the widgets that the template builds.
 * PetLevelUpPanelViewTemplate creates the child objects and hands their pointers over in one Parts
 * struct, and SetUpHook_ then sets the widgets up and ties the label animations to them. After
 * that the caller runs the show: OpenPanel gives a cleared panel, the setters fill it, and
 * OpenExitBtn brings back the exit button that OpenPanel and Initialize hide. The setters use the
 * parts without null checks, so the parts must be in place first.
 */
#include "petroom/levels/pet_level_up_panel_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/widgets/auto_sort_text_view.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

namespace {
// These numbers are positions in the template's label list and in labelAnimators. Reordering one
// without the others would put a count on the wrong label or animate the wrong one.
constexpr int kStarLabel = 0;
constexpr int kCoinLabel = 1;
constexpr int kDiamondLabel = 2;
constexpr float kLabelStep = -50;
}  // namespace

void PetLevelUpPanelView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // The parts are checked before anything below uses them. The bar view and the sound player are
  // left out because both may be absent.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.exitBtn);
  ObjectChecker::CheckNull(parts_.skipBtn);
  ObjectChecker::CheckNull(parts_.petLevelBarAnchor);
  ObjectChecker::CheckNull(parts_.awardLabels);
  ObjectChecker::CheckNull(parts_.score);
  ObjectChecker::CheckNull(parts_.catName);
  for (Engine::Animator* animator : parts_.labelAnimators) ObjectChecker::CheckNull(animator);

  // The bar view is looked at only here, so it has to be given before set-up to be placed. The
  // anchor is a direct child of the panel object, so its local position is measured from the
  // panel.
  if (petLevelBarView_) {
    AddChild(*petLevelBarView_);
    petLevelBarView_->GetTransform().SetLocalPosition(parts_.petLevelBarAnchor->LocalPosition());
  }
  parts_.score->SetUp();
  parts_.exitBtn->SetUp();
  parts_.skipBtn->SetUp();
  parts_.awardLabels->SetUp();
  parts_.awardLabels->SetAlignmentYAxisOffset(kLabelStep);
  for (int label = 0; label < 3; ++label) {
    // Each callback keeps its own copy of the animator pointer, so it does not depend on the loop
    // variable, but the animator must live as long as the callback can be called.
    Engine::Animator* animator = parts_.labelAnimators[label];
    parts_.awardLabels->RegisterOnTxtChange(label, [animator] { animator->Play("ShowNumber"); });
    parts_.awardLabels->RegisterOnTxtPositionChange(label, [animator] { animator->Play("Show"); });
  }
  // Placed straight on the statement canvas, the panel waits hidden until the statement opens it.
  ScreenViewBase::Hide();
}

// The three count setters only change a label's text; the "ShowNumber" animation is started by the
// text-change callback registered in SetUpHook_.
void PetLevelUpPanelView::SetStarCount(int n) { parts_.awardLabels->SetText(kStarLabel, std::to_string(n)); }

void PetLevelUpPanelView::SetCoinCounts(int n) { parts_.awardLabels->SetText(kCoinLabel, std::to_string(n)); }

void PetLevelUpPanelView::SetDiamondCounts(int n) {
  parts_.awardLabels->SetText(kDiamondLabel, std::to_string(n));
}

// Leaves the skip button as it was; Initialize is the call that shows it.
void PetLevelUpPanelView::OpenPanel() {
  Show();
  parts_.exitBtn->Hide();
  parts_.awardLabels->CloseAll();
  parts_.petLevelBarAnchor->GetGameObject().SetActive(false);
}

void PetLevelUpPanelView::Initialize() {
  parts_.exitBtn->Hide();
  parts_.skipBtn->Show();
}

void PetLevelUpPanelView::SetPetLevelUpSkipButtonActive(bool active) { parts_.skipBtn->SetActive(active); }

void PetLevelUpPanelView::OpenExitBtn() { parts_.exitBtn->Show(); }

void PetLevelUpPanelView::SetScore(int n) { parts_.score->SetNumber(n); }

void PetLevelUpPanelView::ResetLevelUpAward() { parts_.awardLabels->CloseAll(); }

void PetLevelUpPanelView::SetCatName(const std::string& text) { parts_.catName->SetText(text); }

Engine::Subscription PetLevelUpPanelView::RegisterOnExitButtonClick(std::function<void()> action) {
  return parts_.exitBtn->RegisterOnClick(std::move(action));
}

Engine::Subscription PetLevelUpPanelView::RegisterOnSkipProcessButtonClickEvent(
    std::function<void()> action) {
  return parts_.skipBtn->RegisterOnClick(std::move(action));
}

void PetLevelUpPanelView::PlayClickExitButtonSound() {
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::Yes);
}

Engine::ObjectTemplate PetLevelUpPanelViewTemplate() {
  return Engine::ObjectTemplate("PetLevelUpPanelView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetLevelUpPanelView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PetLevelUpPanelView::Parts parts;
    parts.exitBtn = GameUI::CreateUIButton(object, "exitBtn_");
    parts.skipBtn = GameUI::CreateUIButton(object, "skipBtn_");
    parts.petLevelBarAnchor = &object.CreateChild("petLevelBarAnchor_").GetTransform();
    Engine::GameObject& labelsObject = object.CreateChild("AutoSortTextView");
    std::vector<PetRoomSystem::SortTextView*> labels;
    // The order follows kStarLabel, kCoinLabel and kDiamondLabel, since the loop below stores each
    // label and its animator under the index of its name.
    const char* names[] = {"starCountText_", "coinCountText_", "diamondCountText_"};
    Engine::AnimatorSettings animation;
    // The state names must match the strings that SetUpHook_ passes to Play.
    animation.layers.push_back(
        {.states = {{.name = "Show", .length = 0.25f}, {.name = "ShowNumber", .length = 0.25f}}});
    for (int label = 0; label < 3; ++label) {
      Engine::GameObject& labelObject = labelsObject.CreateChild(names[label]);
      auto* text = labelObject.AddComponent<Engine::UI::Text>();
      auto* rect = labelObject.AddComponent<Engine::RectTransform>();
      labels.push_back(labelObject.AddComponent<PetRoomSystem::SortTextView>());
      labels.back()->SetParts(text, rect);
      parts.labelAnimators[label] = labelObject.AddComponent<Engine::Animator>(animation);
    }
    parts.awardLabels = labelsObject.AddComponent<PetRoomSystem::AutoSortTextView>();
    parts.awardLabels->SetTexts(labels);
    Engine::GameObject& scoreObject = object.CreateChild("score_");
    // Makes six digit images, "NumberImage0" to "NumberImage5", under the score object before its
    // UINumber is added.
    for (int digit = 0; digit < 6; ++digit) {
      scoreObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    parts.score = scoreObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{});
    parts.catName = object.CreateChild("catName_").AddComponent<Engine::UI::Text>();
    // SetParts copies the struct, so it comes last: a pointer filled in afterwards would not reach
    // the view.
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::LittlePirrinGame
