#pragma once
// Walking and running to a point: the same straight move at the speeds and turn rates of the cat's activity
// setting, with its own animator request. The parts come from the cat's view.
#include <functional>
#include <memory>

#include "framework/animators/animators.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/movement/random_position_generator.h"

namespace GameFramework {
struct Cube;
}  // namespace GameFramework

namespace GameFramework::Animators {
class StraightWriter;
}

namespace GameLogic::PetRoomSystem {

class FaceTarget;
class PetAnimatorView;

// What a move needs of the cat's view.
struct PetMovingParts {
  Engine::Transform* transform = nullptr;
  FaceTarget* faceTarget = nullptr;
  PetActivitySetting* activitySetting = nullptr;
  GameFramework::Animators::StraightWriter* straightWriter = nullptr;  // editor line only; may be null
  std::function<PetAnimatorView*()> animatorView;                      // the current model's
  std::function<void(bool)> activeHeadTurn;                            // the view's head-turn switch
};

class PetStraightMovingPresenter {
 public:
  explicit PetStraightMovingPresenter(std::shared_ptr<Engine::Random> random)
      : generator_(std::move(random)) {}
  virtual ~PetStraightMovingPresenter() = default;
  void SetParts(PetMovingParts parts);
  void SetFaceTarget(FaceTarget* faceTarget) { parts_.faceTarget = faceTarget; }
  void SetActivitySetting(PetActivitySetting* setting) { parts_.activitySetting = setting; }
  void SetRange(GameFramework::Cube cube) { generator_.SetRange(cube); }
  void RegisterAnimEndEvent(std::function<void()> action) { mover_.RegisterAnimEndEvent(std::move(action)); }
  void MoveToPosition(Engine::Vector3 position);
  void MoveToRandomPosition();
  // Stops where the cat stands; an end already marked still runs on the next update.
  void Stop() { mover_.StopAnim(); }
  void OnUpdate(float deltaTime) { mover_.OnUpdate(deltaTime); }

 protected:
  virtual float Speed_() const = 0;
  virtual float FaceSpeed_() const = 0;
  virtual void Animate_(PetAnimatorView& view) const = 0;

  PetMovingParts parts_;

 private:
  GameFramework::Animators::StraightMover mover_;
  RandomPositionGenerator generator_;
};

class PetWalkingPresenter : public PetStraightMovingPresenter {
 public:
  using PetStraightMovingPresenter::PetStraightMovingPresenter;
  void SetWalkingRange(GameFramework::Cube cube) { SetRange(cube); }
  void WalkToPosition(Engine::Vector3 position) { MoveToPosition(position); }
  void WalkToRandomPosition() { MoveToRandomPosition(); }

 protected:
  float Speed_() const override { return parts_.activitySetting->walkSpeed_; }
  float FaceSpeed_() const override { return parts_.activitySetting->walkFaceSpeed_; }
  void Animate_(PetAnimatorView& view) const override;
};

class PetRunningPresenter : public PetStraightMovingPresenter {
 public:
  using PetStraightMovingPresenter::PetStraightMovingPresenter;
  void SetRunningRange(GameFramework::Cube cube) { SetRange(cube); }
  void SetPetActivitySetting(PetActivitySetting* setting) { SetActivitySetting(setting); }
  void RunToPosition(Engine::Vector3 position) { MoveToPosition(position); }
  void RunToRandomPosition() { MoveToRandomPosition(); }

 protected:
  float Speed_() const override { return parts_.activitySetting->runSpeed_; }
  float FaceSpeed_() const override { return parts_.activitySetting->runFaceSpeed_; }
  void Animate_(PetAnimatorView& view) const override;
};

}  // namespace GameLogic::PetRoomSystem
