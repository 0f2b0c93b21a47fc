/*
 * Resets the bubble state kept per room slot and turns each frame's placed slots into a draw
 * order. The model's arrays share one index, the slot number, and the sorter uses that same number
 * to find a slot's two views.
 */
#include "bubbles/pet_bubble_model.h"

#include "bubbles/views/pet_bubble_views.h"
#include "engine/container/factory.h"

namespace GameLogic::PetBubbleSystem {

void PetBubbleModel::Initialize(int petAmount, const PetBubbleOffset& offset) {
  // A negative amount counts as zero; cast directly, it would wrap to a huge size.
  const auto n = static_cast<std::size_t>(petAmount < 0 ? 0 : petAmount);
  bubbleViewSettingData_.assign(n, BubbleViewSettingData{});
  creditBubbleActive_.assign(n, false);
  conversationBubbleActive_.assign(n, false);
  // A repeated call also drops the anchors, so they have to be set again afterwards.
  petTransforms_.assign(n, nullptr);
  petBubbleSlot_.clear();
  for (std::size_t i = 0; i < n; ++i) petBubbleSlot_.push_back(PetBubbleSlot{static_cast<int>(i), 0});
  changedBubblesIndex_.clear();
  changedBubblesIndex_.reserve(n);
  bubbleOffset_ = offset;
}

void BubbleHierarchyIndexSorter::SetBubbleViews(std::vector<BubbleCombinationView> views) {
  // The position in this vector must be the slot number, because sorting looks views up by slot.
  bubbleViews_ = std::move(views);
  changedBubblesSlot_.clear();
  changedBubblesSlot_.reserve(bubbleViews_.size());
}

void BubbleHierarchyIndexSorter::SortBubblePositionByCameraDistance(std::vector<int>& changedBubblesIndex,
                                                                    const std::vector<PetBubbleSlot>& slots) {
  for (int index : changedBubblesIndex) {
    const PetBubbleSlot& slot = slots[static_cast<std::size_t>(index)];
    // Insertion goes before the first nearer slot. Slots 0, 1 and 2 at distances 4, 9 and 4 end up
    // as 1, 0, 2 and get sibling indices 0, 1, 2.
    auto at = changedBubblesSlot_.begin();
    while (at != changedBubblesSlot_.end() && !(at->distanceWithCamera < slot.distanceWithCamera)) ++at;
    changedBubblesSlot_.insert(at, slot);
  }
  for (std::size_t p = 0; p < changedBubblesSlot_.size(); ++p) {
    const BubbleCombinationView& views = bubbleViews_[static_cast<std::size_t>(changedBubblesSlot_[p].index)];
    views.creditBubble->SetSiblingIndex(static_cast<int>(p));
    views.conversationBubble->SetSiblingIndex(static_cast<int>(p));
  }
  // Clearing keeps the reserved room, so the next frame can fill both lists without allocating.
  changedBubblesSlot_.clear();
  changedBubblesIndex.clear();
}

ENGINE_DI_FACTORY(PetBubbleModel)
ENGINE_DI_FACTORY(BubbleHierarchyIndexSorter)

}  // namespace GameLogic::PetBubbleSystem
