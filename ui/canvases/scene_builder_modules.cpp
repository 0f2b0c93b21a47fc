/*
 * Registers the main scene's cameras, canvases and views with the dependency container. Most
 * bindings pair a type with an object template and singleton scope, so later requests share one
 * object. Activation handlers then give a finished view services its template does not supply,
 * such as the sound player, a sprite store or another view, by asking the container at that
 * moment. Several bindings share the types GameCanvas and SpriteWareHouse, and a tag decides which
 * of them a request receives. Such a request therefore needs the module that binds its tag to have
 * been loaded first.
 */
#include "ui/canvases/scene_builder_modules.h"

#include <string>
#include <vector>

#include "apparel/photos/screen_shot_taker.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_players.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "petslots/card/pet_card_view.h"
#include "petslots/views/game_check_out_view.h"
#include "rewards/views/pet_level_progress_bar_view.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/award/feed_room_background.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/menu/pet_card_manual.h"
#include "slotgame/shell/leave_little_pirrin_game_button.h"
#include "slotgame/views/feed_room_panel_views.h"
#include "ui/cameras/pet_room_camera.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"
#include "ui/canvases/view_templates.h"
#include "ui/items/item_views.h"
#include "ui/items/sprite_store_tags.h"
#include "ui/missions/mission_presenter.h"
#include "ui/missions/mission_views.h"
#include "ui/tips/screen_frames.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameUI {

namespace LittlePirrinGame = GameLogic::LittlePirrinGame;

namespace {
// The pictures by number: one per cat the slots can hold, one per boost item.
constexpr int kPetImageCount = 20;
constexpr int kItemImageCount = 4;

// One picture per page of the mini-game store, named after the list.
Engine::ObjectTemplate StoreTabSpritesTemplate(const std::string& name) {
  // The list name is copied into the builder, because the builder lives on in the returned
  // template after the caller's string may be gone.
  return Engine::ObjectTemplate(name, [name](Engine::GameObject& object) {
    std::vector<Engine::Sprite> sprites;
    // The page number follows the name directly, without the slash that SpriteWareHouseTemplate
    // puts in: the last entry of the selected list is "GameSystemStoreSelectedTabSprites3". The
    // position in the list equals the page number.
    for (int page = 0; page < 4; ++page) sprites.emplace_back(name + std::to_string(page));
    object.AddComponent<SpriteWareHouse>()->SetSprites(std::move(sprites));
  });
}
}  // namespace

void MainSceneBuilderModule::BindCamerasAndViews_() {
  ToTemplate(kernel_->Bind<GameCamera>(), GameCameraTemplate("UICamera", {"UI"})).InSingletonScope();
  ToTemplate(kernel_->Bind<PetRoomCamera>(), PetRoomCameraTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, PetRoomCamera& camera) {
        // Fetched when the camera is activated and not while binding, so the screenshot taker may
        // be bound after this point.
        camera.SetScreenShotTaker(context.GetKernel().Get<GameLogic::ApparelSystem::ScreenShotTaker>());
      });
  // One picture per lamp value, numbered 0 to kLampEnumCount - 1. The tag is needed because the
  // pet, item and store-tab pictures are bound as SpriteWareHouse too.
  ToTemplate(kernel_->Bind<SpriteWareHouse>(),
             SpriteWareHouseTemplate("WheelSpriteWareHouse", LittlePirrinGame::kLampEnumCount))
      .InSingletonScope()
      .WhenTargetHas<WheelSpriteWareHouseTag>();
  ToTemplate(kernel_->Bind<GameLogic::IAPSystem::IItemEffectBgView>(),
             GameLogic::IAPSystem::ItemEffectBgViewTemplate())
      .InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::FruteroUIView>(), LittlePirrinGame::FruteroUIViewTemplate())
      .InSingletonScope();
}

void UIViewModule::Load() {
  // Camera-rendered canvases; the upper canvas's builder makes it an overlay.
  auto canvas = [this](const char* name) {
    // Returns the unfinished binding so that the caller can still add its tag. Without the tags,
    // the nine GameCanvas bindings could not be told apart.
    return ToTemplate(kernel_->Bind<GameCanvas>(),
                      GameCanvasTemplate(name, Engine::UI::RenderMode::ScreenSpaceCamera))
        .InSingletonScope();
  };
  canvas("LoginCanvas").WhenTargetHas<LoginCanvasTag>();
  canvas("BattleCanvas").WhenTargetHas<BattleCanvasTag>();
  canvas("UpperCanvas").WhenTargetHas<UpperCanvasTag>();
  canvas("PetRoomCanvas").WhenTargetHas<PetRoomCanvasTag>();
  canvas("ApparelCanvas").WhenTargetHas<ApparelRoomCanvasTag>();
  canvas("ApparelBackgroundCanvas").WhenTargetHas<ApparelRoomBackgroundCanvasTag>();
  canvas("PetRoomEffectCanvas").WhenTargetHas<PetRoomEffectCanvasTag>();
  canvas("FeedRoomBgCanvas").WhenTargetHas<FeedRoomBgCanvasTag>();
  canvas("FeedRoomUpperCanvas").WhenTargetHas<FeedRoomUpperCanvasTag>();
  // Told apart by a text name and not by a tag type, so a request has to carry exactly the text
  // given to Named. The same text given to the template names the scene object.
  ToTemplate(kernel_->Bind<UIButtonView>(), UIButtonViewTemplate("LogPanelButton"))
      .InSingletonScope()
      .Named("LogPanelButton");
  kernel_->Bind<LittlePirrinGame::LeaveLittlePirrinGameButtonPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::ILeaveLittlePirrinGameButtonView>(),
             LittlePirrinGame::LeaveLittlePirrinGameButtonViewTemplate())
      .InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::IPetCardView>(), LittlePirrinGame::PetCardViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, LittlePirrinGame::IPetCardView& view) {
        auto* card = dynamic_cast<LittlePirrinGame::PetCardView*>(&view);
        // Another implementation of IPetCardView is let through as it is, without the sound player
        // and the item pictures.
        if (!card) return;
        card->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
        // The request is spelled out by hand because a plain Get carries no tag and could not
        // choose among the SpriteWareHouse bindings. This tag leads to the store that
        // ItemViewModule binds, so that module has to be loaded before the pet card is first
        // created.
        Engine::DI::Request itemIcons;
        itemIcons.service = &typeid(SpriteWareHouse);
        itemIcons.tag = &typeid(ItemSpriteWareHouseTag);
        card->SetItemWareHouse(context.GetKernel().Resolve<SpriteWareHouse>(itemIcons));
      });
  ToTemplate(kernel_->Bind<ItemUsedTipView>(), ItemUsedTipViewTemplate()).InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::LittlePirrinGameBackGround>(),
             LittlePirrinGame::LittlePirrinGameBackGroundTemplate())
      .InSingletonScope();
  ToTemplate(kernel_->Bind<UIRepositoryRoot>(), UIRepositoryRootTemplate()).InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::IPetCardManualView>(),
             LittlePirrinGame::PetCardManualViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, LittlePirrinGame::IPetCardManualView& view) {
        if (auto* manual = dynamic_cast<LittlePirrinGame::PetCardManualView*>(&view))
          manual->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
}

void StatementViewModule::Load() {
  kernel_->Bind<LittlePirrinGame::GameCheckOutPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<LittlePirrinGame::IGameCheckOutView>(),
             LittlePirrinGame::GameCheckOutViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, LittlePirrinGame::IGameCheckOutView& view) {
        // The reference cast throws std::bad_cast if another implementation is bound, while the
        // pointer casts in the other handlers just skip the setup.
        auto& checkOut = dynamic_cast<LittlePirrinGame::GameCheckOutView&>(view);
        // Asking for the two panels creates them if needed, which runs their own handlers below.
        // Creating the check-out view thus also readies the level-up panel, its progress bar and
        // the treasure box. None of them may ask for the check-out view in turn, as that would
        // close a cycle.
        checkOut.SetPetLevelUpPanelView(context.GetKernel().Get<LittlePirrinGame::IPetLevelUpPanelView>());
        checkOut.SetTreasureBoxPanelView(
            context.GetKernel().Get<GameLogic::RewardSystem::ITreasureBoxPanelView>());
      });
  ToTemplate(kernel_->Bind<LittlePirrinGame::IPetLevelUpPanelView>(),
             LittlePirrinGame::PetLevelUpPanelViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, LittlePirrinGame::IPetLevelUpPanelView& view) {
        auto* panel = dynamic_cast<LittlePirrinGame::PetLevelUpPanelView*>(&view);
        if (!panel) return;
        panel->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
        // The panel receives a bare pointer and with it no share in the ownership, so the progress
        // bar has to stay alive elsewhere for as long as the panel uses it.
        panel->SetPetLevelBarView(
            context.GetKernel().Get<GameLogic::RewardSystem::PetLevelProgressBarView>().get());
      });
  ToTemplate(kernel_->Bind<GameLogic::RewardSystem::ITreasureBoxPanelView>(),
             GameLogic::RewardSystem::TreasureBoxPanelViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, GameLogic::RewardSystem::ITreasureBoxPanelView& view) {
        if (auto* panel = dynamic_cast<GameLogic::RewardSystem::TreasureBoxPanelView*>(&view))
          panel->SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  ToTemplate(kernel_->Bind<LittlePirrinGame::LevelUpCardView>(), LittlePirrinGame::LevelUpCardViewTemplate())
      .InSingletonScope();
  // Valid numbers are 0 to 19, from "PetImageSpriteWareHouse/0" to "PetImageSpriteWareHouse/19".
  // One more cat needs the constant raised as well as a new picture.
  ToTemplate(kernel_->Bind<SpriteWareHouse>(),
             SpriteWareHouseTemplate("PetImageSpriteWareHouse", kPetImageCount))
      .InSingletonScope()
      .WhenTargetHas<PetImageSpriteWareHouseTag>();
}

void ItemViewModule::Load() {
  // No scope is given, unlike in the other bindings of this module: singleton scope here would
  // make every requester share one item button.
  ToTemplate(kernel_->Bind<IItemView>(), ItemViewTemplate());
  // Holds "ItemSpriteWareHouse/0" to "ItemSpriteWareHouse/3". The pet card's activation handler
  // asks for this store by its tag, so a change of tag has to be made there too.
  ToTemplate(kernel_->Bind<SpriteWareHouse>(),
             SpriteWareHouseTemplate("ItemSpriteWareHouse", kItemImageCount))
      .InSingletonScope()
      .WhenTargetHas<ItemSpriteWareHouseTag>();
  ToTemplate(kernel_->Bind<ItemRootView>(), ItemRootViewTemplate()).InSingletonScope();
  // The selected and unselected lists run in the same page order, so one page number picks the
  // matching picture from either. Keep their lengths and order equal.
  ToTemplate(kernel_->Bind<SpriteWareHouse>(), StoreTabSpritesTemplate("GameSystemStoreSelectedTabSprites"))
      .WhenTargetHas<GameSystemStoreSelectedTabSpriteTag>()
      .InSingletonScope();
  ToTemplate(kernel_->Bind<SpriteWareHouse>(), StoreTabSpritesTemplate("GameSystemStoreUnselectedTabSprites"))
      .WhenTargetHas<GameSystemStoreUnselectedTabSpriteTag>()
      .InSingletonScope();
}

void MissionUIModule::Load() {
  ToTemplate(kernel_->Bind<MissionInfoView>(), MissionInfoViewTemplate()).InSingletonScope();
  // Presenter and model are singletons so that everyone who asks for them works on the same
  // mission state.
  kernel_->Bind<MissionPresenter>().ToSelf().InSingletonScope();
  kernel_->Bind<MissionModel>().ToSelf().InSingletonScope();
}

}  // namespace GameUI
