#pragma once
// The pet room's parts of the main scene's loading end.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "petroom/login/pet_login_initializers.h"

namespace Engine {
class ParticleSystem;
}
namespace GameNetwork {
class IGetSceneObjectDefineTableProtocolHolder;
}
namespace GameLogic::FacilitySystem {
class GetPlayerOwnedBGObjectInfoProtocolHolder;
class BackgroundBagPresenter;
}  // namespace GameLogic::FacilitySystem

namespace GameLogic::PetRoomSystem {

// Stand-in until its feature lands: records its calls.
class PetRoomInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetRoomInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetRoomInitializer", std::move(recorder)) {}
  void InitializePetRoomData() { Record_("InitializePetRoomData"); }
};
ENGINE_DI_FACTORY_DECL(PetRoomInitializer)

// Fills the background bag with the owned background objects: their available amounts (also 0) and the
// types the scene-object catalogue gives them.
class PlayerOwnedBgObjectInfoInitializer {
 public:
  using Inject = Engine::DI::Deps<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder,
                                  FacilitySystem::BackgroundBagPresenter,
                                  GameNetwork::IGetSceneObjectDefineTableProtocolHolder>;
  PlayerOwnedBgObjectInfoInitializer(
      std::shared_ptr<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder> ownedHolder,
      std::shared_ptr<FacilitySystem::BackgroundBagPresenter> backgroundBagPresenter,
      std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder> sceneObjectDefineHolder)
      : getPlayerOwnedBgObjectInfoProtocolHolder_(std::move(ownedHolder)),
        backgroundBagPresenter_(std::move(backgroundBagPresenter)),
        getSceneObjectDefineTableProtocolHolder_(std::move(sceneObjectDefineHolder)) {}
  void InitializePlayerOwnedBgObjectInfo();

 private:
  std::shared_ptr<FacilitySystem::GetPlayerOwnedBGObjectInfoProtocolHolder>
      getPlayerOwnedBgObjectInfoProtocolHolder_;
  std::shared_ptr<FacilitySystem::BackgroundBagPresenter> backgroundBagPresenter_;
  std::shared_ptr<GameNetwork::IGetSceneObjectDefineTableProtocolHolder>
      getSceneObjectDefineTableProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedBgObjectInfoInitializer)

// Stand-in until its feature lands: records its calls.
class PetStatusInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetStatusInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetStatusInitializer", std::move(recorder)) {}
  void InitializePetBoundaryToArea0() { Record_("InitializePetBoundaryToArea0"); }
  void InitializeAllPetStatus() { Record_("InitializeAllPetStatus"); }
};
ENGINE_DI_FACTORY_DECL(PetStatusInitializer)

// Stand-in until its feature lands: records its calls.
class ActivityButtonFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ActivityButtonFacade(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ActivityButtonFacade", std::move(recorder)) {}
  void OpenFreeMoveCameraMode() { Record_("OpenFreeMoveCameraMode"); }
};
ENGINE_DI_FACTORY_DECL(ActivityButtonFacade)

// Marks the parameters that get the room's state machine.
struct PetRoomStateMachine {};

// A room cat's view. Stand-in until the cats in the room land: records its collider switch and keeps the
// notice mark's and head-turn state.
class PetView : public GameFramework::RecordingService {
 public:
  explicit PetView(
      std::shared_ptr<GameFramework::CallRecorder> recorder = std::make_shared<GameFramework::CallRecorder>())
      : RecordingService("PetView", std::move(recorder)) {}
  void ClosePetColliders() { Record_("ClosePetColliders"); }
  void ShowNoticeEffect() { noticeShown_ = true; }
  void HideNoticeEffect() { noticeShown_ = false; }
  // The notice mark's particles, set by the cat's template.
  Engine::ParticleSystem* GetNoticeParticle() const { return noticeParticle_; }
  void SetNoticeParticle(Engine::ParticleSystem* particle) { noticeParticle_ = particle; }
  void ActiveFaceTarget(bool on) { faceTargetActive_ = on; }
  bool IsNoticeShown() const { return noticeShown_; }
  bool IsFaceTargetActive() const { return faceTargetActive_; }

 private:
  Engine::ParticleSystem* noticeParticle_ = nullptr;
  bool noticeShown_ = false;
  bool faceTargetActive_ = false;
};

// A room cat's presenter. Stand-in until the pet room lands.
class PetPresenter {
 public:
  explicit PetPresenter(std::shared_ptr<PetView> view) : view_(std::move(view)) {}
  PetView* GetPetView() const { return view_.get(); }

 private:
  std::shared_ptr<PetView> view_;
};

// The room cats' presenters by room slot. Stand-in until the pet room lands: one recording cat per slot.
class CompositePetViewContainer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit CompositePetViewContainer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : recorder_(std::move(recorder)) {}
  std::shared_ptr<PetPresenter> GetPetOfSlotIndex(int /*slot*/) {
    return std::make_shared<PetPresenter>(std::make_shared<PetView>(recorder_));
  }
  void HideAllPets() { recorder_->Record("CompositePetViewContainer.HideAllPets"); }
  void ShowPetView(int slot) {
    recorder_->Record("CompositePetViewContainer.ShowPetView(" + std::to_string(slot) + ")");
  }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};
ENGINE_DI_FACTORY_DECL(CompositePetViewContainer)

}  // namespace GameLogic::PetRoomSystem
