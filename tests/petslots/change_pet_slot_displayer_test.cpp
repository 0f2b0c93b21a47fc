// What the slot-change panel's displayer puts into the entries: one per owned cat while there are entries,
// the cats left over named in a Warn line, and the marking of the picked cat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "network/records/pet_records.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "petslots/changing/change_pet_slot_panel.h"
#include "petslots/select_pet_content.h"
#include "support/captured_log.h"
#include "support/shipped_texts.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder;

// The panel as the displayer sees it: a fixed number of entries and the calls made on them.
class EntriesView : public IChangePetSlotView {
 public:
  explicit EntriesView(int entries) : entries_(entries) {}
  void BuildContent() override {}
  // The callbacks are dropped here and below, so no click can reach the presenter through this
  // view; tests call the displayer directly.
  Engine::Subscription RegisterOnSelectButtonClickedEvent(int, std::function<void(int)>) override {
    return {};
  }
  Engine::Subscription RegisterOnConfirmButtonClicked(std::function<void()>) override { return {}; }
  Engine::Subscription RegisterOnCancelButtonClicked(std::function<void()>) override { return {}; }
  void SetSelectButtonInformation(int buttonIndex,
                                  const ChangePetSlotContentInformation& information) override {
    // One string per call, with a word for each flag that is set: index 2 with both flags and
    // level 2 gives "2 self in slot Lv.2". Strings pile up over calls, so a test that looks at a
    // later call clears the list first.
    set.push_back(std::to_string(buttonIndex) + (information.isSelfPet ? " self" : "") +
                  (information.isPetInSlot ? " in slot" : "") + " Lv." +
                  std::to_string(information.PetLevel));
  }
  void SetTargetChangePet(const SelectChangePetSlotInformation&) override {}
  void SetSelectChangePet(const SelectChangePetSlotInformation&) override {}
  // Keeps the amount as it was passed, so the expected value is a number of cats.
  void SetActivationPetAmount(int amount) override { height = amount; }
  void SetPetAmountMessage(const std::string& text) override { message = text; }
  void PlayShowUISound() override {}
  void PlayYesSound() override {}
  void PlayNoSound() override {}
  int GetSelectButtonAmount() const override { return entries_; }
  void Show() override {}
  void Hide() override {}

  std::vector<std::string> set;
  std::string message;
  int height = 0;

 private:
  int entries_;
};

struct ChangePetSlotDisplayerTest : ::testing::Test {
  void SetUp() override {
    GameNetwork::GetPlayerPetListResultPackage reply;
    // Cat id, level and room slot, where -1 is a cat outside the room. The levels all differ, so
    // the level in an entry's string tells which cat it shows.
    for (auto [pet, level, slot] : {std::tuple{0, 2, 0}, {3, 1, -1}, {5, 4, -1}}) {
      GameNetwork::PetState state;
      state.PetID = pet;
      state.Level = level;
      state.RoomSlot = slot;
      reply.PetStates.push_back(state);
    }
    petList->SetPetList(reply);
  }
  // Makes a fresh view with the given number of entries and keeps it in the fixture for the
  // checks. The parser and the displayer get the same list, content and vacancy objects, so what a
  // test changes on the fixture is seen by both.
  ChangePetSlotUIDisplayer Displayer(int entries) {
    view = std::make_shared<EntriesView>(entries);
    auto presenter = std::make_shared<ChangePetSlotPresenter>(view);
    return ChangePetSlotUIDisplayer(
        presenter,
        std::make_shared<ChangePetSlotInformationParser>(
            petList, finder, std::make_shared<GameLogic::PetRoomSystem::PetRaritySettingTable>(), content,
            vacancy),
        finder, petList, content, vacancy);
  }
  std::shared_ptr<GetPlayerPetListProtocolHolder> petList =
      std::make_shared<GetPlayerPetListProtocolHolder>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoFinder> finder =
      std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
          std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
          std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
              GameLogic::PetRoomSystem::ShippedPetExternalSettings()),
          TestSupport::ShippedEnglishTexts());
  std::shared_ptr<SelectPetContent> content = std::make_shared<SelectPetContent>();
  std::shared_ptr<SelectVacancySlotHolder> vacancy = std::make_shared<SelectVacancySlotHolder>();
  std::shared_ptr<EntriesView> view;
  TestSupport::CapturedLog log;
};

TEST_F(ChangePetSlotDisplayerTest, EveryOwnedCatGetsItsEntryWithTheSelectedOneMarked) {
  auto displayer = Displayer(10);
  displayer.SetPetAmountInformation({5, 3, 0});
  displayer.SetActivationPetInformation({5, 3, 0});
  // Entries follow the order of the ids passed in: cat 5 has level 4, cat 3 level 1 and cat 0
  // level 2. Cat 0 carries the self mark although the test selects nothing, so it is the cat
  // selected from the start.
  EXPECT_EQ(view->set, (std::vector<std::string>{"0 Lv.4", "1 Lv.1", "2 self in slot Lv.2"}));
  EXPECT_EQ(view->height, 3);
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "not listed"), 0);
}

TEST_F(ChangePetSlotDisplayerTest, MoreCatsThanEntriesListAsManyAsThereAreAndWarn) {
  auto displayer = Displayer(2);
  // Cats 5 and 3 take entries 0 and 1; cat 0, third in the list, is the one counted in the
  // warning.
  displayer.SetActivationPetInformation({5, 3, 0});
  EXPECT_EQ(view->set, (std::vector<std::string>{"0 Lv.4", "1 Lv.1"}));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Warn, "1 not listed"), 1);
  // A cat without an entry is never marked.
  view->set.clear();
  // The first argument is a cat id, not an entry index: cat 0 is at position 2, past the two
  // entries, so the view gets no call.
  displayer.UpdateSelectPetButton(0, {5, 3, 0}, true);
  EXPECT_TRUE(view->set.empty());
}

TEST_F(ChangePetSlotDisplayerTest, AChosenEmptySlotMarksNoCatAndIsTheTargetSlot) {
  vacancy->SelectVacancySlotIndex(4);
  auto displayer = Displayer(10);
  displayer.SetActivationPetInformation({5, 3, 0});
  // The cat still stands in its room slot, so that flag stays and the self mark alone is gone.
  EXPECT_EQ(view->set.back(), "2 in slot Lv.2");
  EXPECT_EQ(displayer.GetSelectPetSlot_(), 4);
  vacancy->UnselectVacancySlot();
  // The displayer was made while slot 4 was chosen, so this answer shows that it asks the holder
  // again at the call.
  EXPECT_EQ(displayer.GetSelectPetSlot_(), 0);
}

}  // namespace
