/*
 * Drives the guide's speech box and builds the object it sits on. The template adds the component,
 * then the rect transform, animator and text, and hands the last two over in one Parts value; the
 * set-up hook checks them for null and leaves the box hidden. After that the box is placed, filled
 * and animated by state name, so the names played here must match the states the template defines.
 */
#include "tutorial/cat_guide_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::TutorialSystem {

namespace {

// The search goes on behind the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty: it would match at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void CatGuideView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(rectTransform_);
  GameFramework::ObjectChecker::CheckNull(parts_.getNewPetText);
  GameFramework::ObjectChecker::CheckNull(parts_.animatorPlayer);
  Hide();
}

void CatGuideView::SetVerticalPosition(VerticalBlockPosition position, float verticalOffset) {
  const Engine::Vector3 place = position == VerticalBlockPosition::Top      ? parts_.topPosition
                                : position == VerticalBlockPosition::Center ? parts_.centerPosition
                                                                            : parts_.bottomPosition;
  // With the default places, Top and an offset of -40 give y = 500 - 40 = 460; x is taken as it
  // stands and z is dropped.
  SetAnchoredPosition({place.x, place.y + verticalOffset});
}

void CatGuideView::SetNewPetHintText(const std::string& newPetHint) {
  // The inner pass turns real breaks into the two-character form and the outer pass turns that
  // form into real breaks, so text mixing both comes out uniform.
  parts_.getNewPetText->SetText(ReplaceAll(ReplaceAll(newPetHint, "\n", "\\n"), "\\n", "\n"));
}

void CatGuideView::Flash() { parts_.animatorPlayer->Play("Flash"); }
void CatGuideView::Appear() { parts_.animatorPlayer->Play("Init"); }

Engine::ObjectTemplate CatGuideViewTemplate() {
  return Engine::ObjectTemplate("CatGuideView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CatGuideView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::AnimatorSettings settings;
    Engine::AnimatorLayerSettings layer;
    layer.defaultState = "Init";
    layer.states = {{"Init", 0.5f}, {"Flash", 1}, {"Gain", 1.5f}};
    settings.layers.push_back(layer);
    CatGuideView::Parts parts;
    parts.animatorPlayer = object.AddComponent<Engine::Animator>(settings);
    parts.getNewPetText = object.CreateChild("getNewPetText_").AddComponent<Engine::UI::Text>();
    // GetGainAnimationDuration reads this length and not the animator's, so it has to stay equal
    // to the 1.5 of the Gain state above.
    parts.gainAnimationClip = {"Gain", 1.5f};
    view->SetParts(parts);
  });
}

}  // namespace GameLogic::TutorialSystem
