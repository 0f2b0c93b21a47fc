#pragma once
// Views made by templates get the scene's sound player when the container makes them.
#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "ui/tips/tip_views.h"

namespace GameLogic::LittlePirrinGame {

// For OnActivation of a view binding; views that play no sound are left alone.
template <class Interface>
void GiveSoundPlayer(Engine::DI::Context& context, Interface& view) {
  if (auto* sounding = dynamic_cast<GameUI::SoundingView*>(&view))
    sounding->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
}

}  // namespace GameLogic::LittlePirrinGame
