/*
 * Runs the 3D physics through a whole Runtime: raycasts, camera rays, and the enter and exit calls
 * colliders send to listeners on their objects. Tests place colliders, call Step so that contacts
 * are worked out, and compare the recorded calls with the expected list, order included. Raycasts
 * are asked directly and see moved or switched-off colliders without a Step in between. A contact
 * is reported when a pair starts or stops overlapping, not while it lasts.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"

using namespace Engine;

namespace {

// Records trigger calls as "enter:<other name>" / "exit:<other name>".
class TriggerLog : public Component, public ITriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override { calls.push_back("enter:" + other.GetGameObject().Name()); }
  void OnTriggerExit(Collider& other) override { calls.push_back("exit:" + other.GetGameObject().Name()); }
  std::vector<std::string> calls;
};

// GoogleTest builds a new fixture for each test, so objects, layer settings and contacts do not
// carry over.
class PhysicsTest : public ::testing::Test {
 protected:
  // The collider keeps its default size, a cube with sides of 1, so a box at z = 8 has its near
  // face at 7.5. The reference is valid only while the object lives.
  BoxCollider& Box(const char* name, Vector3 position, int layer = 0) {
    GameObject& object = runtime_.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    return *object.AddComponent<BoxCollider>();
  }
  Runtime runtime_;
};

}  // namespace

TEST_F(PhysicsTest, RayFromACameraHitsTheNearestEnabledBoxOnAnAllowedLayer) {
  const int pet = LayerMask::NameToLayer("Pet");
  const int touch = LayerMask::NameToLayer("PlayerTouch");
  runtime_.GetDevice().SetScreenSize(800, 600);
  GameObject& cameraObject = runtime_.CreateObject("Camera");
  Camera* camera = cameraObject.AddComponent<Camera>();

  // Each box in front of Near is ruled out for one reason: a disabled collider, a layer outside
  // the mask, or an inactive object. Aside is on the right layer but 3 to the side of the ray.
  BoxCollider& disabled = Box("Disabled", {0, 0, 3}, touch);
  disabled.SetEnabled(false);
  Box("OtherLayer", {0, 0, 4}, pet);
  Box("Inactive", {0, 0, 5}, touch).GetGameObject().SetActive(false);
  Box("Near", {0, 0, 8}, touch);
  Box("Far", {0, 0, 12}, touch);
  Box("Aside", {3, 0, 6}, touch);

  // The middle of the 800 x 600 screen looks straight along +z from the camera at the origin.
  const Ray ray = camera->ScreenPointToRay({400, 300, 0});
  auto hit = runtime_.GetPhysics().Raycast(ray, 100, LayerMask::GetMask({"PlayerTouch"}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetGameObject().Name(), "Near");
  // The ray starts on the near clip plane, so the distance is shorter than the hit point's z by
  // that much.
  EXPECT_NEAR(hit->distance, 7.5f - camera->NearClipPlane(), 1e-4f);
  EXPECT_NEAR(hit->point.z, 7.5f, 1e-4f);

  // Without a layer filter the pet box in front wins; a short ray reaches nothing.
  EXPECT_EQ(runtime_.GetPhysics().Raycast(ray)->GetGameObject().Name(), "OtherLayer");
  // The nearest box that counts has its face at z = 3.5, out of reach for a length of 2.
  EXPECT_FALSE(runtime_.GetPhysics().Raycast(ray, 2.0f).has_value());
  // Ignore Raycast is left out of the default layers.
  Box("Ignored", {0, 0, 1.5f}, LayerMask::kIgnoreRaycast);
  // The new box has its face at z = 1, ahead of the others, yet the default mask passes over it.
  EXPECT_EQ(runtime_.GetPhysics().Raycast(ray)->GetGameObject().Name(), "OtherLayer");
}

TEST_F(PhysicsTest, ScreenPointsOffCentreAndTurnedCameras) {
  // A square screen makes the horizontal view angle equal to the vertical field of view, which the
  // numbers below rely on.
  runtime_.GetDevice().SetScreenSize(1000, 1000);
  GameObject& cameraObject = runtime_.CreateObject("Camera");
  cameraObject.GetTransform().SetPosition({0, 10, 0});
  cameraObject.GetTransform().SetEulerAngles({90, 0, 0});  // looking straight down
  Camera* camera = cameraObject.AddComponent<Camera>();
  camera->SetFieldOfView(90);
  // The box covers x from 4.5 to 5.5, and its top is at y = 0.1, which is 9.9 below the camera.
  Box("Floor", {5, 0, 0}).SetSize({1, 0.2f, 1});
  // At 90 degrees the right edge of the screen looks 45 degrees aside: 10 down is 10 across.
  const Ray edge = camera->ScreenPointToRay({1000, 500, 0});
  auto hit = runtime_.GetPhysics().Raycast(edge);
  EXPECT_FALSE(hit.has_value());
  // 750 is halfway from the centre to the right edge, so the ray moves 0.5 across for each 1 down:
  // 0.5 * 9.9 = 4.95, inside the box. The edge ray passes at 9.9 and misses.
  const Ray halfway = camera->ScreenPointToRay({750, 500, 0});
  hit = runtime_.GetPhysics().Raycast(halfway);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.x, 0.5f * 9.9f, 1e-3f);

  camera->SetOrthographic(true);
  // The orthographic size is half the height of the view; on a square screen the right edge is
  // therefore at x = 5, over the middle of the box.
  camera->SetOrthographicSize(5);
  const Ray straight = camera->ScreenPointToRay({1000, 500, 0});
  EXPECT_NEAR(straight.origin.x, 5, 1e-4f);
  EXPECT_NEAR(straight.direction.y, -1, 1e-4f);
  EXPECT_EQ(runtime_.GetPhysics().Raycast(straight)->GetGameObject().Name(), "Floor");
}

TEST_F(PhysicsTest, AWorldPointsScreenPointLeadsTheRayBackThroughIt) {
  runtime_.GetDevice().SetScreenSize(800, 600);
  GameObject& cameraObject = runtime_.CreateObject("Camera");
  cameraObject.GetTransform().SetPosition({1, 6, -8});
  cameraObject.GetTransform().SetEulerAngles({30, 10, 0});
  Camera* camera = cameraObject.AddComponent<Camera>();
  for (bool orthographic : {false, true}) {
    camera->SetOrthographic(orthographic);
    for (const Vector3 world : {Vector3(0, 0, 0), Vector3(2.5f, 0.5f, 1), Vector3(-3, 0, 2)}) {
      const Vector3 screen = camera->WorldToScreenPoint(world);
      // A positive z means that the point is in front of the camera; behind it the way back
      // through the screen would not hold.
      EXPECT_GT(screen.z, 0);
      const Ray ray = camera->ScreenPointToRay(screen);
      // The point lies on the ray: its offset from the origin runs along the direction.
      const Vector3 offset = world - ray.origin;
      // Taking away the part of the offset that runs along the ray leaves the distance across it.
      // The direction is normalised here, so the check does not depend on its length.
      const Vector3 across =
          offset - ray.direction.Normalized() * Vector3::Dot(offset, ray.direction.Normalized());
      EXPECT_NEAR(across.Magnitude(), 0, 1e-3f) << orthographic << " " << world.x;
    }
  }
  // A point straight ahead lands in the middle column, 400 of 800. The camera is still
  // orthographic from the last round of the loop.
  EXPECT_NEAR(camera
                  ->WorldToScreenPoint(cameraObject.GetTransform().Position() +
                                       cameraObject.GetTransform().Rotation() * Vector3(0, 0, 5))
                  .x,
              400, 1e-3f);
}

TEST_F(PhysicsTest, SpheresAndScaledBoxesAreHitWhereTheyReach) {
  GameObject& ball = runtime_.CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 0, 10});
  ball.GetTransform().SetLocalScale({2, 2, 2});
  // Radius 1 times scale 2 reaches 2 from the centre, so the front of the ball is at z = 8.
  ball.AddComponent<SphereCollider>()->SetRadius(1);
  BoxCollider& wide = Box("Wide", {0, 3, 20});
  // Eight times as tall, the box spans y from -1 to 7 and crosses the ray at y = 0; unscaled it
  // would span 2.5 to 3.5 and be missed.
  wide.GetTransform().SetLocalScale({1, 8, 1});
  const Ray forward{{0, 0, 0}, {0, 0, 2}};  // not unit length: normalised by the cast
  EXPECT_NEAR(runtime_.GetPhysics().Raycast(forward)->distance, 8, 1e-4f);
  ball.SetActive(false);
  EXPECT_NEAR(runtime_.GetPhysics().Raycast(forward)->distance, 19.5f, 1e-4f);
  // The ball is inactive by now, so the wide box is the only candidate, and as a trigger it is
  // left out of the query.
  runtime_.GetPhysics().SetQueriesHitTriggers(false);
  wide.SetIsTrigger(true);
  EXPECT_FALSE(runtime_.GetPhysics().Raycast(forward).has_value());
}

TEST_F(PhysicsTest, TriggerEnterFiresOncePerEnteringPairAndExitWhenTheyPart) {
  BoxCollider& door = Box("Door", {0, 0, 0});
  door.SetIsTrigger(true);
  auto* doorLog = door.GetGameObject().AddComponent<TriggerLog>();
  BoxCollider& cat = Box("Cat", {5, 0, 0});
  cat.GetGameObject().SetTag("Pet");
  auto* catLog = cat.GetGameObject().AddComponent<TriggerLog>();
  BoxCollider& dog = Box("Dog", {-5, 0, 0});
  Box("Wall", {0, 0, 0.2f});  // two solid colliders never report to each other
  Box("Post", {0, 0, 0.4f});

  runtime_.Step(0.1f);
  // Cat and Dog are still 5 away. Several enters in one step come in the order in which the
  // colliders were created.
  EXPECT_TRUE(doorLog->calls == std::vector<std::string>({"enter:Wall", "enter:Post"}));
  doorLog->calls.clear();

  cat.GetTransform().SetPosition({0.5f, 0, 0});
  dog.GetTransform().SetPosition({-0.5f, 0, 0});
  runtime_.Step(0.1f);
  runtime_.Step(0.1f);  // still inside: no second enter
  EXPECT_EQ(doorLog->calls, (std::vector<std::string>{"enter:Cat", "enter:Dog"}));
  // Both sides of a pair are told. The cat also overlaps Wall and Post here, but those are solid
  // like itself and stay out of its log.
  EXPECT_EQ(catLog->calls, (std::vector<std::string>{"enter:Door"}));

  cat.GetTransform().SetPosition({5, 0, 0});
  runtime_.Step(0.1f);
  EXPECT_EQ(catLog->calls, (std::vector<std::string>{"enter:Door", "exit:Door"}));
  EXPECT_EQ(doorLog->calls.back(), "exit:Cat");

  // Switched off inside: no exit; back on: a fresh enter.
  doorLog->calls.clear();
  // Disabling ends the pair silently, and nothing of it is remembered, so enabling the collider in
  // the same place counts as entering again.
  dog.SetEnabled(false);
  runtime_.Step(0.1f);
  dog.SetEnabled(true);
  runtime_.Step(0.1f);
  EXPECT_EQ(doorLog->calls, (std::vector<std::string>{"enter:Dog"}));
}

TEST_F(PhysicsTest, ListenersSeeTheOtherCollidersTagAndMayDestroyIt) {
  BoxCollider& dock = Box("Dock", {0, 0, 0});
  dock.SetIsTrigger(true);
  struct Eater : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
      if (other.GetGameObject().CompareTag("Pet")) {
        seen.push_back(other.GetGameObject().Name());
        // The object is destroyed while contacts are being reported, so the reporting has to cope
        // with colliders that vanish under it.
        other.GetGameObject().Destroy();
      }
    }
    std::vector<std::string> seen;
  };
  auto* eater = dock.GetGameObject().AddComponent<Eater>();
  Box("Ball", {0.3f, 0, 0});
  Box("Cat", {-0.3f, 0, 0}).GetGameObject().SetTag("Pet");
  runtime_.Step(0.1f);
  // A second step would show up a destroyed cat being reported again.
  runtime_.Step(0.1f);
  EXPECT_EQ(eater->seen, (std::vector<std::string>{"Cat"}));
  EXPECT_EQ(runtime_.Find("Cat"), nullptr);
  // At x = -0.3 the ray would pass through the cat, but only the dock is left there; the ball
  // starts at x = -0.2.
  EXPECT_EQ(runtime_.GetPhysics().Raycast({{-0.3f, 5, 0}, {0, -1, 0}})->GetGameObject().Name(), "Dock");
}

TEST_F(PhysicsTest, SolidCollidersReportTheirContactsToCollisionListenersOnly) {
  // Listening through both interfaces on one object shows which of them a contact went to: the
  // prefixes hit and part are for solid pairs, enter and exit for pairs with a trigger.
  struct ContactLog : Component, ICollisionListener, ITriggerListener {
    void OnCollisionEnter(Collider& other) override {
      calls.push_back("hit:" + other.GetGameObject().Name());
    }
    void OnCollisionExit(Collider& other) override {
      calls.push_back("part:" + other.GetGameObject().Name());
    }
    void OnTriggerEnter(Collider& other) override {
      calls.push_back("enter:" + other.GetGameObject().Name());
    }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit:" + other.GetGameObject().Name()); }
    std::vector<std::string> calls;
  };
  GameObject& catObject = runtime_.CreateObject("Cat");
  auto* capsule = catObject.AddComponent<CapsuleCollider>();
  capsule->SetDirection(2);  // lying along z: 2 long
  auto* log = catObject.AddComponent<ContactLog>();
  Box("Other", {0, 0, 1.4f});  // reaches the capsule's cap at z = 1
  Box("Dock", {0, 0, -1.4f}).SetIsTrigger(true);
  Box("Far", {0, 0, 3});
  runtime_.Step(0.1f);
  runtime_.Step(0.1f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"hit:Other", "enter:Dock"}));
  log->calls.clear();
  // The capsule now covers z from 0.8 to 2.8: it leaves the dock, reaches Far at 2.5 and still
  // overlaps Other, which ends at 1.9 and so is not reported again.
  catObject.GetTransform().SetPosition({0, 0, 1.8f});
  runtime_.Step(0.1f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"exit:Dock", "hit:Far"}));
  // From 2.4 on, the capsule is clear of Other.
  catObject.GetTransform().SetPosition({0, 0, 3.4f});
  runtime_.Step(0.1f);
  EXPECT_EQ(log->calls.back(), "part:Other");
}

TEST_F(PhysicsTest, TouchVolumesAndIgnoredLayersReportNoContactsButStillTakeRays) {
  const int touch = LayerMask::NameToLayer("PlayerTouch");
  const int pet = LayerMask::NameToLayer("Pet");
  BoxCollider& door = Box("Door", {0, 0, 0});
  door.SetIsTrigger(true);
  auto* log = door.GetGameObject().AddComponent<TriggerLog>();
  Box("Touch", {0.2f, 0, 0}, touch);
  Box("Cat", {-0.2f, 0, 0}, pet);
  runtime_.GetPhysics().IgnoreLayerCollision(0, pet);
  // The setting belongs to the pair: stored as (0, pet), it reads the same as (pet, 0).
  EXPECT_TRUE(runtime_.GetPhysics().GetIgnoreLayerCollision(pet, 0));
  // Nothing here sets this pair; touch volumes ignore each other from the start, and the log below
  // shows that they ignore layer 0 too.
  EXPECT_TRUE(runtime_.GetPhysics().GetIgnoreLayerCollision(touch, touch));
  runtime_.Step(0.1f);
  EXPECT_TRUE(log->calls.empty());
  runtime_.GetPhysics().IgnoreLayerCollision(0, pet, false);
  runtime_.Step(0.1f);
  // The cat has not moved. Lifting the ignore makes the lasting overlap a new contact, while Touch
  // stays silent.
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter:Cat"}));
  // The ray also passes through the door and the cat; the mask alone picks out Touch.
  EXPECT_EQ(runtime_.GetPhysics()
                .Raycast({{0.2f, 5, 0}, {0, -1, 0}}, 100, LayerMask::GetMask({"PlayerTouch"}))
                ->GetGameObject()
                .Name(),
            "Touch");
}
