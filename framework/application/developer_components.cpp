/*
 * Loads scenes on request or on waking, and measures the frame rate from frames and time summed
 * over a window.
 */
#include "framework/application/developer_components.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace GameFramework {

void GameSceneLoader::Load() { GetRuntime().GetSceneManager().LoadScene(targetScene); }

void EditorSceneSwitcher::Awake() {
  if (DoNotSwitchScene) return;
  // Must come before the load, so that the listed objects are already marked when the old scene
  // goes.
  for (Engine::GameObject* object : retainObjects_) object->DontDestroyOnLoad();
  GetRuntime().GetSceneManager().LoadScene(targetScene);
}

void FPSDisplayer::Update() {
  timeCounter += GetRuntime().GetTime().UnscaledDeltaTime();
  frameCounter += 1.0f;
  if (timeCounter < CALCULATE_INTERVAL) return;
  fps = frameCounter / timeCounter;
  // Truncation sets the colour bands: 10 frames in 0.5 s give 20, so tens is 2 and the label is
  // yellow; it turns green from 30.
  int tens = static_cast<int>(fps / 10.0f);
  colour_ = tens == 0 ? Colour::Red : tens <= 2 ? Colour::Yellow : Colour::Green;
  timeCounter = 0.0f;
  frameCounter = 0.0f;
}

}  // namespace GameFramework
