#pragma once
// The announcement board's entry for others: opening it (from the room's button, at the loading end, after
// a tutorial), hiding it for another window, and its close, whose action the setter chooses.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class AnnouncementEscapeObserver;
}  // namespace GameUI

namespace GameLogic::RewardSystem {

class AnnouncementPresenter;
class AnnouncementUIHandler;

class AnnouncementFacade {
 public:
  using Inject =
      Engine::DI::Deps<AnnouncementPresenter, AnnouncementUIHandler, GameUI::AnnouncementEscapeObserver>;
  AnnouncementFacade(std::shared_ptr<AnnouncementPresenter> announcementPresenter,
                     std::shared_ptr<AnnouncementUIHandler> announcementUiHandler,
                     std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver)
      : announcementPresenter_(std::move(announcementPresenter)),
        announcementUiHandler_(std::move(announcementUiHandler)),
        announcementEscapeObserver_(std::move(announcementEscapeObserver)) {}
  virtual ~AnnouncementFacade() = default;
  // The tabs list their posts; the close button runs the close action.
  virtual void SetUp();
  // From the room's button: the back key learns that the board opened after the first time.
  virtual void ShowAnnouncement();
  // At the end of a tutorial: as the board's first opening.
  virtual void ShowAnnouncementAfterTutorial();
  // At the loading's end: shown anew as the board's first opening.
  virtual void ForceReplayShowAnimForFirstTimeEnterGame();
  // The board and its detail page hidden at once, without a sound or a word to the back key.
  virtual void HideAnnouncement();
  // Runs the current close action (the close button, after its sound, and the back key).
  virtual void OnCloseButtonClickEvent() { onCloseButtonClickEvent_.Invoke(); }
  virtual Engine::Subscription RegisterOnCloseButtonClickEvent(std::function<void()> action) {
    return onCloseButtonClickEvent_.Register(std::move(action));
  }

 private:
  // Tab All listed, then the board shown with its sound.
  void ShowAnnouncePanel_();

  std::shared_ptr<AnnouncementPresenter> announcementPresenter_;
  std::shared_ptr<AnnouncementUIHandler> announcementUiHandler_;
  std::shared_ptr<GameUI::AnnouncementEscapeObserver> announcementEscapeObserver_;
  Engine::SingleListener<> onCloseButtonClickEvent_;
  std::vector<Engine::Subscription> presenterSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementFacade)

}  // namespace GameLogic::RewardSystem
