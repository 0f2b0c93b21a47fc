/*
 * Runs the result panel: a template builds the child objects and hands their pointers to the view
 * as one bundle, set-up checks them and readies the widgets, and the setters then write each value
 * straight to its widget. The view keeps no copy of the amounts, so the panel shows whatever was
 * written last. The parts have to be in place before a setter or a registration runs, because
 * those use the pointers without a test. The sound player is not part of the bundle and has to be
 * given separately before set-up, which checks it too.
 */
#include "petslots/views/game_result_statement_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetSlotSystem {

namespace {
// One image per decimal place, so five places cover gains up to 99999.
constexpr int kGainDigits = 5;
// Names the state when the template builds the animator and again when it is played; both have to
// match for the star to move.
constexpr const char* kGainStarState = "GainStar";
}  // namespace

void GameResultStatementView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // The parts are checked once here, which is why the methods below use them directly.
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.exitButton);
  ObjectChecker::CheckNull(parts_.skipButton);
  ObjectChecker::CheckNull(parts_.petNameText);
  ObjectChecker::CheckNull(parts_.petImage);
  ObjectChecker::CheckNull(parts_.petLevelText);
  ObjectChecker::CheckNull(parts_.petIntimacyText);
  ObjectChecker::CheckNull(parts_.petLevelStartText);
  ObjectChecker::CheckNull(parts_.petYarnText);
  ObjectChecker::CheckNull(parts_.petIntimacyBar);
  ObjectChecker::CheckNull(parts_.increaseIntimacyNumber);
  ObjectChecker::CheckNull(parts_.roomLevelStarObject);
  ObjectChecker::CheckNull(parts_.roomLevelStarAnimator);
  ObjectChecker::CheckNull(gameSoundPlayer_.get());
  // The digits are found while the panel is still active.
  parts_.exitButton->SetUp();
  parts_.skipButton->SetUp();
  parts_.increaseIntimacyNumber->SetUp();
  parts_.roomLevelStarObject->SetActive(true);
  // Hiding comes last because the set-up above needs the panel active. The qualified call runs the
  // base version itself, without virtual dispatch.
  ScreenViewBase::Hide();
}

// The view keeps neither the action nor the subscription: the action goes on to the button and the
// subscription back to the caller.
Engine::Subscription GameResultStatementView::RegisterOnClickExitButtonEvent(std::function<void()> action) {
  return parts_.exitButton->RegisterOnClick(std::move(action));
}

Engine::Subscription GameResultStatementView::RegisterOnClickSkipButtonEvent(std::function<void()> action) {
  return parts_.skipButton->RegisterOnClick(std::move(action));
}

void GameResultStatementView::SetPetSettingSprite(const Engine::Sprite& sprite) {
  parts_.petImage->SetSprite(sprite);
}

void GameResultStatementView::SetPetName(const std::string& name) { parts_.petNameText->SetText(name); }

// Plays the state by name, with no trigger in between. The animator sits on a child of its own,
// not on the star object that set-up activates.
void GameResultStatementView::PlayGainRoomLevelStarAnimation() {
  parts_.roomLevelStarAnimator->Play(kGainStarState);
}

// The star amount goes to petLevelStartText; the cat's level has its own text, petLevelText.
void GameResultStatementView::SetGainRoomLevelStarAmount(int amount) {
  parts_.petLevelStartText->SetText(std::to_string(amount));
}

void GameResultStatementView::SetGainYarnAmount(int amount) {
  parts_.petYarnText->SetText(std::to_string(amount));
}

// With 30 and 100 the text reads "30/100". The bar does not follow from this and has to be set
// through SetProgressBar.
void GameResultStatementView::SetCurrentIntimacyMessage(int current, int needed) {
  parts_.petIntimacyText->SetText(std::to_string(current) + "/" + std::to_string(needed));
}

// Scales the bar along x alone, so 0.25 shows a quarter of its full width. The fraction is used as
// given, without clamping, so the caller keeps it between 0 and 1.
void GameResultStatementView::SetProgressBar(float fraction) {
  parts_.petIntimacyBar->SetLocalScale({fraction, 1, 1});
}

void GameResultStatementView::SetPetLevel(int level) {
  parts_.petLevelText->SetText("LV" + std::to_string(level));
}

// Unlike the other amounts this one is drawn by UINumber from digit images, not written as text.
void GameResultStatementView::SetIncreaseIntimacy(int amount) {
  parts_.increaseIntimacyNumber->SetNumber(amount);
}

void GameResultStatementView::ShowExitButton() { parts_.exitButton->Show(); }
void GameResultStatementView::HideExitButton() { parts_.exitButton->Hide(); }
void GameResultStatementView::ShowSkipButton() { parts_.skipButton->Show(); }
void GameResultStatementView::HideSkipButton() { parts_.skipButton->Hide(); }

void GameResultStatementView::PlayYesSound() { gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::Yes); }

Engine::ObjectTemplate GameResultStatementViewTemplate() {
  return Engine::ObjectTemplate("GameResultStatementView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<GameResultStatementView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    GameResultStatementView::Parts parts;
    parts.exitButton = GameUI::CreateUIButton(object, "exitButton_");
    parts.skipButton = GameUI::CreateUIButton(object, "skipButton_");
    parts.petNameText = object.CreateChild("petNameText_").AddComponent<Engine::UI::Text>();
    parts.petImage = object.CreateChild("petImage_").AddComponent<Engine::UI::Image>();
    parts.petLevelText = object.CreateChild("petLevelText_").AddComponent<Engine::UI::Text>();
    parts.petIntimacyText = object.CreateChild("petIntimacyText_").AddComponent<Engine::UI::Text>();
    parts.petLevelStartText = object.CreateChild("petLevelStartText_").AddComponent<Engine::UI::Text>();
    parts.petYarnText = object.CreateChild("petYarnText_").AddComponent<Engine::UI::Text>();
    parts.petIntimacyBar = &object.CreateChild("petIntimacyBar_").GetTransform();
    Engine::GameObject& gainObject = object.CreateChild("increaseIntimacyNumber_");
    // Creates NumberImage0 to NumberImage4, so that the images exist by the time set-up looks for
    // them.
    for (int digit = 0; digit < kGainDigits; ++digit) {
      gainObject.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    parts.increaseIntimacyNumber = gainObject.AddComponent<GameFramework::Numbers::UINumber>(
        GameFramework::Numbers::UINumber::Settings{});
    parts.roomLevelStarObject = &object.CreateChild("roomLevelStarObject_");
    Engine::AnimatorSettings animation;
    animation.layers.push_back({.states = {{.name = kGainStarState, .length = 0.5f}}});
    parts.roomLevelStarAnimator =
        object.CreateChild("roomLevelStarAnimator_").AddComponent<Engine::Animator>(animation);
    // Handed over once every pointer is filled, since SetParts replaces the whole bundle.
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::PetSlotSystem
