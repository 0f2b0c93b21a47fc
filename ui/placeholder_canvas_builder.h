#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace GameUI {

// Stands in for the scene builder: at Start, moves the named root objects (views that templates made)
// under this object's canvas, keeping their local values, and sets each view up once.
class PlaceholderCanvasBuilder : public Engine::Component {
 public:
  explicit PlaceholderCanvasBuilder(std::vector<std::string> viewNames) : viewNames_(std::move(viewNames)) {}

 protected:
  void Start() override;

 private:
  std::vector<std::string> viewNames_;
};

}  // namespace GameUI
