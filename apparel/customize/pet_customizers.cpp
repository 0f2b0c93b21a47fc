/*
 * Puts a single piece on a cat model by instantiating the record's template, fitting it to the cat
 * and handing the resulting object to the model's slot for that kind. A decoration hangs on a bone
 * with the record's local offset, rotation and scale. A cloth keeps just the template's skinned
 * mesh, whose bone list is rebuilt by name from the cat's skeleton. The piece can also show or
 * hide parts of the cat's own body. The customizers hold no state, so the model carries the result
 * of a call.
 */
#include "apparel/customize/pet_customizers.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "apparel/customize/pet_customize.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::ApparelSystem {
namespace {

constexpr const char* kPetLayer = "Pet";

void LogError(const std::string& message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Error, message); }

Engine::Transform* DockBone(const PetCustomizeParts& parts, DecorationDockPoint dockPoint) {
  switch (dockPoint) {
    case DecorationDockPoint::Head:
      return parts.petHeadBone;
    case DecorationDockPoint::Body:
      return parts.petBodyBone;
    case DecorationDockPoint::Tail:
      return parts.petTailBone;
    case DecorationDockPoint::Cloak:
      return parts.petCloakBone;
    case DecorationDockPoint::BodyHip:
      return parts.petBodyHipBone;
  }
  // Reached when the value matches no enumerator, such as a bad number cast from data.
  return parts.petBodyBone;
}

void SetPartActive(Engine::GameObject* part, bool active) {
  GameFramework::ObjectChecker::CheckNull(part);
  part->SetActive(active);
}

}  // namespace

ENGINE_DI_FACTORY(PetClothCustomizer)
ENGINE_DI_FACTORY(PetDecorationCustomizer)

void PetDecorationCustomizer::SwitchDecoration(PetCustomize* petCustomize,
                                               const PetDecorationDefine& petDecorationDefine,
                                               DecorationType decorationType) const {
  GameFramework::ObjectChecker::CheckNull(petCustomize);
  const PetCustomizeParts& parts = petCustomize->Parts();
  // Head, eye and mouth pieces hang on the head bone; a body piece replaces this choice below.
  Engine::Transform* bone = parts.petHeadBone;
  if (decorationType == DecorationType::Body) {
    // A record of another kind (a data error) has no dock point: it hangs on the body.
    const auto* body = dynamic_cast<const PetBodyDecorationDefine*>(&petDecorationDefine);
    bone = DockBone(parts, body != nullptr ? body->dockPoint : DecorationDockPoint::Body);
    // Set in both directions: a body piece with closeTail false shows a tail that an earlier piece
    // had hidden.
    if (body != nullptr) SetPartActive(parts.petTail, !body->closeTail);
  }
  GameFramework::ObjectChecker::CheckNull(bone);
  if (decorationType == DecorationType::Head) {
    if (const auto* head = dynamic_cast<const PetHeadDecorationDefine*>(&petDecorationDefine))
      petCustomize->SetEarsActive(!head->closeEars);
  }
  Engine::GameObject& object = petDecorationDefine.decorationObject.Instantiate(bone->GetGameObject());
  object.SetLayer(Engine::LayerMask::NameToLayer(kPetLayer));
  Engine::Transform& transform = object.GetTransform();
  // These values are local to the bone, so the piece keeps its place on it as the cat moves.
  transform.SetLocalPosition(petDecorationDefine.offset);
  transform.SetLocalEulerAngles(petDecorationDefine.rotation);
  transform.SetLocalScale(petDecorationDefine.scale);
  switch (decorationType) {
    case DecorationType::Head:
      petCustomize->SetHeadDecoration(&object);
      break;
    case DecorationType::Eye:
      petCustomize->SetEyeDecoration(&object);
      break;
    case DecorationType::Mouth:
      petCustomize->SetMouthDecoration(&object);
      break;
    case DecorationType::Body:
      petCustomize->SetBodyDecoration(&object);
      break;
  }
}

void PetClothCustomizer::SwitchCloth(PetCustomize* petCustomize, const PetClothDefine& petClothDefine,
                                     ClothType clothType, bool isWholeCoat) const {
  GameFramework::ObjectChecker::CheckNull(petCustomize);
  Engine::GameObject& cat = petCustomize->GetGameObject();
  // The template is built beside the cat; only its skinned mesh's object stays.
  Engine::GameObject& built = petClothDefine.clothObject.Instantiate(cat);
  auto* source = built.GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
  if (source == nullptr) {
    LogError(fmt::format("Apparel {}: the cloth \"{}\" has no skinned mesh", petClothDefine.index,
                         petClothDefine.clothObject.Name()));
    built.DestroyImmediate();
    return;
  }
  // Names are copied now because the bones belong to the template, which is destroyed below. A
  // null bone still takes an entry, so positions in the list do not shift.
  std::vector<std::string> boneNames;
  for (const Engine::Transform* bone : source->GetBones())
    boneNames.push_back(bone != nullptr ? bone->GetGameObject().Name() : "");
  Engine::GameObject& copy = source->GetGameObject();
  // The mesh object leaves the template before the destroy, or it would go with it. When the mesh
  // sits on the template's root the two are one object, and destroying it would lose the cloth.
  if (&copy != &built) {
    copy.SetParent(&cat, true);
    built.DestroyImmediate();
  }
  copy.SetLayer(Engine::LayerMask::NameToLayer(kPetLayer));
  source->GetMaterial() = petClothDefine.clothMaterial;
  source->SetUpdateWhenOffscreen(true);
  // Skin weights refer to bones by position, so a missing bone must leave a null rather than
  // shorten the list: with three names and the second unknown, the result is first, null, third.
  std::vector<Engine::Transform*> bones;
  for (const auto& name : boneNames) {
    Engine::GameObject* match = name.empty() ? nullptr : cat.FindDescendant(name);
    if (match == nullptr)
      LogError(fmt::format("Apparel {}: the cat has no bone \"{}\"", petClothDefine.index, name));
    bones.push_back(match != nullptr ? &match->GetTransform() : nullptr);
  }
  source->SetBones(std::move(bones));
  const PetCustomizeParts& parts = petCustomize->Parts();
  const RemainBodyPart remain = petClothDefine.remainBodyPart;
  // All shows both parts, Chest the chest alone, Hip the hip alone, and another value hides both.
  // Both are set for each cloth, so a later cloth overrides what an earlier one chose.
  SetPartActive(parts.petChest, remain == RemainBodyPart::All || remain == RemainBodyPart::Chest);
  SetPartActive(parts.petHip, remain == RemainBodyPart::All || remain == RemainBodyPart::Hip);
  if (clothType == ClothType::Coat) {
    petCustomize->SetCoat(&copy);
    // A null empties the other cloth slot. Without the flag the other piece stays, which is how a
    // coat and pants are worn together.
    if (isWholeCoat) petCustomize->SetPants(nullptr);
  } else {
    petCustomize->SetPants(&copy);
    if (isWholeCoat) petCustomize->SetCoat(nullptr);
  }
}

}  // namespace GameLogic::ApparelSystem
