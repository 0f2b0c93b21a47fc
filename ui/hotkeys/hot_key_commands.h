#pragma once
// The developers' commands: each runs at most once at a time, and the set a build registers on the
// hot-key panel (empty unless the build includes the developer commands).
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameUI {

class BaseHotKeyCommand {
 public:
  virtual ~BaseHotKeyCommand() = default;
  // Ignored while the command's earlier run has not ended.
  void Execute();
  void OnExecuteEnd() { protocolProgressing_ = false; }
  bool IsProgressing() const { return protocolProgressing_; }
  void SetHotKeyName(std::string name) { hotKeyName_ = std::move(name); }
  const std::string& GetHotKeyName() const { return hotKeyName_; }

 protected:
  // The command's work; it calls OnExecuteEnd when done.
  virtual void OnExecuteEventTriggeredEvent() {}

 private:
  bool protocolProgressing_ = false;
  std::string hotKeyName_;
};

// The commands of one scene's panel, labelled, in button order.
class IHotKeyCommandSet {
 public:
  virtual ~IHotKeyCommandSet() = default;
  // Sets each command's label and amount, then hands them out.
  virtual std::vector<std::shared_ptr<BaseHotKeyCommand>> GetHotKeyCommands() = 0;
};

// What a shipped build registers: nothing.
class NoHotKeyCommands : public IHotKeyCommandSet {
 public:
  std::vector<std::shared_ptr<BaseHotKeyCommand>> GetHotKeyCommands() override { return {}; }
};
ENGINE_DI_FACTORY_DECL(NoHotKeyCommands)

}  // namespace GameUI
