#pragma once
// The request steps of the main scene's sequences that no module lists (the scene's container is strict):
// the loading's server time, item counts, interaction counts, account and currency steps, the intimacy
// gain after a game, a bubble game's interaction record and the apparel room's confirm.
#include "framework/kernel/scene_module.h"

namespace GameNetwork {

class QueuedStepModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameNetwork
