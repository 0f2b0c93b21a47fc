/*
 * Carries a placement to the server and turns a facility by dragging. Install picks the install or
 * the angle command; a refused install leads on to a query of the area's slots, after which the
 * area and the bag are rebuilt to match the answer. The room block goes up with the request and
 * comes down at the end of the chain, whichever way it went. RotateFacilityPresenter keeps the yaw
 * in its model and on the pivot in step, and turns the movement between two drag events into
 * degrees.
 */
#include "facilities/facility/facility_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/rotate_facility_view.h"
#include "facilities/facility_queue_commands.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::FacilitySystem {

InstallPlayerSceneObjectHandler::InstallPlayerSceneObjectHandler(
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<GameNetwork::InstallPlayerSceneObjectCommand> installCommand,
    std::shared_ptr<GameNetwork::ChangeSceneObjectAngleCommand> angleCommand,
    std::shared_ptr<GameNetwork::GetPlayerAreaSlotInfoCommand> slotInfoCommand,
    std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
    std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : petRoomBlock_(std::move(petRoomBlock)),
      installCommand_(std::move(installCommand)),
      angleCommand_(std::move(angleCommand)),
      slotInfoCommand_(std::move(slotInfoCommand)),
      ownedRefresh_(std::move(ownedRefresh)),
      ownedInitializer_(std::move(ownedInitializer)),
      areaFacilityInstaller_(std::move(areaFacilityInstaller)),
      accountInfo_(std::move(accountInfo)) {}

InstallPlayerSceneObjectHandler::~InstallPlayerSceneObjectHandler() = default;

// The id is compared before the angle. Against a stored facility 12 at angle 0, a placement of 15
// at 30 goes out as an install with its angle, 12 at 30 as an angle change, and 12 at 0 sends
// nothing and raises no block.
void InstallPlayerSceneObjectHandler::Install(const GameNetwork::SceneObjectInstallData& data) {
  // Kept in a member because OnSlotsReply_ needs it two replies later, when the argument is long
  // gone.
  sceneObjectInstallData_ = data;
  if (data.TargetObjectID != prevSceneObjectInstallData_.TargetObjectID) {
    answer_ = installCommand_->SendInstallPackage(
        accountInfo_->PlayerIdText(), data,
        [this](std::shared_ptr<GameNetwork::InstallPlayerSceneObjectResultPackage> reply) {
          OnInstallReply_(reply->Result);
        });
    petRoomBlock_->Show();
  } else if (data.Angle != prevSceneObjectInstallData_.Angle) {
    answer_ = angleCommand_->SendChangeAnglePackage(
        accountInfo_->PlayerIdText(), data,
        [this](std::shared_ptr<GameNetwork::ChangeAreaSlotAngleResultPackage> reply) {
          // A refused turn is logged and the pivot stays as it is; the block is lifted in both
          // cases so the room can be used again.
          if (!reply->Result) {
            Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                                     "Cannot rotate player scene object, please check problem.");
          }
          petRoomBlock_->Hide();
        });
    petRoomBlock_->Show();
  }
}

// After a success the bag already shows the swap, so the owned data is fetched without a rebuild.
// A refusal first asks what the slots really hold.
void InstallPlayerSceneObjectHandler::OnInstallReply_(bool result) {
  if (result) {
    RefreshOwned_(false);
    return;
  }
  answer_ = slotInfoCommand_->SendGetInfoPackage(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::GetPlayerAreaSlotInfoResultPackage> reply) {
        OnSlotsReply_(*reply);
      });
}

void InstallPlayerSceneObjectHandler::OnSlotsReply_(
    const GameNetwork::GetPlayerAreaSlotInfoResultPackage& reply) {
  const auto& sent = sceneObjectInstallData_;
  // No record of the slot is an empty slot of the placement's own area.
  GameNetwork::AreaSlotInfo slot{sent.AreaID, sent.SlotID, -1, 0};
  if (auto found = reply.GetInfo(sent.AreaID, sent.SlotID)) slot = *found;
  // Rebuilds when the server's slot differs from what was sent: with 15 sent and 12 in the slot,
  // 12 is built again, and with no record -1 empties the area. Slots other than 0 are left alone.
  if (sent.SlotID == 0 && slot.ObjectID != sent.TargetObjectID) areaFacilityInstaller_->BuildFacility(slot);
  // The bag kept the refused swap: it is rebuilt from the server's owned list.
  RefreshOwned_(sent.SlotID == 0);
}

// Last step of both install outcomes. The end handler is registered before Execute so that the end
// cannot be missed, and the bag is rebuilt inside it, once the fetch is over.
void InstallPlayerSceneObjectHandler::RefreshOwned_(bool rebuildBag) {
  refreshed_ = ownedRefresh_->RegisterOnEndOfExecuted([this, rebuildBag] {
    if (rebuildBag) ownedInitializer_->InitializePlayerOwnedFacilityInfo();
    petRoomBlock_->Hide();
  });
  ownedRefresh_->Execute();
}

RotateFacilityPresenter::RotateFacilityPresenter(std::shared_ptr<RotateFacilityModel> model,
                                                 std::shared_ptr<IRotateFacilityView> view,
                                                 std::shared_ptr<Engine::Runtime> runtime)
    : model_(std::move(model)), view_(std::move(view)), runtime_(std::move(runtime)) {}

// Must run before any dragging: it gives the calculator the screen size and the model its limits.
// The yaw may go from -90 to 90, and sensitive_ is the number of degrees per unit of displacement.
void RotateFacilityPresenter::SetUp() {
  const auto& device = runtime_->GetDevice();
  model_->touchDisplacementCalculator_.SetScreenWidth(static_cast<float>(device.ScreenWidth()));
  model_->touchDisplacementCalculator_.SetScreenHeight(static_cast<float>(device.ScreenHeight()));
  model_->sensitive_ = 150;
  model_->minimumRotationY_ = -90;
  model_->maximumRotationY_ = 90;
  view_->AddEventTriggerListener(EventTriggerType::PointerDown, [this] { InputDown(); });
  view_->AddEventTriggerListener(EventTriggerType::Drag, [this] { InputDrag(); });
  view_->AddEventTriggerListener(EventTriggerType::EndDrag, [this] { InputDragEnd(); });
  view_->Hide();
}

// The pivot must not be null, since its angle is read at once. Calls that follow turn this pivot,
// so it has to be set for the area being edited.
void RotateFacilityPresenter::SetPivotTransform(Engine::Transform* pivot) {
  model_->pivotTransform_ = pivot;
  float yaw = pivot->EulerAngles().y;
  // Euler angles are commonly reported from 0 up to 360, so a left turn of 30 may arrive as 330
  // and is brought below zero to fit the signed range. Because of the floor, 90.4 still counts as
  // 90 and is left unchanged.
  if (std::floor(yaw) > model_->maximumRotationY_) yaw -= model_->circleAngleAmount_;
  model_->currentRotationY_ = yaw;
}

// Clears the model along with the pivot; otherwise the next drag would continue from the old
// angle. Without a pivot the model alone is reset.
void RotateFacilityPresenter::ResetRotation() {
  model_->currentRotationY_ = 0;
  if (model_->pivotTransform_ != nullptr) model_->pivotTransform_->SetLocalEulerAngles({0, 0, 0});
}

void RotateFacilityPresenter::Show() { view_->Show(); }

void RotateFacilityPresenter::HIde() { view_->Hide(); }

// Puts both points at the press and takes the displacement there as the baseline, so the first
// drag event adds just the movement made since. Touch counts with exactly one finger.
void RotateFacilityPresenter::InputDown() {
  model_->startDrag_ = true;
  const Engine::Input& input = runtime_->GetInput();
  auto& calculator = model_->touchDisplacementCalculator_;
  if (input.GetMouseButtonDown(0)) {
    const Engine::Vector3 mouse = input.MousePosition();
    calculator.SetFirstPoint({mouse.x, mouse.y});
    calculator.SetSecondPoint({mouse.x, mouse.y});
  }
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
    calculator.SetFirstPoint(input.GetTouch(0).position);
    calculator.SetSecondPoint(input.GetTouch(0).position);
  }
  model_->preMoveRotationY_ = calculator.GetXAxisDisplacement();
}

// Ignored unless a press started the drag. The displacement is measured from the press, so the
// previous value is subtracted to get this event's share.
void RotateFacilityPresenter::InputDrag() {
  if (!model_->startDrag_) return;
  const Engine::Input& input = runtime_->GetInput();
  auto& calculator = model_->touchDisplacementCalculator_;
  if (input.GetMouseButton(0)) {
    const Engine::Vector3 mouse = input.MousePosition();
    calculator.SetSecondPoint({mouse.x, mouse.y});
  }
  if (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Moved)
    calculator.SetSecondPoint(input.GetTouch(0).position);
  const float displacement = calculator.GetXAxisDisplacement();
  // A step of 0.2 at 150 turns by 30 degrees: from 0 to -30, while from -80 it stops at -90. The
  // clamped value is stored, so moving back by 0.1 turns to -75 at once, without first making up
  // for the overshoot.
  model_->currentRotationY_ =
      std::clamp(model_->currentRotationY_ - (displacement - model_->preMoveRotationY_) * model_->sensitive_,
                 model_->minimumRotationY_, model_->maximumRotationY_);
  if (model_->pivotTransform_ != nullptr)
    model_->pivotTransform_->SetLocalEulerAngles({0, model_->currentRotationY_, 0});
  model_->preMoveRotationY_ = displacement;
}

// The drag ends when the button or the single touch was released in this very frame; otherwise
// startDrag_ stays set and later drag events still turn the pivot.
void RotateFacilityPresenter::InputDragEnd() {
  const Engine::Input& input = runtime_->GetInput();
  if (input.GetMouseButtonUp(0) ||
      (input.TouchCount() == 1 && input.GetTouch(0).phase == Engine::TouchPhase::Ended)) {
    model_->startDrag_ = false;
  }
}

ENGINE_DI_FACTORY(InstallPlayerSceneObjectHandler)
ENGINE_DI_FACTORY(RotateFacilityModel)
ENGINE_DI_FACTORY(RotateFacilityPresenter)

}  // namespace GameLogic::FacilitySystem
