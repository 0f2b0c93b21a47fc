/*
 * Builds the tutorial's guide views and changes what they show. Each template creates the child
 * objects in code and hands their pointers to the view, and the view's set-up hook then checks
 * those pointers and hides the view, so the parts must be in place before set-up. Later calls
 * write straight through the pointers to position, scale, anchor, sprite or text. Lists of objects
 * are indexed by enum values, which ties the order of creation in a template to the order of the
 * enum. The two views that take presses hold one click subscription each.
 */
#include "tutorial/views/teaching_views.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/selectables.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::TutorialSystem {

namespace {

using GameFramework::ObjectChecker;

// All three anchors lie at half height; only the horizontal side differs.
constexpr Engine::Vector2 kCenter{0.5f, 0.5f};
constexpr Engine::Vector2 kLeft{0.0f, 0.5f};
constexpr Engine::Vector2 kRight{1.0f, 0.5f};

// Minimum and maximum anchor are the same point, so the rectangle hangs from that point and does
// not stretch with its parent.
void Anchor(Engine::RectTransform* rect, Engine::Vector2 anchor) { rect->SetAnchors(anchor, anchor); }

// Only the object at the index stays active; an index outside the list is an index error.
void ActivateOnly(const std::vector<Engine::GameObject*>& objects, int index, const char* what) {
  // Everything goes off before the index is checked, so after an index error no object of the list
  // is active.
  for (auto* object : objects) object->SetActive(false);
  // With three objects, 2 is the last valid index and 3 throws. An empty list throws for every
  // index.
  if (index < 0 || index >= static_cast<int>(objects.size())) {
    throw GameFramework::IndexOutOfRangeException(std::string(what) + " has no entry " +
                                                  std::to_string(index));
  }
  objects[index]->SetActive(true);
}

void SetAlpha(Engine::UI::Image* image, float alpha) {
  Engine::Color color = image->GetColor();
  color.a = alpha;
  image->SetColor(color);
}

// The rectangle and the image added here are fetched from the same object by the templates, so
// callers must not add their own.
GameUI::UIButtonView* MakeButton(Engine::GameObject& object) {
  object.AddComponent<Engine::RectTransform>();
  object.AddComponent<Engine::UI::Button>();
  object.AddComponent<Engine::UI::Image>();
  return object.AddComponent<GameUI::UIButtonView>();
}

// Real line breaks and the two characters "\n" both become line breaks.
std::string WithLineBreaks(std::string text) {
  auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is never scanned again and the
    // loop ends even if it contains the searched text.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
    return s;
  };
  // The first pass turns real breaks into the two characters, the second turns every such pair
  // into a real break. A text with one break of each kind therefore comes out as three lines.
  return replaceAll(replaceAll(std::move(text), "\n", "\\n"), "\\n", "\n");
}

}  // namespace

void TeachingBlockView::SetUpHook_() {
  // The rectangle comes from the template, so a view built without it fails here and not at its
  // first use.
  ObjectChecker::CheckNull(rectTransform_);
  Hide();
}

Engine::ObjectTemplate TeachingBlockViewTemplate() {
  return Engine::ObjectTemplate("TeachingBlockView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TeachingBlockView>();
    Engine::UI::MakeCover(object);
    // Fetched after MakeCover, because no earlier step of this builder explicitly adds a
    // rectangle.
    view->SetRectTransform(object.GetRectTransform());
  });
}

void SpotLightHintView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.spotLight_);
  ObjectChecker::CheckNull(parts_.fullScreenButton_);
  ObjectChecker::CheckNull(parts_.backgroundImage_);
  ObjectChecker::CheckNull(parts_.holeImage_);
  // The button gets its own set-up only after the null checks, and before anyone registers a click
  // through this view.
  parts_.fullScreenButton_->SetUp();
  Hide();
}

void SpotLightHintView::RegisterOnClickFullScreen(std::function<void()> action) {
  // click_ holds a single subscription, so a second registration overwrites the handle of the
  // first.
  click_ = parts_.fullScreenButton_->RegisterOnClick(std::move(action));
}

void SpotLightHintView::SetSpotLightPosition(Engine::Vector3 position) {
  // The depth is dropped. The position counts from the current anchor, so the same value lands
  // elsewhere after a change of alignment.
  parts_.spotLight_->SetAnchoredPosition({position.x, position.y});
}

void SpotLightHintView::SetSizeDelta(Engine::Vector2 size) {
  // The size is a factor and not a length: the template's hole is 200 by 200, so {1.5, 1} shows it
  // 300 by 200.
  parts_.spotLight_->SetLocalScale({size.x, size.y, 0.0f});
}

void SpotLightHintView::SetBlockTransparent(float alpha) {
  // Mask and hole get the same alpha so that the darkness around the spotlight stays even.
  SetAlpha(parts_.backgroundImage_, alpha);
  SetAlpha(parts_.holeImage_, alpha);
}

void SpotLightHintView::ChangeSpotLightSprite(const Engine::Sprite& sprite) {
  parts_.holeImage_->SetSprite(sprite);
}

// Alignment moves only the spotlight's reference point; the full-screen mask stays stretched.
void SpotLightHintView::SetAlignCenterType() { Anchor(parts_.spotLight_, kCenter); }
void SpotLightHintView::SetAlignLeftType() { Anchor(parts_.spotLight_, kLeft); }
void SpotLightHintView::SetAlignRightType() { Anchor(parts_.spotLight_, kRight); }

Engine::ObjectTemplate SpotLightHintViewTemplate() {
  return Engine::ObjectTemplate("SpotLightHintView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<SpotLightHintView>();
    object.AddComponent<Engine::RectTransform>()->StretchToParent();
    view->SetRectTransform(object.GetRectTransform());
    SpotLightHintView::Parts parts;
    // The mask: a full-screen button whose image is the dark background.
    Engine::GameObject& mask = object.CreateChild("fullScreenButton_");
    // MakeButton must come first, since it adds the rectangle that is stretched next and the image
    // that serves as background.
    parts.fullScreenButton_ = MakeButton(mask);
    mask.GetRectTransform()->StretchToParent();
    parts.backgroundImage_ = mask.GetComponent<Engine::UI::Image>();
    Engine::GameObject& hole = object.CreateChild("spotLight_");
    parts.spotLight_ = hole.AddComponent<Engine::RectTransform>();
    // The base size that SetSizeDelta multiplies.
    parts.spotLight_->SetSizeDelta({200.0f, 200.0f});
    parts.holeImage_ = hole.AddComponent<Engine::UI::Image>();
    // The hole must not catch touches, or a press on the spotlight could miss the full-screen
    // button behind it.
    parts.holeImage_->SetRaycastTarget(false);
    view->SetParts(parts);
  });
}

void TouchUIView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.displayTransform_);
  ObjectChecker::CheckNull(parts_.txt);
  ObjectChecker::CheckNull(parts_.touchBtnRectTransform_);
  ObjectChecker::CheckNull(parts_.touchBtn);
  // These loops test the entries and not the length: an empty list passes here and fails only in
  // SetHand.
  for (auto* hand : parts_.hands_) ObjectChecker::CheckNull(hand);
  for (auto* hand : parts_.topHands) ObjectChecker::CheckNull(hand);
  for (auto* hand : parts_.bottomHands) ObjectChecker::CheckNull(hand);
  parts_.touchBtn->SetUp();
  Hide();
}

void TouchUIView::RegisterOnClick(std::function<void()> action) {
  click_ = parts_.touchBtn->RegisterOnClick(std::move(action));
}

void TouchUIView::SetButtonPosition(Engine::Vector2 position) {
  parts_.touchBtnRectTransform_->SetAnchoredPosition(position);
}

void TouchUIView::SeSetButtonSize(Engine::Vector2 size) {
  // A scale on the template's 200 by 200 button: {0.5, 2} gives a touch area of 100 by 400.
  parts_.touchBtnRectTransform_->SetLocalScale({size.x, size.y, 0.0f});
}

void TouchUIView::SetHand(TouchType touchType, HorizontalPosition horizontalPosition) {
  // The group is chosen first, then one hand inside it. The hands are children of their group, so
  // both must be active for a hand to be seen.
  ActivateOnly(parts_.hands_, static_cast<int>(touchType), "hands_");
  const std::vector<Engine::GameObject*>* hands = nullptr;
  if (touchType == TouchType::TouchDown) hands = &parts_.bottomHands;
  if (touchType == TouchType::TouchUp) hands = &parts_.topHands;
  // With the template's two groups an index other than 0 or 1 already throws above. This catches a
  // touch type that has a group but no list of hands.
  if (hands == nullptr) throw GameFramework::Exception("hands is empty");
  ActivateOnly(*hands, static_cast<int>(horizontalPosition), "hand list");
}

void TouchUIView::SetDescription(const std::string& text) { parts_.txt->SetText(text); }

void TouchUIView::SetAnchoredPos(Engine::Vector2 position) {
  parts_.displayTransform_->SetAnchoredPosition(position);
}

void TouchUIView::SetAnchors_(Engine::Vector2 anchor) {
  // Hand group and button share the anchor so that both move to the same side; their offsets from
  // it are set separately.
  Anchor(parts_.displayTransform_, anchor);
  Anchor(parts_.touchBtnRectTransform_, anchor);
}

void TouchUIView::SetAlignCenterType() { SetAnchors_(kCenter); }
void TouchUIView::SetAlignLeftType() { SetAnchors_(kLeft); }
void TouchUIView::SetAlignRightType() { SetAnchors_(kRight); }

Engine::ObjectTemplate TouchUIViewTemplate() {
  return Engine::ObjectTemplate("TouchUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<TouchUIView>();
    object.AddComponent<Engine::RectTransform>()->StretchToParent();
    view->SetRectTransform(object.GetRectTransform());
    TouchUIView::Parts parts;
    Engine::GameObject& display = object.CreateChild("displayTransform_");
    parts.displayTransform_ = display.AddComponent<Engine::RectTransform>();
    for (const char* group : {"topHands", "bottomHands"}) {
      Engine::GameObject& hands = display.CreateChild(group);
      parts.hands_.push_back(&hands);
      // The group was pushed just before, so the size is 1 for the first group and its hands go to
      // topHands; at size 2 they go to bottomHands. Reordering the group names would swap the
      // lists.
      auto& list = parts.hands_.size() == 1 ? parts.topHands : parts.bottomHands;
      // This order gives the indexes 0, 1 and 2 that SetHand looks up by HorizontalPosition.
      for (const char* side : {"Left", "Center", "Right"}) {
        Engine::GameObject& hand = hands.CreateChild(std::string("hand") + side);
        // Hands and text are only pictures; the touch button alone is to receive the press.
        hand.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        list.push_back(&hand);
      }
    }
    parts.txt = display.CreateChild("txt").AddComponent<Engine::UI::Text>();
    parts.txt->SetRaycastTarget(false);
    Engine::GameObject& button = object.CreateChild("touchBtn");
    parts.touchBtn = MakeButton(button);
    parts.touchBtnRectTransform_ = button.GetRectTransform();
    parts.touchBtnRectTransform_->SetSizeDelta({200.0f, 200.0f});
    view->SetParts(std::move(parts));
  });
}

void IntroducedUIView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(parts_.bgRectTransform_);
  ObjectChecker::CheckNull(parts_.uiName_);
  for (auto* arrow : parts_.directions_) ObjectChecker::CheckNull(arrow);
  Hide();
}

void IntroducedUIView::SetLabelPosition(Engine::Vector2 position) {
  parts_.bgRectTransform_->SetAnchoredPosition(position);
}

void IntroducedUIView::SetDirection(Direction direction) {
  // The cast relies on Direction numbering its values in the order in which the template creates
  // the arrows: up, down, left, right.
  ActivateOnly(parts_.directions_, static_cast<int>(direction), "directions_");
}

void IntroducedUIView::SetText(const std::string& text) { parts_.uiName_->SetText(text); }

Engine::ObjectTemplate IntroducedUIViewTemplate() {
  return Engine::ObjectTemplate("IntroducedUIView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<IntroducedUIView>();
    // The root is not stretched here; SetLabelPosition moves the child that carries the arrows and
    // the text.
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    IntroducedUIView::Parts parts;
    Engine::GameObject& label = object.CreateChild("bgRectTransform_");
    parts.bgRectTransform_ = label.AddComponent<Engine::RectTransform>();
    for (const char* arrow : {"arrowUp", "arrowDown", "arrowLeft", "arrowRight"}) {
      Engine::GameObject& child = label.CreateChild(arrow);
      child.AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
      parts.directions_.push_back(&child);
    }
    parts.uiName_ = label.CreateChild("uiName_").AddComponent<Engine::UI::Text>();
    parts.uiName_->SetRaycastTarget(false);
    view->SetParts(std::move(parts));
  });
}

void CatConversationView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(petConversationText_);
  Hide();
}

void CatConversationView::Show(const CatUIData& data) {
  // Stays null if the value matches no case, and the box then keeps its earlier position.
  const Engine::Vector3* place = nullptr;
  switch (data.position) {
    case VerticalBlockPosition::Top:
      place = &topPosition_;
      break;
    case VerticalBlockPosition::Center:
      place = &centerPosition_;
      break;
    case VerticalBlockPosition::Bottom:
      place = &bottomPosition_;
      break;
  }
  // The offset is added to the block's height: Top with -50 gives 500 - 50 = 450.
  if (place != nullptr) SetAnchoredPosition({place->x, place->y + data.verticalOffset});
  petConversationText_->SetText(WithLineBreaks(data.conversation));
  // The overload without arguments, from the base class. It comes last so that the box appears
  // with its new place and text.
  Show();
}

Engine::ObjectTemplate CatConversationViewTemplate() {
  return Engine::ObjectTemplate("CatConversationView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CatConversationView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    auto* text = object.CreateChild("petConversationText_").AddComponent<Engine::UI::Text>();
    text->SetRaycastTarget(false);
    // Hands over the text component, not words; these arrive with each Show(data).
    view->SetText(text);
  });
}

}  // namespace GameLogic::TutorialSystem
