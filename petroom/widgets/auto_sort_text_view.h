#pragma once
// Number labels that stack in the order in which they first get a text (the level-up panel's awards).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/bases/views.h"

namespace Engine {
class RectTransform;
namespace UI {
class Text;
}
}  // namespace Engine

namespace GameLogic::PetRoomSystem {

struct SortData {
  Engine::Vector3 localPosition;
  std::string txt;
  int index = 0;
  bool isDataSorted_ = false;  // its position has been applied
};

// One label: its text and its rectangle, with a callback for each change.
class SortTextView : public Engine::Component {
 public:
  // Set by the template that builds the label.
  void SetParts(Engine::UI::Text* text, Engine::RectTransform* rectTransform) {
    text_ = text;
    rectTransform_ = rectTransform;
  }
  // Empty, at (0, 0), hidden.
  void InitView();
  void SetText(const std::string& text);
  void SetLocalPosition(Engine::Vector3 position);
  // Places the label the first time, then shows the data's text.
  void SetContext(SortData& data);
  void RegisterOnTxtChange(std::function<void()> action) { onTxtChange_ = std::move(action); }
  void RegisterOnTxtPositionChange(std::function<void()> action) { onPositionChange_ = std::move(action); }

 private:
  Engine::UI::Text* text_ = nullptr;
  Engine::RectTransform* rectTransform_ = nullptr;
  std::function<void()> onTxtChange_ = [] {};
  std::function<void()> onPositionChange_ = [] {};
};

class AutoSortTextView : public GameFramework::SceneObjectViewBase {
 public:
  // The labels by index, set by the template.
  void SetTexts(std::vector<SortTextView*> texts) { texts_ = std::move(texts); }
  void CloseAll();
  void SetAlignmentYAxisOffset(float y) { offsetPos_ = Engine::Vector3{0, y, 0}; }
  // A label's first text takes the next stack position; later texts keep it.
  void SetText(int index, const std::string& text);
  void RegisterOnTxtChange(int index, std::function<void()> action);
  void RegisterOnTxtPositionChange(int index, std::function<void()> action);

 protected:
  void SetUpHook_() override;

 private:
  SortTextView& Label_(int index) const;
  std::vector<SortTextView*> texts_;
  Engine::Vector3 offsetPos_{0, 0, 0};
  std::vector<SortData> sortDatas_;
};

}  // namespace GameLogic::PetRoomSystem
