/*
 * Checks the black frame's rectangle at set-up, and sorts screen objects into named child groups.
 * AddChild looks the name up first and creates a group only when none is found, so two children
 * added under "A" share one parent.
 */
#include "ui/tips/screen_frames.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"

namespace GameUI {

void BlackBoundaryView::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(rectTransform_); }

void UIRepositoryRoot::AddChild(const std::string& repositoryName, Engine::GameObject& child) {
  Engine::GameObject* repository = GetRepository(repositoryName);
  if (repository == nullptr) repository = &CreateRepository_(repositoryName);
  child.GetTransform().SetParent(&repository->GetTransform(), false);
}

bool UIRepositoryRoot::HasRepository(const std::string& repositoryName) const {
  return GetRepository(repositoryName) != nullptr;
}

Engine::GameObject* UIRepositoryRoot::GetRepository(const std::string& repositoryName) const {
  // Compares with the group object's current name, so a renamed group is no longer found under its
  // old one.
  auto found = std::find_if(repositories_.begin(), repositories_.end(),
                            [&](const Engine::GameObject* group) { return group->Name() == repositoryName; });
  return found == repositories_.end() ? nullptr : *found;
}

Engine::GameObject& UIRepositoryRoot::CreateRepository_(const std::string& repositoryName) {
  Engine::GameObject& repository = GetGameObject().CreateChild(repositoryName);
  // Entries are never removed here, so a group object has to live as long as this root.
  repositories_.push_back(&repository);
  return repository;
}

}  // namespace GameUI
