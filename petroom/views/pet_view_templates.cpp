/*
 * Builds in code the templates and settings that the room's cats are made from. A table template
 * carries the pet root template, which PetViewRootTable instantiates once per slot, while the
 * model templates are kept apart in the rarity table and come in through PetStateFactory. Object
 * templates hold a builder function that adds components to a given root, so what a builder adds
 * must match what the views and the factory later look up.
 */
#include "petroom/views/pet_view_templates.h"

#include <string>

#include "apparel/customize/pet_customize.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "framework/animators/rotation_components.h"
#include "petroom/animation/pet_animation_trigger.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/animation/pet_face.h"
#include "petroom/docks/pet_physics_view.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "petroom/views/pet_view.h"
#include "petroom/views/pet_view_root_table.h"

namespace GameLogic::PetRoomSystem {

Engine::AnimatorSettings CatAnimatorSettings() {
  Engine::AnimatorSettings settings;
  Engine::AnimatorLayerSettings layer;
  layer.defaultState = "IdleStand";
  const auto touch = PetAnimatorView::kTouchTag;
  // The states without a closing true are the ones played once, and each of them has an entry in
  // the ends list below. A new state of that kind needs an entry there too, or it gets no
  // follow-up state.
  layer.states = {{"IdleStand", 2, "", true},
                  {"IdleSit", 2, "", true},
                  {"Sleep", 3, "", true},
                  {"Jump", 1.2f},
                  {"Walk", 1, "", true},
                  {"Run", 0.6f, "", true},
                  {"AngerTouchAction", 2.667f, touch},
                  {"FallDownTouchAction", 2.8f, touch},
                  {"ScaredTouchAction", 0.667f, touch},
                  {"SitWaiting", 2, "", true},
                  {"TouchingLoop", 1.5f, "", true},
                  {"BubbleGameFailed", 1.5f},
                  {"TeasingStart", 1},
                  {"TeasingLoop", 1, "", true},
                  {"CatchingWaiting", 1, "", true},
                  {"CatchingJump", 1},
                  {"ChangeCat1", 1},
                  {"ChangeCat2", 1.333f}};
  // The layer is copied in, so its states must be complete by now.
  settings.layers.push_back(layer);
  for (const auto& trigger : PetAnimationTrigger::MotionTriggers()) {
    settings.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});
    // "Idle" and "Stop" have no state of their own and share "IdleStand". Any other trigger leads
    // to the state of the same name, so "Walk" goes to "Walk", and a new motion trigger needs a
    // state named like it.
    const std::string to = trigger == "Idle" || trigger == "Stop" ? "IdleStand" : trigger;
    settings.transitions.push_back({0, "", trigger, to});
  }
  for (const char* integer : {"ActionID", "TouchID", "FacilityAnimationID"})
    settings.parameters.push_back({integer, Engine::AnimatorParameterType::Int});
  // Played once, then on to the next state.
  const std::pair<const char*, const char*> ends[] = {{"Jump", "IdleStand"},
                                                      {"AngerTouchAction", "IdleStand"},
                                                      {"FallDownTouchAction", "IdleStand"},
                                                      {"ScaredTouchAction", "IdleStand"},
                                                      {"BubbleGameFailed", "IdleStand"},
                                                      {"TeasingStart", "TeasingLoop"},
                                                      {"CatchingJump", "CatchingWaiting"},
                                                      {"ChangeCat1", "ChangeCat2"},
                                                      {"ChangeCat2", "IdleStand"}};
  // These name a source state and no trigger, the reverse of the trigger transitions above.
  // "ChangeCat1" thus runs on to "ChangeCat2" and from there to "IdleStand".
  for (const auto& [from, to] : ends) settings.transitions.push_back({0, from, "", to});
  return settings;
}

Engine::ObjectTemplate PetModelTemplate(PetRarity rarity) {
  // The enum value is one below the star number: value 0 gives "PetStar1Model" and value 4
  // "PetStar5Model".
  const std::string name = "PetStar" + std::to_string(static_cast<int>(rarity) + 1) + "Model";
  return Engine::ObjectTemplate(name, [](Engine::GameObject& root) {
    auto* animator = root.AddComponent<Engine::Animator>(CatAnimatorSettings());
    // UpdateSlotState_ throws for a model that lacks this view or the PetCustomize below, so both
    // must stay. The animator is added first because the view takes it as its part.
    root.AddComponent<PetAnimatorView>()->SetParts(animator);
    auto* customize = root.AddComponent<ApparelSystem::PetCustomize>();
    // The material is made inside the builder, so each run gets its own. Created outside and
    // captured, it would be shared, and a change to one cat's skin would show on others.
    customize->SetParts({std::make_shared<PetSkinMaterial>()});
    ApparelSystem::AddCatSkeleton(root, *customize);
  });
}

PetRarityTemplateDefinitionTable ShippedPetRarityTemplateDefinitions() {
  std::vector<PetTemplateDefinition> definitions;
  // The loop casts 0 to 4 straight to PetRarity, so its bound has to follow the enum. The entry
  // for Star1 also serves as the factory's fallback for a missing rarity.
  for (int star = 0; star < 5; ++star) {
    const auto rarity = static_cast<PetRarity>(star);
    definitions.push_back({rarity, PetModelTemplate(rarity)});
  }
  return PetRarityTemplateDefinitionTable(std::move(definitions));
}

void FillPetRoot(Engine::GameObject& root, PetView& view) {
  PetViewParts parts;
  root.SetTag(PetPhysicsView::kPetTag);
  // The body that bumps into other cats and facilities.
  auto* body = root.AddComponent<Engine::CapsuleCollider>();
  // This capsule sits on the root itself because CollectColliders_ looks only there; moved to a
  // child, it would no longer be switched by OpenPetColliders and ClosePetColliders.
  body->SetDirection(2);
  body->SetRadius(0.25f);
  body->SetHeight(1);
  body->SetCenter({0, 0.3f, 0});
  parts.petPhysicsView = root.AddComponent<PetPhysicsView>();
  root.AddComponent<GameFramework::Animators::StraightWriter>();
  auto& notice = root.CreateChild("noticeEffect_");
  auto& noticeParticle = notice.CreateChild("noticeParticle_");
  parts.noticeEffect = &notice;
  parts.noticeParticle =
      noticeParticle.AddComponent<Engine::ParticleSystem>(Engine::ParticleSystemSettings{1.5f, false, false});
  // Starts hidden, in line with the view's noticeShown_ of false; IsNoticeShown reads this
  // object's flag.
  notice.SetActive(false);
  parts.heartParticle =
      root.CreateChild("heartParticle_")
          .AddComponent<Engine::ParticleSystem>(Engine::ParticleSystemSettings{2, false, false});
  auto& head = root.CreateChild("headBone_");
  head.GetTransform().SetLocalPosition({0, 0.5f, 0.3f});
  parts.petFace = root.AddComponent<PetFace>();
  parts.petFace->SetParts(&head.GetTransform(), &root.GetTransform());
  auto& bubbleAnchor = root.CreateChild("bubbleAnchorTransform_");
  // 0.7 above the head bone, which sits at height 0.5.
  bubbleAnchor.GetTransform().SetLocalPosition({0, 1.2f, 0});
  parts.bubbleAnchorTransform = &bubbleAnchor.GetTransform();
  auto& touch = root.CreateChild("petTouchColliderView_");
  touch.SetLayer(Engine::LayerMask::NameToLayer(PetTouchColliderView::kLayerName));
  auto* collider = touch.AddComponent<Engine::CapsuleCollider>();
  collider->SetDirection(2);
  // Larger than the body capsule, radius 0.4 against 0.25 and height 1.2 against 1, so a touch can
  // land a little beside the shape that bumps into things. Being on a child with its own layer, it
  // is opened and closed separately from the body.
  collider->SetRadius(0.4f);
  collider->SetHeight(1.2f);
  collider->SetCenter({0, 0.4f, 0});
  parts.petTouchColliderView = touch.AddComponent<PetTouchColliderView>();
  parts.petTouchColliderView->SetParts(collider, &root.GetTransform());
  parts.spawnPetAnchor = &root.CreateChild("spawnPetAnchor_").GetTransform();
  // SetParts copies the struct, so it comes last: a part filled in after this call would not reach
  // the view.
  view.SetParts(parts);
}

Engine::ObjectTemplate PetRootTemplate() {
  // The PetView is added before the fill, which takes it by reference. PetViewRootTable::Create
  // looks for it on this root and throws if it is missing.
  return Engine::ObjectTemplate(
      "PetView", [](Engine::GameObject& root) { FillPetRoot(root, *root.AddComponent<PetView>()); });
}

Engine::ObjectTemplate PetViewRootTableTemplate(Engine::ObjectTemplate petObject) {
  // Captured by value, since the builder can run after the argument is gone.
  return Engine::ObjectTemplate("PetViewRootTable", [petObject](Engine::GameObject& root) {
    root.AddComponent<PetViewRootTable>()->SetPetObject(petObject);
  });
}

// Each row adds up to 1, as in 0.25 + 0.5 + 0.25. The list must not be empty, or PadPersonalities_
// throws when it needs more entries.
CompositePetPersonality ShippedPetPersonalities() {
  // Weights of running, walking and idling.
  return {
      {{0.2f, 0.5f, 0.3f}, {0.1f, 0.6f, 0.3f}, {0.3f, 0.4f, 0.3f}, {0.1f, 0.3f, 0.6f}, {0.25f, 0.5f, 0.25f}}};
}

// More than the five personalities above, so a room of this size has 15 slots with drawn copies.
PetInRoomAmountSetting ShippedPetInRoomAmount() { return {20}; }

}  // namespace GameLogic::PetRoomSystem
