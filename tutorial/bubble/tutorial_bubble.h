/*
 * Splits the bubble into three layers that the container wires together: the handler is the entry
 * point, the presenter drives the view, and the model converts positions. SetUp must run before
 * the first ShowBubble, since it gives the model its canvas rectangle and camera. The classes hold
 * their collaborators through shared_ptr, while the model keeps plain pointers to the rectangle
 * and camera.
 */
#pragma once
// The tutorial's own conversation bubble over the first cat, placed through the intro camera's look target.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/math.h"

namespace Engine {
// Forward declarations are enough here, as the header uses these types only through pointers and
// template arguments; the source file includes the full definitions.
class Camera;
class RectTransform;
}  // namespace Engine
namespace GameUI {
class PetRoomCamera;
class GameCanvas;
// Used only as a type, to pick one particular GameCanvas from the container.
struct PetRoomEffectCanvasTag;
}  // namespace GameUI
namespace GameLogic::PetBubbleSystem {
class PetConversationBubbleUnitView;
// Likewise picks the tutorial's bubble view among bindings of the same view type.
struct TutorialConversationBubbleTag;
}  // namespace GameLogic::PetBubbleSystem
namespace GameLogic::PetRoomSystem {
class IntroVirtualCamera;
}

namespace GameLogic::TutorialSystem {

struct ConversationTutorialSetting;

class TutorialBubbleModel {
 public:
  using Inject = Engine::DI::Deps<ConversationTutorialSetting>;
  explicit TutorialBubbleModel(std::shared_ptr<ConversationTutorialSetting> setting)
      : setting_(std::move(setting)) {}
  // Stores the pointer without taking ownership, so the rectangle must outlive its use here or be
  // replaced by another call.
  void SetCanvasRectTransform(const Engine::RectTransform* rect) { canvasRectTransform_ = rect; }
  void SetLookCanvasCamera(const Engine::Camera* camera) { lookCanvasCamera_ = camera; }
  const Engine::RectTransform* GetCanvasRectTransform() const { return canvasRectTransform_; }
  const Engine::Camera* GetLookCanvasCamera() const { return lookCanvasCamera_; }
  // The canvas point over a world position, seen through the game camera.
  Engine::Vector2 GetBubblePosition(Engine::Vector3 world) const;

 private:
  std::shared_ptr<ConversationTutorialSetting> setting_;
  // Both stay null until placement is set, and GetBubblePosition checks them before use.
  const Engine::RectTransform* canvasRectTransform_ = nullptr;
  const Engine::Camera* lookCanvasCamera_ = nullptr;
};
ENGINE_DI_FACTORY_DECL(TutorialBubbleModel)

class TutorialBubblePresenter {
 public:
  using Inject = Engine::DI::Deps<TutorialBubbleModel, PetRoomSystem::IntroVirtualCamera,
                                  Engine::DI::Tagged<PetBubbleSystem::PetConversationBubbleUnitView,
                                                     PetBubbleSystem::TutorialConversationBubbleTag>,
                                  ConversationTutorialSetting>;
  TutorialBubblePresenter(std::shared_ptr<TutorialBubbleModel> model,
                          std::shared_ptr<PetRoomSystem::IntroVirtualCamera> introVirtualCamera,
                          std::shared_ptr<PetBubbleSystem::PetConversationBubbleUnitView> bubbleView,
                          std::shared_ptr<ConversationTutorialSetting> setting)
      : model_(std::move(model)),
        introVirtualCamera_(std::move(introVirtualCamera)),
        bubbleView_(std::move(bubbleView)),
        setting_(std::move(setting)) {}
  // Over the intro camera's look target plus the setting's pivot, at the setting's size.
  void ShowBubble();
  // Only switches the view off; position and scale stay until the next ShowBubble sets them again.
  void HideBubble();
  // The canvas the bubble lies on and the camera it is seen through.
  void SetPlacement(const Engine::RectTransform* canvasRect, const Engine::Camera* camera);

 private:
  // Holds the placement between SetPlacement and later ShowBubble calls; the presenter keeps no
  // copy of its own.
  std::shared_ptr<TutorialBubbleModel> model_;
  std::shared_ptr<PetRoomSystem::IntroVirtualCamera> introVirtualCamera_;
  std::shared_ptr<PetBubbleSystem::PetConversationBubbleUnitView> bubbleView_;
  std::shared_ptr<ConversationTutorialSetting> setting_;
};
ENGINE_DI_FACTORY_DECL(TutorialBubblePresenter)

class TutorialBubbleHandler {
 public:
  using Inject = Engine::DI::Deps<GameUI::PetRoomCamera,
                                  Engine::DI::Tagged<GameUI::GameCanvas, GameUI::PetRoomEffectCanvasTag>,
                                  TutorialBubblePresenter>;
  TutorialBubbleHandler(std::shared_ptr<GameUI::PetRoomCamera> gameCamera,
                        std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas,
                        std::shared_ptr<TutorialBubblePresenter> presenter)
      : gameCamera_(std::move(gameCamera)),
        petRoomEffectCanvas_(std::move(petRoomEffectCanvas)),
        presenter_(std::move(presenter)) {}
  // Virtual like the methods below, so a derived handler can stand in for this one and be
  // destroyed through a base pointer.
  virtual ~TutorialBubbleHandler() = default;
  // The model takes the effect canvas's rectangle and the game camera.
  virtual void SetUp();
  // Passes straight to the presenter and does not call SetUp itself, so the order is left to the
  // caller.
  virtual void ShowBubble();
  virtual void HideBubble();

 private:
  // Read together with the canvas in SetUp only; if either supplies a different camera or
  // rectangle later, SetUp has to run again for the model to see it.
  std::shared_ptr<GameUI::PetRoomCamera> gameCamera_;
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  std::shared_ptr<TutorialBubblePresenter> presenter_;
};
ENGINE_DI_FACTORY_DECL(TutorialBubbleHandler)

}  // namespace GameLogic::TutorialSystem
