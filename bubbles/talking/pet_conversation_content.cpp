/*
 * Gives each speech text a cat sound: the presenter draws an index, the sound player maps it to a
 * clip, and the text then goes to the view.
 */
#include "bubbles/talking/pet_conversation_content.h"

#include "bubbles/views/pet_conversation_content_view.h"
#include "engine/container/factory.h"
#include "engine/core/random.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"

namespace GameLogic::PetBubbleSystem {

// PlayConversationContentSound adds the index to TouchCat1, so the cat clips must keep consecutive
// numbers: index 0 is clip 46 and index 12 is clip 58.
static_assert(static_cast<int>(GameFramework::Audio::SoundClip::TouchCat1) == 46,
              "the cat sounds start at 46");

// Relies on Range leaving out its upper bound, since an index equal to soundAmount would play
// nothing.
int ConversationSoundTypeDrawer::DrawConversationSoundType() { return random_->Range(0, soundAmount); }

void ConversationSoundPlayer::PlayConversationContentSound(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= ConversationSoundTypeDrawer::soundAmount) return;
  using GameFramework::Audio::SoundClip;
  soundPlayer_->Play(static_cast<SoundClip>(static_cast<int>(SoundClip::TouchCat1) + soundIndex));
}

void PetConversationContentPresenter::ShowConversation(const std::string& message) {
  soundPlayer_->PlayConversationContentSound(soundTypeDrawer_->DrawConversationSoundType());
  view_->ShowConversation(message);
}

void PetConversationContentPresenter::HideConversation() { view_->HideConversation(); }

ENGINE_DI_FACTORY(ConversationSoundTypeDrawer)
ENGINE_DI_FACTORY(ConversationSoundPlayer)
ENGINE_DI_FACTORY(PetConversationContentPresenter)

}  // namespace GameLogic::PetBubbleSystem
