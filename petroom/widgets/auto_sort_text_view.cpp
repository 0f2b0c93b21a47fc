/*
 * Stacks labels by the order in which their indexes first receive text, not by index.
 * AutoSortTextView keeps one SortData per index in use and hands it to the label, which places
 * itself once and then refreshes its text. CloseAll empties that list, so stacking starts again
 * from the first position.
 */
#include "petroom/widgets/auto_sort_text_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"

namespace GameLogic::PetRoomSystem {

void SortTextView::InitView() {
  text_->SetText("");
  rectTransform_->SetAnchoredPosition({0, 0});
  GetGameObject().SetActive(false);
}

void SortTextView::SetText(const std::string& text) {
  text_->SetText(text);
  onTxtChange_();
}

void SortTextView::SetLocalPosition(Engine::Vector3 position) {
  rectTransform_->SetLocalPosition(position);
  onPositionChange_();
}

void SortTextView::SetContext(SortData& data) {
  // Read before the flag is set, because the position callback at the end still depends on it.
  const bool place = !data.isDataSorted_;
  if (place) {
    data.isDataSorted_ = true;
    SetLocalPosition(data.localPosition);
  }
  SetText(data.txt);
  GetGameObject().SetActive(true);
  // Both callbacks have already run inside the setters, possibly while the label was hidden; they
  // run again now that it is active.
  onTxtChange_();
  if (place) onPositionChange_();
}

void AutoSortTextView::SetUpHook_() {
  sortDatas_.clear();
  CloseAll();
}

// Registered callbacks stay in place and are not run by this reset.
void AutoSortTextView::CloseAll() {
  sortDatas_.clear();
  for (SortTextView* label : texts_) label->InitView();
}

SortTextView& AutoSortTextView::Label_(int index) const {
  if (index < 0 || index >= static_cast<int>(texts_.size())) {
    throw GameFramework::ArgumentOutOfRangeException("index");
  }
  return *texts_[index];
}

void AutoSortTextView::SetText(int index, const std::string& text) {
  SortTextView& label = Label_(index);
  SortData* data = nullptr;
  for (auto& sortData : sortDatas_) {
    if (sortData.index == index) data = &sortData;
  }
  if (!data) {
    // The count before insertion is the stack position: with a y offset of 40, first texts for
    // index 3 and then 1 land at y 0 and 40.
    const float position = static_cast<float>(sortDatas_.size());
    sortDatas_.push_back(SortData{offsetPos_ * position, text, index, false});
    data = &sortDatas_.back();
  } else {
    data->txt = text;
  }
  label.SetContext(*data);
}

void AutoSortTextView::RegisterOnTxtChange(int index, std::function<void()> action) {
  Label_(index).RegisterOnTxtChange(std::move(action));
}

void AutoSortTextView::RegisterOnTxtPositionChange(int index, std::function<void()> action) {
  Label_(index).RegisterOnTxtPositionChange(std::move(action));
}

}  // namespace GameLogic::PetRoomSystem
