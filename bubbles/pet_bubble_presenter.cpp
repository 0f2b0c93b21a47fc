/*
 * Turns the requested bubble flags and the cats' anchors into positions on the canvas. The open,
 * close, show and hide calls for single bubbles only write flags into the model; nothing moves
 * until the view raises its step and CalculateBubbleState reads them. That step fills the
 * placement data, passes it to the view and lets the sorter set the draw order. SetUp must run
 * before flags or anchors are set, because the model's arrays are empty until then.
 */
#include "bubbles/pet_bubble_presenter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bubbles/pet_bubble_model.h"
#include "bubbles/views/pet_bubble_views.h"
#include "engine/camera/camera.h"
#include "engine/container/factory.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "petroom/definitions/pet_editor_settings.h"

namespace GameLogic::PetBubbleSystem {

PetBubblePresenter::PetBubblePresenter(std::shared_ptr<IPetBubbleView> view,
                                       std::shared_ptr<PetBubbleModel> model,
                                       std::shared_ptr<PetBubbleOffset> offset,
                                       std::shared_ptr<BubbleHierarchyIndexSorter> sorter,
                                       std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petAmount)
    : view_(std::move(view)),
      model_(std::move(model)),
      offset_(std::move(offset)),
      sorter_(std::move(sorter)),
      petAmount_(std::move(petAmount)) {}

PetBubblePresenter::~PetBubblePresenter() = default;

void PetBubblePresenter::SetUp() {
  const int n = petAmount_->PetAmount;
  // The views are built first because the sorter asks for them below. The model gets the same
  // amount, so view, flag and anchor share one slot number.
  view_->BuildBubbleViews(n);
  model_->Initialize(n, *offset_);
  model_->canvasRectTransform_ = canvasRect_;
  model_->lookCanvasCamera_ = lookCamera_;
  sorter_->SetBubbleViews(view_->GetBubbleCombinationView());
  // The callback captures this, so the subscription is kept as a member. It is declared last and
  // is therefore destroyed before the view and model it works with.
  step_ = view_->RegisterOnCalculateBubbleState([this] { CalculateBubbleState(); });
}

void PetBubblePresenter::OpenCreditBubble(int i) {
  // at() throws for a slot outside the amount given at set-up. A negative number wraps to a huge
  // index in the cast and throws as well.
  model_->creditBubbleActive_.at(static_cast<std::size_t>(i)) = true;
}
void PetBubblePresenter::CloseCreditBubble(int i) {
  model_->creditBubbleActive_.at(static_cast<std::size_t>(i)) = false;
}
void PetBubblePresenter::ShowConversationBubble(int i) {
  model_->conversationBubbleActive_.at(static_cast<std::size_t>(i)) = true;
}
void PetBubblePresenter::HideConversationBubble(int i) {
  model_->conversationBubbleActive_.at(static_cast<std::size_t>(i)) = false;
}

void PetBubblePresenter::SetPetTransform(int petIndex, Engine::Transform* transform) {
  // The model keeps a bare pointer and does not own it. Pass null before the anchor goes away; the
  // slot then stays hidden.
  model_->petTransforms_.at(static_cast<std::size_t>(petIndex)) = transform;
}

void PetBubblePresenter::SetCanvasRectTransform(Engine::RectTransform* rectTransform) {
  canvasRect_ = rectTransform;
  // The canvas may arrive before or after SetUp. The getter answers from the presenter's copy,
  // while the per-frame step reads the model's, so both are written.
  if (model_) model_->canvasRectTransform_ = rectTransform;
}

void PetBubblePresenter::SetLookCanvasCamera(Engine::Camera* camera) {
  lookCamera_ = camera;
  if (model_) model_->lookCanvasCamera_ = camera;
}

void PetBubblePresenter::Show() { view_->Show(); }
void PetBubblePresenter::Hide() { view_->Hide(); }

// From here on the calls go straight to the view, whose bubbles are built in SetUp.
void PetBubblePresenter::RegisterCreditBubbleClickEvent(int buttonIndex, Action action) {
  view_->RegisterCreditBubbleClickEvent(buttonIndex, std::move(action));
}
void PetBubblePresenter::RegisterConversationBubbleClickEvent(int buttonIndex, Action action) {
  view_->RegisterConversationBubbleClickEvent(buttonIndex, std::move(action));
}
void PetBubblePresenter::SetAwardCreditAmount(int bubbleIndex, int amount) {
  view_->SetAwardCreditAmount(bubbleIndex, amount);
}
void PetBubblePresenter::PlayAwardCreditAnimation(int bubbleIndex) {
  view_->PlayAwardCreditAnimation(bubbleIndex);
}
float PetBubblePresenter::GetBubbleAnimationDuration() const { return view_->GetBubbleAnimationDuration(); }
void PetBubblePresenter::PlayCoinBubbleButtonClickedSound() { view_->PlayCoinBubbleButtonClickedSound(); }
void PetBubblePresenter::PlayBubbleGameButtonClickedSound() { view_->PlayBubbleGameButtonClickedSound(); }

void PetBubblePresenter::CalculateBubbleState() {
  PetBubbleModel& m = *model_;
  const Engine::Camera* camera = m.lookCanvasCamera_;
  // Without the effect canvas's camera and rectangle nothing can be placed: every bubble stays hidden.
  const bool canPlace = camera != nullptr && m.canvasRectTransform_ != nullptr;
  const PetBubbleOffset& offset = m.bubbleOffset_;
  const std::size_t n = m.bubbleViewSettingData_.size();
  for (std::size_t i = 0; i < n; ++i) {
    BubbleViewSettingData& data = m.bubbleViewSettingData_[i];
    const Engine::Transform* anchor = m.petTransforms_[i];
    // Both flags start as false, so each early continue below leaves the slot hidden instead of
    // showing last frame's state.
    data.CreditBubbleActivation = false;
    data.ConversationBubbleActivation = false;
    if (!canPlace || anchor == nullptr) continue;
    const Engine::Vector3 anchorPosition = anchor->Position();
    // The height offset is added in world space before projecting, so it shrinks on screen with
    // distance. The distance below is measured from the anchor itself, without the offset.
    const Engine::Vector3 p =
        camera->WorldToScreenPoint(anchorPosition + Engine::Vector3(0, offset.dockWorldPosHeightOffset, 0));
    if (!(p.z > 0)) continue;  // behind the camera: neither bubble this frame
    data.BubblePositionInScreen = p;
    data.CreditBubbleActivation = m.creditBubbleActive_[i];
    data.ConversationBubbleActivation = m.conversationBubbleActive_[i];
    // With neither bubble requested the slot skips the canvas conversion and is left out of the
    // sorting.
    if (!data.CreditBubbleActivation && !data.ConversationBubbleActivation) continue;
    const Engine::Vector3 cameraPosition = camera->GetTransform().Position();
    const float dist = (anchorPosition - cameraPosition).Magnitude();
    Engine::Vector2 local;
    Engine::UI::ScreenPointToLocalPointInRectangle(*m.canvasRectTransform_, Engine::Vector2(p.x, p.y), camera,
                                                   local);
    // With the module's values (ratio 10, bounds 0 and 60), distance 5 gives 10 * 5 - 2 = 48,
    // distance 8 gives 78 and is cut to 60, and distance 0.1 gives -1 and is raised to 0. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    const float lift = std::clamp(offset.distanceRatio * dist - 2, offset.dockMinHeightOffset,
                                  std::max(offset.dockMinHeightOffset, offset.dockMaxHeightOffset));
    data.BubbleAnchorPosition = local + Engine::Vector2(0, lift);
    m.petBubbleSlot_[i].distanceWithCamera = dist;
    // A slot is added at most once per frame, so the list stays within the room reserved for it.
    m.changedBubblesIndex_.push_back(static_cast<int>(i));
  }
  // The view gets the data of all slots, including hidden ones, so it can switch those off. The
  // sorter then empties the index list, which the next frame relies on.
  view_->SetBubbleStatus(m.bubbleViewSettingData_);
  sorter_->SortBubblePositionByCameraDistance(m.changedBubblesIndex_, m.petBubbleSlot_);
}

ENGINE_DI_FACTORY(PetBubblePresenter)

}  // namespace GameLogic::PetBubbleSystem
