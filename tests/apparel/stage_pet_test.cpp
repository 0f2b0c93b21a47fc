// The apparel room's stage: one model per rarity shown for the selected cat, turned with a drag that starts
// on it, and its two idle loops.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_customize.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/customize/pet_customizers.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/outfits/outfit_dress_up_own_apparel_facade.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "apparel/views/apparel_room_pets.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/templates/template_binding.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/select_pet_content.h"
#include "ui/canvases/game_canvas.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using GameLogic::PetRoomSystem::PetRarity;

// Ticks the stage from the frame, as the room's procedure does.
struct Ticker : Engine::Component {
  // May be left empty, in which case Update does nothing.
  std::function<void(float)> tick;
  void Update() override {
    if (tick) tick(GetRuntime().GetTime().DeltaTime());
  }
};

// Fixture for one stage built straight from a kernel, without the rest of the room. The
// constructor leaves the Star3 model in use and one 0.1 s step already run. The drag helpers work
// by setting input first and then stepping a frame, because the presenter sees input only through
// OnUpdate.
struct Stage : ::testing::Test {
  Stage() {
    // The runtime is a member of the fixture, so the kernel gets a non-owning pointer and must not
    // delete it.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    using Templates = GameFramework::TemplateBindingExtension;
    Templates::ToTemplate(kernel->Bind<Apparel::ApparelPetCamera>(), Apparel::ApparelPetCameraTemplate(),
                          "Stage")
        .InSingletonScope();
    Templates::ToTemplate(kernel->Bind<Apparel::ApparelRoomPetView>(), Apparel::ApparelRoomPetViewTemplate(),
                          "Stage")
        .InSingletonScope();
    kernel->Bind<Apparel::ApparelRoomPetPresenter>().ToSelf().InSingletonScope();
    // Both types are bound in singleton scope, so these are the same objects the kernel hands to
    // anyone else who asks for them.
    camera = kernel->Get<Apparel::ApparelPetCamera>();
    presenter = kernel->Get<Apparel::ApparelRoomPetPresenter>();
    camera->SetUpApparelCamera();
    camera->SetPetCameraActive(true);
    presenter->SetUp();
    presenter->SetUsingCustomize(PetRarity::Star3);
    // The callback is assigned before the first Step, so the presenter is updated from the first
    // frame on. It captures the fixture, which owns the runtime and so outlives the ticker.
    runtime.CreateObject("Ticker").AddComponent<Ticker>()->tick = [this](float dt) {
      presenter->OnUpdate(dt);
    };
    runtime.Step(0.1f);
  }
  Engine::Camera& Lens() { return *camera->GetApparelCamera()->GetCamera(); }
  // The middle of the lens in pixels, where a press counts as starting on the model; the tests add
  // their drag distances to this point.
  Engine::Vector3 OnThePet() { return {Lens().PixelWidth() / 2.0f, Lens().PixelHeight() / 2.0f, 0}; }
  Engine::Transform& Model() { return presenter->GetCurrentCustomize()->GetTransform(); }
  // Euler angles may come back as 0 to 360, so anything above 180 is folded to the negative side:
  // 270 reads as -90, which lets the tests compare signed turns.
  float Yaw() {
    float y = Model().LocalEulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
  Engine::Input& In() { return runtime.GetInput(); }
  void Frame(float dt = 0.05f) { runtime.Step(dt); }
  // Position goes in before the button, so the frame that first sees the press already has the
  // pointer at its starting point.
  void Press(Engine::Vector3 at) {
    In().SetMousePosition(at);
    In().PressMouseButton(0);
    Frame();
  }
  // Leaves the button as it is: a drag while it is held, a plain pointer move after Release.
  void MoveTo(Engine::Vector3 at) {
    In().SetMousePosition(at);
    Frame();
  }
  void Release() {
    In().ReleaseMouseButton(0);
    Frame();
  }

  // Declared before the kernel, camera and presenter, so it is destroyed after them; keep this
  // order, as the kernel only borrows it.
  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<Apparel::ApparelPetCamera> camera;
  std::shared_ptr<Apparel::ApparelRoomPetPresenter> presenter;
};

TEST_F(Stage, OnlyTheSelectedRaritysModelIsShownAndTakesTheTextures) {
  auto* stage = &presenter->GetCurrentCustomize()->GetGameObject().GetTransform().GetGameObject();
  EXPECT_EQ(stage->Name(), "PetStar3Model");
  EXPECT_TRUE(stage->ActiveSelf());
  // The siblings include the stage model itself, so this checks both that it is active and that
  // every other rarity's model is not.
  for (auto* model : stage->Parent()->GetChildren())
    EXPECT_EQ(model->ActiveSelf(), model == stage) << model->Name();
  presenter->SetPetTexture(Engine::Texture("Coat3"));
  presenter->SetFaceTexture(Engine::Texture("Face3"));
  const auto& skin = *presenter->GetCurrentCustomize()->GetPetSkinMaterials().front();
  EXPECT_EQ(skin.GetTexture("_MainTex").Name(), "Coat3");
  EXPECT_EQ(skin.GetTexture("_FaceTex").Name(), "Face3");
  presenter->ClosePet();
  EXPECT_FALSE(stage->ActiveSelf());
  presenter->OpenPet();
  EXPECT_TRUE(stage->ActiveSelf());
  // The apparel camera films the stage; hiding it leaves the camera's object off.
  camera->SetPetCameraActive(false);
  EXPECT_FALSE(camera->GetApparelCamera()->GetGameObject().ActiveSelf());
}

TEST_F(Stage, ADragTurnsOnlyAfterTheDelayAndContinuesFromWhereItStopped) {
  presenter->EnableRotate();
  Frame(0.1f);
  Press(OnThePet());  // 0.15 s after enabling
  // The time since enabling is about 0.2 s here and the press came at 0.15 s, so these 40 pixels
  // must not turn the model.
  MoveTo({OnThePet().x + 40, OnThePet().y, 0});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  Release();
  // Brings the time since enabling to about 0.35 s, so the next press comes after the delay.
  Frame(0.1f);
  Press(OnThePet());
  // One pixel turns the model one degree, so 90 pixels to the right give -90.
  MoveTo({OnThePet().x + 90, OnThePet().y + 30, 0});  // right turns to negative yaw; up is ignored
  EXPECT_NEAR(Yaw(), -90, 1e-3);
  EXPECT_NEAR(Model().LocalEulerAngles().x, 0, 1e-3);
  Release();
  // Moves the pointer 90 pixels back with the button up; a drag still being tracked would undo the
  // turn.
  MoveTo(OnThePet());
  EXPECT_NEAR(Yaw(), -90, 1e-3);  // released: no further turning
  Press(OnThePet());
  // 30 pixels to the left add 30 to the kept -90, giving -60. Starting again from the set-up
  // orientation would give 30.
  MoveTo({OnThePet().x - 30, OnThePet().y, 0});
  EXPECT_NEAR(Yaw(), -60, 1e-3);
}

TEST_F(Stage, ADragStartingOffThePetNeverTurnsIt) {
  presenter->EnableRotate();
  Frame(0.3f);
  Press({0, 0, 0});
  // The held pointer now crosses the model. If that could start a drag, the next 50 pixels would
  // show as -50.
  MoveTo(OnThePet());
  MoveTo({OnThePet().x + 50, OnThePet().y, 0});
  EXPECT_FLOAT_EQ(Yaw(), 0);
}

TEST_F(Stage, TwoTouchesNeitherStartNorEndADrag) {
  // Lets the test place the pointer and the touches independently of each other.
  In().SetMouseMirrorsFirstTouch(false);
  presenter->EnableRotate();
  Frame(0.3f);
  In().SetMousePosition(OnThePet());
  In().BeginTouch(1, {OnThePet().x, OnThePet().y});
  // Both touches begin before the frame, so the stage never sees the first one alone, which would
  // start a drag.
  In().BeginTouch(2, {10, 10});
  Frame();
  MoveTo({OnThePet().x + 20, OnThePet().y, 0});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  In().EndTouch(1);
  // Both end before the next frame for the same reason: no frame is left with a single touch.
  In().EndTouch(2);
  Frame();
  // One touch alone starts the drag; the pointer turns it.
  In().BeginTouch(3, {OnThePet().x, OnThePet().y});
  // The pointer still stands 20 pixels to the right from the move above. It goes back to the
  // middle before the frame, so the drag starts there and the next 20 pixels give -20.
  In().SetMousePosition(OnThePet());
  Frame();
  MoveTo({OnThePet().x + 20, OnThePet().y, 0});
  EXPECT_NEAR(Yaw(), -20, 1e-3);
}

TEST_F(Stage, DisablingMidDragStopsItAndTheNextEnableRestoresTheSetUpOrientation) {
  presenter->EnableRotate();
  Frame(0.3f);
  Press(OnThePet());
  MoveTo({OnThePet().x + 45, OnThePet().y, 0});
  presenter->DisableRotate();
  // The button is still held, so a drag that went on would reach -80 instead of staying at -45.
  MoveTo({OnThePet().x + 80, OnThePet().y, 0});
  EXPECT_NEAR(Yaw(), -45, 1e-3);
  presenter->EnableRotate();
  // No frame runs between the enable and this check, so EnableRotate itself has to reset the
  // model.
  EXPECT_FLOAT_EQ(Yaw(), 0);
}

TEST_F(Stage, TheBodyTabsSitDownLoopAndTheCycleLoopForTheOthers) {
  auto* animator = presenter->GetCurrentCustomize()->GetGameObject().GetComponent<Engine::Animator>();
  presenter->PlaySitDownAnimation();
  Frame();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ApparelSitDown");
  presenter->PlayCycleAnimation();
  Frame();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ApparelCycle");
}

// Entering the room dresses the stage cat in use from the selected cat's server state; later wears go to it,
// not to the room's model.
TEST_F(Stage, TheStageCatIsDressedFromTheServerAndTakesTheWears) {
  const auto catalogue = Apparel::BuildApparelCatalogue(Apparel::ShippedApparelCatalogueEntries());
  auto converter = std::make_shared<Apparel::ApparelTypeConverter>();
  auto tables = std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                                    converter);
  auto worn = std::make_shared<Apparel::PetApparelInfoTempHolder>(tables, converter);
  auto selection = std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  auto list = std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  GameNetwork::GetPlayerPetListResultPackage reply;
  // Cat 4 with its six worn ids in slot order: head, eyes, mouth, body, coat, pants. -1 is an
  // empty slot, so the cat wears head 10001 and coat 40001.
  reply.PetStates = {{4, 1, 0, 0, 0, {10001, -1, -1, -1, 40001, -1}}};
  list->SetPetList(reply);
  // Only the cat's id is given here; the ids it wears come from the list's reply.
  worn->AddPet(4);
  selection->SetSelectPetId(4);
  auto dressUpper = std::make_shared<Apparel::PetDressUpper>(
      std::make_shared<Apparel::PetDecorationCustomizer>(), std::make_shared<Apparel::PetClothCustomizer>(),
      tables, converter);
  Apparel::PetCustomizeApparelUpdater updater(worn, selection, list, dressUpper, presenter);
  updater.InitializeApparelCatCustomizeFromServer();
  auto* stage = presenter->GetCurrentCustomize();
  EXPECT_EQ(updater.GetModifyingPetCustomize(), stage);
  ASSERT_NE(stage->GetHead(), nullptr);
  EXPECT_EQ(stage->GetHead()->Name(), "Apparel_10001");
  ASSERT_NE(stage->GetCoat(), nullptr);
  EXPECT_EQ(stage->GetCoat()->Name(), "ClothMesh_40001");
  // The definition is dereferenced unchecked, so 20001 has to be in the catalogue. The wear must
  // reach both the stage model and the worn record, which the checks below read separately.
  updater.SetPetApparel(*tables->GetPetApparelDefineById(20001), Apparel::ApparelType::Eye);
  ASSERT_NE(stage->GetEye(), nullptr);
  EXPECT_EQ(stage->GetEye()->Name(), "Apparel_20001");
  EXPECT_EQ(worn->GetApparelId(4, Apparel::ApparelType::Eye), 20001);
}

// Wearing an outfit replaces the whole worn set; the pieces go in slot order, so a whole-body coat with
// pants leaves the pants.
TEST_F(Stage, AnOutfitBecomesTheWholeWornSetAndShowsOnTheStageCat) {
  const auto catalogue = Apparel::BuildApparelCatalogue(Apparel::ShippedApparelCatalogueEntries());
  auto converter = std::make_shared<Apparel::ApparelTypeConverter>();
  auto tables = std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                                    converter);
  auto worn = std::make_shared<Apparel::PetApparelInfoTempHolder>(tables, converter);
  auto selection = std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  selection->SetSelectPetId(4);
  worn->AddPet(4);
  auto dressUpper = std::make_shared<Apparel::PetDressUpper>(
      std::make_shared<Apparel::PetDecorationCustomizer>(), std::make_shared<Apparel::PetClothCustomizer>(),
      tables, converter);
  Apparel::OutfitDressUpOwnApparelFacade facade(dressUpper, presenter, worn, selection);
  struct Case {
    // Six ids each, indexed by slot, with -1 for an empty one: the worn set at the start, the
    // outfit, and the worn set expected afterwards.
    std::vector<int> before, outfit, after;
  };
  const Case cases[] = {
      // Head and a half-body coat over Eye and Pants.
      {{-1, 20001, -1, -1, -1, 60001}, {10001, -1, -1, -1, 40001, -1}, {10001, -1, -1, -1, 40001, -1}},
      // A whole-body coat with pants: the pants stay, the coat goes.
      {{10002, -1, -1, -1, -1, -1}, {-1, -1, -1, 90002, 40002, 60002}, {-1, -1, -1, 90002, -1, 60002}},
  };
  for (const auto& c : cases) {
    // All six slots are written, -1 included, so nothing from the previous case stays in the
    // record. The cast relies on ApparelType numbering the slots in the same order as the vectors.
    for (int slot = 0; slot < 6; ++slot)
      worn->SetApparelId(4, c.before[slot], static_cast<Apparel::ApparelType>(slot));
    Apparel::OutfitDefinition outfit;
    outfit.outfitHeadId = c.outfit[0];
    outfit.outfitEyesId = c.outfit[1];
    outfit.outfitMouthId = c.outfit[2];
    outfit.outfitBodyId = c.outfit[3];
    outfit.outfitCoatId = c.outfit[4];
    outfit.outfitPantsId = c.outfit[5];
    facade.DressUpOutfit(outfit);
    // In the second case head 10002 goes because the outfit has none, and coat 40002 in slot 4 is
    // pushed out when pants 60002 follow in slot 5.
    EXPECT_EQ(worn->GetPetApparelsId(4), c.after);
    // The stage cat shows the outfit itself, coat and pants together.
    auto* stage = presenter->GetCurrentCustomize();
    // Compared with the outfit and not with the expected worn set: in the second case the record
    // has -1 for the coat while the model still shows 40002.
    EXPECT_EQ(stage->GetCoat() != nullptr, c.outfit[4] != -1);
    EXPECT_EQ(stage->GetPants() != nullptr, c.outfit[5] != -1);
    // Neither outfit has an eye piece, so this holds for both cases, also where the record started
    // with 20001.
    EXPECT_EQ(stage->GetEye(), nullptr);
  }
}

}  // namespace
