/*
 * Runs a Box2D world in fixed steps and keeps its bodies and the scene's transforms in agreement.
 * Each step first takes in objects that code has moved, then runs the solver, then writes dynamic
 * bodies' positions back, and only then calls contact listeners. The solver's callbacks just
 * record events, because the world is locked while it steps. Settings made before a body exists
 * wait in the component and are applied when it is first enabled.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace Engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Solver passes per step: more make stacks and contacts stiffer and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2Body* AsBody(void* body) { return static_cast<b2Body*>(body); }

// Relies on Make_ storing the component in the body's user data before any fixture is created.
Rigidbody2D* Owner(b2Fixture* fixture) {
  return reinterpret_cast<Rigidbody2D*>(fixture->GetBody()->GetUserData().pointer);
}

b2BodyType ToB2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Dynamic:
      return b2_dynamicBody;
    case BodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

// The angle about z of an object, in degrees.
float ZAngle(const Transform& transform) { return transform.EulerAngles().z; }

// Taken before any call: a listener may add components. Most bodies (pins, walls) have none.
void ListenersOn(GameObject& object, std::vector<IContactListener2D*>& listeners) {
  // The caller's vector is reused from call to call, so it is emptied here but keeps its capacity.
  listeners.clear();
  for (const auto& component : object.Components()) {
    if (auto* listener = dynamic_cast<IContactListener2D*>(component.get())) listeners.push_back(listener);
  }
}

}  // namespace

Shape2D Shape2D::Circle(float radius, Vector2 center) {
  Shape2D shape;
  shape.kind = Kind::Circle;
  shape.radius = radius;
  shape.center = center;
  return shape;
}

Shape2D Shape2D::Box(Vector2 halfSize, Vector2 center, float angle) {
  Shape2D shape;
  shape.kind = Kind::Box;
  shape.halfSize = halfSize;
  shape.center = center;
  shape.angle = angle;
  return shape;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
  Shape2D shape;
  shape.kind = Kind::Polygon;
  shape.points = std::move(points);
  return shape;
}

Shape2D Shape2D::Edge(Vector2 a, Vector2 b) {
  Shape2D shape;
  shape.kind = Kind::Edge;
  // MakeShapes_ reads exactly these two points.
  shape.points = {a, b};
  return shape;
}

// The world's own contact listener and the record of its bodies. The vector gives a steady order
// for stepping; the set answers quickly whether a recorded pointer still stands for a body.
struct PhysicsWorld2D::Impl : public b2ContactListener {
  enum class Kind { Enter, Stay, Exit };
  // Comes from one pair of fixtures. The pointers may outlive their bodies, so check them with
  // Alive before use.
  struct Event {
    Rigidbody2D* a;
    Rigidbody2D* b;
    Kind kind;
  };

  Impl() : world(b2Vec2(0.0f, -9.81f)) { world.SetContactListener(this); }

  void BeginContact(b2Contact* contact) override {
    // Remembered so that Step_ does not add a Stay to the Enter of the same step.
    begun.push_back(contact);
    events.push_back({Owner(contact->GetFixtureA()), Owner(contact->GetFixtureB()), Kind::Enter});
  }
  void EndContact(b2Contact* contact) override {
    // Must come before the muted test: the solver may free the contact after this call, and begun
    // must not keep a pointer to it.
    std::erase(begun, contact);
    // A body switched off or destroyed ends its contacts silently.
    if (muted > 0) return;
    events.push_back({Owner(contact->GetFixtureA()), Owner(contact->GetFixtureB()), Kind::Exit});
  }

  // Looks up the pointer's value without following it, so it can be asked about a destroyed body.
  bool Alive(Rigidbody2D* body) const { return alive.count(body) != 0; }

  b2World world;
  std::vector<Rigidbody2D*> bodies;  // made and not destroyed, in making order
  std::unordered_set<Rigidbody2D*> alive;
  std::vector<b2Contact*> begun;  // contacts begun in the current step
  std::vector<Event> events;
  // Above zero while a body or its fixtures are being removed or switched off. A counter rather
  // than a flag, so that nested uses pair up.
  int muted = 0;
};

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime) : runtime_(runtime), impl_(std::make_unique<Impl>()) {
  // The hook lives as long as the runtime, which owns this world.
  runtime_.AddFrameHook(FramePhase::EarlyUpdate, [this] { Advance(runtime_.GetTime().DeltaTime()); });
}

// With body_ null, a body's destructor returns at once and does not ask for this world again.
PhysicsWorld2D::~PhysicsWorld2D() {
  // Objects go before the runtime's extensions; a body left over only forgets its world.
  for (Rigidbody2D* body : impl_->bodies) body->body_ = nullptr;
  impl_->alive.clear();
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

Vector2 PhysicsWorld2D::GetGravity() const { return FromB2(impl_->world.GetGravity()); }

int PhysicsWorld2D::BodyCount() const { return static_cast<int>(impl_->bodies.size()); }

// Turns frame time into whole steps and keeps the rest: 0.025 s runs one step and leaves about
// 0.0083, and a second such frame then runs two. A frame of 0.2 s runs five steps and loses the
// remainder.
void PhysicsWorld2D::Advance(float deltaTime) {
  // Written this way round so that NaN is turned away along with zero and negative times.
  if (!(deltaTime > 0)) return;
  accumulator_ += deltaTime;
  int steps = 0;
  // The small tolerance stops rounding from putting off a step that is due, as with the third step
  // of a 0.05 s frame.
  while (accumulator_ >= kStep - 1e-6f && steps < kMaxStepsPerFrame) {
    accumulator_ -= kStep;
    ++steps;
    Step_();
  }
  // A frame too long to catch up with is dropped rather than carried into the next ones.
  if (steps == kMaxStepsPerFrame) accumulator_ = 0;
  // The tolerance can leave the remainder slightly below zero.
  if (accumulator_ < 0) accumulator_ = 0;
}

void PhysicsWorld2D::Step_() {
  ++stepCount_;
  // Copies: a call below may make or destroy bodies.
  std::vector<Rigidbody2D*> bodies = impl_->bodies;
  for (Rigidbody2D* body : bodies) {
    // Bodies switched off are passed over; OnEnable places them when they come back.
    if (body->body_ != nullptr && AsBody(body->body_)->IsEnabled()) body->PullFromTransform_();
  }
  impl_->begun.clear();
  impl_->world.Step(kStep, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies) {
    if (body->body_ != nullptr && body->type_ == BodyType2D::Dynamic && AsBody(body->body_)->IsEnabled())
      body->PushToTransform_();
  }
  std::vector<Impl::Event> events = std::move(impl_->events);
  // A moved-from vector has no promised contents. Whatever is recorded from here on, such as
  // contacts ended by a change of body type, waits for the next step.
  impl_->events.clear();
  // Walked before any listener runs, since a listener may destroy bodies and with them the
  // contacts in this list. Touching pairs that sleep stay in it and go on getting Stay.
  for (b2Contact* contact = impl_->world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    if (std::find(impl_->begun.begin(), impl_->begun.end(), contact) != impl_->begun.end()) continue;
    events.push_back({Owner(contact->GetFixtureA()), Owner(contact->GetFixtureB()), Impl::Kind::Stay});
  }
  impl_->begun.clear();
  std::vector<IContactListener2D*> listeners;
  auto tell = [&](Rigidbody2D* self, Rigidbody2D* other, Impl::Kind kind) {
    // Comes first: an earlier listener may have destroyed either body, and the next line follows
    // both pointers.
    if (!impl_->Alive(self) || !impl_->Alive(other)) return;
    if (!self->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return;
    ListenersOn(self->GetGameObject(), listeners);
    for (IContactListener2D* listener : listeners) {
      runtime_.Guarded([&] {
        switch (kind) {
          case Impl::Kind::Enter:
            listener->OnContactEnter2D(*other);
            break;
          case Impl::Kind::Stay:
            listener->OnContactStay2D(*other);
            break;
          case Impl::Kind::Exit:
            listener->OnContactExit2D(*other);
            break;
        }
      });
    }
  };
  for (const Impl::Event& event : events) {
    tell(event.a, event.b, event.kind);
    tell(event.b, event.a, event.kind);
  }
}

Rigidbody2D::~Rigidbody2D() {
  if (body_ == nullptr) return;
  PhysicsWorld2D::Impl& impl = *World_().impl_;
  // Destroying the body ends its contacts inside this call, and muting keeps those ends from
  // becoming Exit events.
  ++impl.muted;
  impl.world.DestroyBody(AsBody(body_));
  --impl.muted;
  std::erase(impl.bodies, this);
  // Events already recorded for this body are skipped from now on.
  impl.alive.erase(this);
}

PhysicsWorld2D& Rigidbody2D::World_() const { return GetRuntime().Extension<PhysicsWorld2D>(); }

void Rigidbody2D::SetBodyType(BodyType2D type) {
  type_ = type;
  if (body_ == nullptr) return;
  AsBody(body_)->SetType(ToB2(type));
  // Changing the type makes the solver recompute mass from the shapes' density, so the chosen mass
  // is set again.
  if (type == BodyType2D::Dynamic) SetMass(mass_);
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_ != nullptr) AsBody(body_)->SetBullet(bullet);
}

// Sets the mass and scales the rotational inertia with it. If the shapes give a mass of 2, asking
// for 6 triples the inertia.
void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  // For a body that is not dynamic the value waits in mass_ until SetBodyType makes it so.
  if (body_ == nullptr || type_ != BodyType2D::Dynamic || !(mass > 0)) return;
  b2Body* body = AsBody(body_);
  // Starts from the density's values, so repeated calls do not scale an already scaled inertia.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body->SetMassData(&data);
}

// Before the body exists this is the requested value; afterwards it is the solver's, which is 0
// for static and kinematic bodies.
float Rigidbody2D::GetMass() const { return body_ == nullptr ? mass_ : AsBody(body_)->GetMass(); }

void Rigidbody2D::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_ != nullptr) AsBody(body_)->SetLinearDamping(damping);
}

// With a body present, every fixture is remade, not just the new one.
void Rigidbody2D::AddShape(const Shape2D& shape) {
  shapes_.push_back(shape);
  if (body_ == nullptr) return;
  std::vector<Shape2D> all = std::move(shapes_);
  SetShapes(std::move(all));
}

void Rigidbody2D::SetShapes(std::vector<Shape2D> shapes) {
  shapes_ = std::move(shapes);
  if (body_ == nullptr) return;
  b2Body* body = AsBody(body_);
  PhysicsWorld2D::Impl& impl = *World_().impl_;
  // The old contacts end without an Exit. A pair still touching after the change gets a new Enter
  // at the next step.
  ++impl.muted;
  while (body->GetFixtureList() != nullptr) body->DestroyFixture(body->GetFixtureList());
  --impl.muted;
  MakeShapes_();
}

bool Rigidbody2D::HasSensor() const {
  return std::any_of(shapes_.begin(), shapes_.end(), [](const Shape2D& s) { return s.isSensor; });
}

Vector2 Rigidbody2D::GetVelocity() const {
  return body_ == nullptr ? Vector2{} : FromB2(AsBody(body_)->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  // Not kept when there is no body, unlike mass and damping.
  if (body_ != nullptr) AsBody(body_)->SetLinearVelocity(ToB2(velocity));
}

// Both modes wake the body. The solver clears forces after each step, so a Force acts in the next
// step only, even when a frame runs several.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (body_ == nullptr) return;
  b2Body* body = AsBody(body_);
  if (mode == ForceMode2D::Impulse)
    body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    body->ApplyForceToCenter(ToB2(force), true);
}

bool Rigidbody2D::IsSleeping() const {
  return body_ != nullptr && type_ == BodyType2D::Dynamic && AsBody(body_)->IsEnabled() &&
         !AsBody(body_)->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (body_ != nullptr) AsBody(body_)->SetAwake(true);
}

Vector2 Rigidbody2D::GetPosition() const {
  // The solver's position, which lags behind an object moved by code until the next step pulls it
  // in.
  if (body_ != nullptr) return FromB2(AsBody(body_)->GetPosition());
  const Vector3 p = GetTransform().Position();
  return {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
  if (body_ == nullptr) {
    Make_();
    return;
  }
  b2Body* body = AsBody(body_);
  body->SetEnabled(true);
  // A body switched on again starts where its object is, at rest.
  const Vector3 p = GetTransform().Position();
  // Recorded so that the next step does not take this placement for a move.
  lastPosition_ = p;
  lastAngle_ = ZAngle(GetTransform());
  body->SetTransform(b2Vec2(p.x, p.y), lastAngle_ * kDegToRad);
  body->SetLinearVelocity(b2Vec2(0, 0));
  body->SetAngularVelocity(0);
  body->SetAwake(true);
}

void Rigidbody2D::OnDisable() {
  if (body_ == nullptr) return;
  PhysicsWorld2D::Impl& impl = *World_().impl_;
  ++impl.muted;
  // Switching off destroys the contacts but keeps the body and its fixtures for OnEnable.
  AsBody(body_)->SetEnabled(false);
  --impl.muted;
}

void Rigidbody2D::Make_() {
  PhysicsWorld2D::Impl& impl = *World_().impl_;
  const Vector3 p = GetTransform().Position();
  lastPosition_ = p;
  lastAngle_ = ZAngle(GetTransform());
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position.Set(p.x, p.y);
  def.angle = lastAngle_ * kDegToRad;
  def.bullet = bullet_;
  def.linearDamping = linearDamping_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = impl.world.CreateBody(&def);
  impl.bodies.push_back(this);
  impl.alive.insert(this);
  MakeShapes_();
}

void Rigidbody2D::MakeShapes_() {
  b2Body* body = AsBody(body_);
  const Vector3 scale = GetTransform().LossyScale();
  // A mirrored object has negative scale; sizes need the absolute value.
  const float sx = std::fabs(scale.x);
  const float sy = std::fabs(scale.y);
  auto scaled = [&](Vector2 v) { return b2Vec2(v.x * sx, v.y * sy); };
  const int layer = GetGameObject().Layer();
  for (const Shape2D& shape : shapes_) {
    b2FixtureDef fixture;
    fixture.density = shape.density;
    fixture.friction = shape.friction;
    fixture.restitution = shape.restitution;
    fixture.isSensor = shape.isSensor;
    // The solver has 16 categories; the project's layers above 15 share the last one.
    fixture.filter.categoryBits = static_cast<uint16>(1u << std::clamp(layer, 0, 15));
    // Locals are enough, because CreateFixture copies the shape it is given.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (shape.kind) {
      case Shape2D::Kind::Circle:
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
        // gives 1.5.
        circle.m_radius = shape.radius * std::max(sx, sy);
        circle.m_p = scaled(shape.center);
        fixture.shape = &circle;
        break;
      case Shape2D::Kind::Box:
        polygon.SetAsBox(shape.halfSize.x * sx, shape.halfSize.y * sy, scaled(shape.center),
                         shape.angle * kDegToRad);
        fixture.shape = &polygon;
        break;
      case Shape2D::Kind::Polygon: {
        std::vector<b2Vec2> points;
        for (Vector2 point : shape.points) points.push_back(scaled(point));
        // Points past the solver's vertex limit are left out.
        polygon.Set(points.data(),
                    static_cast<int32>(std::min<std::size_t>(points.size(), b2_maxPolygonVertices)));
        fixture.shape = &polygon;
        break;
      }
      case Shape2D::Kind::Edge:
        // at() throws when an edge has fewer than two points.
        edge.SetTwoSided(scaled(shape.points.at(0)), scaled(shape.points.at(1)));
        fixture.shape = &edge;
        break;
    }
    body->CreateFixture(&fixture);
  }
  // Must follow the loop, since creating a fixture with density recomputes the body's mass.
  SetMass(mass_);
}

void Rigidbody2D::PullFromTransform_() {
  const Vector3 p = GetTransform().Position();
  const float angle = ZAngle(GetTransform());
  // An exact comparison works because the last values are copies of what the transform returned.
  // Leaving unmoved bodies alone also lets them fall asleep.
  if (p.x == lastPosition_.x && p.y == lastPosition_.y && angle == lastAngle_) return;
  lastPosition_ = p;
  lastAngle_ = angle;
  // Places the body without changing its velocity. A dynamic body's solver angle is replaced by
  // its object's angle here.
  AsBody(body_)->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
  AsBody(body_)->SetAwake(true);
}

void Rigidbody2D::PushToTransform_() {
  b2Body* body = AsBody(body_);
  Transform& transform = GetTransform();
  const Vector3 p = transform.Position();
  const b2Vec2 q = body->GetPosition();
  // Position only: a dynamic body's spin stays in the solver (the balls are round).
  transform.SetPosition({q.x, q.y, p.z});
  // Read back rather than taken from q: the transform may round what it stores, and
  // PullFromTransform_ would see the difference as a move.
  lastPosition_ = transform.Position();
}

}  // namespace Engine
