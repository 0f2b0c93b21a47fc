/*
 * Lets a developer play the cat's animations by hand. Start prepares the cat view and gives it the
 * emotion table; each Update then reads the keys and advances the view by the frame time.
 */
#include "slotgame/testing/feed_room_cat_editor_scene_composition_root.h"

#include <exception>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/audio/audio_clips.h"
#include "slotgame/shell/little_game_cat.h"

namespace GameLogic::LittlePirrinGame {

FeedRoomCatEditorSceneCompositionRoot::FeedRoomCatEditorSceneCompositionRoot(Settings settings)
    : catView_(settings.catView),
      catEmotionSettingTable_(std::move(settings.catEmotionSettingTable)),
      soundPlayer_(settings.soundPlayer),
      soundPackage_(std::move(settings.soundPackage)) {}

void FeedRoomCatEditorSceneCompositionRoot::Start() {
  catView_->SetUp();
  catView_->SetCatEmotionTexture(catEmotionSettingTable_);
}

void FeedRoomCatEditorSceneCompositionRoot::Update() {
  // An exception from a key's animation skips the cat's own update for this frame, is logged, and
  // leaves the next frame to run as usual.
  try {
    CheckKeys_();
    catView_->OnUpdate(GetRuntime().GetTime().DeltaTime());
  } catch (const std::exception& exception) {
    GetRuntime().GetConsole().LogError(exception.what());
  }
}

void FeedRoomCatEditorSceneCompositionRoot::CheckKeys_() {
  using Engine::KeyCode;
  const Engine::Input& input = GetRuntime().GetInput();
  if (input.GetKeyDown(KeyCode::I)) catView_->PlayIdleAnim();
  if (input.GetKeyDown(KeyCode::E)) catView_->PlayEatFruitAnim();
  if (input.GetKeyDown(KeyCode::L)) catView_->PlayUseItemAnim();
  // U is tested as held and the second key as just pressed, so holding both does not restart the
  // animation every frame.
  if (input.GetKey(KeyCode::U) && input.GetKeyDown(KeyCode::H)) catView_->PlayUpgradeHappyAnim();
  if (input.GetKey(KeyCode::U) && input.GetKeyDown(KeyCode::I)) catView_->PlayUpgradeIdleAnim();
  // C is kept free in this scene.
}

}  // namespace GameLogic::LittlePirrinGame
