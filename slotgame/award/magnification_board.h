/*
 * Offers the separately stored odds as one list that can be read, replaced, watched and put back
 * to its starting values. The model shares the tables with scoring and owns the starting values
 * and the event; the presenter forwards the interface to it and redraws the view when the event
 * fires. The mock fills the same interface with two plain lists and no event. The presenter's
 * SetUp has to run before Revert is useful, since it records the starting values.
 */
#pragma once
// The ten magnifications as one left-to-right list, in the order of the odds board: Apple, Watermelon,
// Star, Seven, BigBar, Bell, Lemon, Orange, Cherry, SmallBar.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "slotgame/award/magnification_tables.h"
#include "slotgame/award/magnification_view.h"

namespace GameFramework {
// MagnificationModule derives from this class, which needs its full definition; this declaration
// alone would not do, so an include above has to bring it in.
class SceneModule;
}  // namespace GameFramework

namespace GameLogic::LittlePirrinGame {

// What the percentage code works against, so that it can run on the real board or on the mock.
// Callers must allow for the mock's empty lists before they index a result.
class IMagnificationPresenter {
 public:
  virtual ~IMagnificationPresenter() = default;
  // The list length matters only to the real board, which throws unless it is ten; the mock stores
  // whatever it gets.
  virtual void SetLeftToRightMags(const std::vector<int>& mags) = 0;
  virtual std::vector<int> GetLeftToRightMagnifications() const = 0;
  // Goes back to the list last given to SetInitMagnificationsLeftToRight. On the real board this
  // is an ordinary write, so listeners are told.
  virtual void Revert() = 0;
  virtual void SetInitMagnificationsLeftToRight(const std::vector<int>& mags) = 0;
  virtual Engine::Subscription RegisterOnMagnificationChangedEvent(std::function<void()> action) = 0;
  virtual std::vector<int> GetBarMags() const = 0;
  virtual std::vector<int> GetBigMags() const = 0;
  virtual std::vector<int> GetSmallMags() const = 0;
  virtual int GetApple() const = 0;
  virtual int GetCherryMag() const = 0;
};

// Holds no odds itself: reads and writes go straight to the shared tables, so a change counts for
// scoring at once. Only the starting values and the event are its own.
class GameMagnificationModel {
 public:
  using Inject = Engine::DI::Deps<NormalAwardMagnification, MagnificationContents, BarMagContents>;
  GameMagnificationModel(std::shared_ptr<NormalAwardMagnification> normal,
                         std::shared_ptr<MagnificationContents> contents,
                         std::shared_ptr<BarMagContents> bars)
      : normal_(std::move(normal)), contents_(std::move(contents)), bars_(std::move(bars)) {}

  std::vector<int> GetLeftToRightMagnifications() const;
  // Writes all ten into the tables scoring reads, then fires the changed event once. Anything but ten
  // values is an argument error.
  void SetLeftToRightMags(const std::vector<int>& mags);
  // Changes neither the tables nor the display. The length is not checked until Revert, which
  // throws if it is not ten.
  void SetInitMagnificationsLeftToRight(const std::vector<int>& mags) { initMags_ = mags; }
  // Leaves initMags_ as it is, so it can be repeated with the same result, and fires the event
  // even when no value differs.
  void Revert() { SetLeftToRightMags(initMags_); }
  // The action receives no values and has to read the model. The returned subscription is the
  // caller's to keep, as the presenter does in onChanged_.
  Engine::Subscription RegisterOnMagnificationChangedEvent(std::function<void()> action) {
    return onMagnificationChangedEvent_.Register(std::move(action));
  }

  // These write one table each and fire nothing.
  void SetBarMags(const std::vector<int>& mags) { bars_->SetBarMags(mags); }
  // Order is Seven, Star, Watermelon, the reverse of the board. The display keeps its old numbers
  // until the next refresh.
  void SetBigMags(const std::vector<int>& mags) { contents_->SetBigMags(mags); }
  void SetSmallMags(const std::vector<int>& mags) { contents_->SetSmallMags(mags); }
  void SetCherryMag(int mag) { normal_->SetCherryMag(mag); }
  void SetAppleMag(int mag) { normal_->SetAppleMag(mag); }
  // This getter and the next two return copies, so a list a caller holds does not follow later
  // writes.
  std::vector<int> GetBarMags() const { return bars_->GetBarMags(); }
  std::vector<int> GetBigMags() const { return contents_->GetBigMags(); }
  std::vector<int> GetSmallMags() const { return contents_->GetSmallMags(); }
  int GetCherryMag() const { return normal_->GetCherryMag(); }
  int GetAppleMag() const { return normal_->GetAppleMag(); }

 private:
  // Reads its big and small odds through a MagnificationContents pointer of its own. That must be
  // the same object as contents_, or scoring would miss what the board writes.
  std::shared_ptr<NormalAwardMagnification> normal_;
  std::shared_ptr<MagnificationContents> contents_;
  std::shared_ptr<BarMagContents> bars_;
  // Ten zeros have the length SetLeftToRightMags demands, so a Revert before any starting values
  // are given does not throw but sets all odds to 0.
  std::vector<int> initMags_ = std::vector<int>(10, 0);
  Engine::SingleListener<> onMagnificationChangedEvent_;
};
ENGINE_DI_FACTORY_DECL(GameMagnificationModel)

// The odds board over the model.
class GameMagnificationPresenter : public IMagnificationPresenter {
 public:
  using Inject = Engine::DI::Deps<GameMagnificationModel, IGameMagnificationView>;
  GameMagnificationPresenter(std::shared_ptr<GameMagnificationModel> model,
                             std::shared_ptr<IGameMagnificationView> view)
      : model_(std::move(model)), view_(std::move(view)) {}
  // Takes the values of this moment as the ones to return to: the last run must follow the drawer set-up.
  void SetUp();
  // To be called with the time since the last call; the counting numbers advance only through it.
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

  // No redraw here: it comes through the model's event, so a write made through another presenter
  // on the same model also reaches a board that is set up.
  void SetLeftToRightMags(const std::vector<int>& mags) override { model_->SetLeftToRightMags(mags); }
  std::vector<int> GetLeftToRightMagnifications() const override {
    return model_->GetLeftToRightMagnifications();
  }
  void Revert() override { model_->Revert(); }
  void SetInitMagnificationsLeftToRight(const std::vector<int>& mags) override {
    model_->SetInitMagnificationsLeftToRight(mags);
  }
  Engine::Subscription RegisterOnMagnificationChangedEvent(std::function<void()> action) override {
    return model_->RegisterOnMagnificationChangedEvent(std::move(action));
  }
  std::vector<int> GetBarMags() const override { return model_->GetBarMags(); }
  std::vector<int> GetBigMags() const override { return model_->GetBigMags(); }
  std::vector<int> GetSmallMags() const override { return model_->GetSmallMags(); }
  int GetApple() const override { return model_->GetAppleMag(); }
  int GetCherryMag() const override { return model_->GetCherryMag(); }

 private:
  // Pushes all nine numbers, whichever of them changed. The view must be set up before.
  void RefreshView_();

  std::shared_ptr<GameMagnificationModel> model_;
  std::shared_ptr<IGameMagnificationView> view_;
  // Declared last and therefore destroyed first, while the model and view are still held.
  Engine::Subscription onChanged_;
};
ENGINE_DI_FACTORY_DECL(GameMagnificationPresenter)

// Stands in until the game's presenter is given: keeps the lists and nothing else.
class MockMagnificationPresenter : public IMagnificationPresenter {
 public:
  void SetUp() {}
  // Accepts a list of any length and tells no listener.
  void SetLeftToRightMags(const std::vector<int>& mags) override { mags_ = mags; }
  std::vector<int> GetLeftToRightMagnifications() const override { return mags_; }
  void Revert() override { mags_ = initalMags_; }
  void SetInitMagnificationsLeftToRight(const std::vector<int>& mags) override { initalMags_ = mags; }
  Engine::Subscription RegisterOnMagnificationChangedEvent(std::function<void()>) override { return {}; }
  // Stays empty even after a full list was set, because the mock does not split mags_ into tables.
  std::vector<int> GetBarMags() const override { return {}; }
  std::vector<int> GetBigMags() const override { return {}; }
  std::vector<int> GetSmallMags() const override { return {}; }
  int GetApple() const override { return 0; }
  int GetCherryMag() const override { return 0; }

 private:
  // Both lists start empty, so scaling a fresh mock handles no values and writes back an empty
  // list.
  std::vector<int> mags_;
  std::vector<int> initalMags_;
};
ENGINE_DI_FACTORY_DECL(MockMagnificationPresenter)

// The odds board and the cheese factors as the main scene binds them.
class MagnificationModule : public GameFramework::SceneModule {
 public:
  // Starts with the template built in code, so Load has a view to bind even if no other template
  // is assigned.
  MagnificationModule();
  void Load() override;

 private:
  Engine::ObjectTemplate magnificationView_;  // editor-set
};

}  // namespace GameLogic::LittlePirrinGame
