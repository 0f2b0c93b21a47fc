/*
 * Assembles the scene objects of the game system in one Build call: a camera, a canvas drawn
 * through it, the cat, and the dialogs and panels inside the canvas. Camera and canvas are set up
 * first, since the later steps attach to them.
 */
#include "slotgame/game_system_builder.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "petslots/views/game_result_statement_view.h"
#include "pinball/continue_game_dialog.h"
#include "slotgame/shell/game_system_shell.h"
#include "slotgame/shell/game_system_store.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/shell/little_game_dialogs.h"
#include "slotgame/shell/screen_animator.h"
#include "ui/canvases/game_canvas.h"
#include "ui/tips/tip_views.h"

namespace GameLogic::GameSystem {

void GameSystemBuilder::Build() {
  littleGameCamera_->SetUp();
  littleGameCamera_->CloseAudioListener();
  littleGameCamera_->SetCullingMask({"Default", "UI", "Pet"});
  littleGameCamera_->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
  littleGameCamera_->SetDepth(1);
  // Build leaves the camera hidden; whoever needs the picture has to show it.
  littleGameCamera_->Hide();
  littleGameCamera_->GetGameObject().SetName("GameResultCamera");
  gameSystemCanvasView_->SetUp();
  gameSystemCanvasView_->SetCanvasRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
  // Screen-space camera mode draws the canvas through a given camera, so the mode needs this
  // assignment.
  gameSystemCanvasView_->SetGameCamera(*littleGameCamera_);
  gameSystemCanvasView_->SetCanvasName("GameSystemCanvas");
  gameSystemRootView_->AddChild(*littleGameCamera_);
  gameSystemRootView_->AddChild(*gameSystemCanvasView_);
  // The cat hangs beside the canvas, not in it, so the child order below does not govern it.
  gameSystemRootView_->AddChild(*littleGameCatView_);
  // Later children draw on top: the block last, over every other panel.
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, gameResultStatementView_);
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, leaveGameDialogView_);
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, continueGameDialogView_);
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, gameSystemStoreView_);
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, mandatoryEndDialogView_);
  GameUI::AddViewAndSetUp(*gameSystemCanvasView_, gameSystemBlock_);
}

ENGINE_DI_FACTORY(GameSystemBuilder)

}  // namespace GameLogic::GameSystem
