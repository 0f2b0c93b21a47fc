// The sweep and the pair-all pass over the same moving colliders: every frame's enter, stay and exit must be
// the same in both, and as written for the plain cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<frame> <self> enter|exit <other>" for both kinds of contact.
class ContactLog : public Component, public ITriggerListener, public ICollisionListener {
 public:
  ContactLog(Log& log, const int& frame) : log_(log), frame_(frame) {}
  void OnTriggerEnter(Collider& other) override { Add("enter", other); }
  void OnTriggerExit(Collider& other) override { Add("exit", other); }
  void OnCollisionEnter(Collider& other) override { Add("enter", other); }
  void OnCollisionExit(Collider& other) override { Add("exit", other); }

 private:
  void Add(const char* what, Collider& other) {
    log_.push_back(std::to_string(frame_) + " " + GetGameObject().Name() + " " + what + " " +
                   other.GetGameObject().Name());
  }
  Log& log_;
  const int& frame_;
};

enum class Kind { Box, Sphere, Capsule };

struct Body {
  std::string name{};
  Kind kind = Kind::Sphere;
  Vector3 start{};
  Vector3 velocity{};    // per frame
  std::string parent{};  // another body's name: placed and moved in its space
  bool trigger = false;
  std::string layer = "Default";
  Vector3 spin{};  // degrees per frame
  Vector3 center{};
};

// Something done to a body before a frame's step.
struct Event {
  int frame;
  std::string body;
  std::function<void(GameObject&)> act;
};

struct Case {
  std::string name{};
  std::vector<Body> bodies{};
  int frames = 0;
  std::vector<Event> events{};
  Log expected{};  // empty: only the two passes are compared
};

// Plays a case and logs each frame's calls, then the pairs in contact after the frame ("<frame> stay a|b").
Log Play(const Case& c, Physics::ContactPass pass) {
  Runtime runtime;
  runtime.GetPhysics().SetContactPass(pass);
  Log log;
  int frame = 0;
  std::map<std::string, GameObject*> objects;
  for (const Body& b : c.bodies) {
    GameObject* parent = b.parent.empty() ? nullptr : objects.at(b.parent);
    GameObject& o = runtime.CreateObject(b.name, parent);
    o.SetLayer(LayerMask::NameToLayer(b.layer));
    o.GetTransform().SetLocalPosition(b.start);
    Collider* collider = nullptr;
    switch (b.kind) {
      case Kind::Box:
        collider = o.AddComponent<BoxCollider>();
        break;
      case Kind::Sphere:
        collider = o.AddComponent<SphereCollider>();
        break;
      case Kind::Capsule:
        collider = o.AddComponent<CapsuleCollider>();
        break;
    }
    collider->SetIsTrigger(b.trigger);
    collider->SetCenter(b.center);
    o.AddComponent<ContactLog>(log, frame);
    objects[b.name] = &o;
  }
  std::set<std::pair<std::string, std::string>> touching;
  for (frame = 1; frame <= c.frames; ++frame) {
    for (const Event& e : c.events) {
      if (e.frame == frame) e.act(*objects.at(e.body));
    }
    const std::size_t before = log.size();
    runtime.Step();
    for (std::size_t i = before; i < log.size(); ++i) {
      const std::string& line = log[i];
      const auto first = line.find(' '), second = line.find(' ', first + 1),
                 third = line.find(' ', second + 1);
      const std::string self = line.substr(first + 1, second - first - 1);
      const std::string other = line.substr(third + 1);
      const auto pair = std::minmax(self, other);
      if (line.compare(second + 1, 5, "enter") == 0) {
        touching.insert(pair);
      } else {
        touching.erase(pair);
      }
    }
    for (const auto& [a, b] : touching) log.push_back(std::to_string(frame) + " stay " + a + "|" + b);
    for (const Body& b : c.bodies) {
      Transform& t = objects.at(b.name)->GetTransform();
      t.SetLocalPosition(t.LocalPosition() + b.velocity);
      t.SetLocalRotation(t.LocalRotation() * Quaternion::Euler(b.spin));
    }
  }
  return log;
}

// Twenty spheres and capsules wandering a small room with seeded steps: many pairs meet and part.
Case Crowd(std::uint32_t seed) {
  Random random(seed);
  Case c{.name = "crowd" + std::to_string(seed), .bodies = {}, .frames = 120};
  for (int i = 0; i < 20; ++i) {
    Body b;
    b.name = "Cat" + std::to_string(i);
    b.kind = i % 3 == 0 ? Kind::Capsule : (i % 3 == 1 ? Kind::Sphere : Kind::Box);
    b.start = {random.Range(-4.0f, 4.0f), 0, random.Range(-3.0f, 3.0f)};
    b.velocity = {random.Range(-0.08f, 0.08f), 0, random.Range(-0.08f, 0.08f)};
    b.spin = {0, random.Range(-5.0f, 5.0f), 0};
    b.trigger = i % 4 == 0;
    c.bodies.push_back(b);
  }
  return c;
}

std::vector<Case> Cases() {
  using K = Kind;
  std::vector<Case> cases;
  // A sphere rolls through a trigger box: enter, stay while inside, exit once out.
  cases.push_back({.name = "pass through",
                   .bodies = {{.name = "Door", .kind = K::Box, .trigger = true},
                              {.name = "Cat", .start = {-2, 0, 0}, .velocity = {0.5f, 0, 0}}},
                   .frames = 8,
                   .expected = {"3 Door enter Cat", "3 Cat enter Door", "3 stay Cat|Door", "4 stay Cat|Door",
                                "5 stay Cat|Door", "6 stay Cat|Door", "7 stay Cat|Door", "8 Door exit Cat",
                                "8 Cat exit Door"}});
  // Spheres that just touch count as touching, far from the origin too.
  cases.push_back({.name = "touching",
                   .bodies = {{.name = "A"}, {.name = "B", .start = {1, 0, 0}}},
                   .frames = 1,
                   .expected = {"1 A enter B", "1 B enter A", "1 stay A|B"}});
  cases.push_back({.name = "touching far out",
                   .bodies = {{.name = "A", .start = {40000, 0, 0}}, {.name = "B", .start = {40001, 0, 0}}},
                   .frames = 1,
                   .expected = {"1 A enter B", "1 B enter A", "1 stay A|B"}});
  // A child's collider moves with its parent: the parent's steps carry it into the wall, a jump back takes
  // it out again.
  cases.push_back(
      {.name = "carried by the parent",
       .bodies =
           {{.name = "Wall", .kind = K::Box, .start = {3, 0, 0}},
            {.name = "Cat", .start = {0, 0, -5}, .velocity = {0.5f, 0, 0}},
            {.name = "Paw", .kind = K::Capsule, .start = {0, 0, 5}, .parent = "Cat", .center = {0, 0, 0.5f}}},
       .frames = 12,
       .events = {{9, "Cat",
                   [](GameObject& o) {
                     o.GetTransform().SetLocalPosition({0, 0, -5});
                   }}},
       .expected = {"5 Wall enter Paw", "5 Paw enter Wall", "5 stay Paw|Wall", "6 stay Paw|Wall",
                    "7 stay Paw|Wall", "8 stay Paw|Wall", "9 Wall exit Paw", "9 Paw exit Wall"}});
  // A turning parent swings its child's box through a sphere.
  cases.push_back(
      {.name = "swung by a turning parent",
       .bodies = {{.name = "Post", .start = {0, 0, 3}},
                  {.name = "Arm", .spin = {0, 15, 0}},
                  {.name = "Hand", .kind = K::Box, .start = {0, 0, 3}, .parent = "Arm"}},
       .frames = 30,
       .expected = {"1 Post enter Hand", "1 Hand enter Post", "1 stay Hand|Post", "2 stay Hand|Post",
                    "3 Post exit Hand", "3 Hand exit Post", "24 Post enter Hand", "24 Hand enter Post",
                    "24 stay Hand|Post", "25 stay Hand|Post", "26 stay Hand|Post", "27 Post exit Hand",
                    "27 Hand exit Post"}});
  // Two colliders of one object never touch each other; the touch layer touches nothing.
  cases.push_back(
      {.name = "one object and the touch layer",
       .bodies = {{.name = "Cat"},
                  {.name = "Touch", .start = {0.2f, 0, 0}, .trigger = true, .layer = "PlayerTouch"},
                  {.name = "Ball", .start = {0.4f, 0, 0}}},
       .frames = 2,
       .events = {{1, "Cat", [](GameObject& o) { o.AddComponent<BoxCollider>(); }}},
       .expected = {"1 Cat enter Ball", "1 Ball enter Cat", "1 Ball enter Cat", "1 Cat enter Ball",
                    "1 stay Ball|Cat", "2 stay Ball|Cat"}});
  // Moved onto the touch layer, a collider parts from what it touched; moved back, it meets it again.
  cases.push_back(
      {.name = "onto the touch layer and back",
       .bodies = {{.name = "A"}, {.name = "B", .kind = K::Capsule, .start = {0.5f, 0, 0}}},
       .frames = 4,
       .events = {{2, "B", [](GameObject& o) { o.SetLayer(LayerMask::NameToLayer("PlayerTouch")); }},
                  {3, "B", [](GameObject& o) { o.SetLayer(LayerMask::NameToLayer("Default")); }}},
       .expected = {"1 A enter B", "1 B enter A", "1 stay A|B", "2 A exit B", "2 B exit A", "3 A enter B",
                    "3 B enter A", "3 stay A|B", "4 stay A|B"}});
  // Switched off, a collider ends its pairs unreported; switched on it enters afresh.
  cases.push_back({.name = "off and on",
                   .bodies = {{.name = "A"}, {.name = "B", .kind = K::Capsule, .start = {0.5f, 0, 0}}},
                   .frames = 4,
                   .events = {{2, "B", [](GameObject& o) { o.SetActive(false); }},
                              {3, "B", [](GameObject& o) { o.SetActive(true); }}},
                   // What B's pair saw last stays its state while B is off.
                   .expected = {"1 A enter B", "1 B enter A", "1 stay A|B", "2 stay A|B", "3 A enter B",
                                "3 B enter A", "3 stay A|B", "4 stay A|B"}});
  // A collider grown to no finite size is still tested against the others, as the pair-all pass does.
  cases.push_back(
      {.name = "no finite size",
       .bodies = {{.name = "A"},
                  {.name = "B", .kind = K::Box, .start = {0.5f, 0, 0}},
                  {.name = "C", .start = {9, 0, 0}}},
       .frames = 3,
       .events = {{2, "B", [](GameObject& o) {
                     o.GetTransform().SetLocalScale({std::numeric_limits<float>::infinity(), 1, 1});
                   }}}});
  for (std::uint32_t seed : {1u, 2u, 3u}) cases.push_back(Crowd(seed));
  return cases;
}

}  // namespace

TEST(ContactPass, SweepReportsWhatThePairAllPassReports) {
  for (const Case& c : Cases()) {
    const Log sweep = Play(c, Physics::ContactPass::Sweep);
    const Log all = Play(c, Physics::ContactPass::PairAll);
    EXPECT_EQ(sweep, all) << c.name;
    if (!c.expected.empty()) {
      EXPECT_EQ(sweep, c.expected) << c.name;
    }
  }
}

TEST(ContactPass, CrowdsMeetAndPart) {
  // The seeded crowds are worth comparing only when they really meet and part.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const Log log = Play(Crowd(seed), Physics::ContactPass::Sweep);
    const auto count = [&](const char* what) {
      return std::count_if(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    EXPECT_GE(count(" enter "), 10) << seed;
    EXPECT_GE(count(" exit "), 10) << seed;
  }
}
