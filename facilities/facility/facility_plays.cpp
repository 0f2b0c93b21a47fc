#include "facilities/facility/facility_plays.h"

#include <string>
#include <utility>
#include <vector>

namespace GameLogic::FacilitySystem {

namespace {

using Event = Engine::AnimationEvent;

// A clip event naming a state, trigger or facility action of the cats.
Event At(float time, const char* function, const char* name, int index = 0) {
  return {.time = time, .functionName = function, .stringParameter = name, .intParameter = index};
}

}  // namespace

// The docks stand outside the area's dock trigger, so a cat let go there walks off instead of entering again.
FacilityPlay ShippedFacilityPlay(int facilityId) {
  switch (facilityId) {
    case 1:  // cat tower: up to three cats climb, sit and nap
      return {.docks = {{-1.5f, 0, -1.3f}, {1.5f, 0, -1.3f}, {0, 0, -1.8f}},
              .amounts = {{1, 0.5f}, {2, 0.3f}, {3, 0.2f}},
              .paths = {
                  {1,
                   1,
                   0.6f,
                   4,
                   {At(0.2f, "PlayPet0Anim", "Jump"), At(1.6f, "PlayPet0Anim", "IdleSit"),
                    At(3.0f, "BlendingPet0Anim", "Sleep")}},
                  {1, 2, 0.4f, 3, {At(0.2f, "PlayPet0Anim", "IdleSit"), At(1.5f, "TriggerPet0Anim", "Idle")}},
                  {2,
                   3,
                   1,
                   4,
                   {At(0.2f, "PlayAllPetAnim", "Jump"), At(1.5f, "PlayPetAnimByIndex", "IdleSit", 1),
                    At(2.5f, "BlendingPet1Anim", "Sleep")}},
                  {3,
                   4,
                   1,
                   4,
                   {At(0.2f, "PlayAllPetAnim", "IdleSit"), At(1.0f, "PlayPetAnimByIndex", "Jump", 2),
                    At(2.5f, "TriggerAllPetAnim", "Idle")}}}};
    case 2:  // scratching post: one cat scratches or jumps at it
      return {.docks = {{0, 0, -1.8f}},
              .amounts = {{1, 1}},
              .paths = {{1, 1, 0.5f, 3, {At(0.2f, "PlayPet0Anim", "AngerTouchAction")}},
                        {1, 2, 0.5f, 3, {At(0.2f, "BlendingPet0Anim", "Jump")}}}};
    case 3:  // cat bed: one or two cats sleep
      return {.docks = {{-0.7f, 0, -1.8f}, {0.7f, 0, -1.8f}},
              .amounts = {{1, 0.6f}, {2, 0.4f}},
              .paths = {{1, 1, 1, 5, {At(0.3f, "PlayPet0Anim", "Sleep")}},
                        {2, 2, 1, 5, {At(0.3f, "PlayAllPetAnim", "Sleep")}}}};
    case 4:  // cardboard box: a cat jumps in and sits
      return {
          .docks = {{0, 0, -1.8f}},
          .amounts = {{1, 1}},
          .paths = {{1, 1, 1, 3, {At(0.2f, "PlayPet0Anim", "Jump"), At(1.5f, "PlayPet0Anim", "IdleSit")}}}};
    case 5:  // cat tunnel: one or two cats run through
      return {.docks = {{-1.8f, 0, 0}, {1.8f, 0, 0}},
              .amounts = {{1, 0.5f}, {2, 0.5f}},
              .paths = {{1, 1, 1, 3, {At(0.2f, "TriggerPet0Anim", "Run")}},
                        {2, 2, 1, 3, {At(0.2f, "TriggerAllPetAnim", "Run")}}}};
    case 6:  // window perch: a cat sits and looks out
      return {
          .docks = {{0, 0, -1.8f}},
          .amounts = {{1, 1}},
          .paths = {
              {1, 1, 1, 4, {At(0.2f, "PlayPet0Anim", "IdleSit"), At(2.0f, "PlayPet0Anim", "IdleStand")}}}};
    default:
      return {.docks = {{0, 0, 0}}};
  }
}

Engine::ObjectTemplate AreaPassageTemplate(float dockX) {
  return FacilityTemplateViewTemplate("AreaPassage",
                                      {.docks = {{dockX, 0, 0}},
                                       .amounts = {{1, 1}},
                                       .paths = {{1, 1, 1, 1.5f, {At(0.1f, "TriggerPet0Anim", "Walk")}}}});
}

Engine::ObjectTemplate RunToBgSpotTemplate() {
  return FacilityTemplateViewTemplate("RunToBgSpot",
                                      {.docks = {{0, 0, -1}},
                                       .amounts = {{1, 1}},
                                       .paths = {{1, 1, 1, 3, {At(0.2f, "PlayPet0Anim", "IdleSit")}}}});
}

}  // namespace GameLogic::FacilitySystem
