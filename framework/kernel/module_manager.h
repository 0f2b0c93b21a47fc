#pragma once
// Editing aid: a list of module templates that can be instantiated under one object.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace GameFramework {

struct InjectModuleInfo {
  bool enable = false;
  std::string moduleName;
  Engine::ObjectTemplate moduleTemplate;
};

class ModuleManager : public Engine::Component {
 public:
  std::vector<InjectModuleInfo>& GetInjectModuleList() { return injectModuleList_; }
  // Instantiates every enabled entry under this object, in list order.
  void LoadModules();

 private:
  void LoadModule_(const InjectModuleInfo& info);
  std::vector<InjectModuleInfo> injectModuleList_;
};

}  // namespace GameFramework
