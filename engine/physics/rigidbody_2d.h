#pragma once
// Rigid bodies in the x-y plane: a world stepped at a fixed rate from the scaled frame time, bodies on scene
// objects, circle / box / polygon / edge shapes, forces and impulses, sleeping, and contact calls after each
// step. z is never read; angles turn about z; gravity pulls along -y. The solver is Box2D, kept inside the
// .cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Rigidbody2D;
class Runtime;

enum class BodyType2D { Static, Kinematic, Dynamic };
// Force: spread over one step (change of velocity = force x step / mass). Impulse: at once (impulse / mass).
enum class ForceMode2D { Force, Impulse };

struct Shape2D {
  enum class Kind { Circle, Box, Polygon, Edge };
  Kind kind = Kind::Circle;
  // In the object's own units; the object's scale at the body's making applies.
  Vector2 center;
  float radius = 0.5f;           // circle
  Vector2 halfSize{0.5f, 0.5f};  // box
  float angle = 0;               // box, degrees about z
  std::vector<Vector2> points;   // polygon (3 to 8, convex) or edge (2)
  bool isSensor = false;
  float density = 1;
  float friction = 0.2f;
  float restitution = 0;

  static Shape2D Circle(float radius, Vector2 center = {});
  static Shape2D Box(Vector2 halfSize, Vector2 center = {}, float angle = 0);
  static Shape2D Polygon(std::vector<Vector2> points);
  static Shape2D Edge(Vector2 a, Vector2 b);
};

// The simulation of one runtime (Runtime::Extension<PhysicsWorld2D>()). Each frame, before the frame's
// Start calls, it adds the scaled delta and runs as many fixed steps as fit, at most kMaxStepsPerFrame; a
// time scale of 0 stops it.
class PhysicsWorld2D {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kMaxStepsPerFrame = 5;

  explicit PhysicsWorld2D(Runtime& runtime);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  void SetGravity(Vector2 gravity);
  Vector2 GetGravity() const;
  // What the frame hook calls; tests may call it directly.
  void Advance(float deltaTime);
  // Steps taken since the world was made.
  std::int64_t StepCount() const { return stepCount_; }
  // Bodies made and not destroyed, live or not.
  int BodyCount() const;

 private:
  friend class Rigidbody2D;
  struct Impl;
  void Step_();

  Runtime& runtime_;
  std::unique_ptr<Impl> impl_;
  float accumulator_ = 0;
  std::int64_t stepCount_ = 0;
};

// Contact calls: components on a body's object that implement this hear every other body that starts
// touching it, keeps touching it (once per step after the first) and stops. A sensor's overlaps count as
// touching. A body switched off or destroyed ends its contacts without a call.
class IContactListener2D {
 public:
  virtual ~IContactListener2D() = default;
  virtual void OnContactEnter2D(Rigidbody2D& /*other*/) {}
  virtual void OnContactStay2D(Rigidbody2D& /*other*/) {}
  virtual void OnContactExit2D(Rigidbody2D& /*other*/) {}
};

// A body on its scene object: made when the object first becomes live, switched off while it is not.
// Static and kinematic bodies follow their object; a dynamic body moves its object's position after each
// step (its spin stays in the solver), and follows its object where code placed it elsewhere since. The
// object's layer is the body's category.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  void SetBodyType(BodyType2D type);
  BodyType2D GetBodyType() const { return type_; }
  // Continuous collision against every other body (for fast balls).
  void SetBullet(bool bullet);
  // 0 keeps the mass the shapes' density gives.
  void SetMass(float mass);
  float GetMass() const;
  void SetLinearDamping(float damping);
  // Added shapes are made at once when the body exists, else when it is made.
  void AddShape(const Shape2D& shape);
  // Remakes the shapes at the object's current scale.
  void SetShapes(std::vector<Shape2D> shapes);
  const std::vector<Shape2D>& GetShapes() const { return shapes_; }
  bool HasSensor() const;

  Vector2 GetVelocity() const;
  void SetVelocity(Vector2 velocity);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Asleep: at rest long enough that the solver stopped moving it.
  bool IsSleeping() const;
  void WakeUp();
  Vector2 GetPosition() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  void Make_();
  void MakeShapes_();
  void PullFromTransform_();
  void PushToTransform_();
  PhysicsWorld2D& World_() const;

  void* body_ = nullptr;  // the solver's body
  BodyType2D type_ = BodyType2D::Static;
  bool bullet_ = false;
  float mass_ = 0;
  float linearDamping_ = 0;
  std::vector<Shape2D> shapes_;
  Vector3 lastPosition_;  // where the body last put or found its object
  float lastAngle_ = 0;
};

}  // namespace Engine
