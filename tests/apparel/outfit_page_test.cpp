// The outfit page: one outfit at a time with its place, its pieces in the group of their count (owned or
// blocked) and the wear button only when every piece is owned.
#include "apparel/outfits/outfit_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/templates/template_binding.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "petslots/select_pet_content.h"
#include "support/apparel_fakes.h"
#include "support/shipped_texts.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Strings = std::vector<std::string>;

// Selection and bag must use the same pet id, or the pieces a test adds would belong to a cat that
// is not shown.
constexpr int kCat = 3;

// Stands in for the dressing itself: it only records the outfit's id, so the order of outfits can
// be checked without a dressed model.
class DressUpper : public TestSupport::Fake<Apparel::PetDressUpper> {
 public:
  using Fake::Fake;
  void DressUpOutfitPet(const Apparel::OutfitDefinition& outfit, Apparel::PetCustomize*) override {
    NoteCall_("DressUpOutfitPet", outfit.outfitId);
  }
};

// The pieces come in slot order: head, eyes, mouth, body, coat, pants. {10002, 20002} gives head
// 10002 and eyes 20002, and the other four become -1. The outfit's id is not set here.
Apparel::OutfitDefinition Outfit(const char* name, std::vector<int> pieces) {
  // Pads with -1 up to six, so the indexes below are valid for a shorter list; a longer one would
  // be cut.
  pieces.resize(6, -1);
  Apparel::OutfitDefinition outfit;
  outfit.outfitName = name;
  outfit.outfitHeadId = pieces[0];
  outfit.outfitEyesId = pieces[1];
  outfit.outfitMouthId = pieces[2];
  outfit.outfitBodyId = pieces[3];
  outfit.outfitCoatId = pieces[4];
  outfit.outfitPantsId = pieces[5];
  return outfit;
}

struct OutfitPage : ::testing::Test {
  // Builds the page from the bottom up: bindings, camera and pets, then the view and its
  // presenter, then the selected pet and the outfits. The facade comes last because it takes the
  // presenter, pets, selection, table and bag.
  OutfitPage() {
    // The runtime is a member of this fixture, so the kernel must refer to it without deleting it.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    using Templates = GameFramework::TemplateBindingExtension;
    // Singleton scope makes the camera set up by hand below the same one that later requests
    // receive.
    Templates::ToTemplate(kernel->Bind<Apparel::ApparelPetCamera>(), Apparel::ApparelPetCameraTemplate(),
                          "Stage")
        .InSingletonScope();
    Templates::ToTemplate(kernel->Bind<Apparel::OutfitPetView>(), Apparel::OutfitPetViewTemplate(), "Stage")
        .InSingletonScope();
    kernel->Bind<Apparel::OutfitPetPresenter>().ToSelf().InSingletonScope();
    kernel->Get<Apparel::ApparelPetCamera>()->SetUpApparelCamera();
    pets = kernel->Get<Apparel::OutfitPetPresenter>();
    pets->SetUp();
    auto& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    view = Apparel::OutfitUiViewTemplate().InstantiateAs<Apparel::OutfitUiView>(canvas);
    view->SetUp();
    // The pointer shares ownership with an empty shared_ptr, so it never deletes the view, which
    // belongs to its game object.
    presenter = std::make_shared<Apparel::OutfitUIPresenter>(
        std::shared_ptr<Apparel::IOutfitUIView>(std::shared_ptr<void>{}, view));
    presenter->SetUp();
    selection->SetSelectPetId(kCat);
    bag->AddPet(kCat);
    // The outfits have three, two and three pieces. Tests rely on this order: Sailor is page 1,
    // Party page 2 and Royal page 3.
    for (auto outfit :
         {Outfit("Outfit_Sailor", {10001, -1, -1, -1, 40001, 60001}), Outfit("Outfit_Party", {10002, 20002}),
          Outfit("Outfit_Royal", {-1, -1, -1, 90002, 40002, 60002})})
      table->Add(outfit);
    facade = std::make_shared<Apparel::OutfitDisplayFacade>(
        table, std::make_shared<TestSupport::FakePetApparelInfoFinder>(), presenter,
        TestSupport::ShippedEnglishTexts(), dressUpper, pets, selection,
        std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
        std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
            std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(),
            TestSupport::ShippedEnglishTexts()),
        bag);
  }
  // Goes back to the first outfit, fills in its content and wear button, and only then opens the
  // page. Calling it again starts over, which the ownership test needs in order to reach the same
  // outfit in each case.
  void Open() {
    facade->SetOriginOutfitDataIndex();
    facade->SetCurrentOutfitContent();
    facade->SetDressUpOutfitButton();
    presenter->Open();
  }
  // The child and its Text are dereferenced unchecked, so the name must be that of a direct text
  // object in the template.
  std::string Text(const char* name) {
    return view->GetGameObject().FindChild(name)->GetComponent<Engine::UI::Text>()->GetText();
  }
  // The shown group's pieces: "owned" or "blocked".
  Strings Pieces() {
    Strings shown;
    for (auto* group : view->GetGameObject().GetChildren()) {
      // rfind from position 0 is a test for the prefix. Pieces of every active group are gathered,
      // so a second group left on would lengthen the list and fail the comparison.
      if (group->Name().rfind("OutfitGroup", 0) != 0 || !group->ActiveSelf()) continue;
      for (auto* anchor : group->GetChildren()) {
        // The piece sits as the first child of its anchor. Only its owned object is looked at;
        // when that is off, the piece counts as blocked.
        auto* piece = anchor->GetChild(0).FindChild("ownedObject_");
        shown.push_back(piece->ActiveSelf() ? "owned" : "blocked");
      }
    }
    return shown;
  }
  bool WearShown() { return view->GetGameObject().FindChild("suitUpOutfitButtonView_")->ActiveSelf(); }

  // Declared first and so destroyed last, after the kernel, pets and facade that work with its
  // objects.
  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  std::shared_ptr<DressUpper> dressUpper = std::make_shared<DressUpper>(recorder);
  std::shared_ptr<Apparel::OutfitDefinitionTable> table = std::make_shared<Apparel::OutfitDefinitionTable>();
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<Apparel::PetApparelBagProtocolHolder> bag =
      std::make_shared<Apparel::PetApparelBagProtocolHolder>(
          std::make_shared<Apparel::ApparelTypeConverter>());
  std::shared_ptr<Apparel::OutfitPetPresenter> pets;
  Apparel::OutfitUiView* view = nullptr;
  std::shared_ptr<Apparel::OutfitUIPresenter> presenter;
  std::shared_ptr<Apparel::OutfitDisplayFacade> facade;
};

TEST_F(OutfitPage, OpensOnTheFirstOutfitAndBothWaysWrapRound) {
  Open();
  EXPECT_EQ(Text("pageNumberText_"), "1/3");
  EXPECT_EQ(Text("outfitNameText_"), "Sailor outfit");
  // The fixture does not connect the buttons to the facade, so the test does it before clicking.
  presenter->RegisterOnPrevPageButtonClickEvent([this] { facade->SetPrevOutfitContent(); });
  presenter->RegisterOnNextPageButtonClickEvent([this] { facade->SetNextOutfitContent(); });
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  // From index 0 of three, going back wraps to index 2, shown as 3/3; going forward from there
  // wraps to index 0.
  events.Click("prevPageButtonView_");
  EXPECT_EQ(Text("pageNumberText_"), "3/3");
  events.Click("nextPageButtonView_");
  EXPECT_EQ(Text("pageNumberText_"), "1/3");
  // Each outfit shown dresses the pet once: 0 on opening, 2 after the back button, 0 after the
  // next button.
  EXPECT_EQ(recorder->Calls(),
            (Strings{"PetDressUpper.DressUpOutfitPet(0)", "PetDressUpper.DressUpOutfitPet(2)",
                     "PetDressUpper.DressUpOutfitPet(0)"}));
}

TEST_F(OutfitPage, PiecesShowInTheGroupOfTheirCountAndTheWearButtonOnlyWhenAllAreOwned) {
  struct Case {
    std::vector<int> owned;
    Strings pieces;
    bool wear;
  };
  for (const Case& c : {Case{{10002}, {"owned", "blocked"}, false}, Case{{}, {"blocked", "blocked"}, false},
                        Case{{10002, 20002}, {"owned", "owned"}, true}}) {
    // All cases share one fixture, so what the previous case owned must be emptied first. Head and
    // eye are enough, as the party outfit has no other pieces.
    bag->SetApparelBag(kCat, Apparel::ApparelType::Head, {});
    bag->SetApparelBag(kCat, Apparel::ApparelType::Eye, {});
    // The split at 20000 suits just the ids used here: 10002 is a head piece, 20002 an eye piece.
    for (int id : c.owned)
      bag->AddApparel(kCat, id < 20000 ? Apparel::ApparelType::Head : Apparel::ApparelType::Eye, id);
    Open();
    facade->SetNextOutfitContent();  // the two-piece party outfit
    EXPECT_EQ(Pieces(), c.pieces) << c.owned.size();
    EXPECT_EQ(WearShown(), c.wear) << c.owned.size();
  }
}

TEST_F(OutfitPage, AnEmptyTableKeepsThePageClosed) {
  // The facade holds this same table, so clearing it after construction still takes effect.
  table->Clear();
  EXPECT_FALSE(facade->HasOutfits());
}

}  // namespace
