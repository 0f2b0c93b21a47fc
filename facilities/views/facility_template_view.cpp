/*
 * Chooses which path clip a facility plays for a given number of cats, and builds the object
 * template that carries the clips. The template's builder turns a FacilityPlay into Parts and
 * gives them to the view. SetUp then groups the paths by cat count, and GetRandomAnimationIndex
 * draws from that grouping by weight, so a draw before SetUp gives 0. Faulty tables are logged and
 * still used.
 */
#include "facilities/views/facility_template_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "facilities/views/facility_view.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::FacilitySystem {

namespace {

constexpr float kWeightTolerance = 0.03f;

void LogIllegal(const std::string& templateName, const char* check) {
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Error,
      fmt::format("Facility animation percentage is illegal. Please check {} in {}", templateName, check));
}

}  // namespace

// With weights 0.2, 0.5, 0.3 and r 0.6, the running sums are 0.2 and then 0.7, so index 1 is
// drawn. An r of 0 gives index 0 even when its weight is 0.
int FacilityProbabilityCounter::Draw(const std::vector<float>& weights, float r) {
  float sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= r) return static_cast<int>(i);
  }
  // Reached when the weights sum to less than r, so that shortfall falls to the first entry. An
  // empty list ends here too, so a caller must rule that out before using the index.
  return 0;
}

bool FacilityProbabilityCounter::IsLegal(const std::vector<float>& weights) {
  float sum = 0;
  for (float weight : weights) sum += weight;
  return sum <= 1 + kWeightTolerance && sum >= 1 - kWeightTolerance;
}

// Belongs before SetUp: the grouping is built only once and does not follow parts set later.
void FacilityTemplateView::SetParts(Parts parts) { parts_ = std::move(parts); }

void FacilityTemplateView::SetUp() {
  // Without a path animator isSetUp_ stays false, so a later call can still do the work once the
  // parts are there.
  if (parts_.petPlayPathAnim == nullptr || isSetUp_) return;
  pathsCatDictionary_.clear();
  countOrder_.clear();
  for (const auto& path : parts_.pathsCatProbabilities) {
    // try_emplace adds a list only for a count not seen before. Rows for 1, 2 and 1 cats leave
    // countOrder_ as 1, 2 and two paths under 1.
    auto [entry, added] = pathsCatDictionary_.try_emplace(path.pathCatsAmount);
    if (added) countOrder_.push_back(path.pathCatsAmount);
    entry->second.push_back(path);
  }
  CheckProbabilities_();
  isSetUp_ = true;
}

void FacilityTemplateView::CheckProbabilities_() const {
  const std::string name = GetGameObject().Name();
  const auto& amounts = parts_.pathAmountProbabilities;
  for (std::size_t i = 0; i < countOrder_.size() && i < amounts.size(); ++i) {
    const auto paths = pathsCatDictionary_.find(amounts[i].pathCatsAmount);
    if (paths == pathsCatDictionary_.end()) {
      // A cat count without paths: the draw for it has nothing to play.
      Logging::GameLogger::Log(
          Logging::LogLevelEnum::Error,
          fmt::format("No path for {} cats, please check {}", amounts[i].pathCatsAmount, name));
      continue;
    }
    // Weights are relative to one cat count, so the paths of each count must sum to 1 by
    // themselves.
    std::vector<float> weights;
    for (const auto& path : paths->second) weights.push_back(path.pathProbability);
    if (!FacilityProbabilityCounter::IsLegal(weights)) LogIllegal(name, "CheckPathsCatProbability");
  }
  if (countOrder_.size() != amounts.size()) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error,
                             fmt::format("PathAmountProbabilities amount is wrong, please check {}", name));
    std::vector<float> weights;
    for (const auto& amount : amounts) weights.push_back(amount.pathProbability);
    if (!FacilityProbabilityCounter::IsLegal(weights)) LogIllegal(name, "CheckPathsAmountProbability");
  }
}

FacilityAnimEvent* FacilityTemplateView::GetFacilityAnimEvent() const { return parts_.facilityAnimEvent; }
const std::vector<Engine::Transform*>& FacilityTemplateView::GetPetDockTransforms() const {
  return parts_.petDockTransforms;
}
Engine::Animator* FacilityTemplateView::GetPetPlayPathAnim() const { return parts_.petPlayPathAnim; }
const std::vector<FacilityAmountProbability>& FacilityTemplateView::GetPathAmountProbabilities() const {
  return parts_.pathAmountProbabilities;
}

// Returns the path's action id, not its place in the list. If two cats have paths 4 and 7 at
// weight 0.5 each, a random value of 0.8 picks index 1 and returns 7.
int FacilityTemplateView::GetRandomAnimationIndex(int enterPetAmount) {
  const auto paths = pathsCatDictionary_.find(enterPetAmount);
  // The empty check keeps the lookup below valid, as Draw answers 0 for an empty list as well.
  if (paths == pathsCatDictionary_.end() || paths->second.empty()) return 0;
  std::vector<float> weights;
  for (const auto& path : paths->second) weights.push_back(path.pathProbability);
  const int chosen = FacilityProbabilityCounter::Draw(weights, GetRuntime().GetRandom().Value());
  return paths->second[static_cast<std::size_t>(chosen)].pathActionId;
}

void FacilityTemplateView::InitializeFacilityAnimator() {
  if (parts_.petPlayPathAnim != nullptr) parts_.petPlayPathAnim->Rebind();
}

// The play is moved into the builder, which only reads it, so a further run builds from the same
// data.
Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name, FacilityPlay play) {
  return Engine::ObjectTemplate(name, [play = std::move(play)](Engine::GameObject& root) {
    auto* view = root.AddComponent<FacilityTemplateView>();
    Engine::GameObject& path = root.CreateChild("Path");
    Engine::AnimatorSettings settings;
    Engine::AnimatorLayerSettings layer;
    layer.states.push_back({.name = "Idle", .length = 1, .loop = true});
    FacilityTemplateView::Parts parts;
    for (const FacilityPathClip& clip : play.paths) {
      const std::string state = "Path" + std::to_string(clip.actionId);
      Engine::AnimatorStateSettings played{.name = state, .length = clip.length, .events = clip.events};
      // Added to the clip's own events, so the play data need not list it. FacilityAnimEvent
      // receives it by this name and runs its end actions.
      played.events.push_back({.time = clip.length, .functionName = "OnAnimEnd"});
      layer.states.push_back(std::move(played));
      // A clip with action id 3 becomes the state "Path3", entered from "Idle" while "ActionID"
      // equals 3. Two clips of one facility therefore need different ids.
      settings.transitions.push_back({.from = "Idle",
                                      .to = state,
                                      .conditions = {{"ActionID", Engine::AnimatorConditionMode::Equals,
                                                      static_cast<float>(clip.actionId)}}});
      // The way back has no condition on "ActionID". If the id were still set then, "Idle" would
      // lead into the same clip again, which is why FacilityView puts it back to 0.
      settings.transitions.push_back({.from = state, .to = "Idle"});
      parts.pathsCatProbabilities.push_back({clip.cats, clip.actionId, clip.weight});
    }
    settings.layers.push_back(std::move(layer));
    settings.parameters = {{.name = "ActionID", .type = Engine::AnimatorParameterType::Int}};
    parts.petPlayPathAnim = path.AddComponent<Engine::Animator>(std::move(settings));
    parts.facilityAnimEvent = path.AddComponent<FacilityAnimEvent>();
    for (std::size_t i = 0; i < play.docks.size(); ++i) {
      auto& dock = root.CreateChild("Dock" + std::to_string(i)).GetTransform();
      // The yaw points from the dock back to the origin: a dock at x 1, z 0 gets -90 degrees, and
      // one at x 0, z -2 gets 0. A dock at the origin has no such direction and keeps its
      // rotation.
      const Engine::Vector3 at = play.docks[i];
      dock.SetLocalPosition(at);
      // Facing the facility's middle.
      if (at.x != 0 || at.z != 0)
        dock.SetLocalEulerAngles({0, std::atan2(-at.x, -at.z) * 180 / 3.14159265f, 0});
      parts.petDockTransforms.push_back(&dock);
    }
    parts.pathAmountProbabilities = play.amounts;
    view->SetParts(std::move(parts));
  });
}

Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name) {
  // The single dock lies at the origin. With no clips the animator has only "Idle", and a draw for
  // any cat count gives 0.
  return FacilityTemplateViewTemplate(name, FacilityPlay{.docks = {{0, 0, 0}}});
}

}  // namespace GameLogic::FacilitySystem
