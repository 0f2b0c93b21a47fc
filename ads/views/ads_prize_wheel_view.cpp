/*
 * Builds the prize wheel and turns the calls of its flow into images, texts, sounds and animator
 * states. The template creates the objects and hands their pointers to the view, and set-up checks
 * them before the later calls write to them. Animations are chosen by state name, so the names in
 * the template and those passed to Play_ must agree.
 */
#include "ads/views/ads_prize_wheel_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_clips.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::AdsSystem {

using GameFramework::ObjectChecker;

void AdsPrizeWheelView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.wheelAwardText_);
  ObjectChecker::CheckNull(parts_.drawAnimator_);
  ObjectChecker::CheckNull(parts_.gainItemImage_);
  ObjectChecker::CheckNull(parts_.gainItemAmountText_);
  // Each slot needs both its image and its amount, since SetAwardData writes the two without
  // checking.
  for (const auto& slot : parts_.drawAwardImages_) {
    ObjectChecker::CheckNull(slot.drawAwardImage);
    ObjectChecker::CheckNull(slot.drawAwardAmount);
  }
  parts_.wheelAwardText_->SetUp();
  Hide();
}

void AdsPrizeWheelView::SetWheelAwardAmount(int amount) { parts_.wheelAwardText_->SetNumber(amount); }

void AdsPrizeWheelView::SetAwardData(int index, const Engine::Sprite& sprite, int amount) {
  // Valid slots are 0 to 4; with 5 or -1 the call does nothing and the slots keep their contents.
  if (index < 0 || index >= kPrizeWheelSlots) return;
  parts_.drawAwardImages_[index].drawAwardImage->SetSprite(sprite);
  parts_.drawAwardImages_[index].drawAwardAmount->SetText(std::to_string(amount));
}

void AdsPrizeWheelView::SetGainItemState(const Engine::Sprite& sprite, int amount) {
  parts_.gainItemImage_->SetSprite(sprite);
  parts_.gainItemAmountText_->SetText(std::to_string(amount));
}

// The sound clip argument selects SoundingView's Play_, not the animator overload below.
void AdsPrizeWheelView::PlayDrawingSound() { Play_(GameFramework::Audio::SoundClip::LotterySlot); }

void AdsPrizeWheelView::Play_(const char* state) { parts_.drawAnimator_->Play(state); }

Engine::ObjectTemplate AdsPrizeWheelViewTemplate() {
  return Engine::ObjectTemplate("AdsPrizeWheelView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<AdsPrizeWheelView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // the wheel takes every touch while it is up
    // Default lengths, used both for the animator states and for the view's getters, so the
    // durations it reports match the animations.
    AdsPrizeWheelView::Clips clips;
    AdsPrizeWheelView::Parts parts;
    for (int slot = 0; slot < kPrizeWheelSlots; ++slot) {
      Engine::GameObject& slotObject = object.CreateChild("drawAwardImages_" + std::to_string(slot));
      parts.drawAwardImages_[slot].drawAwardImage = slotObject.AddComponent<Engine::UI::Image>();
      parts.drawAwardImages_[slot].drawAwardAmount =
          slotObject.CreateChild("drawAwardAmount").AddComponent<Engine::UI::Text>();
    }
    Engine::GameObject& number = object.CreateChild("wheelAwardText_");
    // The six digit images exist before UINumber is added to their parent.
    for (int digit = 0; digit < 6; ++digit) {
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    }
    parts.wheelAwardText_ =
        number.AddComponent<GameFramework::Numbers::UINumber>(GameFramework::Numbers::UINumber::Settings{});
    Engine::AnimatorSettings animation;
    // All but Idle are started by a view method; a state renamed here must be renamed in the
    // header's Play_ calls too.
    animation.layers.push_back({.states = {{.name = "Idle", .length = 1.0f},
                                           {.name = "Play", .length = clips.drawAnimation_},
                                           {.name = "GetCoin", .length = clips.gainCoinAnimation_},
                                           {.name = "GetDiamond", .length = clips.gainDiamondAnimation_},
                                           {.name = "GetItem", .length = clips.gainItemAnimation_},
                                           {.name = "Close", .length = clips.closeAnimation_}}});
    parts.drawAnimator_ = object.AddComponent<Engine::Animator>(animation);
    Engine::GameObject& gain = object.CreateChild("gainItemImage_");
    parts.gainItemImage_ = gain.AddComponent<Engine::UI::Image>();
    parts.gainItemAmountText_ = gain.CreateChild("gainItemAmountText_").AddComponent<Engine::UI::Text>();
    // The view keeps copies of both structs, so these locals may go out of scope.
    view->SetParts(parts, clips);
  });
}

}  // namespace GameLogic::AdsSystem
