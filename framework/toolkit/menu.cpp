/*
 * Runs the open and close handlers of menus and keeps a composite's children in the order they
 * were added, each with a plain pointer back to its parent.
 */
#include "framework/toolkit/menu.h"

#include <fmt/format.h>

#include "framework/exceptions.h"

namespace GameFramework {

void MenuItemBase::Open() {
  // Set before the handler runs, so a handler that asks IsActive() already sees the new state.
  isActive_ = true;
  onOpen_();
}

void MenuItemBase::Close() {
  isActive_ = false;
  onClose_();
}

std::shared_ptr<IMenuItem> CompositMenu::GetChildMenuOf(int index) {
  // With two children, 0 and 1 pass, while -1 and 2 throw.
  if (index < 0 || index >= static_cast<int>(menus_.size())) {
    throw IndexOutOfRangeException(
        fmt::format("menu \"{}\" has no child {} (children: {})", GetName(), index, menus_.size()));
  }
  return menus_[static_cast<size_t>(index)];
}

std::shared_ptr<IMenuItem> CompositMenu::GetChildMenuOf(const std::string& name) {
  for (const auto& menu : menus_) {
    if (menu->GetName() == name) return menu;
  }
  return nullptr;
}

void CompositMenu::Add(std::shared_ptr<IMenuItem> menu) {
  menus_.push_back(menu);
  menu->AddParentMenu(this);
}

}  // namespace GameFramework
