/*
 * Replaces the capsule machine, the pet choice and the apparel panel with objects that log their
 * calls and answer with fixed values, so the tutorial steps using them run on a kernel without
 * real screens. BindGachaStepFakes registers them on one recorder, which keeps calls to different
 * classes in a single ordered log. Durations and names are constants that the tests' waiting times
 * and expected texts rely on. The apparel id 10001 ties the data together: the gift setting names
 * it and the define table holds a hat with it. The apparel bag is a real holder, shared between
 * the step and the test.
 */
#pragma once
// Fakes of what the gacha and apparel-room steps drive, writing "<Class>.<Operation>" on the test's call log.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/kernel.h"
#include "petroom/pet_info_finder.h"
#include "rewards/special_award_card_presenter.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "shop/gasha_pon_room_services.h"
#include "support/fakes.h"
#include "support/shipped_texts.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/allocation/allocation_tip_presenter.h"

namespace TutorialStepFakes {

using TestSupport::Fake;

class GaShaPonFacade : public Fake<GameLogic::IAPSystem::GaShaPonFacade> {
 public:
  using Fake::Fake;
  void OpenGaShaPonRoomUI() override { Note_("OpenGaShaPonRoomUI"); }
  void DisableChangePanelWithTutorial() override { Note_("DisableChangePanelWithTutorial"); }
  void CalledTurnRightTriggerWithTutorial() override { Note_("CalledTurnRightTriggerWithTutorial"); }
  void ExitGaShaPonRoomWithTutorial() override { Note_("ExitGaShaPonRoomWithTutorial"); }
};

class AllocationTipPresenter : public Fake<GameUI::AllocationTipPresenter> {
 public:
  using Fake::Fake;
  void InitializeAllPet() override { Note_("InitializeAllPet"); }
  // The id goes into the log, so a test can tell which pet was chosen as well as that one was.
  void SelectedPet(int petId) override { NoteCall_("SelectedPet", petId); }
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
};

// A capsule that takes 2 seconds to open.
class DrawUnboxPresenter : public Fake<GameLogic::IAPSystem::DrawUnboxPresenter> {
 public:
  using Fake::Fake;
  // Logs the sprites by name, which lets a test tell the row with Upper and Lower from the one
  // with OtherUpper.
  void SetSpriteData(const GameLogic::IAPSystem::DrawUnboxSpriteData& data) override {
    NoteCall_("SetSpriteData", data.UpperSprite.Name(), data.LowerSprite.Name());
  }
  // A step that waits for the capsule needs 2 seconds of updates in a test. The query is not
  // logged.
  float GetUnboxAnimDurationTime() const override { return 2.0f; }
  void Show() override { Note_("Show"); }
  void Hide() override { Note_("Hide"); }
};

// Machine 13100 charges the tutorial's goods 13000.
inline std::shared_ptr<GameLogic::IAPSystem::DrawGoodsSettingTable> DrawGoodsSettings() {
  // A second row placed first, so that code taking the first row instead of searching gets the
  // wrong icons and costs. The number 13000 is this row's goods id and also the other row's cost
  // id: looking it up in the wrong column finds the wrong row.
  GameLogic::IAPSystem::DrawGoodsSetting other;
  other.DrawGoodsId = 13000;
  other.DrawOnceCostId = 3004;
  other.DrawTenTimesCostId = 3005;
  other.UpperIcon = Engine::Sprite("OtherUpper");
  GameLogic::IAPSystem::DrawGoodsSetting tutorial;
  tutorial.DrawGoodsId = 13100;
  tutorial.DrawOnceCostId = 13000;
  // Single and tenfold draws share one cost id in this row, so this table cannot show which of the
  // two a step picked.
  tutorial.DrawTenTimesCostId = 13000;
  tutorial.UpperIcon = Engine::Sprite("Upper");
  tutorial.LowerIcon = Engine::Sprite("Lower");
  return std::make_shared<GameLogic::IAPSystem::DrawGoodsSettingTable>(
      std::vector<GameLogic::IAPSystem::DrawGoodsSetting>{other, tutorial});
}

class ApparelRoomFacade : public Fake<GameLogic::ApparelSystem::ApparelRoomFacade> {
 public:
  using Fake::Fake;
  void EnterRoom() override { Note_("EnterRoom"); }
};

// The panel, with a popup of 1.5 seconds.
class ApparelUIPresenter : public Fake<GameLogic::ApparelSystem::ApparelUIPresenter> {
 public:
  using Fake::Fake;
  void CloseAllSelectedApparelHint() override { Note_("CloseAllSelectedApparelHint"); }
  void OpenSelectedApparelHint(int index) override { NoteCall_("OpenSelectedApparelHint", index); }
  // Logs the three texts as they arrive, with the sentence pattern unfilled: SetPopupMessage(Cat
  // 4,Straw hat,{0} is wearing {1}). A test thus checks the names and the pattern separately.
  void SetPopupMessage(std::string petName, std::string apparelName, std::string buildName) override {
    NoteCall_("SetPopupMessage", petName, apparelName, buildName);
  }
  void OpenPopupMessage() override { Note_("OpenPopupMessage"); }
  void ClosePopupMessage() override { Note_("ClosePopupMessage"); }
  void CloseNewApparelHint(int index) override { NoteCall_("CloseNewApparelHint", index); }
  void CloseNewApparelTypeHint(int index) override { NoteCall_("CloseNewApparelTypeHint", index); }
  // The apparel room test steps to 1.49 s and then 1.51 s around this value, so changing it means
  // changing those times.
  float GetPopupAnimDuration() const override { return 1.5f; }
};

class PetCustomizeApparelUpdater : public Fake<GameLogic::ApparelSystem::PetCustomizeApparelUpdater> {
 public:
  using Fake::Fake;
  // Reduces the define to its id and the type to its integer, so the hat on the head reads
  // SetPetApparel(10001,0).
  void SetPetApparel(const GameLogic::ApparelSystem::IPetApparelDefine& define,
                     GameLogic::ApparelSystem::ApparelType type) override {
    NoteCall_("SetPetApparel", define.GetApparelId(), static_cast<int>(type));
  }
};

// Every head apparel worn after the first.
class NewApparelHintStatusHandler : public Fake<GameLogic::ApparelSystem::NewApparelHintStatusHandler> {
 public:
  using Fake::Fake;
  void UseApparelInData(int petId, int apparelType, int apparelId) override {
    NoteCall_("UseApparelInData", petId, apparelType, apparelId);
  }
  // True for any pet and type, whatever UseApparelInData was told before, and not logged. The case
  // of apparel still unworn cannot be tried with this fake.
  bool IsUsedAllTypeApparel(int, int) const override { return true; }
};

class PetInfoFinder : public Fake<GameLogic::PetRoomSystem::PetInfoFinder> {
 public:
  using Fake::Fake;
  // Builds the name from the id, so pet 4 becomes Cat 4 and a wrong id shows in the popup's text.
  std::string FindName(int petId) const override { return "Cat " + std::to_string(petId); }
};

// A hat whose name key is its own text.
struct Hat : GameLogic::ApparelSystem::IPetApparelDefine {
  Engine::Sprite GetIcon() const override { return Engine::Sprite("hat"); }
  // Must equal the ApparelId of the gift setting bound below, so that the gift and the define
  // describe the same hat.
  int GetApparelId() const override { return 10001; }
  std::string GetName() const override { return "Straw hat"; }
};

// Does the same as BindApparelExit under another name. Both headers use this namespace, and two
// templates with the same name and signature would be a redefinition in a source file that
// includes both.
template <class T, class F>
void BindGacha(Engine::DI::Kernel& kernel, const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  kernel.Bind<T>().ToConstant(std::static_pointer_cast<T>(std::make_shared<F>(recorder)));
}

// Takes the recorder the test reads from. The data bindings among the fakes are constants too, so
// repeated requests to the kernel give the same table, setting and texts.
inline void BindGachaStepFakes(Engine::DI::Kernel& k,
                               const std::shared_ptr<TestSupport::CallRecorder>& recorder) {
  namespace Apparel = GameLogic::ApparelSystem;
  BindGacha<GameLogic::IAPSystem::GaShaPonFacade, GaShaPonFacade>(k, recorder);
  BindGacha<GameUI::AllocationTipPresenter, AllocationTipPresenter>(k, recorder);
  BindGacha<GameLogic::IAPSystem::DrawUnboxPresenter, DrawUnboxPresenter>(k, recorder);
  k.Bind<GameLogic::IAPSystem::DrawGoodsSettingTable>().ToConstant(DrawGoodsSettings());
  k.Bind<GameLogic::RewardSystem::SpecialAwardCardSetting>().ToConstant(
      std::make_shared<GameLogic::RewardSystem::SpecialAwardCardSetting>());
  BindGacha<Apparel::ApparelRoomFacade, ApparelRoomFacade>(k, recorder);
  BindGacha<Apparel::ApparelUIPresenter, ApparelUIPresenter>(k, recorder);
  BindGacha<Apparel::PetCustomizeApparelUpdater, PetCustomizeApparelUpdater>(k, recorder);
  BindGacha<Apparel::NewApparelHintStatusHandler, NewApparelHintStatusHandler>(k, recorder);
  BindGacha<GameLogic::PetRoomSystem::PetInfoFinder, PetInfoFinder>(k, recorder);
  // The mock table is filled with the hat before it is bound, so a step finds the define from its
  // first lookup.
  auto defines = std::make_shared<Apparel::MockApparelDefineTableHolder>();
  defines->SetMockPetApparelDefineById(std::make_shared<Hat>());
  k.Bind<Apparel::IApparelDefineTableHolder>().ToConstant(defines);
  // Uses the shipped English texts, so expected popup patterns follow their wording and change
  // with it.
  k.Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
  // One bag per kernel: the test fills it through Get and the step then sees the same contents.
  // Without the singleton scope they could hold different bags, and the test's checks would miss
  // what the step wrote.
  k.Bind<Apparel::PetApparelBagProtocolHolder>().ToSelf().InSingletonScope();
  auto apparel = std::make_shared<GameLogic::TutorialSystem::TutorialApparelSetting>();
  // The gift that replaces the head bag's contents: the apparel room test starts with {3, 4} and
  // expects {10001} afterwards.
  apparel->ApparelId = 10001;
  k.Bind<GameLogic::TutorialSystem::TutorialApparelSetting>().ToConstant(apparel);
}

}  // namespace TutorialStepFakes
