/*
 * Gathers the transforms under RootBone, looks up each bone of the renderer among them by name,
 * and writes the changed list back in one call.
 */
#include "petroom/testing/test_bone.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/renderer.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The transform and every transform under it, depth first, itself first.
void Collect(Engine::Transform& transform, std::vector<Engine::Transform*>& into) {
  // A parent is added before its children, so the search below meets the higher transform first
  // within a branch.
  into.push_back(&transform);
  for (Engine::GameObject* child : transform.GetGameObject().GetChildren())
    Collect(child->GetTransform(), into);
}
}  // namespace

void TestBone::Update() {
  if (GetRuntime().GetInput().GetKeyDown(Engine::KeyCode::Space)) RebindBones();
}

void TestBone::RebindBones() {
  // Both references are optional; if either is missing, the key press does nothing.
  if (!settings_.RootBone || !settings_.sourceSkinnedMeshRenderer) return;
  std::vector<Engine::Transform*> collected;
  Collect(*settings_.RootBone, collected);
  std::vector<Engine::Transform*> bones = settings_.sourceSkinnedMeshRenderer->GetBones();
  // Iterates by reference, so the slots are replaced in place and keep their index. Skin weights
  // refer to bones by index, so the order must not change.
  for (Engine::Transform*& bone : bones) {
    // An empty slot stays empty: there is no name to look for.
    if (!bone) continue;
    const std::string name = bone->GetGameObject().Name();
    Engine::Transform* match = nullptr;
    for (Engine::Transform* candidate : collected) {
      if (candidate->GetGameObject().Name() == name) {
        match = candidate;
        // The first match in depth-first order wins when several transforms share a name.
        break;
      }
    }
    if (!match) GetRuntime().GetConsole().Log(name + " Bone Not Found");
    // Also runs without a match, which puts null in the slot.
    bone = match;
  }
  settings_.sourceSkinnedMeshRenderer->SetBones(std::move(bones));
}

}  // namespace GameLogic::PetRoomSystem
