#pragma once
// Views made by templates get the scene's sound player when the container makes them.
#include "engine/container/kernel.h"
#include "ui/tips/tip_views.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}  // namespace GameFramework::Audio

namespace GameUI {

// For OnActivation of a view binding; views that play no sound are left alone.
template <class View>
void GiveSoundPlayer(Engine::DI::Context& context, View& view) {
  if (auto* sounding = dynamic_cast<SoundingView*>(&view))
    sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
}

}  // namespace GameUI
