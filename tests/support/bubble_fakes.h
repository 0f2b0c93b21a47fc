/*
 * Bubble calls are turned into lines on a shared CallRecorder, and no timer or bubble runs behind
 * them: time passed to an update is only written down. The presenter fake additionally hands back
 * the canvas and camera it was given, so code that sets them and later asks for them still works.
 */
#pragma once
// Fakes of the pet bubbles' classes that the room, the slots and the account's focus call: each records
// its calls as "<Class>.<Operation>".
#include <fmt/format.h>

#include <string>

#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_facade.h"
#include "bubbles/pet_bubble_presenter.h"
#include "support/fakes.h"

namespace TestSupport {

class FakePetBubbleFacade : public TestSupport::Fake<GameLogic::PetBubbleSystem::PetBubbleFacade> {
 public:
  using Fake::Fake;
  void SetUp() override { Note_("SetUp"); }
  // The time is written by fmt in its shortest form, so 0.5f is logged as "OnUpdate(0.5)", where
  // std::to_string would give 0.500000.
  void OnUpdate(float deltaTime) override { Note_(fmt::format("OnUpdate({})", deltaTime)); }
  void StartBubbleTimer() override { Note_("StartBubbleTimer"); }
  void ResetBubbleOpenEventWithApplicationFocus() override {
    Note_("ResetBubbleOpenEventWithApplicationFocus");
  }
  void RegulateConversationBubbleEvent() override { Note_("RegulateConversationBubbleEvent"); }
};

class FakePetAwardCreditEventHandler
    : public TestSupport::Fake<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler> {
 public:
  using Fake::Fake;
  void IncreaseImmediatelyCredit(int amount) override {
    Note_("IncreaseImmediatelyCredit(" + std::to_string(amount) + ")");
  }
  void OnUpdate(float deltaTime) override { Note_(fmt::format("OnUpdate({})", deltaTime)); }
  void StartInvokeOpenBubbleEvent() override { Note_("StartInvokeOpenBubbleEvent"); }
  void ShowPetAwardCreditRemainTime() override { Note_("ShowPetAwardCreditRemainTime"); }
};

class FakePetBubblePresenter : public TestSupport::Fake<GameLogic::PetBubbleSystem::PetBubblePresenter> {
 public:
  using Fake::Fake;
  // Show and Hide keep no visible flag; a test tells the final state from which of the two was
  // logged last.
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
  // The effect canvas builder gives the bubbles their canvas and camera.
  void SetCanvasRectTransform(Engine::RectTransform* rectTransform) override {
    // The pointer is stored but left out of the log line, so a test checks which canvas arrived
    // through CanvasRectTransform.
    canvasRect_ = rectTransform;
    Note_("SetCanvasRectTransform");
  }
  void SetLookCanvasCamera(Engine::Camera* camera) override {
    lookCamera_ = camera;
    Note_("SetLookCanvasCamera");
  }
  Engine::RectTransform* CanvasRectTransform() const override { return canvasRect_; }
  Engine::Camera* LookCanvasCamera() const override { return lookCamera_; }

 private:
  // Both pointers are borrowed and null until their setter runs; the objects must outlive any use
  // made of them through the getters.
  Engine::RectTransform* canvasRect_ = nullptr;
  Engine::Camera* lookCamera_ = nullptr;
};

}  // namespace TestSupport
