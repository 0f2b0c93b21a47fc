#pragma once
// A tree of menus that open and close; a walker steps through it by child index or name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class IMenuItem : public std::enable_shared_from_this<IMenuItem> {
 public:
  virtual ~IMenuItem() = default;
  virtual void Open() = 0;
  virtual std::shared_ptr<IMenuItem> GetChildMenuOf(int index) = 0;
  virtual std::shared_ptr<IMenuItem> GetChildMenuOf(const std::string& name) = 0;
  virtual void Add(std::shared_ptr<IMenuItem> menu) = 0;
  // The parent is not owned: a child never outlives the tree that holds it.
  virtual void AddParentMenu(IMenuItem* parnetMenu) = 0;
  // The direct parent.
  virtual IMenuItem* GetRootMenu() = 0;
  virtual std::vector<std::shared_ptr<IMenuItem>> GetChildren() = 0;
  virtual void Close() = 0;
  virtual void RegisterOnOpen(std::function<void()> action) = 0;
  virtual void RegisterOnClose(std::function<void()> action) = 0;
  virtual std::string GetName() const = 0;
  virtual void SetName(const std::string& name) = 0;
};

// The state every menu keeps: its flag, parent, name and the two handlers.
class MenuItemBase : public IMenuItem {
 public:
  void Open() override;
  void Close() override;
  void AddParentMenu(IMenuItem* parnetMenu) override { parentMenu_ = parnetMenu; }
  IMenuItem* GetRootMenu() override { return parentMenu_; }
  void RegisterOnOpen(std::function<void()> action) override { onOpen_ = std::move(action); }
  void RegisterOnClose(std::function<void()> action) override { onClose_ = std::move(action); }
  std::string GetName() const override { return name_; }
  void SetName(const std::string& name) override { name_ = name; }
  bool IsActive() const { return isActive_; }

 private:
  bool isActive_ = false;
  IMenuItem* parentMenu_ = nullptr;
  std::function<void()> onOpen_ = [] {};
  std::function<void()> onClose_ = [] {};
  std::string name_;
};

class CompositMenu : public MenuItemBase {
 public:
  // IndexOutOfRangeException for an index outside the children.
  std::shared_ptr<IMenuItem> GetChildMenuOf(int index) override;
  // The first child of that name, or nullptr.
  std::shared_ptr<IMenuItem> GetChildMenuOf(const std::string& name) override;
  void Add(std::shared_ptr<IMenuItem> menu) override;
  std::vector<std::shared_ptr<IMenuItem>> GetChildren() override { return menus_; }

 private:
  std::vector<std::shared_ptr<IMenuItem>> menus_;
};

// A menu without children: every child lookup answers the leaf itself. Must be held by a shared_ptr.
class LeafMenu : public MenuItemBase {
 public:
  std::shared_ptr<IMenuItem> GetChildMenuOf(int) override { return shared_from_this(); }
  std::shared_ptr<IMenuItem> GetChildMenuOf(const std::string&) override { return shared_from_this(); }
  void Add(std::shared_ptr<IMenuItem>) override {}
  std::vector<std::shared_ptr<IMenuItem>> GetChildren() override { return {shared_from_this()}; }
  void SetSiblingIndex(int) {}
};

}  // namespace GameFramework
