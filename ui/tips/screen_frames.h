#pragma once
// The black frame around the screen, and the root that groups pooled screen objects by name.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/bases/views.h"

namespace Engine {
class GameObject;
}

namespace GameUI {

// Drawn by its template; it only needs its rectangle.
class BlackBoundaryView : public GameFramework::ScreenViewBase {
 protected:
  void SetUpHook_() override;
};

class UIRepositoryRoot : public Engine::Component {
 public:
  // Creates the named group on first use and moves child under it, keeping child's local values.
  void AddChild(const std::string& repositoryName, Engine::GameObject& child);
  bool HasRepository(const std::string& repositoryName) const;
  // The first group of that name, or null.
  Engine::GameObject* GetRepository(const std::string& repositoryName) const;

 private:
  Engine::GameObject& CreateRepository_(const std::string& repositoryName);

  std::vector<Engine::GameObject*> repositories_;
};

}  // namespace GameUI
