// The dress-up panel: a slot's listing order and pages, the page of the worn apparel, locks, wearing and
// taking off, the new marks, and the popup naming the cat and the apparel at the text's alpha.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/pet_apparel_initializers.h"
#include "apparel/views/apparel_ui_view.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/timer/time_event.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "petroom/widgets/panel_index_holder.h"
#include "petslots/select_pet_content.h"
#include "support/fakes.h"
#include "support/shipped_texts.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Apparel::ApparelType;
using Strings = std::vector<std::string>;

// Selection, bag, worn set and cat settings must all use this one id, because Updater writes to
// the worn set under it without being told the cat.
constexpr int kPet = 7;

// Everything follows from the id, so a test can tell from an icon name such as Icon10001 which
// apparel a button shows.
struct Define : Apparel::IPetApparelDefine {
  explicit Define(int id) : id(id) {}
  Engine::Sprite GetIcon() const override { return Engine::Sprite("Icon" + std::to_string(id)); }
  int GetApparelId() const override { return id; }
  // This is a text key, not the shown name. The shipped texts turn ApparelName_10002 into "Crown".
  std::string GetName() const override { return "ApparelName_" + std::to_string(id); }
  int id;
};

// The slot lists of the editor tables, in table order.
class Table : public Apparel::IApparelDefineTableHolder {
 public:
  // Replaces the slot's list, so a test may call it again with another length without the entries
  // adding up.
  void Set(ApparelType type, const std::vector<int>& ids) {
    auto& list = slots_[type];
    list.clear();
    for (int id : ids) list.push_back(std::make_shared<Define>(id));
  }
  // Looks through all slots and returns the first match. An unknown id, -1 included, gives a
  // definition with id 0, so the result is never null.
  std::shared_ptr<const Apparel::IPetApparelDefine> GetPetApparelDefineById(int apparelId) const override {
    for (const auto& [type, list] : slots_)
      for (const auto& define : list)
        if (define->GetApparelId() == apparelId) return define;
    return std::make_shared<Define>(0);
  }
  Apparel::ApparelDefines GetPetAllApparelDefine() const override {
    Apparel::ApparelDefines all;
    // The map is ordered by slot, so the joined list runs in slot order, whatever the order of the
    // Set calls.
    for (const auto& [type, list] : slots_) all.insert(all.end(), list.begin(), list.end());
    return all;
  }
  Apparel::ApparelDefines GetPetApparelDefines(ApparelType type) const override {
    auto found = slots_.find(type);
    return found == slots_.end() ? Apparel::ApparelDefines{} : found->second;
  }

 private:
  std::map<ApparelType, Apparel::ApparelDefines> slots_;
};

// Holds one vector per cat with the slot's number as index and -1 for an empty slot. The panel
// reads it and Updater writes it, which is how a click becomes visible to the next look at the
// worn set.
class WornSet : public Apparel::IPetApparelInfoTempHolder {
 public:
  std::vector<int> GetPetApparelsId(int petId) const override { return Of_(petId); }
  void AddPet(int petId) override { Of_(petId); }
  void SetApparelId(int petId, int apparelId, ApparelType type) override {
    Of_(petId)[static_cast<std::size_t>(type)] = apparelId;
  }
  int GetApparelId(int petId, ApparelType type) const override {
    return Of_(petId)[static_cast<std::size_t>(type)];
  }
  bool IsWholeCoat(int) const override { return false; }

 private:
  std::vector<int>& Of_(int petId) const {
    // Makes a bare set at the first access and returns the existing one afterwards, so AddPet on a
    // known cat takes nothing off. The const readers may come first too, which is why sets_ is
    // mutable.
    return sets_.try_emplace(petId, std::vector<int>(Apparel::kApparelTypeCount, -1)).first->second;
  }
  mutable std::map<int, std::vector<int>> sets_;
};

// Dresses nothing: records the wear and keeps the worn set as the real one would.
class Updater : public TestSupport::Fake<Apparel::PetCustomizeApparelUpdater> {
 public:
  Updater(std::shared_ptr<TestSupport::CallRecorder> recorder, std::shared_ptr<WornSet> worn)
      : Fake(std::move(recorder)), worn_(std::move(worn)) {}
  // Notes the call, then stores the id in the shared worn set. Without the second step the panel
  // would find the old apparel when it marks the worn button.
  void SetPetApparel(const Apparel::IPetApparelDefine& define, ApparelType type) override {
    NoteCall_("SetPetApparel", define.GetApparelId(), static_cast<int>(type));
    worn_->SetApparelId(kPet, define.GetApparelId(), type);
  }
  void TakeOffCurrentPetApparel(ApparelType type) override {
    NoteCall_("TakeOffCurrentPetApparel", static_cast<int>(type));
    // An empty slot is -1, the value on which the panel marks the take-off button.
    worn_->SetApparelId(kPet, -1, type);
  }

 private:
  std::shared_ptr<WornSet> worn_;
};

// The apparel gained and not worn yet, per slot.
class Hints : public TestSupport::Fake<Apparel::NewApparelHintStatusHandler> {
 public:
  using Fake::Fake;
  // Keyed by the slot's number. The overrides leave the cat id out of account, as a single cat is
  // used here.
  std::map<int, std::set<int>> fresh;
  void UseApparelInData(int, int type, int id) override {
    NoteCall_("UseApparelInData", type, id);
    // Harmless for an id that is not marked. It may leave an empty set behind, which
    // IsUsedAllTypeApparel treats like a missing slot.
    fresh[type].erase(id);
  }
  bool IsContainApparelData(int, int type, int id) const override {
    // The count comes first because at throws for a slot that has no entry.
    return fresh.count(type) && fresh.at(type).count(id);
  }
  bool IsUsedAllTypeApparel(int, int type) const override {
    return !fresh.count(type) || fresh.at(type).empty();
  }
};

struct Panel : ::testing::Test {
  Panel() {
    selection->SetSelectPetId(kPet);
    auto& root = runtime.CreateObject("Canvas");
    root.AddComponent<Engine::UI::Canvas>();
    view = Apparel::ApparelUIViewTemplate().InstantiateAs<Apparel::ApparelUIView>(root);
    view->SetUp();
    view->Show();
    // A pointer with an empty owner: it refers to the view without ever deleting it, since the
    // view belongs to the runtime's objects.
    auto viewShared = std::shared_ptr<Apparel::IApparelUIView>(std::shared_ptr<void>{}, view);
    presenter = std::make_shared<Apparel::ApparelUIPresenter>(viewShared,
                                                              std::make_shared<Apparel::ApparelUIModel>());
    auto converter = std::make_shared<Apparel::ApparelTypeConverter>();
    bag = std::make_shared<Apparel::PetApparelBagProtocolHolder>(converter);
    // The cat is added to the bag before Slot gives it any apparel.
    bag->AddPet(kPet);
    auto scanner = std::make_shared<Apparel::PetApparelScanner>(settings, table, selection, bag);
    auto sorter = std::make_shared<Apparel::ApparelDefinitionPanelSorter>(table, selection, settings, bag);
    GameLogic::PetRoomSystem::PetExternalSetting cat;
    cat.petId = kPet;
    cat.Name = "ApparelName_10002";  // a shipped key: "Crown"
    auto finder = std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
        std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
        std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
            std::vector<GameLogic::PetRoomSystem::PetExternalSetting>{cat}),
        texts);
    // The handler below gets this same object, so Frame can drive the popup's time through dressUp
    // while clicks arrive through the handler.
    dressUp = std::make_shared<Apparel::ApparelPanelDressUpHandler>(
        presenter, updater, worn, selection, std::make_shared<GameLogic::PetRoomSystem::PanelIndexHolder>(),
        hints, sorter, finder, texts, std::make_shared<GameFramework::Timer::EventInvoker>());
    handler = std::make_shared<Apparel::ApparelPanelHandler>(
        scanner, hints, selection, presenter, dressUp,
        std::make_shared<Apparel::PetSelectedApparelPageFinder>(presenter, selection, worn));
  }

  // The slot's table list and the cat's owned ids (kept ascending, as the bag keeps them).
  void Slot(ApparelType type, const std::vector<int>& tableIds, const std::vector<int>& owned) {
    // The listing needs both halves: the table gives the ids and their order, the bag says which
    // of them the cat owns.
    table->Set(type, tableIds);
    bag->SetApparelBag(kPet, type, owned);
  }
  Engine::GameObject& Button(int i) {
    return *view->GetGameObject().FindDescendant("ApparelButtonView" + std::to_string(i));
  }
  bool Mark(int i, const char* mark) { return Button(i).FindChild(mark)->ActiveSelf(); }
  std::string Icon(int i) {
    return Button(i).FindChild("changedSprite_")->GetComponent<Engine::UI::Image>()->GetSprite().Name();
  }
  // The shown buttons' icons in page order, a locked one with "(locked)".
  Strings Page() {
    // Hidden buttons are skipped, so the length of the result is the number of entries on the
    // page.
    Strings shown;
    for (int i = 0; i < 8; ++i) {
      if (!Button(i).ActiveSelf()) continue;
      shown.push_back(Icon(i) + (Mark(i, "disableBlock_") ? " (locked)" : ""));
    }
    return shown;
  }
  // By path from the panel, or by name anywhere in it.
  bool Shown(const char* name) {
    // The path is tried first because several objects share a name: newApparelHint_ exists on the
    // tabs and on the apparel buttons. The plain search finds nested parts by name alone. What is
    // asked for must exist, as the result is used unchecked.
    Engine::GameObject* found = view->GetGameObject().FindChild(name);
    if (!found) found = view->GetGameObject().FindDescendant(name);
    return found->ActiveSelf();
  }
  bool TakeOffMarked() {
    // The take-off button's mark has the same name as the marks on the apparel buttons, hence the
    // full path.
    return view->GetGameObject().FindChild("nudeButton_/selectedApparelHint_")->ActiveSelf();
  }
  void Click(const std::string& name) { runtime.Extension<Engine::UI::EventSystem>().Click(name); }
  // The handler and the presenter are no components of the scene, so the runtime does not update
  // them; they are stepped here with the same time. A test that leaves this out sees no popup time
  // pass.
  void Frame(float dt) {
    runtime.Step(dt);
    dressUp->OnUpdate(dt);
    presenter->OnUpdate();
  }
  std::string Popup() {
    return view->GetGameObject().FindDescendant("popupMessage_")->GetComponent<Engine::UI::Text>()->GetText();
  }

  // Declared first and so destroyed last: the presenter and the handlers still point to the view,
  // which lives in this runtime.
  Engine::Runtime runtime;
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  // Starts without rows, so nothing is restricted until a test adds a list.
  std::shared_ptr<Apparel::ApparelRoomSettingTable> settings =
      std::make_shared<Apparel::ApparelRoomSettingTable>();
  std::shared_ptr<Table> table = std::make_shared<Table>();
  std::shared_ptr<WornSet> worn = std::make_shared<WornSet>();
  std::shared_ptr<Updater> updater = std::make_shared<Updater>(recorder, worn);
  std::shared_ptr<Hints> hints = std::make_shared<Hints>(recorder);
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts = TestSupport::ShippedEnglishTexts();
  std::shared_ptr<Apparel::PetApparelBagProtocolHolder> bag;
  Apparel::ApparelUIView* view = nullptr;
  std::shared_ptr<Apparel::ApparelUIPresenter> presenter;
  std::shared_ptr<Apparel::ApparelPanelDressUpHandler> dressUp;
  std::shared_ptr<Apparel::ApparelPanelHandler> handler;
};

// Consecutive ids: IdRun(20001, 12) gives 20001 to 20012.
std::vector<int> IdRun(int first, int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

TEST_F(Panel, EightButtonsPerPageAndThePageButtonsOnlyForMore) {
  struct Case {
    int listed;
    bool pageButtons;
    std::size_t firstPage;
  };
  // The cases lie around the page size of eight. An exactly full page still has no page buttons;
  // the ninth entry brings them.
  for (const Case& c : {Case{7, false, 7}, Case{8, false, 8}, Case{9, true, 8}}) {
    // All listed ids are owned, so no lock or reordering gets into the counts.
    Slot(ApparelType::Head, IdRun(10001, c.listed), IdRun(10001, c.listed));
    handler->OpenPanel(ApparelType::Head);
    EXPECT_EQ(Shown("nextPageButton_"), c.pageButtons) << c.listed;
    EXPECT_EQ(Shown("prevPageButton_"), c.pageButtons) << c.listed;
    EXPECT_EQ(Page().size(), c.firstPage) << c.listed;
  }
  // Nine: the second page holds the ninth alone; both ways wrap round.
  Click("nextPageButton_");
  EXPECT_EQ(Page(), Strings{"Icon10009"});
  // With two pages, next on the last one leads to the first, and prev on the first leads to the
  // last.
  Click("nextPageButton_");
  EXPECT_EQ(Page().front(), "Icon10001");
  Click("prevPageButton_");
  EXPECT_EQ(Page(), Strings{"Icon10009"});
}

TEST_F(Panel, TheSlotOpensOnThePageOfTheWornApparelOrOnPageZeroWithTheTakeOffMark) {
  Slot(ApparelType::Eye, IdRun(20001, 12), IdRun(20001, 12));
  // The eleventh entry has index 10. 10 / 8 gives page 1 and 10 % 8 gives button 2, so the page
  // shows entries 9 to 12 with the mark on the third button.
  worn->SetApparelId(kPet, 20011, ApparelType::Eye);  // the 11th
  handler->OpenPanel(ApparelType::Eye);
  EXPECT_EQ(Page(), (Strings{"Icon20009", "Icon20010", "Icon20011", "Icon20012"}));
  EXPECT_TRUE(Mark(2, "selectedApparelHint_"));
  EXPECT_FALSE(TakeOffMarked());
  worn->SetApparelId(kPet, -1, ApparelType::Eye);
  // Opening again works the page out anew from the worn set; the page shown before is not kept.
  handler->OpenPanel(ApparelType::Eye);
  EXPECT_EQ(Page().front(), "Icon20001");
  EXPECT_TRUE(TakeOffMarked());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Mark(i, "selectedApparelHint_")) << i;
}

TEST_F(Panel, OwnedApparelComesFirstAndWhatTheCatCannotWearIsLockedOrLeftOut) {
  // Owned 30002 (restricted for the cat) and 30004; 30003 restricted and not owned; 30001 free, not owned.
  Slot(ApparelType::Mouth, {30001, 30002, 30003, 30004}, {30002, 30004});
  // Takes the ids in the form of a table cell, parted by an underscore.
  settings->AddMouseDecoration(kPet, "30002_30003");
  handler->OpenPanel(ApparelType::Mouth);
  // Owned entries come first in table order: 30002, locked by the restriction, then 30004. Of
  // those not owned, 30001 stays in the list as locked, while 30003, restricted as well, is left
  // out.
  EXPECT_EQ(Page(), (Strings{"Icon30002 (locked)", "Icon30004", "Icon30001 (locked)"}));
  Click("ApparelButtonView0");
  Click("ApparelButtonView2");
  // A click on a locked button reaches neither the updater nor the hints, whether the lock comes
  // from a restriction or from not owning the apparel.
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_FALSE(Shown("apparelUiWearingView_"));
  Click("ApparelButtonView1");
  // The 2 is the number of the Mouth slot. The apparel is put on before its new mark is cleared,
  // and the clearing is asked for although 30004 was never marked.
  EXPECT_EQ(recorder->Calls(), (Strings{"PetCustomizeApparelUpdater.SetPetApparel(30004,2)",
                                        "NewApparelHintStatusHandler.UseApparelInData(2,30004)"}));
}

TEST_F(Panel, WearingMarksTheButtonClearsItsNewMarksAndNamesCatAndApparel) {
  Slot(ApparelType::Head, {10001, 10002}, {10001, 10002});
  hints->fresh[0] = {10001, 10002};
  // Sets the marks on the slot tabs. The marks on the single buttons belong to the page and are
  // checked after OpenPanel.
  handler->OpenApparelTypeHint();
  handler->OpenPanel(ApparelType::Head);
  EXPECT_TRUE(Mark(0, "newApparelHint_"));
  EXPECT_TRUE(Shown("ApparelPanelButtonView0/newApparelHint_"));
  // Slot 1 has nothing new, which shows that each tab answers for its own slot.
  EXPECT_FALSE(Shown("ApparelPanelButtonView1/newApparelHint_"));
  Click("ApparelButtonView0");
  EXPECT_TRUE(Mark(0, "selectedApparelHint_"));
  EXPECT_FALSE(Mark(0, "newApparelHint_"));
  EXPECT_FALSE(TakeOffMarked());
  EXPECT_TRUE(Shown("ApparelPanelButtonView0/newApparelHint_"));  // 10002 is still new
  Click("ApparelButtonView1");
  EXPECT_FALSE(Mark(0, "selectedApparelHint_"));
  EXPECT_TRUE(Mark(1, "selectedApparelHint_"));
  EXPECT_FALSE(Shown("ApparelPanelButtonView0/newApparelHint_"));
  // A slot holds one apparel, so the second wear replaced 10001 without a take-off in between.
  EXPECT_EQ(worn->GetApparelId(kPet, ApparelType::Head), 10002);
  Frame(0.5f);
  // Both names read Crown because the cat was given the text key of apparel 10002. The final ff in
  // the tag is the text's alpha at this moment, and the cat's name gets no colour.
  EXPECT_EQ(Popup(), "Crown is wearing <color=#ff46fdff>Crown</color>");
  // Taking off: the slot empties and the take-off button is marked.
  Click("nudeButton_");
  EXPECT_EQ(worn->GetApparelId(kPet, ApparelType::Head), -1);
  EXPECT_TRUE(TakeOffMarked());
  EXPECT_FALSE(Mark(1, "selectedApparelHint_"));
}

TEST_F(Panel, ASecondQuickWearRestartsThePopupWhichClosesOneClipLengthLater) {
  Slot(ApparelType::Head, {10001, 10002}, {10001, 10002});
  handler->OpenPanel(ApparelType::Head);
  // The length is asked for instead of written down, so the steps below follow the animation. It
  // has to be longer than 0.7 for all of them to go forward.
  const float clip = presenter->GetPopupAnimDuration();
  Click("ApparelButtonView0");
  Frame(clip - 0.5f);
  Click("ApparelButtonView1");
  // The first wear is now clip + 0.1 old and the second 0.6. A popup still running on the first
  // wear's time would have closed.
  Frame(0.6f);  // past the first wear's closing
  EXPECT_TRUE(Shown("apparelUiWearingView_"));
  // Now clip - 0.1 after the second wear, just before its end.
  Frame(clip - 0.7f);
  EXPECT_TRUE(Shown("apparelUiWearingView_"));
  // Now clip + 0.1 after the second wear, so the restarted time has run out.
  Frame(0.2f);
  EXPECT_FALSE(Shown("apparelUiWearingView_"));
}

TEST(ApparelUIModel, TheApparelsNameTakesTheTextsAlphaAsTwoHexDigits) {
  struct Case {
    float alpha;
    const char* tag;
  };
  // The alpha is scaled to 255 and cut, not rounded: 0.5 gives 127.5, so 127 or 7f. 0.02 gives
  // 5.1, so 5, which needs the leading zero to keep the tag at eight digits.
  for (const Case& c : {Case{0.5f, "7f"}, Case{0.02f, "05"}, Case{1.0f, "ff"}, Case{0.0f, "00"}}) {
    Apparel::ApparelUIModel model;
    // The cat's name goes to {0} and the apparel's to {1}; the colour tag is put around the second
    // alone.
    model.SetPopupMessage("Mimi", "Straw hat", "{0} wears {1}!");
    model.SetUIAlpha(c.alpha);
    EXPECT_EQ(model.BuildPopupMessage(),
              std::string("Mimi wears <color=#ff46fd") + c.tag + ">Straw hat</color>!")
        << c.alpha;
  }
}

TEST(ApparelUIView, AMissingPartStopsTheSetUp) {
  Engine::Runtime runtime;
  auto* view =
      Apparel::ApparelUIViewTemplate().InstantiateAs<Apparel::ApparelUIView>(runtime.CreateObject("Root"));
  // The parts are emptied before SetUp, which must refuse at once instead of leaving a view that
  // fails at its first use.
  view->SetParts({});
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
