/*
 * Builds the parts of a blank cat, resets the cats in the room and picks out those free for a
 * dock. The builder joins new movement parts into one personality handler, which the touching
 * presenter and the returned presenter then share. The initializer and the idle query both walk
 * the container's list of presenters, so neither keeps cats of its own. SetUp copies the move box
 * into the initializer's generator, while the resets act on the presenters directly.
 */
#include "petroom/models/pet_status.h"

#include "engine/container/factory.h"
#include "facilities/areas/area_group_slot.h"
#include "framework/audio/audio_players.h"
#include "petroom/mind/pet_personality_handler.h"
#include "petroom/movement/pet_idle_presenter.h"
#include "petroom/movement/pet_moving_presenters.h"
#include "petroom/movement/pet_rotating.h"
#include "petroom/movement/random_action_id_generator.h"
#include "petroom/movement/trace_target_presenter.h"
#include "petroom/touching/pet_touching_presenter.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/widgets/show_notice_presenter.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::Audio::SoundClip;

EmptyPetStatusBuilder::EmptyPetStatusBuilder(
    std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot,
    std::shared_ptr<TouchingRotateSpeed> touchingRotateSpeed,
    std::shared_ptr<ArriveDockPointSetting> arriveDockPointSetting,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer,
    std::shared_ptr<Engine::Random> random)
    : areaGroupSlot_(std::move(areaGroupSlot)),
      touchingRotateSpeed_(std::move(touchingRotateSpeed)),
      arriveDockPointSetting_(std::move(arriveDockPointSetting)),
      soundPlayer_(std::move(soundPlayer)),
      random_(std::move(random)) {}

std::shared_ptr<PetPresenter> EmptyPetStatusBuilder::BuildEmptyPetPresenter() {
  // Movement parts and models are made anew on each call, so two cats never share a timer, a move
  // or a situation. The random source is shared, so the cats draw from one sequence.
  PetPersonalityParts parts;
  parts.walking = std::make_shared<PetWalkingPresenter>(random_);
  parts.running = std::make_shared<PetRunningPresenter>(random_);
  parts.showNotice = std::make_shared<ShowNoticePresenter>();
  parts.traceTarget = std::make_shared<TraceTargetPresenter>();
  parts.idle = std::make_shared<PetIdlePresenter>(random_);
  parts.randomActionId = std::make_shared<RandomActionIDGenerator>(random_);
  // A plain pointer: the parts do not own the box, so it has to outlive the cat.
  parts.moveBoundary = areaGroupSlot_->GetBoundary(0);
  parts.personalityModel = std::make_shared<PetPersonalityModel>();
  parts.movingSituationModel = std::make_shared<PetMovingSituationModel>();
  parts.rotating = std::make_shared<PetRotatingPresenter>();
  // Copied by value, like the touching speed below, so a later change to the shared setting does
  // not reach a cat already built.
  parts.arriveDockPointSetting = *arriveDockPointSetting_;
  parts.randomPosition = std::make_shared<RandomPositionGenerator>(random_);
  auto personality = std::make_shared<PetPersonalityHandler>(std::move(parts));
  // The handler is passed as a copy of the pointer here and moved only in the return, because both
  // presenters must hold the same one.
  auto touching = std::make_shared<PetTouchingPresenter>(
      std::make_shared<PetTouchingModel>(), *touchingRotateSpeed_, soundPlayer_, personality, random_,
      std::array<SoundClip, 3>{SoundClip::Sound_CatShout1, SoundClip::Sound_CatShout2,
                               SoundClip::Sound_CatShout3});
  return std::make_shared<PetPresenter>(std::move(touching), std::move(personality), areaGroupSlot_);
}

PetStatusInitializer::PetStatusInitializer(std::shared_ptr<CompositePetViewContainer> petViewContainer,
                                           std::shared_ptr<FacilitySystem::MoveBoundary> moveBoundary,
                                           std::shared_ptr<Engine::Random> random)
    : petViewContainer_(std::move(petViewContainer)),
      moveBoundary_(std::move(moveBoundary)),
      randomPositionGenerator_(std::move(random)) {}

void PetStatusInitializer::SetUp() { randomPositionGenerator_.SetRange(moveBoundary_->GetWorldBoundary()); }

void PetStatusInitializer::InitializePetBoundaryToArea0() {
  // Inactive cats get area 0 too; unlike the status reset, this loop does not look at IsActive.
  for (const auto& pet : petViewContainer_->GetAllPetPresenters()) pet->SetAreaData(0);
}

void PetStatusInitializer::InitializeAllPetStatus() {
  for (const auto& pet : petViewContainer_->GetAllPetPresenters()) InitializerPetStatus(*pet);
}

void PetStatusInitializer::InitializerPetStatus(PetPresenter& pet) {
  // An inactive cat is left wholly untouched, so InitializeAllPetStatus can pass in the
  // container's full list.
  if (!pet.IsActive()) return;
  pet.SetFree();
  pet.OpenPetColliders();
  // The dock is let go before the cat is placed, and going away comes last, after the cat has its
  // new position.
  pet.TraceDock(nullptr);
  pet.SetPetRandomPosition();
  pet.PetGoAway();
}

std::vector<std::shared_ptr<PetPresenter>> IdlePetGetter::GetIdlePets(const PetPresenter& withoutPet) const {
  std::vector<std::shared_ptr<PetPresenter>> idle;
  for (const auto& pet : petViewContainer_->GetAllPetPresenters()) {
    // The asking cat is recognised by its address, not by an id, so withoutPet must be the
    // container's own object and not a copy.
    if (pet.get() == &withoutPet || !pet->IsActive()) continue;
    if (pet->GetPetMovingSituation() != PetMovingSituation::RandomMoving) continue;
    // With A and B moving freely in area 0 and C in area 1, asking for A gives only B. With no
    // match the list is empty.
    if (pet->GetAreaId() != withoutPet.GetAreaId()) continue;
    idle.push_back(pet);
  }
  return idle;
}

ENGINE_DI_FACTORY(EmptyPetStatusBuilder)
ENGINE_DI_FACTORY(PetStatusInitializer)
ENGINE_DI_FACTORY(IdlePetGetter)

}  // namespace GameLogic::PetRoomSystem
