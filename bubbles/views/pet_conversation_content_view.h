#pragma once
// The pet room's speech box: the one text box in which a cat speaks.
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}

namespace GameLogic::PetBubbleSystem {

class IPetConversationContentView {
 public:
  virtual ~IPetConversationContentView() = default;
  virtual void ShowConversation(const std::string& message) = 0;
  virtual void HideConversation() = 0;
};

class PetConversationContentView : public GameFramework::ScreenViewBase, public IPetConversationContentView {
 public:
  void SetParts(Engine::UI::Text* petConversationText) { petConversationText_ = petConversationText; }
  // Real line breaks and the tables' written "\n" pairs both come out as line breaks.
  void ShowConversation(const std::string& message) override;
  void HideConversation() override { Hide(); }

 protected:
  // Checks the text widget and hides the box.
  void SetUpHook_() override;

 private:
  Engine::UI::Text* petConversationText_ = nullptr;
};

// "PetConversationContentView" with its text "petConversationText_".
Engine::ObjectTemplate PetConversationContentViewTemplate();

}  // namespace GameLogic::PetBubbleSystem
