/*
 * Builds a coin bubble and a conversation bubble for each slot and switches them on and off.
 * PetBubbleViewTemplate wires the layer with its two unit templates, and BuildBubbleViews then
 * creates the units, after which index i means the same slot in every list. Click actions, amounts
 * and animations address a unit by that index, so they need the build to have run first.
 * LateUpdate raises the registered step, while SetBubbleStatus applies slot data to both bubbles
 * of a slot.
 */
#include "bubbles/views/pet_bubble_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_clips.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::ObjectChecker;

namespace {

// Applied to x and y in Instantiate, so the 120 by 120 size delta below counts as 60 by 60 in the
// parent's units.
constexpr float kUnitScale = 0.5f;
constexpr Engine::Vector2 kBubbleSize{120, 120};

// Both parents stretch over the whole layer and so share one rectangle; that is why one
// BubbleAnchorPosition puts either bubble of a slot in the same place.
Engine::GameObject& MakeParent(Engine::GameObject& view, const char* name) {
  Engine::GameObject& parent = view.CreateChild(name);
  parent.AddComponent<Engine::RectTransform>()->StretchToParent();
  return parent;
}

// The unit component must sit on the template's root object, because only that object is searched;
// the check catches a template without it. The index is appended to the name with no separator, so
// index 3 turns "X" into "X3".
template <class Unit>
Unit* Instantiate(const Engine::ObjectTemplate& unitTemplate, Engine::GameObject& parent, int index) {
  Engine::GameObject& object = unitTemplate.Instantiate(parent);
  object.SetName(object.Name() + std::to_string(index));
  object.GetTransform().SetLocalScale({kUnitScale, kUnitScale, 1});
  auto* unit = object.GetComponent<Unit>();
  ObjectChecker::CheckNull(unit);
  return unit;
}

}  // namespace

void PetAwardCreditBubbleUnitView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.clickBubbleButton);
  ObjectChecker::CheckNull(parts_.increaseCurrencyAmount);
  ObjectChecker::CheckNull(parts_.bubbleAnimator);
  parts_.clickBubbleButton->SetUp();
  // The button is set up before the listener is added. The subscription is kept in the view, next
  // to the parts it belongs to.
  click_ = parts_.clickBubbleButton->RegisterOnClick([this] { OnClick_(); });
  HideBubble();
}

void PetAwardCreditBubbleUnitView::OnClick_() {
  // One tap per showing: the layer shows a still-open bubble again on the next frame.
  if (!isButtonEnableClick_) return;
  // Cleared before the action runs: a second tap arriving meanwhile is dropped, and a ShowBubble
  // called from inside the action still leaves the bubble ready for a tap.
  isButtonEnableClick_ = false;
  clickAction_();
}

void PetAwardCreditBubbleUnitView::ShowBubble() {
  Show();
  isButtonEnableClick_ = true;
}

void PetAwardCreditBubbleUnitView::HideBubble() {
  Hide();
  isButtonEnableClick_ = false;
}

void PetAwardCreditBubbleUnitView::SetAmount(int amount) {
  parts_.increaseCurrencyAmount->SetText(std::to_string(amount));
}

void PetAwardCreditBubbleUnitView::PlayAnimation(const char* state) { parts_.bubbleAnimator->Play(state); }

void PetAwardCreditBubbleUnitView::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }

void PetConversationBubbleUnitView::SetUpHook_() {
  ObjectChecker::CheckNull(clickBubbleButton_);
  clickBubbleButton_->SetUp();
  SetBubbleInactive();
}

// Unlike the coin bubble, this view stores no action itself. The subscription goes to the caller,
// who has to keep it; PetBubbleView does so in conversationClicks_.
Engine::Subscription PetConversationBubbleUnitView::RegisterOnClick(std::function<void()> action) {
  return clickBubbleButton_->RegisterOnClick(std::move(action));
}

// There is no once-per-showing flag here: taps are switched on and off at the button itself, so a
// bubble that stays shown can be tapped repeatedly.
void PetConversationBubbleUnitView::SetBubbleActive() {
  Show();
  clickBubbleButton_->EnableAction();
}

void PetConversationBubbleUnitView::SetBubbleInactive() {
  Hide();
  clickBubbleButton_->DisableAction();
}

void PetConversationBubbleUnitView::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }

void PetBubbleView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  // Templates and the clip are held by value and can't be null, so each conditional turns an empty
  // one into a null pointer that CheckNull can detect.
  ObjectChecker::CheckNull(settings_.creditBubbleViewTemplate ? &settings_.creditBubbleViewTemplate
                                                              : nullptr);
  ObjectChecker::CheckNull(
      settings_.conversationBubbleViewTemplate ? &settings_.conversationBubbleViewTemplate : nullptr);
  ObjectChecker::CheckNull(
      settings_.awardCreditAnimationClip.name.empty() ? nullptr : &settings_.awardCreditAnimationClip);
}

void PetBubbleView::BuildBubbleViews(int petAmount) {
  // The conversation parent comes second, so every conversation bubble draws above every coin bubble.
  creditBubbleParent_ = &MakeParent(GetGameObject(), "CreditBubbleParent");
  conversationBubbleParent_ = &MakeParent(GetGameObject(), "ConversationBubbleParent");
  creditBubbleViews_.clear();
  conversationBubbleViews_.clear();
  bubbleCombinationViews_.clear();
  for (int i = 0; i < petAmount; ++i) {
    auto* credit = Instantiate<PetAwardCreditBubbleUnitView>(settings_.creditBubbleViewTemplate,
                                                             *creditBubbleParent_, i);
    auto* conversation = Instantiate<PetConversationBubbleUnitView>(settings_.conversationBubbleViewTemplate,
                                                                    *conversationBubbleParent_, i);
    creditBubbleViews_.push_back(credit);
    conversationBubbleViews_.push_back(conversation);
    bubbleCombinationViews_.push_back({credit, conversation});
  }
  // Emptying the list first means that every slot starts with a blank subscription; resize alone
  // would keep the ones from an earlier build.
  conversationClicks_.clear();
  // A negative amount builds nothing, as the loops don't run, but cast directly to size_t it would
  // become a huge size, hence the clamp to 0.
  conversationClicks_.resize(static_cast<std::size_t>(petAmount < 0 ? 0 : petAmount));
  for (int i = 0; i < petAmount; ++i) {
    // Each unit's hook sets up its button and hides the bubble, so this has to be finished before
    // callers register clicks or show anything.
    creditBubbleViews_[static_cast<std::size_t>(i)]->SetUp();
    conversationBubbleViews_[static_cast<std::size_t>(i)]->SetUp();
  }
}

// The unit holds a single action, so registering again replaces the previous one. at() throws for
// an index outside the build; -1 becomes a huge unsigned value and throws too.
void PetBubbleView::RegisterCreditBubbleClickEvent(int buttonIndex, Action action) {
  creditBubbleViews_.at(static_cast<std::size_t>(buttonIndex))->RegisterOnClick(std::move(action));
}

void PetBubbleView::RegisterConversationBubbleClickEvent(int buttonIndex, Action action) {
  const auto i = static_cast<std::size_t>(buttonIndex);
  // Storing the subscription per slot means a later registration for the same slot replaces only
  // that slot's entry.
  conversationClicks_.at(i) = conversationBubbleViews_.at(i)->RegisterOnClick(std::move(action));
}

void PetBubbleView::PlayAwardCreditAnimation(int bubbleIndex) {
  // The state name must match the one given to the animator in
  // PetAwardCreditBubbleUnitViewTemplate.
  creditBubbleViews_.at(static_cast<std::size_t>(bubbleIndex))->PlayAnimation("Get");
}

void PetBubbleView::SetAwardCreditAmount(int bubbleIndex, int amount) {
  creditBubbleViews_.at(static_cast<std::size_t>(bubbleIndex))->SetAmount(amount);
}

void PetBubbleView::PlayCoinBubbleButtonClickedSound() {
  Play_(GameFramework::Audio::SoundClip::PetRoomGetCatCoin);
}

void PetBubbleView::PlayBubbleGameButtonClickedSound() { Play_(GameFramework::Audio::SoundClip::Bet); }

// Entry i drives the bubbles built for slot i. The lists are indexed without a bounds check, so
// data may be no longer than the amount passed to BuildBubbleViews; with shorter data, the
// remaining slots keep their state.
void PetBubbleView::SetBubbleStatus(const std::vector<BubbleViewSettingData>& data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    const BubbleViewSettingData& slot = data[i];
    PetAwardCreditBubbleUnitView& credit = *creditBubbleViews_[i];
    if (slot.CreditBubbleActivation) {
      // The position is set before showing, so the bubble never appears at its former place. A
      // hidden bubble simply keeps its last position.
      credit.SetAnchoredPosition(slot.BubbleAnchorPosition);
      // Runs on every call with the slot active, not just on a change, and thereby makes an
      // already tapped bubble accept a tap again.
      credit.ShowBubble();
    } else {
      credit.HideBubble();
    }
    PetConversationBubbleUnitView& conversation = *conversationBubbleViews_[i];
    if (slot.ConversationBubbleActivation) {
      conversation.SetAnchoredPosition(slot.BubbleAnchorPosition);
      conversation.SetBubbleActive();
    } else {
      conversation.SetBubbleInactive();
    }
  }
}

Engine::ObjectTemplate PetBubbleViewTemplate() {
  return Engine::ObjectTemplate("PetBubbleView", [](Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->StretchToParent();
    auto* view = object.AddComponent<PetBubbleView>();
    // Needed for SetUpHook_, which checks the rectangle.
    view->SetRectTransform(rect);
    PetBubbleView::Settings settings;
    settings.creditBubbleViewTemplate = PetAwardCreditBubbleUnitViewTemplate();
    settings.conversationBubbleViewTemplate = PetConversationBubbleUnitViewTemplate();
    // GetBubbleAnimationDuration reports this length, whereas the "Get" state that actually plays
    // has its own 1.0f in the coin bubble's template; change both together.
    settings.awardCreditAnimationClip = {"Get", 1.0f};
    view->SetSettings(std::move(settings));
  });
}

Engine::ObjectTemplate PetAwardCreditBubbleUnitViewTemplate() {
  return Engine::ObjectTemplate("PetAwardCreditBubbleUnitView", [](Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(kBubbleSize);
    auto* view = object.AddComponent<PetAwardCreditBubbleUnitView>();
    view->SetRectTransform(rect);
    PetAwardCreditBubbleUnitView::Parts parts;
    parts.clickBubbleButton = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "clickBubbleButton_");
    Engine::GameObject& button = parts.clickBubbleButton->GetGameObject();
    // The button fills the unit, so the whole bubble takes taps, not just the number.
    button.AddComponent<Engine::RectTransform>()->StretchToParent();
    Engine::GameObject& amount = button.CreateChild("increaseCurrencyAmount_");
    amount.AddComponent<Engine::RectTransform>()->StretchToParent();
    parts.increaseCurrencyAmount = amount.AddComponent<Engine::UI::Text>();
    // The number sits on the button; it must not take the button's touches.
    parts.increaseCurrencyAmount->SetRaycastTarget(false);
    Engine::AnimatorSettings animator;
    // "Get" is the state PlayAwardCreditAnimation asks for by name.
    animator.layers.push_back({"Base Layer", {{"Idle", 1.0f, "", true}, {"Get", 1.0f}}, "Idle"});
    parts.bubbleAnimator = object.AddComponent<Engine::Animator>(animator);
    view->SetParts(parts);
  });
}

Engine::ObjectTemplate PetConversationBubbleUnitViewTemplate() {
  return Engine::ObjectTemplate("PetConversationBubbleUnitView", [](Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(kBubbleSize);
    auto* view = object.AddComponent<PetConversationBubbleUnitView>();
    view->SetRectTransform(rect);
    auto* button = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "clickBubbleButton_");
    button->GetGameObject().AddComponent<Engine::RectTransform>()->StretchToParent();
    view->SetParts(button);
  });
}

}  // namespace GameLogic::PetBubbleSystem
