/*
 * Declares a LoopBase subclass that keeps its seventeen collaborators alive through shared
 * pointers and does its work in two protected hooks. The constructor only receives the
 * collaborators, SetUpHook_ starts them, and UpdateHook_ has to come after that, since it ticks
 * setters that are expected to be ready. Adding a collaborator touches several places that must
 * agree: the Inject list, the constructor, the members, and the initialiser and hook in the source
 * file.
 */
#pragma once
// The feed-room slot game's procedure: loads every definition table, wires the game's presenters,
// facades and handlers in a fixed order, then ticks the setters that own per-frame work.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameFramework {
// Declared rather than included, which keeps files that include this header from depending on the
// collaborators' own headers. That works because a shared_ptr member does not need the complete
// type here.
class IGameDefinitionLoader;
}
namespace GameLogic::AchievementSystem {
// Reached below as AchievementSystem::ChapterQuestSetter without the GameLogic prefix, because
// name lookup from LittlePirrinGame also searches the enclosing GameLogic namespace. The item bag
// and lamp animator setters are named the same way.
class ChapterQuestSetter;
}
namespace GameLogic::IAPSystem {
class ItemInfoBagUISetter;
}
namespace GameLogic::AnimationSystem {
class LampAnimatorSetter;
}  // namespace GameLogic::AnimationSystem

namespace GameLogic::LittlePirrinGame {

// These live in the procedure's own namespace, so they need no qualifier in the Inject list. A
// class moved to another namespace needs its declaration moved too, or this line would introduce a
// different type.
class FeedRoomSetter;
class GamblingSetter;
class ItemEffectPresenterSetter;
class LampSetter;
class LeaveLittlePirrinGameSetter;
class LittlePirrinDrawerSetter;
class LittlePirrinGameCreditSetter;
class LittlePirrinGameEnterGameSetter;
class LittlePirrinGameLeaveGameSetter;
class LittlePirrinGameManualSetter;
class MenuPresenterSetter;
class PetLevelUpgradeSetter;
class WheelLampSpriteSetter;

class LittlePirrinGameProcedure : public GameFramework::LoopBase {
 public:
  using Inject =
      Engine::DI::Deps<LittlePirrinGameEnterGameSetter, LittlePirrinGameCreditSetter, GamblingSetter,
                       FeedRoomSetter, GameFramework::IGameDefinitionLoader, LittlePirrinDrawerSetter,
                       WheelLampSpriteSetter, IAPSystem::ItemInfoBagUISetter,
                       AchievementSystem::ChapterQuestSetter, LampSetter, AnimationSystem::LampAnimatorSetter,
                       MenuPresenterSetter, ItemEffectPresenterSetter, PetLevelUpgradeSetter,
                       LittlePirrinGameManualSetter, LeaveLittlePirrinGameSetter,
                       LittlePirrinGameLeaveGameSetter>;
  // The parameter types repeat the Inject list in the same order, from the enter-game setter to
  // the leave-game setter. Since each type is distinct, swapping two arguments by mistake fails to
  // compile.
  LittlePirrinGameProcedure(std::shared_ptr<LittlePirrinGameEnterGameSetter> littlePirrinGameEnterGameSetter,
                            std::shared_ptr<LittlePirrinGameCreditSetter> littlePirrinGameCreditSetter,
                            std::shared_ptr<GamblingSetter> gamblingSetter,
                            std::shared_ptr<FeedRoomSetter> feedRoomSetter,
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
                            std::shared_ptr<LittlePirrinGameLeaveGameSetter> littlePirrinGameLeaveGameSetter);

 protected:
  // Protected, so outside code reaches the hooks through the base class instead of calling them on
  // this type.
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  // Members are released in reverse order of declaration, so this one goes last. A collaborator is
  // destroyed at that point only if no one else still shares it.
  std::shared_ptr<LittlePirrinGameEnterGameSetter> littlePirrinGameEnterGameSetter_;
  std::shared_ptr<LittlePirrinGameCreditSetter> littlePirrinGameCreditSetter_;
  // One of the four members used every update, along with the feed room, lamp and pet level
  // setters; the others are called from SetUpHook_ alone.
  std::shared_ptr<GamblingSetter> gamblingSetter_;
  std::shared_ptr<FeedRoomSetter> feedRoomSetter_;
  // Needed only at the start of SetUpHook_, yet held for as long as the procedure lives.
  std::shared_ptr<GameFramework::IGameDefinitionLoader> gameDefinitionLoader_;
  std::shared_ptr<LittlePirrinDrawerSetter> littlePirrinDrawerSetter_;
  std::shared_ptr<WheelLampSpriteSetter> wheelLampSpriteSetter_;
  std::shared_ptr<IAPSystem::ItemInfoBagUISetter> itemInfoBagUiSetter_;
  std::shared_ptr<AchievementSystem::ChapterQuestSetter> chapterQuestSetter_;
  std::shared_ptr<LampSetter> lampSetter_;
  std::shared_ptr<AnimationSystem::LampAnimatorSetter> lampAnimatorSetter_;
  std::shared_ptr<MenuPresenterSetter> menuPresenterSetter_;
  std::shared_ptr<ItemEffectPresenterSetter> itemEffectPresenterSetter_;
  std::shared_ptr<PetLevelUpgradeSetter> petLevelUpgradeSetter_;
  std::shared_ptr<LittlePirrinGameManualSetter> littlePirrinGameManualSetter_;
  std::shared_ptr<LeaveLittlePirrinGameSetter> leaveLittlePirrinGameSetter_;
  std::shared_ptr<LittlePirrinGameLeaveGameSetter> littlePirrinGameLeaveGameSetter_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameProcedure)

}  // namespace GameLogic::LittlePirrinGame
