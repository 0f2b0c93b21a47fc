// The slot-change panel in the running main scene (embedded server on 127.0.0.1, fixed 60 Hz frames): the
// requests each kind of change sends, what the room shows after it, and the panel's own contents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "network/account/account_info.h"
#include "network/commands/pet_commands.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/change_pet_slot_facade.h"
#include "petslots/localdata/pet_award_credit_records.h"
#include "petslots/select_pet_content.h"
#include "support/main_scene_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::PetSlotSystem;
using Strings = std::vector<std::string>;
using Status = PetSlotButtonStatus;

struct ChangePetSlotPanelTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log));
    // Two seconds at 60 Hz for the scene to settle before the download prompt is looked for.
    Frames(120);
    if (Shown("DownloadConfirmView")) Click("DownloadConfirmView/downloadButton_");
    Frames(120);
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    // Cats 1 and 2 owned, in the bag.
    for (int pet : {1, 2}) {
      bool answered = false;
      // The request is answered while frames run, so the loop steps until the callback sets the
      // flag, for 120 frames at most. The returned handle is kept in a local until then.
      auto answer = Get<GameNetwork::AddNewPetCommand>()->SendAddNetPetProtocol(
          Get<GameNetwork::AccountInfo>()->PlayerIdText(), pet, [&](auto) { answered = true; });
      for (int i = 0; i < 120 && !answered; ++i) Frames(1);
      ASSERT_TRUE(answered) << pet;
    }
    // Drops what start-up and the two additions logged, so SlotRequests begins with the test's own
    // requests.
    log->Clear();
  }
  void TearDown() override {
    // Lets go of the fixture's share of the kernel before the scene is stopped.
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return Rt().Extension<Engine::UI::EventSystem>().Click(path);
  }
  // Needs the object and its parents to be active. An object that is not found counts as not
  // shown.
  bool Shown(const std::string& name) {
    Engine::GameObject* object = Rt().FindAny(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  std::string Text(const std::string& path) {
    Engine::GameObject* object = Rt().FindAny(path);
    // The two markers keep a missing object and a missing text component apart from a text that is
    // really empty.
    if (object == nullptr) return "<none>";
    auto* text = object->GetComponent<Engine::UI::Text>();
    return text ? text->GetText() : "<no text>";
  }
  // The slot-change and list requests sent since the set-up, as "path {content}".
  Strings SlotRequests() {
    Strings sent;
    for (const auto& line : log->Lines()) {
      const auto at = line.text.find("Send [URL]:");
      if (at == std::string::npos) continue;
      const std::string rest = line.text.substr(at);
      // Takes the last path segment: the text between the last slash before " [Content]" and that
      // marker, for example "GetPlayerPetList".
      const auto path = rest.substr(rest.rfind('/', rest.find(" [Content]")) + 1,
                                    rest.find(" [Content]") - rest.rfind('/', rest.find(" [Content]")) - 1);
      if (path != "UpdatePlayerPetSlot" && path != "GetPlayerPetList") continue;
      // 10 is the length of "[Content]:". Trailing blanks are cut so that the text can be compared
      // exactly.
      std::string content = rest.substr(rest.find("[Content]:") + 10);
      while (!content.empty() && content.back() == ' ') content.pop_back();
      sent.push_back(path + " " + content);
    }
    return sent;
  }
  // Opens the panel on an empty slot's click, or from the activity menu's switch button (slot -1).
  void Open(int emptySlot) {
    // A failed ASSERT in this or another helper leaves the helper alone; the test body goes on
    // after it.
    if (emptySlot >= 0) {
      ASSERT_EQ(Click("PetSlotButton" + std::to_string(emptySlot) + "/uiButtonView_"),
                Engine::UI::ClickResult::Clicked);
    } else {
      // A slot chosen earlier would still be the target, so it is cleared to make the selected
      // cat's slot the target.
      Get<SelectVacancySlotHolder>()->UnselectVacancySlot();
      Get<ChangePetSlotFacade>()->ShowPanel();
    }
    Frames(10);
    ASSERT_TRUE(Shown("ChangePetSlotView"));
  }
  // Picks the entry of the cat (entries are in rarity order) and confirms.
  void PutIn(int pet) {
    const auto ids = Listed();
    const auto at = std::find(ids.begin(), ids.end(), pet);
    ASSERT_NE(at, ids.end()) << pet;
    // The number in the entry's name is the cat's position in the sorted list, not its id.
    ASSERT_EQ(Click("ChangePetSlotContentView" + std::to_string(at - ids.begin()) + "/clickButton_"),
              Engine::UI::ClickResult::Clicked);
    Confirm();
  }
  void Confirm() {
    ASSERT_EQ(Click("ChangePetSlotView/confirmButton_"), Engine::UI::ClickResult::Clicked);
    Frames(30);
    // The join performance keeps the room's touch blocker up until it ends.
    for (int i = 0; i < 600 && Shown("PetRoomBlock"); ++i) Frames(1);
  }
  // The owned cats in the panel's order.
  std::vector<int> Listed() {
    return GameLogic::PetRoomSystem::PetInfoSorter(
               Get<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>(),
               Get<GameLogic::PetRoomSystem::PetInfoTable>())
        .GetPetSortIdByRarity();
  }
  int SlotOf(int pet) {
    // Takes a cat id and gives back its slot, -1 for a cat in the bag, although the name of the
    // called method reads the other way round.
    return Get<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>()->GetPetIdBySlotIndex(pet);
  }
  int ModelPet(int slot) {
    return Get<GameLogic::PetRoomSystem::IPetRoomModel>()->GetPetModelBySlotIndex(slot)->GetPetId();
  }
  Status Button(int slot) { return Get<PetSlotButtonPresenter>()->GetStatus(slot); }
  bool ClockStopped(int pet) {
    return Get<IPetAwardCreditStatusLocalTxtHolder>()->GetPetAwardCreditStatus(pet).isStop;
  }
  int SelectedSlot() { return Get<SelectPetContent>()->GetSelectRoomSlotIndex(); }
  // Compared as text, so the order of the fields counts. Slot(0, -1) is the request that sends cat
  // 0 to the bag.
  static std::string Slot(int pet, int slot) {
    return "UpdatePlayerPetSlot {\"PlayerID\":\"1\",\"PetID\":" + std::to_string(pet) +
           ",\"RoomSlot\":" + std::to_string(slot) + "}";
  }
  static std::string List() { return "GetPlayerPetList {\"PlayerID\":\"1\"}"; }

  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("catgame-change-pet-slot-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(ChangePetSlotPanelTest, ACatFromTheBagIntoAnEmptySlotIsOneMoveAndItsClockRuns) {
  Open(1);
  PutIn(1);
  // The first list request comes from opening the panel, the last one follows the move and
  // refreshes the owned cats.
  EXPECT_EQ(SlotRequests(), (Strings{List(), Slot(1, 1), List()}));
  EXPECT_EQ(SlotOf(1), 1);
  EXPECT_EQ(SlotOf(0), 0);
  EXPECT_EQ(ModelPet(1), 1);
  EXPECT_EQ(Button(1), Status::Select);
  EXPECT_EQ(SelectedSlot(), 1);
  EXPECT_FALSE(ClockStopped(1));
  EXPECT_FALSE(Shown("ChangePetSlotView"));
}

TEST_F(ChangePetSlotPanelTest, ACatFromTheBagInPlaceOfTheSelectedCatSendsThatCatToTheBag) {
  Open(-1);
  PutIn(2);
  // The new cat goes in before the old one leaves, and the list is fetched again after each move.
  EXPECT_EQ(SlotRequests(), (Strings{List(), Slot(2, 0), List(), Slot(0, -1), List()}));
  EXPECT_EQ(SlotOf(2), 0);
  EXPECT_EQ(SlotOf(0), -1);
  EXPECT_EQ(ModelPet(0), 2);
  EXPECT_TRUE(ClockStopped(0));
  EXPECT_FALSE(ClockStopped(2));
  EXPECT_EQ(SelectedSlot(), 0);
}

TEST_F(ChangePetSlotPanelTest, TwoRoomCatsSwapSlotsAndThePanelShowsTheNewSelectedCat) {
  Open(1);
  PutIn(1);
  // Forgets the requests of the first change, so the check below sees the swap alone.
  log->Clear();
  Open(-1);  // slot 1, cat 1 selected
  PutIn(0);
  // The picked cat 0 moves to the selected slot 1 first, then cat 1 takes the slot 0 it left.
  EXPECT_EQ(SlotRequests(), (Strings{List(), Slot(0, 1), List(), Slot(1, 0), List()}));
  EXPECT_EQ(SlotOf(0), 1);
  EXPECT_EQ(SlotOf(1), 0);
  EXPECT_EQ(ModelPet(0), 1);
  EXPECT_EQ(ModelPet(1), 0);
  EXPECT_EQ(Button(0), Status::Activation);
  EXPECT_EQ(Button(1), Status::Select);
  // The selection stays with the slot and not the cat: slot 1 is still selected, and the cat
  // selected there is now 0.
  EXPECT_EQ(SelectedSlot(), 1);
  EXPECT_EQ(Get<SelectPetContent>()->GetSelectPetID(), 0);
  EXPECT_EQ(Text("SelectPetView/petName_"), Get<GameLogic::PetRoomSystem::PetInfoFinder>()->FindName(0));
}

TEST_F(ChangePetSlotPanelTest, ARoomCatIntoAnEmptySlotLeavesItsOldSlotEmpty) {
  Open(1);
  PutIn(0);
  // One move is enough, since no cat has to leave the target slot; the old slot turns into a
  // vacancy.
  EXPECT_EQ(SlotRequests(), (Strings{List(), Slot(0, 1), List()}));
  EXPECT_EQ(SlotOf(0), 1);
  EXPECT_EQ(ModelPet(1), 0);
  EXPECT_EQ(Button(0), Status::Vacancy);
  EXPECT_EQ(Button(1), Status::Select);
  EXPECT_EQ(SelectedSlot(), 1);
}

TEST_F(ChangePetSlotPanelTest, ConfirmingAnEmptySlotWithoutPickingSendsNothingAndCloses) {
  Open(1);
  Confirm();
  // This is the request made on opening; confirming adds none.
  EXPECT_EQ(SlotRequests(), Strings{List()});
  EXPECT_FALSE(Shown("ChangePetSlotView"));
  EXPECT_EQ(SlotOf(0), 0);
}

TEST_F(ChangePetSlotPanelTest, ThePanelListsTheOwnedCatsWithTheSelectedOneMarked) {
  Open(-1);
  // Cat 0, owned from the start, and the two added in the set-up.
  EXPECT_EQ(Text("ChangePetSlotView/petAmountText_"), "3/8");
  auto* content =
      Rt().FindAny("ChangePetSlotView/contentRectTransform_")->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(content->SizeDelta().y, 180);
  const auto ids = Listed();
  ASSERT_EQ(ids.size(), 3u);
  for (int i = 0; i < 10; ++i) {
    const std::string entry = "ChangePetSlotContentView" + std::to_string(i);
    EXPECT_EQ(Shown(entry), i < 3) << entry;
    if (i >= 3) continue;
    // Cat 0 is both the selected cat and the one cat in the room, so both hints belong to its
    // entry alone.
    EXPECT_EQ(Shown(entry + "/selfHintObject_"), ids[i] == 0) << entry;
    EXPECT_EQ(Shown(entry + "/inSlotHintObject_"), ids[i] == 0) << entry;
  }
  EXPECT_EQ(Text("targetChangePetSetting_/NameText"),
            Get<GameLogic::PetRoomSystem::PetInfoFinder>()->FindName(0));
  EXPECT_EQ(Text("selectChangePetSetting_/LevelText"), "Lv.1");
  // Picking moves the mark; cancel closes without a request.
  const int cat2 = static_cast<int>(std::find(ids.begin(), ids.end(), 2) - ids.begin());
  Click("ChangePetSlotContentView" + std::to_string(cat2) + "/clickButton_");
  // The mark has to leave cat 0 as well as reach cat 2, so the three entries are checked together.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Shown("ChangePetSlotContentView" + std::to_string(i) + "/selfHintObject_"), i == cat2) << i;
  EXPECT_EQ(Text("selectChangePetSetting_/NameText"),
            Get<GameLogic::PetRoomSystem::PetInfoFinder>()->FindName(2));
  ASSERT_EQ(Click("ChangePetSlotView/cancelButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_FALSE(Shown("ChangePetSlotView"));
  EXPECT_EQ(SlotRequests(), Strings{List()});
}

TEST_F(ChangePetSlotPanelTest, AnEmptySlotsPanelHasAnEmptyTargetBoxAndNoMark) {
  Open(1);
  EXPECT_TRUE(Shown("targetChangePetSetting_/NonePetObject"));
  EXPECT_TRUE(Shown("selectChangePetSetting_/NonePetObject"));
  EXPECT_EQ(Text("targetChangePetSetting_/NameText"), "");
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Shown("ChangePetSlotContentView" + std::to_string(i) + "/selfHintObject_")) << i;
}

}  // namespace
