#pragma once
// What the bubble layer keeps per room slot: the requested flags, the cats' anchors, this frame's placement,
// and the draw-order sorter over the placed slots.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace GameLogic::PetBubbleSystem {

class PetAwardCreditBubbleUnitView;
class PetConversationBubbleUnitView;

struct PetBubbleSlot {
  int index = 0;
  float distanceWithCamera = 0;
};

// One slot's placement, recomputed every frame.
struct BubbleViewSettingData {
  bool CreditBubbleActivation = false;
  bool ConversationBubbleActivation = false;
  Engine::Vector3 BubblePositionInScreen;
  Engine::Vector2 BubbleAnchorPosition;
};

// Editor values: how far above its anchor a cat's bubbles sit.
struct PetBubbleOffset {
  // World units added to the anchor's height before it is projected.
  float dockWorldPosHeightOffset = 0;
  // Canvas units: bounds of the lift that grows with the distance.
  float dockMinHeightOffset = 0;
  float dockMaxHeightOffset = 0;
  // Canvas units of lift per world unit of camera distance.
  float distanceRatio = 0;
};

// Both bubbles of one slot.
struct BubbleCombinationView {
  PetAwardCreditBubbleUnitView* creditBubble = nullptr;
  PetConversationBubbleUnitView* conversationBubble = nullptr;
};

class PetBubbleModel {
 public:
  // Every array sized to n, both flags cleared.
  void Initialize(int petAmount, const PetBubbleOffset& offset);
  int PetAmount() const { return static_cast<int>(bubbleViewSettingData_.size()); }

  std::vector<BubbleViewSettingData> bubbleViewSettingData_;
  std::vector<bool> creditBubbleActive_;
  std::vector<bool> conversationBubbleActive_;
  std::vector<Engine::Transform*> petTransforms_;
  std::vector<PetBubbleSlot> petBubbleSlot_;
  Engine::RectTransform* canvasRectTransform_ = nullptr;
  Engine::Camera* lookCanvasCamera_ = nullptr;
  // The slots placed this frame; its room is made once.
  std::vector<int> changedBubblesIndex_;
  PetBubbleOffset bubbleOffset_;
};
ENGINE_DI_FACTORY_DECL(PetBubbleModel)

// Nearer cats' bubbles draw above farther ones.
class BubbleHierarchyIndexSorter {
 public:
  void SetBubbleViews(std::vector<BubbleCombinationView> views);
  // Orders the placed slots farthest first (equal distances keep their arrival order) and gives both views
  // of the slot at position p sibling index p. Both lists are emptied.
  void SortBubblePositionByCameraDistance(std::vector<int>& changedBubblesIndex,
                                          const std::vector<PetBubbleSlot>& slots);

 private:
  std::vector<PetBubbleSlot> changedBubblesSlot_;
  std::vector<BubbleCombinationView> bubbleViews_;
};
ENGINE_DI_FACTORY_DECL(BubbleHierarchyIndexSorter)

}  // namespace GameLogic::PetBubbleSystem
