#pragma once
// The root view of a facility's scene template: the path animator that carries the cats, the dock points,
// how many cats the facility takes and which path plays for each number of cats.
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "facilities/views/facility_view.h"
#include "ui/widgets/object_view.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace GameLogic::FacilitySystem {

// One path of the path table: the cats it is for, the path animator's "ActionID" and the weight.
struct FacilityPathProbability {
  int pathCatsAmount = 1;
  int pathActionId = 0;
  float pathProbability = 1;
};

// The weighted choice and the tables' checks.
class FacilityProbabilityCounter {
 public:
  // The first index whose running sum of weights reaches r (r in [0, 1]); index 0 when none does.
  static int Draw(const std::vector<float>& weights, float r);
  // The weights sum to 1 within 0.03.
  static bool IsLegal(const std::vector<float>& weights);
};

class FacilityTemplateView : public GameUI::ObjectView {
 public:
  struct Parts {
    Engine::Animator* petPlayPathAnim = nullptr;
    FacilityAnimEvent* facilityAnimEvent = nullptr;
    std::vector<Engine::Transform*> petDockTransforms;
    std::vector<FacilityPathProbability> pathsCatProbabilities;
    std::vector<FacilityAmountProbability> pathAmountProbabilities;
  };
  // Editor data.
  void SetParts(Parts parts);
  // Once, and only with a path animator: the path lists per cat count in table order, then the checks,
  // which log at Error and never stop the facility.
  void SetUp() override;
  bool IsSetUp() const { return isSetUp_; }
  FacilityAnimEvent* GetFacilityAnimEvent() const;
  const std::vector<Engine::Transform*>& GetPetDockTransforms() const;
  Engine::Animator* GetPetPlayPathAnim() const;
  const std::vector<FacilityAmountProbability>& GetPathAmountProbabilities() const;
  // The action id of a path drawn by weight among the paths for that many cats; 0 when there is none.
  int GetRandomAnimationIndex(int enterPetAmount);
  // The path animator back to its first state.
  void InitializeFacilityAnimator();
  const std::map<int, std::vector<FacilityPathProbability>>& GetPathsCatDictionary() const {
    return pathsCatDictionary_;
  }

 private:
  void CheckProbabilities_() const;

  Parts parts_;
  // By cat count, in the order the counts first appear in the table.
  std::map<int, std::vector<FacilityPathProbability>> pathsCatDictionary_;
  std::vector<int> countOrder_;
  bool isSetUp_ = false;
};

// One path clip of a facility: the cats it is for, the "ActionID" that starts it, its weight among the
// paths for that many cats, its length and the events it calls; its end calls "OnAnimEnd".
struct FacilityPathClip {
  int cats = 1;
  int actionId = 1;
  float weight = 1;
  float length = 1;
  std::vector<Engine::AnimationEvent> events{};
};

// What cats do on a facility: its dock points (local places around it, each facing its middle), its
// cat-count table and its path clips.
struct FacilityPlay {
  std::vector<Engine::Vector3> docks;
  std::vector<FacilityAmountProbability> amounts;
  std::vector<FacilityPathClip> paths;
};

// A facility's template named `name`: the view on the root, the path animator and the event receiver on
// its "Path" child, and the play's docks and tables. The path animator idles in "Idle" and plays the clip
// "Path<ActionID>" once when "ActionID" selects it.
Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name, FacilityPlay play);
// One dock point and no tables: no cat plays on it.
Engine::ObjectTemplate FacilityTemplateViewTemplate(const std::string& name);

}  // namespace GameLogic::FacilitySystem
