#include "slotgame/game_system_builder.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::GameSystem {

GameSystemBuilder::GameSystemBuilder(std::shared_ptr<GameUI::GameCamera> resultCamera,
                                     std::shared_ptr<GameUI::GameCanvas> gameSystemCanvas)
    : resultCamera_(std::move(resultCamera)), gameSystemCanvas_(std::move(gameSystemCanvas)) {}

void GameSystemBuilder::Build() {
  resultCamera_->SetUp();
  resultCamera_->CloseAudioListener();
  resultCamera_->SetCullingMask({"Default", "UI", "Pet"});
  resultCamera_->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
  resultCamera_->SetDepth(1);
  resultCamera_->Hide();
  resultCamera_->GetGameObject().SetName("GameResultCamera");
  gameSystemCanvas_->SetUp();
  gameSystemCanvas_->SetCanvasRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
  gameSystemCanvas_->SetGameCamera(*resultCamera_);
  gameSystemCanvas_->SetCanvasName("GameSystemCanvas");
}

ENGINE_DI_FACTORY(GameSystemBuilder)

}  // namespace GameLogic::GameSystem
