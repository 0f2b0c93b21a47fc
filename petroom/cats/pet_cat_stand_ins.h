#pragma once
// One cat's view and its walking and running presenters as the notice mark uses them. Stand-ins until
// the cats in the room land: the view keeps the notice and head-turn state, the presenters count stops.
#include "engine/container/deps.h"

namespace Engine {
class ParticleSystem;
}

namespace GameLogic::PetRoomSystem {

class PetView {
 public:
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

class PetWalkingPresenter {
 public:
  void Stop() { ++stops_; }
  int Stops() const { return stops_; }

 private:
  int stops_ = 0;
};

class PetRunningPresenter {
 public:
  void Stop() { ++stops_; }
  int Stops() const { return stops_; }

 private:
  int stops_ = 0;
};

}  // namespace GameLogic::PetRoomSystem
