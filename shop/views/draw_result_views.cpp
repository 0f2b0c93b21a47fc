/*
 * Drives the two screens of a draw: one exposes the length of its opening clip and takes the
 * capsule's two sprites, the other fills a fixed row of slots and offers a confirm button. Both
 * are built by templates that pass pointers to the view through SetParts, and both hide themselves
 * at setup. On the result screen, a slot's content, its visibility and the button's visibility are
 * set by separate calls, so the caller decides the order in which they appear.
 */
#include "shop/views/draw_result_views.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

using GameFramework::ObjectChecker;
using GameFramework::Audio::SoundClip;

void DrawUnboxView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.openUnboxAnim);
  ObjectChecker::CheckNull(parts_.upperImage);
  ObjectChecker::CheckNull(parts_.lowerImage);
  Hide();
}

void DrawUnboxView::SetSpriteData(const DrawUnboxSpriteData& data) {
  parts_.upperImage->SetSprite(data.UpperSprite);
  parts_.lowerImage->SetSprite(data.LowerSprite);
}

// Read from the clip itself, so a caller timing the opening follows the seconds given to the
// template.
float DrawUnboxView::GetUnboxAnimDurationTime() const { return parts_.openUnboxAnim->length; }

void DrawUnboxView::PlayOpenGaShaPonSound() { Play_(SoundClip::OpenEgg); }

// Only the screen as a whole is hidden at the end; the slots' own active flags are not touched
// here.
void DrawApparelResultView::SetUpHook_() {
  ObjectChecker::CheckNull(parts_.confirmButtonView);
  for (const DrawApparelInfo& info : parts_.apparelInfos) {
    ObjectChecker::CheckNull(info.SelfObject);
    ObjectChecker::CheckNull(info.ApparelImage);
    ObjectChecker::CheckNull(info.ApparelName);
  }
  parts_.confirmButtonView->SetUp();
  Hide();
}

// The one bounds check for all slot access. With ten slots, 0 to 9 pass, while -1 and 10 throw.
// The returned struct is const, but the objects it points to can still be changed, which the
// setters rely on.
const DrawApparelInfo& DrawApparelResultView::Info_(int infoIndex) const {
  if (infoIndex < 0 || infoIndex >= GetApparelInfoAmount())
    throw GameFramework::IndexOutOfRangeException("apparel info " + std::to_string(infoIndex));
  return parts_.apparelInfos[static_cast<std::size_t>(infoIndex)];
}

// Fills the slot without showing it; ShowApparelInfo does that. A slot can therefore be prepared
// while hidden.
void DrawApparelResultView::SetApparelInfo(int infoIndex, const Engine::Sprite& sprite,
                                           const std::string& apparelName) {
  const DrawApparelInfo& info = Info_(infoIndex);
  info.ApparelImage->SetSprite(sprite);
  info.ApparelName->SetText(apparelName);
}

void DrawApparelResultView::ShowApparelInfo(int infoIndex) { Info_(infoIndex).SelfObject->SetActive(true); }
void DrawApparelResultView::HideApparelInfo(int infoIndex) { Info_(infoIndex).SelfObject->SetActive(false); }
// Useful before a new draw, since a slot filled by an earlier one keeps its picture, name and
// active state until changed.
void DrawApparelResultView::HideApparelInfo() {
  for (int i = 0; i < GetApparelInfoAmount(); ++i) HideApparelInfo(i);
}
void DrawApparelResultView::ShowConfirmButton() { parts_.confirmButtonView->Show(); }
void DrawApparelResultView::HideConfirmButton() { parts_.confirmButtonView->Hide(); }

// The view holds one subscription, so registering again replaces the one held.
void DrawApparelResultView::RegisterOnClickConfirmButton(std::function<void()> action) {
  confirmClick_ = parts_.confirmButtonView->RegisterOnClick(std::move(action));
}

void DrawApparelResultView::PlayOnClickConfirmButtonSound() { Play_(SoundClip::Yes); }

Engine::ObjectTemplate DrawUnboxViewTemplate(float openUnboxSeconds) {
  // The seconds are captured by value, because the builder may run after this function has
  // returned.
  return Engine::ObjectTemplate("DrawUnboxView", [openUnboxSeconds](Engine::GameObject& object) {
    auto* view = object.AddComponent<DrawUnboxView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);  // nothing behind the capsule takes a touch while it opens
    Engine::AnimatorSettings settings;
    settings.layers.push_back({"Base Layer", {{"OpenUnbox", openUnboxSeconds}}, "OpenUnbox"});
    auto* animator = object.AddComponent<Engine::Animator>(settings);
    DrawUnboxView::Parts parts;
    // Points at the animator's only clip, the one declared above, and is not a copy: it depends on
    // the animator keeping that clip in place.
    parts.openUnboxAnim = &animator->AnimationClips().front();
    parts.upperImage = object.CreateChild("upperImage_").AddComponent<Engine::UI::Image>();
    parts.lowerImage = object.CreateChild("lowerImage_").AddComponent<Engine::UI::Image>();
    object.CreateChild("caption_").AddComponent<Engine::UI::Text>()->SetText("Opening...");
    view->SetParts(parts);
  });
}

// The slot count is fixed at build time and sets the range that SetApparelInfo accepts. A count of
// zero gives a list with no slots, where each index throws.
Engine::ObjectTemplate DrawApparelResultViewTemplate(int slotCount) {
  return Engine::ObjectTemplate("DrawApparelResultView", [slotCount](Engine::GameObject& object) {
    auto* view = object.AddComponent<DrawApparelResultView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::UI::MakeCover(object);
    DrawApparelResultView::Parts parts;
    for (int i = 0; i < slotCount; ++i) {
      Engine::GameObject& slot = object.CreateChild("apparelInfo_" + std::to_string(i));
      slot.AddComponent<Engine::RectTransform>();
      // The order follows the fields of DrawApparelInfo: the slot object, its image, its name
      // text.
      parts.apparelInfos.push_back({&slot,
                                    slot.CreateChild("apparelImage_").AddComponent<Engine::UI::Image>(),
                                    slot.CreateChild("apparelName_").AddComponent<Engine::UI::Text>()});
    }
    parts.confirmButtonView = GameUI::CreateUIButton(object, "confirmButtonView_");
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::IAPSystem
