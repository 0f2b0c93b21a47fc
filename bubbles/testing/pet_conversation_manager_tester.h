#pragma once
// Developer scene of the conversation lines, without the game: a container of its own with the line classes,
// the cat table and the shipped tables; its dock asks for a cat's next line at a chosen level and shows it in
// a speech box.
#include <functional>
#include <memory>
#include <string>

#include "bubbles/conversation/pet_conversation_generator.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"

namespace Engine::DI {
class Kernel;
}
namespace Engine::UI {
class Text;
}
namespace GameFramework {
struct ApplicationFolders;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetBubbleSystem {

class PetConversationContentView;

// The dock: the cat id field, the level counter and its label, and the speech box.
class PetConversationTestDock : public Engine::Component {
 public:
  struct Parts {
    Engine::UI::Text* petIdField = nullptr;
    Engine::UI::Text* petLevelLabel = nullptr;
    GameUI::UIButtonView* addOneLevelButton = nullptr;
    GameUI::UIButtonView* addTenLevelsButton = nullptr;
    GameUI::UIButtonView* zeroLevelButton = nullptr;
    GameUI::UIButtonView* showButton = nullptr;
    PetConversationContentView* conversationView = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // Sets the buttons and the speech box up; the label reads "PetLevel:1".
  void SetUp();
  // The show button's listener: the field's cat id and the counter's level.
  void RegisterClickShowButton(std::function<void(int petId, int petLevel)> action) {
    onClickShow_ = std::move(action);
  }
  void ShowConversation(const std::string& line);
  int GetPetLevel() const { return petLevel_; }

 private:
  void SetLevel_(int level);
  void OnShow_();

  Parts parts_;
  int petLevel_ = 1;
  std::function<void(int, int)> onClickShow_ = [](int, int) {};
  Engine::Subscription addOne_, addTen_, zero_, show_;
};

// "PetConversationTestDock" with "petIdField_", "petLevelLabel_", the four buttons and the speech box.
Engine::ObjectTemplate PetConversationTestDockTemplate();

class PetConversationManagerTester : public Engine::Component {
 public:
  struct Settings {
    std::shared_ptr<GameFramework::ApplicationFolders> folders;
    PetConversationTypeProbabilitySetting probabilitySetting;
    // The in-memory progress, else the player's progress files.
    bool ignoreServerData = true;
    PetConversationTestDock* dock = nullptr;
  };
  explicit PetConversationManagerTester(Settings settings);
  ~PetConversationManagerTester() override;
  const std::shared_ptr<Engine::DI::Kernel>& GetKernel() const { return kernel_; }

 protected:
  // Builds the container, loads the three tables and writes both progress stores' default content.
  void Start() override;

 private:
  Settings settings_;
  std::shared_ptr<Engine::DI::Kernel> kernel_;
};

}  // namespace GameLogic::PetBubbleSystem
