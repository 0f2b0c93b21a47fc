#pragma once
// The speech box's presenter, which plays one of the cats' thirteen short sounds with every text it shows.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace Engine {
class Random;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::PetBubbleSystem {

class IPetConversationContentView;

class ConversationSoundTypeDrawer {
 public:
  using Inject = Engine::DI::Deps<Engine::Random>;
  explicit ConversationSoundTypeDrawer(std::shared_ptr<Engine::Random> random) : random_(std::move(random)) {}
  virtual ~ConversationSoundTypeDrawer() = default;
  // A sound index in 0..soundAmount-1.
  virtual int DrawConversationSoundType();

  static constexpr int soundAmount = 13;

 private:
  std::shared_ptr<Engine::Random> random_;
};
ENGINE_DI_FACTORY_DECL(ConversationSoundTypeDrawer)

class IConversationSoundPlayer {
 public:
  virtual ~IConversationSoundPlayer() = default;
  virtual void PlayConversationContentSound(int soundIndex) = 0;
};

class ConversationSoundPlayer : public IConversationSoundPlayer {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::GameSoundPlayer>;
  explicit ConversationSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer)
      : soundPlayer_(std::move(soundPlayer)) {}
  // Index k plays the k-th cat sound; an index outside 0..12 plays nothing.
  void PlayConversationContentSound(int soundIndex) override;

 private:
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
};
ENGINE_DI_FACTORY_DECL(ConversationSoundPlayer)

class PetConversationContentPresenter {
 public:
  using Inject =
      Engine::DI::Deps<IPetConversationContentView, ConversationSoundTypeDrawer, IConversationSoundPlayer>;
  PetConversationContentPresenter(std::shared_ptr<IPetConversationContentView> view,
                                  std::shared_ptr<ConversationSoundTypeDrawer> soundTypeDrawer,
                                  std::shared_ptr<IConversationSoundPlayer> soundPlayer)
      : view_(std::move(view)),
        soundTypeDrawer_(std::move(soundTypeDrawer)),
        soundPlayer_(std::move(soundPlayer)) {}
  virtual ~PetConversationContentPresenter() = default;
  // A random cat sound, then the text in the box.
  virtual void ShowConversation(const std::string& message);
  virtual void HideConversation();

 private:
  std::shared_ptr<IPetConversationContentView> view_;
  std::shared_ptr<ConversationSoundTypeDrawer> soundTypeDrawer_;
  std::shared_ptr<IConversationSoundPlayer> soundPlayer_;
};
ENGINE_DI_FACTORY_DECL(PetConversationContentPresenter)

}  // namespace GameLogic::PetBubbleSystem
