/*
 * Builds the room's passages and run-to spots, makes their template instances, and routes cats
 * entering their dock triggers to the dock handler. The work has three stages: the build functions
 * create the objects and hand over their parts, the views' set-up checks the parts and
 * instantiates the templates, and the setters connect each instance to its facility view and then
 * set up the triggers. The setters run the views' set-up themselves, since no instance exists
 * before it. Passages reach their setter through the AreaGroupSlot, run-to spots through one view
 * holding parallel lists.
 */
#include "facilities/areas/area_passages.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/facility_plays.h"
#include "facilities/views/facility_template_view.h"
#include "facilities/views/facility_view.h"
#include "framework/exceptions.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/docks/pet_dock_trigger_handler.h"
#include "petroom/docks/pet_dock_trigger_view.h"
#include "petroom/views/composite_pet_view_container.h"

namespace GameLogic::FacilitySystem {
namespace {

// The template made under the pivot with its own local place, its view shown and its trigger open.
FacilityTemplateView* MakeInstance(const Engine::ObjectTemplate& facilityTemplate, Engine::Transform& pivot,
                                   FacilityView& facilityView, PetRoomSystem::PetDockTriggerView& trigger) {
  // The instance is requested by its root component, so a template whose root lacks it yields null
  // and is reported by name below.
  auto* instance = facilityTemplate.InstantiateAs<FacilityTemplateView>(pivot.GetGameObject());
  if (instance == nullptr) {
    throw GameFramework::NullReferenceException("The template " + facilityTemplate.Name() +
                                                " has no FacilityTemplateView on its root.");
  }
  // The view is shown and the trigger opened after the null test, so a wrong template leaves both
  // as they were.
  facilityView.GetGameObject().SetActive(true);
  trigger.ForceOpenAreaTrigger();
  return instance;
}

// The facility view takes the instance's template view, event receiver and dock points; the instance
// stays where it was made.
void ConnectInstance(FacilityView& facilityView, FacilityTemplateView& instance, Engine::Transform& pivot) {
  facilityView.SetFacilityIsActive(true);
  // These three calls replace what the view knew before with parts of this instance, so the
  // instance must already be made when they run.
  facilityView.SetFacilityTemplateView(&instance);
  facilityView.SetFacilityAnimView(instance.GetFacilityAnimEvent());
  facilityView.SetDockTransform(instance.GetPetDockTransforms());
  instance.GetGameObject().SetParent(&pivot.GetGameObject(), true);
}

}  // namespace

void SwitchAreaStatusSettingView::SetParts(Engine::Transform* areaPivot, FacilityView* facilityView,
                                           PetRoomSystem::PetDockTriggerView* petDockTriggerView,
                                           Engine::ObjectTemplate facilityTemplate) {
  areaPivot_ = areaPivot;
  facilityView_ = facilityView;
  petDockTriggerView_ = petDockTriggerView;
  template_ = std::move(facilityTemplate);
}

void SwitchAreaStatusSettingView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // The pointers are checked here because MakeInstance is given references made from them; a
  // missing part fails before the dereference.
  ObjectChecker::CheckNull(areaPivot_);
  ObjectChecker::CheckNull(facilityView_);
  ObjectChecker::CheckNull(petDockTriggerView_);
  if (!template_)
    throw GameFramework::NullReferenceException("SwitchAreaStatusSettingView: no template set.");
  // GetFacilityTemplateView returns null until this line has run, so a passage must be set up
  // before it is connected.
  instance_ = MakeInstance(template_, *areaPivot_, *facilityView_, *petDockTriggerView_);
}

void RunToBgAreaSlotView::SetParts(std::vector<FacilityView*> facilityViews,
                                   std::vector<Engine::ObjectTemplate> templates,
                                   std::vector<PetRoomSystem::PetDockTriggerView*> triggerViews,
                                   std::vector<Engine::Transform*> pivots) {
  runToBgAreaViews_ = std::move(facilityViews);
  templates_ = std::move(templates);
  runToBgTriggerViews_ = std::move(triggerViews);
  runToBgTriggerPivots_ = std::move(pivots);
}

void RunToBgAreaSlotView::SetUpHook_() {
  using GameFramework::ObjectChecker;
  // All lists are checked before the first template is instantiated, so missing editor data stops
  // the set-up with no instance made.
  ObjectChecker::CheckListNull(runToBgAreaViews_);
  ObjectChecker::CheckListNull(runToBgTriggerViews_);
  ObjectChecker::CheckListNull(runToBgTriggerPivots_);
  for (const auto& facilityTemplate : templates_)
    if (!facilityTemplate)
      throw GameFramework::NullReferenceException("RunToBgAreaSlotView: a template is not set.");
  // The loop below indexes the pivots by template number. Three templates with two pivots would
  // read past the end and are refused; a fourth pivot would merely stay unused.
  if (runToBgTriggerPivots_.size() < templates_.size()) {
    throw GameFramework::ArgumentException("RunToBgAreaSlotView: fewer pivots than templates.");
  }
  // Refilled from empty, so that instance i always belongs to template i and pivot i.
  instances_.clear();
  for (std::size_t i = 0; i < templates_.size(); ++i) {
    auto* instance =
        templates_[i].InstantiateAs<FacilityTemplateView>(runToBgTriggerPivots_[i]->GetGameObject());
    if (instance == nullptr) {
      throw GameFramework::NullReferenceException("The template " + templates_[i].Name() +
                                                  " has no FacilityTemplateView on its root.");
    }
    instances_.push_back(instance);
  }
  // Views and triggers are switched on after every template has given an instance; a failure in
  // the loop leaves them untouched.
  for (auto* view : runToBgAreaViews_) view->GetGameObject().SetActive(true);
  for (auto* trigger : runToBgTriggerViews_) trigger->ForceOpenAreaTrigger();
}

SwitchAreaSetter::SwitchAreaSetter(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                                   std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                                   std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler)
    : areaGroupSlot_(std::move(areaGroupSlot)),
      cats_(std::move(cats)),
      dockTriggerHandler_(std::move(dockTriggerHandler)) {}

// The header only forward-declares PetDockTriggerSetter, and the unique_ptr needs the complete
// type to delete it, so the destructor is defined here.
SwitchAreaSetter::~SwitchAreaSetter() = default;

void SwitchAreaSetter::SetUp() {
  // Setting up the group also sets up its passages, and that makes the instances dereferenced in
  // the loop below. Moving this call after the loop would leave those pointers null.
  areaGroupSlot_->SetUp();
  std::vector<PetRoomSystem::PetDockTriggerView*> triggers;
  for (auto* passage : areaGroupSlot_->GetAllSwitchAreaStatusSettingViews()) {
    ConnectInstance(*passage->GetFacilityView(), *passage->GetFacilityTemplateView(),
                    *passage->GetPivotTransform());
    // The triggers are collected in passage order and handed over together, so a single setter
    // serves every passage in the room.
    triggers.push_back(passage->GetTriggerView());
  }
  triggerSetter_ =
      std::make_unique<PetRoomSystem::PetDockTriggerSetter>(cats_, std::move(triggers), dockTriggerHandler_);
  // Comes last, when each passage's view already has its template view and dock points for an
  // arriving cat.
  triggerSetter_->SetUp();
}

RunToBgAreaSetter::RunToBgAreaSetter(std::shared_ptr<RunToBgAreaSlotView> runToBgAreaSlotView,
                                     std::shared_ptr<PetRoomSystem::CompositePetViewContainer> cats,
                                     std::shared_ptr<PetRoomSystem::PetDockTriggerHandler> dockTriggerHandler)
    : runToBgAreaSlotView_(std::move(runToBgAreaSlotView)),
      cats_(std::move(cats)),
      dockTriggerHandler_(std::move(dockTriggerHandler)) {}

RunToBgAreaSetter::~RunToBgAreaSetter() = default;

void RunToBgAreaSetter::SetUp() {
  // Fills the instance list that is read next; without it the list would be empty and the
  // comparison below would fail for a room with spots.
  runToBgAreaSlotView_->SetUp();
  const auto& views = runToBgAreaSlotView_->GetRunToAreaViews();
  const auto& instances = runToBgAreaSlotView_->GetFacilityTemplateViews();
  // There is one instance per template, so this compares views with templates: three views with
  // two templates throw here. The pivots need no test, as the view's own set-up has refused a list
  // shorter than the templates.
  if (views.size() != instances.size()) {
    throw GameFramework::ArgumentException(
        "FacilityArea's RunToBgAreaSlotView setting argument error. Please check amount is current.");
  }
  const auto& pivots = runToBgAreaSlotView_->GetPivotTransforms();
  for (std::size_t i = 0; i < views.size(); ++i) ConnectInstance(*views[i], *instances[i], *pivots[i]);
  triggerSetter_ = std::make_unique<PetRoomSystem::PetDockTriggerSetter>(
      cats_, runToBgAreaSlotView_->GetTriggerViews(), dockTriggerHandler_);
  // Triggers are set up after the loop has connected every spot, in the same order as for the
  // passages.
  triggerSetter_->SetUp();
}

namespace {

// How far inside its own area a passage stands from the border.
constexpr float kPassageInset = 0.6f;

// A facility-like object at a place: its pivot, its facility view and the dock trigger cats walk into.
struct PlayObject {
  // The three pointers are borrowed: the objects belong to the hierarchy under the root passed to
  // BuildPlayObject.
  Engine::Transform* pivot;
  FacilityView* view;
  PetRoomSystem::PetDockTriggerView* trigger;
};

// The caller fills in what is special to its object, such as a passage's target area; the trigger
// list and area mark are set here and overwrite whatever the caller put there.
PlayObject BuildPlayObject(Engine::GameObject& root, Engine::Vector3 position,
                           FacilityView::Parts viewParts) {
  root.GetTransform().SetLocalPosition(position);
  auto& pivot = root.CreateChild("Pivot");
  auto& viewObject = root.CreateChild("FacilityView");
  auto* view = viewObject.AddComponent<FacilityView>();
  auto& dock = root.CreateChild("PetDockTriggerView");
  // Cats walk into it; touches pass through it.
  dock.SetLayer(Engine::LayerMask::kIgnoreRaycast);
  auto* collider = dock.AddComponent<Engine::BoxCollider>();
  collider->SetIsTrigger(true);
  auto* trigger = dock.AddComponent<PetRoomSystem::PetDockTriggerView>();
  // View and trigger point at each other, so the trigger gets the view first and the view receives
  // the trigger through its parts below.
  trigger->SetParts(view, collider);
  viewParts.petDockTriggerViews = {trigger};
  viewParts.areaMarkObject = &viewObject.CreateChild("AreaMark");
  view->SetParts(std::move(viewParts));
  return {&pivot.GetTransform(), view, trigger};
}

}  // namespace

std::vector<SwitchAreaStatusSettingView*> BuildShippedPassages(Engine::GameObject& parent,
                                                               const std::vector<AreaSize>& areas) {
  // Stays empty for zero or one area. The loop test adds 1 to the index because size() - 1 would
  // wrap round to a huge number on an empty list.
  std::vector<SwitchAreaStatusSettingView*> passages;
  // Two passages at each border, one on either side, each into the area across.
  for (std::size_t i = 0; i + 1 < areas.size(); ++i) {
    // Halfway between the two middles, which is the shared edge for areas of equal width: middles
    // at x 0 and 6 give a border at 3.
    const float border = (areas[i].cube.pivot.x + areas[i + 1].cube.pivot.x) / 2;
    const float z = areas[i].cube.pivot.z + 1;
    // With rising x, the first entry stands in area i and leads to i + 1, the second does the
    // reverse. For a border at 3 they stand at 2.4 and 3.6, and dockX is 1.2 and -1.2: the signed
    // distance from each passage to its partner across the border.
    const struct {
      float x;
      float dockX;
      std::size_t to;
    } sides[] = {{border - kPassageInset, 2 * kPassageInset, i + 1},
                 {border + kPassageInset, -2 * kPassageInset, i}};
    for (const auto& side : sides) {
      // The number runs on across borders, so border i yields passages 2i and 2i + 1; three areas
      // give names ending in 0 to 3.
      auto& root = parent.CreateChild("SwitchAreaStatusSettingView" + std::to_string(passages.size()));
      FacilityView::Parts viewParts;
      viewParts.runToOtherArea = true;
      // The list index is used as the area id, which agrees with the ids AreaGroupSlotTemplate
      // gives the same areas.
      viewParts.otherAreaId = static_cast<int>(side.to);
      // Its trigger is closed until the area behind it is unlocked.
      const PlayObject parts = BuildPlayObject(root, {side.x, 0, z}, std::move(viewParts));
      auto* passage = root.AddComponent<SwitchAreaStatusSettingView>();
      passage->SetParts(parts.pivot, parts.view, parts.trigger, AreaPassageTemplate(side.dockX));
      passages.push_back(passage);
    }
  }
  return passages;
}

RunToBgAreaSlotView* BuildShippedRunToSpots(Engine::GameObject& parent) {
  constexpr int kSpots = 3;
  std::vector<FacilityView*> views;
  std::vector<Engine::ObjectTemplate> templates;
  std::vector<PetRoomSystem::PetDockTriggerView*> triggers;
  std::vector<Engine::Transform*> pivots;
  for (int i = 0; i < kSpots; ++i) {
    auto& root = parent.CreateChild("RunToBgArea" + std::to_string(i));
    // The spots stand in a row at x 0, 6 and 12, all at z 3. They pass empty view parts, as they
    // lead to no other area.
    const PlayObject parts = BuildPlayObject(root, {i * 6.0f, 0, 3}, {});
    // All four lists grow once per pass, so index i means the same spot in each. The equal lengths
    // are what the size checks in both SetUpHook_ and RunToBgAreaSetter::SetUp expect.
    views.push_back(parts.view);
    templates.push_back(RunToBgSpotTemplate());
    triggers.push_back(parts.trigger);
    pivots.push_back(parts.pivot);
  }
  // Placed on the parent itself, beside the spot objects' roots, so one component describes all
  // the spots.
  auto* spots = parent.AddComponent<RunToBgAreaSlotView>();
  spots->SetParts(std::move(views), std::move(templates), std::move(triggers), std::move(pivots));
  return spots;
}

ENGINE_DI_FACTORY(SwitchAreaSetter)
ENGINE_DI_FACTORY(RunToBgAreaSetter)

}  // namespace GameLogic::FacilitySystem
