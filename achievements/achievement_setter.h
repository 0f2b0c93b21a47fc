/*
 * Splits the achievement window between one class that holds its presenters, tab finders and
 * records, and two small classes that hold that handler: one takes part in set-up, the other is a
 * narrow way in for closing. All three get their collaborators as shared pointers through the
 * constructor, in the order of their Inject lists. SetUp belongs before the first opening, since
 * it puts the exit, tab and claimed-flag actions in place. Opening may return before the window is
 * there, so a feature that waits for it registers its panel-appeared action beforehand.
 */
#pragma once
// The achievement window as the pet room sets it up and opens it: opening after the refresh chain on the
// Daily tab, the tabs' rows, closing, the tabs' marks, and the facade other features close it through.
#include <functional>
#include <memory>

#include "achievements/definitions/achievement_types.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameUI {
class AchievementEscapeObserver;
}
namespace GameLogic::LittlePirrinGame {
class GameCurrencyDisplayer;
}

namespace GameLogic::AchievementSystem {

// Names are enough here because the header holds these types only through shared pointers. Code
// that calls into them, or passes a tab's finder as an AchievementFinder, needs the full
// definitions.
class AchievementContentsHandler;
class AchievementFinder;
class AchievementManualPresenter;
class AchievementMenuPresenter;
class AchievementNewHintHandler;
class AchievementProgressHandler;
class AchievementSettingGetter;
class BubbleGameAchievementContentFinder;
class DailyAchievementContentFinder;
class IBubbleGameAchievementRecordLocalTxtHolder;
class IDailyAchievementRecordLocalTxtHolder;
class IInteractiveAchievementRecordLocalTxtHolder;
class IPetLevelAchievementRecordLocalTxtHolder;
class InterActiveAchievementContentFinder;
class PetAchievementContentFinder;
struct AchievementData;

// Keeps one finder and one record holder for each of the four tabs. A further tab would touch the
// Inject list, the constructor, the members, the range accepted by SwitchToAchievementTag and the
// table in AchievementStatusChecker::CheckNotify.
class AchievementHandler {
 public:
  using Inject =
      Engine::DI::Deps<AchievementMenuPresenter, AchievementContentsHandler, DailyAchievementContentFinder,
                       InterActiveAchievementContentFinder, PetAchievementContentFinder,
                       BubbleGameAchievementContentFinder, IDailyAchievementRecordLocalTxtHolder,
                       IInteractiveAchievementRecordLocalTxtHolder, IPetLevelAchievementRecordLocalTxtHolder,
                       IBubbleGameAchievementRecordLocalTxtHolder, AchievementSettingGetter,
                       AchievementProgressHandler, GameUI::AchievementEscapeObserver,
                       LittlePirrinGame::GameCurrencyDisplayer>;
  // The fourteen parameters stand in the same order as the Inject list, so a dependency is added
  // or moved in both places together.
  AchievementHandler(std::shared_ptr<AchievementMenuPresenter> menuPresenter,
                     std::shared_ptr<AchievementContentsHandler> contentsHandler,
                     std::shared_ptr<DailyAchievementContentFinder> dailyFinder,
                     std::shared_ptr<InterActiveAchievementContentFinder> interactiveFinder,
                     std::shared_ptr<PetAchievementContentFinder> petFinder,
                     std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGameFinder,
                     std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyRecords,
                     std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveRecords,
                     std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelRecords,
                     std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameRecords,
                     std::shared_ptr<AchievementSettingGetter> settingGetter,
                     std::shared_ptr<AchievementProgressHandler> progressHandler,
                     std::shared_ptr<GameUI::AchievementEscapeObserver> escapeObserver,
                     std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> currencyDisplayer);
  virtual ~AchievementHandler() = default;
  // The window hidden; the exit, tab and claimed-flag actions.
  void SetUp();
  // After the refresh chain: the currency bar, the window on the Daily tab, the back-key state, then the
  // panel-appeared action. Nothing opens while the chain waits for an answer.
  virtual void OpenAchievementUIAfterReceiveFromServer();
  // Tab type shown and built; a value outside 0..3 raises ArgumentOutOfRangeException.
  virtual void SwitchToAchievementTag(AchievementBookmarkType type);
  // Closes the window without the back-key transition.
  virtual void HideAchievementPanel();
  // The one action run when the window has appeared (a registration replaces the earlier one).
  virtual Engine::Subscription RegisterOnAchievementPanelAppearedEvent(std::function<void()> action) {
    // The action goes into a single slot and the caller gets the subscription for it. If A is
    // registered and then B, only B runs when the window appears.
    return onAchievementPanelAppearedEvent_.Register(std::move(action));
  }
  // Clears the slot without needing the subscription of whoever filled it. Registering an empty
  // function pushes the earlier action out, and resetting the returned subscription then takes the
  // empty one away, so the slot goes from A to an empty function to nothing. Without the reset an
  // empty std::function would stay registered, and calling one throws std::bad_function_call.
  virtual void DisposePanelAppearedEvent() { onAchievementPanelAppearedEvent_.Register({}).Reset(); }
  // This and CloseNewAchievementHint have the shape of AchievementStatusChecker::TabAction, so the
  // tab given by the checker's open and close events can be passed on unchanged.
  virtual void OpenNewAchievementHint(AchievementBookmarkType tab);
  virtual void CloseNewAchievementHint(AchievementBookmarkType tab);
  virtual bool HasHint() const;
  // No subscription comes back, unlike with the panel-appeared action, so the caller has no handle
  // to withdraw it. Whatever the action captures must stay valid for as long as it can run; the
  // same holds for the manual button's action.
  virtual void RegisterOnProgressNextFinished(std::function<void()> action);
  void RegisterOnClickManualButton(std::function<void()> action);

 private:
  // Takes the finder by its base type, so one building path can serve all four tab-specific
  // finders.
  void BuildTab_(AchievementBookmarkType type, const std::shared_ptr<AchievementFinder>& finder);

  std::shared_ptr<AchievementMenuPresenter> achievementMenuPresenter_;
  std::shared_ptr<AchievementContentsHandler> achievementContentsHandler_;
  std::shared_ptr<DailyAchievementContentFinder> dailyAchievementContentFinder_;
  std::shared_ptr<InterActiveAchievementContentFinder> interActiveAchievementContentFinder_;
  std::shared_ptr<PetAchievementContentFinder> petAchievementContentFinder_;
  std::shared_ptr<BubbleGameAchievementContentFinder> bubbleGameAchievementContentFinder_;
  // One holder per tab, in the order of the finders above. In the achievement column of the record
  // list they have places 14, 12, 13 and 16, so the order here is not the order there.
  std::shared_ptr<IDailyAchievementRecordLocalTxtHolder> dailyAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IInteractiveAchievementRecordLocalTxtHolder> interactiveAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IPetLevelAchievementRecordLocalTxtHolder> petLevelAchievementRecordLocalTxtHolder_;
  std::shared_ptr<IBubbleGameAchievementRecordLocalTxtHolder> bubbleGameAchievementRecordLocalTxtHolder_;
  std::shared_ptr<AchievementSettingGetter> achievementSettingGetter_;
  std::shared_ptr<AchievementProgressHandler> achievementProgressHandler_;
  std::shared_ptr<GameUI::AchievementEscapeObserver> achievementEscapeObserver_;
  std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer_;
  // Holds one action at a time, so two features cannot both listen for the window: the later
  // registration wins.
  Engine::SingleListener<> onAchievementPanelAppearedEvent_;
  Engine::Subscription updateEnd_;
};
// Declares the container's factory for the class; the matching ENGINE_DI_FACTORY line belongs in a
// source file.
ENGINE_DI_FACTORY_DECL(AchievementHandler)

// Set up once by the pet room's procedure.
class AchievementSetter {
 public:
  using Inject = Engine::DI::Deps<AchievementHandler, AchievementMenuPresenter, AchievementManualPresenter,
                                  AchievementNewHintHandler>;
  // Only moves the pointers into the members. Nothing is wired up by building the object; that
  // waits for SetUp.
  AchievementSetter(std::shared_ptr<AchievementHandler> handler,
                    std::shared_ptr<AchievementMenuPresenter> menuPresenter,
                    std::shared_ptr<AchievementManualPresenter> manualPresenter,
                    std::shared_ptr<AchievementNewHintHandler> achievementNewHintHandler)
      : achievementHandler_(std::move(handler)),
        achievementMenuPresenter_(std::move(menuPresenter)),
        achievementManualPresenter_(std::move(manualPresenter)),
        achievementNewHintHandler_(std::move(achievementNewHintHandler)) {}
  virtual ~AchievementSetter() = default;
  virtual void SetUp();

 private:
  // The module binds this class, the handler and the facade as singletons, so the handler held
  // here is the same one AchievementFacade closes later.
  std::shared_ptr<AchievementHandler> achievementHandler_;
  std::shared_ptr<AchievementMenuPresenter> achievementMenuPresenter_;
  std::shared_ptr<AchievementManualPresenter> achievementManualPresenter_;
  std::shared_ptr<AchievementNewHintHandler> achievementNewHintHandler_;
};
ENGINE_DI_FACTORY_DECL(AchievementSetter)

// What other features close the window with.
class AchievementFacade {
 public:
  using Inject = Engine::DI::Deps<AchievementHandler, AchievementManualPresenter>;
  // Needs only the handler and the manual page, which spares a feature that just closes the window
  // from depending on finders and records.
  AchievementFacade(std::shared_ptr<AchievementHandler> handler,
                    std::shared_ptr<AchievementManualPresenter> manualPresenter)
      : achievementHandler_(std::move(handler)), achievementManualPresenter_(std::move(manualPresenter)) {}
  virtual ~AchievementFacade() = default;
  // The window and its manual page closed, without the back-key transition.
  virtual void HideAchievementPanel();

 private:
  std::shared_ptr<AchievementHandler> achievementHandler_;
  std::shared_ptr<AchievementManualPresenter> achievementManualPresenter_;
};
ENGINE_DI_FACTORY_DECL(AchievementFacade)

}  // namespace GameLogic::AchievementSystem
