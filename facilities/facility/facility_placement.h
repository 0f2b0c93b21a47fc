#pragma once
// Placing objects in area slots: the one placement path to the server (install, else turn, else nothing)
// and the drag that turns the selected object's pivot.
#include <memory>
#include <optional>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/records/room_object_records.h"
#include "ui/cameras/camera_values.h"

namespace Engine {
class Runtime;
class Transform;
}  // namespace Engine
namespace GameNetwork {
class AccountInfo;
class ChangeSceneObjectAngleCommand;
class GetPlayerAreaSlotInfoCommand;
class InstallPlayerSceneObjectCommand;
}  // namespace GameNetwork
namespace GameUI {
class IPetRoomBlock;
}

namespace GameLogic::FacilitySystem {

class AreaFacilityInstaller;
class GetPlayerOwnedFacilityInfoQueueCommand;
class IRotateFacilityView;
class PlayerOwnedFacilityInfoInitializer;

// The background slots are numbered across the room: slots 1 and 2 of area a are 2a and 2a + 1.
inline int BackgroundSlotNumber(int areaId, int slotId) { return areaId * 2 + slotId - 1; }
inline int BackgroundSlotArea(int number) { return number / 2; }
inline int BackgroundSlotSlot(int number) { return number % 2 + 1; }

// Sends a confirmed placement: a new object is installed (its angle too), the same object with another
// angle only turns, anything else sends nothing. A refused install restores the area's facility from the
// server's slots and the bag from the server's owned list. The room is blocked until the answers are in.
class InstallPlayerSceneObjectHandler {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::IPetRoomBlock, GameNetwork::InstallPlayerSceneObjectCommand,
                       GameNetwork::ChangeSceneObjectAngleCommand, GameNetwork::GetPlayerAreaSlotInfoCommand,
                       GetPlayerOwnedFacilityInfoQueueCommand, PlayerOwnedFacilityInfoInitializer,
                       AreaFacilityInstaller, GameNetwork::AccountInfo>;
  InstallPlayerSceneObjectHandler(
      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
      std::shared_ptr<GameNetwork::InstallPlayerSceneObjectCommand> installCommand,
      std::shared_ptr<GameNetwork::ChangeSceneObjectAngleCommand> angleCommand,
      std::shared_ptr<GameNetwork::GetPlayerAreaSlotInfoCommand> slotInfoCommand,
      std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh,
      std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
      std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);
  virtual ~InstallPlayerSceneObjectHandler();
  // The slot as the screen found it; a placement is compared with the last values recorded.
  virtual void SetPrevSceneObjectID(int id) { prevSceneObjectInstallData_.TargetObjectID = id; }
  virtual void SetPrevSceneObjectAngle(float angle) { prevSceneObjectInstallData_.Angle = angle; }
  virtual void Install(const GameNetwork::SceneObjectInstallData& data);

 private:
  void OnInstallReply_(bool result);
  void OnSlotsReply_(const GameNetwork::GetPlayerAreaSlotInfoResultPackage& reply);
  void RefreshOwned_(bool rebuildBag);

  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<GameNetwork::InstallPlayerSceneObjectCommand> installCommand_;
  std::shared_ptr<GameNetwork::ChangeSceneObjectAngleCommand> angleCommand_;
  std::shared_ptr<GameNetwork::GetPlayerAreaSlotInfoCommand> slotInfoCommand_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoQueueCommand> ownedRefresh_;
  std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer_;
  std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  GameNetwork::SceneObjectInstallData prevSceneObjectInstallData_;
  GameNetwork::SceneObjectInstallData sceneObjectInstallData_;
  Engine::Subscription answer_;
  Engine::Subscription refreshed_;
};
ENGINE_DI_FACTORY_DECL(InstallPlayerSceneObjectHandler)

class RotateFacilityModel {
 public:
  GameUI::TouchDisplacementCalculator touchDisplacementCalculator_;
  Engine::Transform* pivotTransform_ = nullptr;
  float minimumRotationY_ = 0;
  float maximumRotationY_ = 0;
  float sensitive_ = 0;
  float preMoveRotationY_ = 0;
  float currentRotationY_ = 0;
  bool startDrag_ = false;
  float circleAngleAmount_ = 360;
};
ENGINE_DI_FACTORY_DECL(RotateFacilityModel)

// Turns the selected pivot about the vertical axis by dragging across the panel: the whole screen width
// turns 150 degrees, dragging right lowers the angle, and the angle stays within -90 .. 90.
class RotateFacilityPresenter {
 public:
  using Inject = Engine::DI::Deps<RotateFacilityModel, IRotateFacilityView, Engine::Runtime>;
  RotateFacilityPresenter(std::shared_ptr<RotateFacilityModel> model,
                          std::shared_ptr<IRotateFacilityView> view,
                          std::shared_ptr<Engine::Runtime> runtime);
  virtual ~RotateFacilityPresenter() = default;
  virtual void SetUp();
  // The angle shown becomes the pivot's world yaw, read in 0 .. 360 and taken below zero past the maximum.
  virtual void SetPivotTransform(Engine::Transform* pivot);
  virtual void ResetRotation();
  virtual float GetRotateFacilityAngle() const { return model_->currentRotationY_; }
  virtual void Show();
  virtual void HIde();

  void InputDown();
  void InputDrag();
  void InputDragEnd();

 private:
  std::shared_ptr<RotateFacilityModel> model_;
  std::shared_ptr<IRotateFacilityView> view_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(RotateFacilityPresenter)

}  // namespace GameLogic::FacilitySystem
