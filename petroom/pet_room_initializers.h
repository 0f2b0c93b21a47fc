#pragma once
// The pet room's parts of the main scene's loading end.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "petroom/login/pet_login_initializers.h"

namespace Engine {
class ParticleSystem;
}

namespace GameLogic::PetRoomSystem {

class GetPlayerPetListProtocolHolder;
class PetRoomPresenter;

// Puts the cats the server's list places in room slots into those slots, once at the loading's end.
class PetRoomInitializer {
 public:
  using Inject = Engine::DI::Deps<PetRoomPresenter, GetPlayerPetListProtocolHolder>;
  PetRoomInitializer(std::shared_ptr<PetRoomPresenter> petRoomPresenter,
                     std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder);
  void InitializePetRoomData();

 private:
  std::shared_ptr<PetRoomPresenter> petRoomPresenter_;
  std::shared_ptr<GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(PetRoomInitializer)

// Stand-in until its feature lands: records its calls.
class PlayerOwnedBgObjectInfoInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PlayerOwnedBgObjectInfoInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PlayerOwnedBgObjectInfoInitializer", std::move(recorder)) {}
  void InitializePlayerOwnedBgObjectInfo() { Record_("InitializePlayerOwnedBgObjectInfo"); }
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedBgObjectInfoInitializer)

// Stand-in until its feature lands: records its calls.
class PetStatusInitializer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit PetStatusInitializer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("PetStatusInitializer", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void InitializePetBoundaryToArea0() { Record_("InitializePetBoundaryToArea0"); }
  void InitializeAllPetStatus() { Record_("InitializeAllPetStatus"); }
};
ENGINE_DI_FACTORY_DECL(PetStatusInitializer)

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
  void Create(int petAmount) {
    recorder_->Record(fmt::format("CompositePetViewContainer.Create({})", petAmount));
  }
  void OnUpdate(float deltaTime) {
    recorder_->Record(fmt::format("CompositePetViewContainer.OnUpdate({})", deltaTime));
  }
  void SetActivePetBySlotIds(const std::vector<int>& slotIds) {
    recorder_->Record(
        fmt::format("CompositePetViewContainer.SetActivePetBySlotIds({})", fmt::join(slotIds, ",")));
  }
  void HideAllPets() { recorder_->Record("CompositePetViewContainer.HideAllPets"); }

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};
ENGINE_DI_FACTORY_DECL(CompositePetViewContainer)

}  // namespace GameLogic::PetRoomSystem
