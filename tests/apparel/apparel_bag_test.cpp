// Owned apparel per cat and slot, the worn sets with the whole-coat rule, and the requests that read a cat's
// bag and add apparel to the selected cat, against the local server.
#include "apparel/apparel_bag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/pet_apparel_initializers.h"
#include "engine/core/runtime.h"
#include "network/commands/apparel_commands.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petslots/select_pet_content.h"
#include "support/apparel_fakes.h"
#include "support/captured_log.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/room_cats.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Apparel::ApparelType;
using Ids = std::vector<int>;
using Logging::LogLevelEnum;

// A new converter comes from each call. The parts of one test need not share it, because the slot
// is worked out from the apparel id itself.
std::shared_ptr<Apparel::ApparelTypeConverter> Converter() {
  return std::make_shared<Apparel::ApparelTypeConverter>();
}

// Setting a list and adding one id treat repeats differently. A list set whole is sorted and keeps
// both 61000 entries, while adding 12000 a second time leaves the one already there. Either way
// the slot reads back in ascending order.
TEST(PetApparelBag, SlotListsStayAscendingAndKeepRepeats) {
  TestSupport::CapturedLog log;
  Apparel::PetApparelBagProtocolHolder bag(Converter());
  bag.AddPet(0);
  bag.SetApparelBag(0, ApparelType::Head, {13000, 11000});
  EXPECT_EQ(bag.GetApparelBag(0, ApparelType::Head), (Ids{11000, 13000}));
  bag.AddApparel(0, ApparelType::Head, 12000);
  bag.AddApparel(0, ApparelType::Head, 12000);
  EXPECT_EQ(bag.GetApparelBag(0, ApparelType::Head), (Ids{11000, 12000, 13000}));
  bag.SetApparelBag(0, ApparelType::Pants, {61000, 60000, 61000});
  EXPECT_EQ(bag.GetApparelBag(0, ApparelType::Pants), (Ids{60000, 61000, 61000}));
  // Without a slot the call finds 12000, which Head holds. Naming Eye limits the question to that
  // slot's list, so the same id is not found.
  EXPECT_TRUE(bag.IsApparelContain(0, 12000));
  EXPECT_FALSE(bag.IsApparelContain(0, ApparelType::Eye, 12000));
  // Must be checked before the next add, which logs on purpose.
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
  // A cat without a bag is a logic error: logged, then it gets an empty bag and play goes on.
  bag.AddApparel(5, ApparelType::Eye, 21000);
  EXPECT_EQ(log.Count(LogLevelEnum::Fatal, "Pet bag logic error."), 1);
  EXPECT_EQ(bag.GetApparelBag(5, ApparelType::Eye), (Ids{21000}));
  // The bag made for cat 5 covers the other slots too: they read as empty lists, not as an error.
  EXPECT_TRUE(bag.GetApparelBag(5, ApparelType::Coat).empty());
}

// The reply holder is the link between the two steps: the test stores a reply in it, and the
// initializer, holding the same object, reads it when SetApparelBagData runs. Storing a reply
// alone does not change the bag.
TEST(ApparelBagInitializer, RebuildsTheWholeBagFromTheLastReplyByEachIdsSlot) {
  auto bag = std::make_shared<Apparel::PetApparelBagProtocolHolder>(Converter());
  auto replies = std::make_shared<Apparel::GetSpecificPlayerPetApparelsHolder>();
  Apparel::ApparelBagInitializer initializer(bag, Converter(), replies);
  GameNetwork::GetSpecificPlayerPetApparelsResultPackage reply;
  reply.PetID = 2;
  // The item type is not read: the id decides the slot.
  reply.PetItemList = {{0, 61000}, {3, 12000}, {5, 61000}};
  replies->SetPetItemDefines(reply);
  // Nothing has added cat 2 to the bag before this; the rebuild gives it one.
  initializer.SetApparelBagData(2);
  EXPECT_EQ(bag->GetApparelBag(2, ApparelType::Head), (Ids{12000}));
  // Both 61000 items land in Pants through their leading 6, although the reply gives them types 0
  // and 5. The repeat is kept, as in a list set whole.
  EXPECT_EQ(bag->GetApparelBag(2, ApparelType::Pants), (Ids{61000, 61000}));
  for (auto slot : {ApparelType::Eye, ApparelType::Mouth, ApparelType::Body, ApparelType::Coat}) {
    EXPECT_TRUE(bag->GetApparelBag(2, slot).empty());
  }
  // The answer depends on the cat the stored reply was for: cat 2 matches its PetID, cat 3 does
  // not.
  EXPECT_TRUE(replies->AlreadyGetPetItemDefines(2));
  EXPECT_FALSE(replies->AlreadyGetPetItemDefines(3));
  // An empty reply for the same cat clears what the first one filled. A rebuild that merged
  // instead would leave 12000 and both 61000 entries behind.
  reply.PetItemList.clear();
  replies->SetPetItemDefines(reply);
  initializer.SetApparelBagData(2);
  EXPECT_TRUE(bag->GetApparelBag(2, ApparelType::Pants).empty());
  EXPECT_TRUE(bag->GetApparelBag(2, ApparelType::Head).empty());
}

// Records: head 12000, whole-body coat 41000, half-body coat 42000, pants 61000.
struct WornSets : ::testing::Test {
  // Static, so that the initializer test further down can build the same catalogue without this
  // fixture. Only index 2, id 42000, has its coat kind changed; 41000 keeps the entry's default,
  // which is the whole-body kind.
  static std::vector<Apparel::ApparelCatalogueEntry> Entries() {
    std::vector<Apparel::ApparelCatalogueEntry> entries(4);
    const int ids[] = {12000, 41000, 42000, 61000};
    for (int i = 0; i < 4; ++i) entries[i].apparelId = ids[i];
    entries[2].coatInBody = Apparel::CoatBody::HalfBody;
    return entries;
  }
  // The body runs after the members below are built, so worn already exists. Cat 1 needs its
  // record here, because ids set for a cat without one are not kept.
  WornSets() { worn->AddPet(1); }
  // Has to stay above worn: members are initialised in declaration order, and worn's initialiser
  // reads both halves of the catalogue.
  Apparel::ApparelCatalogue catalogue = Apparel::BuildApparelCatalogue(Entries());
  std::shared_ptr<Apparel::PetApparelInfoTempHolder> worn =
      std::make_shared<Apparel::PetApparelInfoTempHolder>(
          std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                              Converter()),
          Converter());
};

TEST_F(WornSets, AWholeBodyCoatAndPantsNeverStayTogether) {
  TestSupport::CapturedLog log;
  // One change and the state expected after it, with -1 for an empty slot. The steps build on each
  // other on the same cat, so reordering them changes the expected values.
  struct Step {
    ApparelType slot;
    int id;
    int coat, pants;
    // Follows the last coat put on, not what is worn now. It stays true in the second step, where
    // pants 61000 have already emptied the coat slot, and turns false once the half-body 42000 is
    // set.
    bool wholeCoat;
  };
  const Step steps[] = {
      {ApparelType::Coat, 41000, 41000, -1, true},       // a whole-body coat
      {ApparelType::Pants, 61000, -1, 61000, true},      // pants put on last take its place
      {ApparelType::Coat, 41000, 41000, -1, true},       // and the coat takes theirs
      {ApparelType::Pants, -1, 41000, -1, true},         // taking pants off leaves the coat
      {ApparelType::Coat, 42000, 42000, -1, false},      // a half-body coat...
      {ApparelType::Pants, 61000, 42000, 61000, false},  // ...goes with pants
  };
  for (const auto& step : steps) {
    // SetApparelId takes the id before the slot, while GetApparelId takes just the cat and the
    // slot.
    worn->SetApparelId(1, step.id, step.slot);
    EXPECT_EQ(worn->GetApparelId(1, ApparelType::Coat), step.coat) << step.id;
    EXPECT_EQ(worn->GetApparelId(1, ApparelType::Pants), step.pants) << step.id;
    EXPECT_EQ(worn->IsWholeCoat(1), step.wholeCoat) << step.id;
  }
  // The list has one place per slot: Head at index 0, Coat at 4 and Pants at 5. The displaced
  // pieces above were normal play, so no line was logged.
  EXPECT_EQ(worn->GetPetApparelsId(1), (Ids{-1, -1, -1, -1, 42000, 61000}));
  EXPECT_EQ(log.Sink().Lines().size(), 0u);
}

TEST_F(WornSets, UnknownIdsAndIdsOfAnotherSlotAreStoredEmptyAfterAFatalLine) {
  TestSupport::CapturedLog log;
  // A valid piece goes on first, to show that the two refused calls leave the other slots alone.
  worn->SetApparelId(1, 12000, ApparelType::Head);
  worn->SetApparelId(1, 77777, ApparelType::Pants);  // no record has it
  worn->SetApparelId(1, 61000, ApparelType::Coat);   // pants in the coat slot
  EXPECT_EQ(worn->GetPetApparelsId(1), (Ids{12000, -1, -1, -1, -1, -1}));
  EXPECT_EQ(
      log.Count(LogLevelEnum::Fatal, "It try to Set not existing apparel id to PetApparelInfoTempHolder"), 2);
  // A cat without a record: nothing kept, six empty slots, no line.
  worn->SetApparelId(9, 12000, ApparelType::Head);
  // SetApparelId for a missing cat does not create a record, unlike AddApparel on the bag, which
  // makes one after logging.
  EXPECT_EQ(worn->GetApparelId(9, ApparelType::Head), -1);
  EXPECT_EQ(worn->GetPetApparelsId(9), Ids(6, -1));
  // Still the two lines from cat 1, so the calls for cat 9 logged nothing.
  EXPECT_EQ(log.Sink().Lines().size(), 2u);
}

// Two conditions are kept apart here. A room model decides whether a cat's worn set is taken from
// the server list, and a slot index decides whether the cat is dressed.
TEST(PetApparelInitializer, TakesTheServersWornSetsOfRoomCatsAndDressesEveryCatInASlot) {
  const auto catalogue = Apparel::BuildApparelCatalogue(WornSets::Entries());
  auto worn = std::make_shared<Apparel::PetApparelInfoTempHolder>(
      std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                          Converter()),
      Converter());
  auto list = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  GameNetwork::GetPlayerPetListResultPackage reply;
  // Cat 3 wears a whole-body coat and pants on the server; cat 8 has no room model.
  reply.PetStates = {{3, 1, 0, 0, 1, {12000, -1, -1, -1, 41000, 61000}},
                     {8, 1, 0, 0, -1, {12000, -1, -1, -1, -1, -1}},
                     {4, 1, 0, 0, 0, {-1, -1, -1, -1, -1, -1}}};
  list->SetPetList(reply);
  // Cat 8 gets a record as well, so its empty set below comes from the missing room model and not
  // from a missing record.
  for (int id : {3, 8, 4}) worn->AddPet(id);
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  auto updater = std::make_shared<TestSupport::FakePetCustomizeApparelUpdater>(recorder);
  struct Room : GameLogic::PetRoomSystem::PetRoomModel {
    Room() : PetRoomModel(nullptr) {}
  };
  auto room = std::make_shared<Room>();
  for (int id : {3, 4}) {
    auto model = std::make_shared<GameLogic::PetRoomSystem::PetModel>(
        std::make_shared<GameLogic::PetRoomSystem::PetIntimacyModel>(), 0, 0);
    model->SetPetId(id);
    room->AddRoomPet(model);
  }
  Engine::Runtime runtime;
  auto cats = std::make_shared<TestSupport::RoomCats>(runtime, 2);
  Apparel::PetApparelInitializer(
      list, room, std::make_shared<Apparel::FindPetApparelIndexChanger>(worn, cats->container, updater, list))
      .InitializePetApparelData();
  // The server's coat 41000 and pants 61000 cannot stay together. The pants win, just as when they
  // are put on after a whole-body coat.
  EXPECT_EQ(worn->GetPetApparelsId(3), (Ids{12000, -1, -1, -1, -1, 61000}));
  EXPECT_EQ(worn->GetPetApparelsId(8), Ids(6, -1));
  // The numbers are the slot indices from the reply, 1 for cat 3 and 0 for cat 4, not cat ids. Cat
  // 8 has slot -1 and causes no call.
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{"PetCustomizeApparelUpdater.InitializePetCustomizeFromClient(1)",
                                      "PetCustomizeApparelUpdater.InitializePetCustomizeFromClient(0)"}));
}

struct ApparelRequestsTest : ::testing::Test, TestSupport::LocalServerRig {
  void SetUp() override { Start("apparel-requests"); }
  void TearDown() override { Stop(); }
  // Takes the counter by reference, because the callbacks raise it while the transport is polled;
  // a copy would stay at 0 until the wait gave up. A failed ASSERT here leaves only this helper,
  // so the tests check the counts or results again afterwards.
  void Wait(const int& ends) {
    ASSERT_TRUE(TestSupport::PollUntil(*transport, [&] { return ends > 0; }));
  }
  std::shared_ptr<Apparel::PetApparelBagProtocolHolder> bag =
      std::make_shared<Apparel::PetApparelBagProtocolHolder>(Converter());
  // Shared by the refresh command and the bag initializer, which have to see the same reply.
  std::shared_ptr<Apparel::GetSpecificPlayerPetApparelsHolder> replies =
      std::make_shared<Apparel::GetSpecificPlayerPetApparelsHolder>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
};

// Adds and reads back in two separate round trips, so the final checks show what the server stored
// and not what the client asked for.
TEST_F(ApparelRequestsTest, TheAddChainGivesTheSelectedCatEachPieceOnceAndTheRefreshReadsItBack) {
  // The trigger takes the cat from this selection; the entries carry only a slot type and an
  // apparel id.
  selection->SetSelectPetId(0);  // the start cat
  Apparel::GetSelectedPetApparelConditionalCommandTrigger trigger(
      std::make_shared<GameNetwork::QueuedCommandSequenceTrigger>(), selection, account,
      rig.Make<GameNetwork::AddPlayerPetOwnedApparelsCommand>());
  std::vector<GameLogic::PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> entries(3);
  for (auto [i, type, id] : {std::tuple{0, 5, 60001}, {1, 0, 10001}, {2, 5, 60001}}) {
    entries[i].SetApparelType(type);
    entries[i].SetApparelId(id);
  }
  trigger.IncreasePlayerPetApparel(entries);
  int ends = 0;
  // Registered before Request, since the end can come inside that call, as it does for an empty
  // list.
  trigger.RegisterOnTriggerEndEvent([&] { ++ends; });
  trigger.Request();
  Wait(ends);
  // Three entries still give one end: it marks the whole chain, not a single add.
  EXPECT_EQ(ends, 1);
  Apparel::UpdatePetApparelBagQueueCommand refresh(
      rig.Make<GameNetwork::GetSpecificPlayerPetApparelsCommand>(),
      std::make_shared<Apparel::ApparelBagInitializer>(bag, Converter(), replies), account, replies);
  int refreshed = 0;
  auto end = refresh.RegisterOnEndOfExecuted([&] { ++refreshed; });
  refresh.SetPetId(0);
  refresh.Execute();
  EXPECT_EQ(refreshed, 0);  // the answer comes in a later frame
  Wait(refreshed);
  // The second add of an owned piece was refused: one entry each.
  EXPECT_EQ(bag->GetApparelBag(0, ApparelType::Pants), (Ids{60001}));
  EXPECT_EQ(bag->GetApparelBag(0, ApparelType::Head), (Ids{10001}));
  // Three adds gave two items in the reply itself. The bag alone would not hide a repeat, since a
  // rebuild keeps them.
  EXPECT_EQ(replies->GetPetItemDefines().size(), 2u);
}

// No entries are given, so Request ends before it needs the selection, the account or the command,
// and all three can be null. The end comes inside the call, with nothing to poll for.
TEST(GetSelectedPetApparelConditionalCommandTrigger, AnEmptyListEndsAtOnce) {
  Apparel::GetSelectedPetApparelConditionalCommandTrigger trigger(
      std::make_shared<GameNetwork::QueuedCommandSequenceTrigger>(), nullptr, nullptr, nullptr);
  int ends = 0;
  trigger.RegisterOnTriggerEndEvent([&] { ++ends; });
  trigger.Request();
  EXPECT_EQ(ends, 1);
}

}  // namespace
