#pragma once
// The main scene's analytics: the switch facade, the two tutorial trackers and the three senders that
// features call directly.
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

class ITutorialStartAnalyticTracker {
 public:
  virtual ~ITutorialStartAnalyticTracker() = default;
  // Fires the tracker's configured event.
  virtual void TriggerStartTutorial() = 0;
};

class ITutorialCompleteAnalyticTracker {
 public:
  virtual ~ITutorialCompleteAnalyticTracker() = default;
  // Fires the tracker's configured event.
  virtual void TriggerCompleteTutorial() = 0;
};

// The engine has no editor-configured event trackers: each only counts its triggers. Nothing triggers them.
class TutorialStartAnalyticTracker : public GameFramework::SceneObjectViewBase,
                                     public ITutorialStartAnalyticTracker {
 public:
  void TriggerStartTutorial() override { ++triggers_; }
  int Triggers() const { return triggers_; }

 protected:
  void SetUpHook_() override {}

 private:
  int triggers_ = 0;
};

class TutorialCompleteAnalyticTracker : public GameFramework::SceneObjectViewBase,
                                        public ITutorialCompleteAnalyticTracker {
 public:
  void TriggerCompleteTutorial() override { ++triggers_; }
  int Triggers() const { return triggers_; }

 protected:
  void SetUpHook_() override {}

 private:
  int triggers_ = 0;
};

Engine::ObjectTemplate TutorialStartAnalyticTrackerTemplate();
Engine::ObjectTemplate TutorialCompleteAnalyticTrackerTemplate();

class AnalyticModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 private:
  void BindRecordSenders_();
  [[maybe_unused]] void BindRecordSendersToFaker_();

  Engine::ObjectTemplate tutorialStartAnalyticTracker_ = TutorialStartAnalyticTrackerTemplate();
  Engine::ObjectTemplate tutorialCompleteAnalyticTracker_ = TutorialCompleteAnalyticTrackerTemplate();
};

}  // namespace GameNetwork
