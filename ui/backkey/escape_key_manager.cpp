/*
 * Passes an Escape press from the frame's input to the current back-key state. SetUp must run
 * first, since it makes the subscription that joins the two.
 */
#include "ui/backkey/escape_key_manager.h"

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameUI {

void EscapeKeyTrigger::OnUpdate() {
  if (runtime_->GetInput().GetKeyDown(Engine::KeyCode::Escape)) escapeOnClickEvent_.Invoke();
}

void EscapeKeyManager::SetUp() {
  escapeStateMachine_->SetUp();
  escapeOnClick_ = escapeKeyTrigger_->RegisterEscapeOnClickEvent([this] { EscapeOnClick_(); });
}

void EscapeKeyManager::OnUpdate(float) {
  escapeKeyTrigger_->OnUpdate();
  escapeStateMachine_->OnUpdate();
}

void EscapeKeyManager::EscapeOnClick_() {
  // The cast gives null both for no current state and for one that is not an IEscapeState.
  auto* state = dynamic_cast<IEscapeState*>(escapeStateMachine_->GetCurrentState().get());
  if (state == nullptr) {
    console_->LogError("Current escape state is null!");
    return;
  }
  state->EscapeOnClick();
}

ENGINE_DI_FACTORY(EscapeKeyTrigger)
ENGINE_DI_FACTORY(EscapeKeyManager)

}  // namespace GameUI
