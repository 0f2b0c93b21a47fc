/*
 * Runs one talking round: GameStart puts up the touch catcher and the speech box and starts a
 * timer; a tap or the timer, whichever comes first, goes through Leave_, which takes both down and
 * reports success.
 */
#include "bubbles/talking/pet_bubble_talking_game.h"

#include <string>

#include "bubbles/conversation/pet_conversation_generator.h"
#include "bubbles/talking/pet_conversation_content.h"
#include "engine/container/factory.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/room_holders.h"

namespace GameLogic::PetBubbleSystem {

PetBubbleTalkingGame::PetBubbleTalkingGame(
    std::shared_ptr<PetConversationContentPresenter> contentPresenter,
    std::shared_ptr<PetConversationGenerator> conversationGenerator,
    std::shared_ptr<PetRoomSystem::InvisibleTouchPresenter> invisibleTouch,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList)
    : contentPresenter_(std::move(contentPresenter)),
      conversationGenerator_(std::move(conversationGenerator)),
      invisibleTouch_(std::move(invisibleTouch)),
      petList_(std::move(petList)) {}

void PetBubbleTalkingGame::GameStart(int petId, int /*petSlotIndex*/) {
  touchingPetId_ = petId;
  invisibleTouch_->RegisterTouchScreenEvent([this] { Leave_(); });
  invisibleTouch_->Show();
  const int level = petList_->GetPetStateByPetId(petId).Level;
  contentPresenter_->ShowConversation(conversationGenerator_->GetConversation(petId, level));
  eventInvoker_.Invoke(GameFramework::Timer::Action::Of<&PetBubbleTalkingGame::Leave_>(this),
                       autoLeaveConversationTime);
}

void PetBubbleTalkingGame::Leave_() {
  // Drops the timed call that a tap has overtaken. Left pending, a tap at 3 s and a new game at 5
  // s would let the old call close that game at 10 s, halfway through its time.
  eventInvoker_.CancelAllInvoke();
  contentPresenter_->HideConversation();
  invisibleTouch_->Hide();
  // Raised last, so a game the handler starts at once is not hidden by the lines above.
  onGameEndEvent_(true);
}

ENGINE_DI_FACTORY(PetBubbleTalkingGame)

}  // namespace GameLogic::PetBubbleSystem
