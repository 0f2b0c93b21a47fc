/*
 * Turns the engine's callbacks into text, so that a test can compare a whole run with one expected
 * list. Several recorders can share a log through the reference they hold; their entries then
 * stand in call order.
 */
#pragma once
// A component that writes each lifecycle call it gets into a shared log, as "<tag>.<call>".
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace EngineTest {

using Log = std::vector<std::string>;

class Recorder : public Engine::Component {
 public:
  Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  const std::string& Tag() const { return tag_; }

 protected:
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  // The argument is part of the entry, so a pause and a resume leave different text.
  void OnApplicationPause(bool p) override { Add(p ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool f) override { Add(f ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Add("Quit"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* call) { log_.push_back(tag_ + "." + call); }
  Log& log_;
  std::string tag_;
};

}  // namespace EngineTest
