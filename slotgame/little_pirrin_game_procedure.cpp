/*
 * Stores the game's collaborators and runs them from two hooks. SetUpHook_ calls all seventeen
 * once per run, in an order that differs from the constructor's, and UpdateHook_ passes the frame
 * time to four of them. Nothing is tested for null, so every dependency has to be supplied. The
 * long include list is needed because the header only forward-declares these types and the hooks
 * call their members.
 */
#include "slotgame/little_pirrin_game_procedure.h"

#include "achievements/records/record_tables_files_handler.h"
#include "engine/container/factory.h"
#include "framework/definitions/game_definition_loading.h"
#include "shop/items/item_info_bag_ui_setter.h"
#include "slotgame/animation/lamp_animator_setter.h"
#include "slotgame/award/award_drawer.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/game/leave_game.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_stand_ins.h"
#include "slotgame/lamps/lamp_setter.h"
#include "slotgame/menu/menu_presenter_setter.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/little_pirrin_game_leave_game_setter.h"
#include "slotgame/shell/little_pirrin_manual.h"
#include "slotgame/views/slot_game_stand_ins.h"

namespace GameLogic::LittlePirrinGame {

// Takes the pointers by value and moves them into the members, which avoids a second reference
// count change. No collaborator is called here, so constructing the procedure leaves the game not
// yet set up. The initialisers are listed in the order the members are declared, which is the
// order they run in regardless.
LittlePirrinGameProcedure::LittlePirrinGameProcedure(
    std::shared_ptr<LittlePirrinGameEnterGameSetter> littlePirrinGameEnterGameSetter,
    std::shared_ptr<LittlePirrinGameCreditSetter> littlePirrinGameCreditSetter,
    std::shared_ptr<GamblingSetter> gamblingSetter, std::shared_ptr<FeedRoomSetter> feedRoomSetter,
    std::shared_ptr<GameFramework::IGameDefinitionLoader> gameDefinitionLoader,
    std::shared_ptr<LittlePirrinDrawerSetter> littlePirrinDrawerSetter,
    std::shared_ptr<WheelLampSpriteSetter> wheelLampSpriteSetter,
    std::shared_ptr<IAPSystem::ItemInfoBagUISetter> itemInfoBagUiSetter,
    std::shared_ptr<AchievementSystem::ChapterQuestSetter> chapterQuestSetter,
    std::shared_ptr<LampSetter> lampSetter,
    std::shared_ptr<AnimationSystem::LampAnimatorSetter> lampAnimatorSetter,
    std::shared_ptr<MenuPresenterSetter> menuPresenterSetter,
    std::shared_ptr<ItemEffectPresenterSetter> itemEffectPresenterSetter,
    std::shared_ptr<PetLevelUpgradeSetter> petLevelUpgradeSetter,
    std::shared_ptr<LittlePirrinGameManualSetter> littlePirrinGameManualSetter,
    std::shared_ptr<LeaveLittlePirrinGameSetter> leaveLittlePirrinGameSetter,
    std::shared_ptr<LittlePirrinGameLeaveGameSetter> littlePirrinGameLeaveGameSetter)
    : littlePirrinGameEnterGameSetter_(std::move(littlePirrinGameEnterGameSetter)),
      littlePirrinGameCreditSetter_(std::move(littlePirrinGameCreditSetter)),
      gamblingSetter_(std::move(gamblingSetter)),
      feedRoomSetter_(std::move(feedRoomSetter)),
      gameDefinitionLoader_(std::move(gameDefinitionLoader)),
      littlePirrinDrawerSetter_(std::move(littlePirrinDrawerSetter)),
      wheelLampSpriteSetter_(std::move(wheelLampSpriteSetter)),
      itemInfoBagUiSetter_(std::move(itemInfoBagUiSetter)),
      chapterQuestSetter_(std::move(chapterQuestSetter)),
      lampSetter_(std::move(lampSetter)),
      lampAnimatorSetter_(std::move(lampAnimatorSetter)),
      menuPresenterSetter_(std::move(menuPresenterSetter)),
      itemEffectPresenterSetter_(std::move(itemEffectPresenterSetter)),
      petLevelUpgradeSetter_(std::move(petLevelUpgradeSetter)),
      littlePirrinGameManualSetter_(std::move(littlePirrinGameManualSetter)),
      leaveLittlePirrinGameSetter_(std::move(leaveLittlePirrinGameSetter)),
      littlePirrinGameLeaveGameSetter_(std::move(littlePirrinGameLeaveGameSetter)) {}

// Every table is in before any setter runs; the drawer is set before the odds board fixes its values.
void LittlePirrinGameProcedure::SetUpHook_() {
  // An exception from loading leaves the hook at once, so none of the setters below would have
  // run.
  gameDefinitionLoader_->SetUp();
  littlePirrinDrawerSetter_->SetUp();
  littlePirrinGameEnterGameSetter_->SetUp();
  littlePirrinGameCreditSetter_->SetUp();
  chapterQuestSetter_->SetUp();
  // Spelled Setup, with a small u, unlike the other calls here; a search for SetUp that respects
  // case misses it.
  gamblingSetter_->Setup();
  feedRoomSetter_->SetUp();
  wheelLampSpriteSetter_->SetUp();
  itemInfoBagUiSetter_->SetUp();
  // The lamp animators are set up before the lamps, the reverse of their order in the constructor,
  // so do not reorder this list to match the parameters.
  lampAnimatorSetter_->SetUp();
  lampSetter_->SetUp();
  menuPresenterSetter_->SetUp();
  itemEffectPresenterSetter_->SetUp();
  petLevelUpgradeSetter_->SetUp();
  littlePirrinGameManualSetter_->SetUp();
  leaveLittlePirrinGameSetter_->SetUp();
  // A setter added to the constructor does nothing until it also gets a call in this list.
  littlePirrinGameLeaveGameSetter_->SetUp();
}

void LittlePirrinGameProcedure::UpdateHook_(float deltaTime) {
  // The tick order is separate from the set-up order: the feed room is set up before the lamps but
  // updated after them. All four receive the same deltaTime, and work in a later one can see what
  // an earlier one changed in this frame.
  gamblingSetter_->OnUpdate(deltaTime);
  lampSetter_->OnUpdate(deltaTime);
  feedRoomSetter_->OnUpdate(deltaTime);
  petLevelUpgradeSetter_->OnUpdate(deltaTime);
}

// Counterpart of the ENGINE_DI_FACTORY_DECL line in the header; the two name the same class and
// have to be renamed together.
ENGINE_DI_FACTORY(LittlePirrinGameProcedure)

}  // namespace GameLogic::LittlePirrinGame
