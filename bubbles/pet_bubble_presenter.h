#pragma once
// The bubble layer over the room's cats: every frame, after the frame's updates, it places each slot's coin
// and conversation bubble over its cat on the effect canvas, shows the requested ones whose cat is in front
// of the camera and draws nearer cats' bubbles on top.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace GameLogic::PetRoomSystem {
struct PetInRoomAmountSetting;
}

namespace GameLogic::PetBubbleSystem {

class IPetBubbleView;
class PetBubbleModel;
struct PetBubbleOffset;
class BubbleHierarchyIndexSorter;

class PetBubblePresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<IPetBubbleView, PetBubbleModel, PetBubbleOffset, BubbleHierarchyIndexSorter,
                                  PetRoomSystem::PetInRoomAmountSetting>;
  PetBubblePresenter(std::shared_ptr<IPetBubbleView> view, std::shared_ptr<PetBubbleModel> model,
                     std::shared_ptr<PetBubbleOffset> offset,
                     std::shared_ptr<BubbleHierarchyIndexSorter> sorter,
                     std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount);
  virtual ~PetBubblePresenter();

  // Builds the bubbles of every room slot and takes the view's per-frame step.
  virtual void SetUp();
  virtual void OpenCreditBubble(int bubbleIndex);
  virtual void CloseCreditBubble(int bubbleIndex);
  virtual void ShowConversationBubble(int bubbleIndex);
  virtual void HideConversationBubble(int bubbleIndex);
  // The anchor above the slot's cat.
  virtual void SetPetTransform(int petIndex, Engine::Transform* transform);
  // The effect canvas builder gives the bubbles their canvas and camera.
  virtual void SetCanvasRectTransform(Engine::RectTransform* rectTransform);
  virtual void SetLookCanvasCamera(Engine::Camera* camera);
  virtual Engine::RectTransform* CanvasRectTransform() const { return canvasRect_; }
  virtual Engine::Camera* LookCanvasCamera() const { return lookCamera_; }
  // The whole layer; hidden, its flags stay and its step pauses.
  virtual void Show();
  virtual void Hide();
  virtual void RegisterCreditBubbleClickEvent(int buttonIndex, Action action);
  virtual void RegisterConversationBubbleClickEvent(int buttonIndex, Action action);
  virtual void SetAwardCreditAmount(int bubbleIndex, int amount);
  virtual void PlayAwardCreditAnimation(int bubbleIndex);
  virtual float GetBubbleAnimationDuration() const;
  virtual void PlayCoinBubbleButtonClickedSound();
  virtual void PlayBubbleGameButtonClickedSound();

  // The per-frame step (the view raises it after the frame's updates).
  void CalculateBubbleState();

 private:
  std::shared_ptr<IPetBubbleView> view_;
  std::shared_ptr<PetBubbleModel> model_;
  std::shared_ptr<PetBubbleOffset> offset_;
  std::shared_ptr<BubbleHierarchyIndexSorter> sorter_;
  std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount_;
  Engine::RectTransform* canvasRect_ = nullptr;
  Engine::Camera* lookCamera_ = nullptr;
  Engine::Subscription step_;
};
ENGINE_DI_FACTORY_DECL(PetBubblePresenter)

}  // namespace GameLogic::PetBubbleSystem
