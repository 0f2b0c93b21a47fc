/*
 * Shows a message in one text box and hides it again. ShowConversation normalises the line breaks,
 * writes the text and only then shows the box, so an old message is never shown first.
 */
#include "bubbles/views/pet_conversation_content_view.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::PetBubbleSystem {

namespace {
// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty: an empty one matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

void PetConversationContentView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(petConversationText_);
  Hide();
}

void PetConversationContentView::ShowConversation(const std::string& message) {
  std::string text = message;
  // Brings both kinds of break to the written form, then turns them all into real ones. For "a", a
  // real break, "b", a written pair and "c", the first pass leaves two written pairs and the
  // second gives three lines.
  ReplaceAll(text, "\n", "\\n");
  ReplaceAll(text, "\\n", "\n");
  petConversationText_->SetText(text);
  Show();
}

Engine::ObjectTemplate PetConversationContentViewTemplate() {
  return Engine::ObjectTemplate("PetConversationContentView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PetConversationContentView>();
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({600, 200});
    rect->SetAnchoredPosition({0, 300});
    view->SetRectTransform(rect);
    Engine::GameObject& text = object.CreateChild("petConversationText_");
    text.AddComponent<Engine::RectTransform>()->StretchToParent();
    view->SetParts(text.AddComponent<Engine::UI::Text>());
  });
}

}  // namespace GameLogic::PetBubbleSystem
