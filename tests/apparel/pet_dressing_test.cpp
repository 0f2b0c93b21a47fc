// Dressing cat models: decorations on bones, clothes bound to the cat's own skeleton by bone name, the
// ears, tail, chest and hip they hide, and the worn sets the updater dresses from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_type_converter.h"
#include "apparel/customize/pet_customize.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/customize/pet_customizers.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/definitions/pet_apparel_records.h"
#include "apparel/pet_apparel_info_temp_holder.h"
#include "engine/core/game_object.h"
#include "engine/core/renderer.h"
#include "engine/core/runtime.h"
#include "engine/physics/layer_mask.h"
#include "network/records/pet_records.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/views/pet_view_templates.h"
#include "petslots/select_pet_content.h"
#include "slotgame/shell/little_game_cat.h"
#include "support/captured_log.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Apparel::ApparelType;
using Engine::GameObject;
using Logging::LogLevelEnum;
using Names = std::vector<std::string>;

// The smallest record a test needs: id 10001 gets the name key ApparelName_10001, and everything
// else keeps its default.
Apparel::ApparelCatalogueEntry Entry(int id) {
  Apparel::ApparelCatalogueEntry entry;
  entry.apparelId = id;
  entry.nameKey = "ApparelName_" + std::to_string(id);
  return entry;
}

// The records the tests dress from, differing in what they hide and where they hang. The order
// matters: the last test takes the first head and the first coat by index and expects closed ears,
// so 10001 must stay ahead of 10002.
std::vector<Apparel::ApparelCatalogueEntry> Entries() {
  auto head = [](int id, bool closeEars) {
    auto e = Entry(id);
    e.closeEars = closeEars;
    // Lifts head pieces by 0.1, which a later test reads back as the local height of the hung
    // object.
    e.offset = {0, 0.1f, 0};
    return e;
  };
  auto body = [](int id, Apparel::DecorationDockPoint dock, bool closeTail) {
    auto e = Entry(id);
    e.dockPoint = dock;
    e.closeTail = closeTail;
    return e;
  };
  // The remain value names the body part that stays visible under the cloth, not the one it hides:
  // Hip leaves the hip on and turns the chest off.
  auto cloth = [](int id, Apparel::RemainBodyPart remain, Apparel::CoatBody coat) {
    auto e = Entry(id);
    e.remainBodyPart = remain;
    e.coatInBody = coat;
    return e;
  };
  return {head(10001, true),
          head(10002, false),
          Entry(20001),
          Entry(30001),
          body(90001, Apparel::DecorationDockPoint::Tail, true),
          body(90002, Apparel::DecorationDockPoint::Cloak, false),
          cloth(40001, Apparel::RemainBodyPart::Hip, Apparel::CoatBody::HalfBody),
          cloth(40002, Apparel::RemainBodyPart::None, Apparel::CoatBody::WholeBody),
          cloth(60001, Apparel::RemainBodyPart::Chest, Apparel::CoatBody::WholeBody)};
}

// Accepts null, which is how an empty slot is reported.
std::string NameOf(const GameObject* object) { return object != nullptr ? object->Name() : "-"; }

// One bare cat model with a skeleton, and a dress upper working on the records above. Tests put
// pieces on by id and then look at the worn objects, the bones they hang on and the body parts
// switched off.
struct Dressing : ::testing::Test {
  Dressing() {
    // The component goes on first because the skeleton helper needs it, and the bones and body
    // parts are read from it through Parts() afterwards.
    GameObject& model = runtime.CreateObject("PetStar1Model");
    customize = model.AddComponent<Apparel::PetCustomize>();
    Apparel::AddCatSkeleton(model, *customize);
  }
  // The six worn objects by name, "-" for an empty slot.
  Names Worn() const {
    Names names;
    // The slots come in the order head, eye, mouth, body, coat, pants, on which the expected lists
    // depend.
    for (auto* object : customize->GetWornObjects()) names.push_back(NameOf(object));
    return names;
  }
  const Apparel::PetCustomizeParts& Parts() const { return customize->Parts(); }

  Engine::Runtime runtime;
  // Owned by the model object inside the runtime, so it is a plain pointer.
  Apparel::PetCustomize* customize = nullptr;
  // Members are initialised in the order they are declared. The catalogue must stay above the
  // tables, which read its two halves, and the tables and converter above the dress upper.
  Apparel::ApparelCatalogue catalogue = Apparel::BuildApparelCatalogue(Entries());
  std::shared_ptr<Apparel::ApparelTypeConverter> converter =
      std::make_shared<Apparel::ApparelTypeConverter>();
  std::shared_ptr<Apparel::ApparelDefineTableHolder> tables =
      std::make_shared<Apparel::ApparelDefineTableHolder>(catalogue.decorations, catalogue.clothes,
                                                          converter);
  std::shared_ptr<Apparel::PetDressUpper> dressUpper = std::make_shared<Apparel::PetDressUpper>(
      std::make_shared<Apparel::PetDecorationCustomizer>(), std::make_shared<Apparel::PetClothCustomizer>(),
      tables, converter);
};

TEST_F(Dressing, IdsOutsideTheApparelRangeChangeNothing) {
  TestSupport::CapturedLog log;
  // 9999 and 100000 lie one step outside the range on either side. -1 is what an empty slot holds,
  // so it has to be passed over without an error.
  for (int id : {-1, 0, 9999, 100000}) dressUpper->DressUpApparel(id, customize, false);
  EXPECT_EQ(Worn(), Names(6, "-"));
  EXPECT_TRUE(log.Sink().Lines().empty());
  // The range's ends are apparel ids: 10000 has no record here, so it is looked up and refused.
  dressUpper->DressUpApparel(10000, customize, false);
  EXPECT_EQ(Worn(), Names(6, "-"));
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "No apparel record for id 10000"), 1);
}

TEST_F(Dressing, DecorationsHangOnTheirBonesAndClothesAreBoundToTheCatsOwnBones) {
  // One piece for each slot. The coat is the half-body one.
  for (int id : {10002, 20001, 30001, 90002, 40001, 60001}) dressUpper->DressUpApparel(id, customize, false);
  // A decoration is worn as its whole object, Apparel_10002, but of a cloth only the mesh object
  // is kept, hence ClothMesh_40001.
  EXPECT_EQ(Worn(), (Names{"Apparel_10002", "Apparel_20001", "Apparel_30001", "Apparel_90002",
                           "ClothMesh_40001", "ClothMesh_60001"}));
  // Head, eye and mouth pieces share the head bone, while a body piece goes to the bone its dock
  // point names, the cloak bone for 90002.
  EXPECT_EQ(customize->GetHead()->Parent(), &Parts().petHeadBone->GetGameObject());
  EXPECT_EQ(customize->GetEye()->Parent(), &Parts().petHeadBone->GetGameObject());
  EXPECT_EQ(customize->GetMouth()->Parent(), &Parts().petHeadBone->GetGameObject());
  EXPECT_EQ(customize->GetBody()->Parent(), &Parts().petCloakBone->GetGameObject());
  EXPECT_FLOAT_EQ(customize->GetHead()->GetTransform().LocalPosition().y, 0.1f);
  const int petLayer = Engine::LayerMask::NameToLayer("Pet");
  GameObject* coat = customize->GetCoat();
  // Clothes hang on the model itself and not on a bone; they follow the cat through the bones
  // listed in their skin.
  EXPECT_EQ(coat->Parent(), &customize->GetGameObject());
  EXPECT_EQ(coat->Layer(), petLayer);
  EXPECT_EQ(customize->GetHead()->Layer(), petLayer);
  // The copy alone: its template's own bones are gone, and it moves with the cat's.
  auto* skin = coat->GetComponent<Engine::SkinnedMeshRenderer>();
  // Three bones are required before the indexes 0 to 2 are read.
  ASSERT_EQ(skin->GetBones().size(), 3u);
  // Pointers are compared, not names, which proves the skin uses the cat's own bones and not
  // copies with equal names.
  EXPECT_EQ(skin->GetBones()[1], Parts().petBodyBone);
  EXPECT_EQ(skin->GetBones()[2], Parts().petBodyHipBone);
  EXPECT_EQ(&skin->GetBones()[0]->GetGameObject(), customize->GetGameObject().FindChild("Bip_Root"));
  EXPECT_TRUE(skin->UpdateWhenOffscreen());
  EXPECT_EQ(skin->GetMaterial().GetTexture("_MainTex").Name(), "ApparelTexture_40001");
  EXPECT_EQ(customize->GetGameObject().FindChild("Apparel_40001"), nullptr);
}

TEST_F(Dressing, AReplacedPieceIsDestroyedAtOnce) {
  dressUpper->DressUpApparel(10002, customize, false);
  GameObject* first = customize->GetHead();
  // The plain pointer may not be followed once the piece is replaced. The reference can still be
  // asked, and turns false when the object is gone.
  Engine::ObjectRef firstRef(*first);
  dressUpper->DressUpApparel(10001, customize, false);
  EXPECT_FALSE(firstRef);
  // No frame is stepped between the swap and this search, so the old piece must leave the bone
  // within the call itself.
  EXPECT_EQ(Parts().petHeadBone->GetGameObject().FindDescendant("Apparel_10002"), nullptr);
  customize->ResetCustomize();
  EXPECT_EQ(Worn(), Names(6, "-"));
  EXPECT_EQ(Parts().petHeadBone->GetGameObject().FindDescendant("Apparel_10001"), nullptr);
}

// Sets the ears back to their rest scale in every frame's update, as an animation would.
struct EarAnimation : Engine::Component {
  // Must be set before the first step, because Update follows it unchecked.
  Engine::Transform* ear = nullptr;
  void Update() override { ear->SetLocalScale({1, 1, 1}); }
};

TEST_F(Dressing, AHeadPieceClosingTheEarsKeepsThemHiddenThroughAnimationUntilAnOpenOne) {
  // Only the left ear is animated. It tests hiding against an animation, while the right ear shows
  // plain hiding and restoring.
  customize->GetGameObject().AddComponent<EarAnimation>()->ear = Parts().petLeftEar;
  dressUpper->DressUpApparel(10001, customize, false);
  EXPECT_FALSE(customize->IsEarActive());
  // In this step the animation sets the left ear to 1, yet 0 is expected afterwards, so the hiding
  // has to be applied again after the components' updates.
  runtime.Step(0.1f);
  EXPECT_EQ(Parts().petLeftEar->LocalScale().x, 0.0f);
  EXPECT_EQ(Parts().petRightEar->LocalScale().x, 0.0f);
  dressUpper->DressUpApparel(10002, customize, false);
  runtime.Step(0.1f);
  EXPECT_EQ(Parts().petLeftEar->LocalScale().x, 1.0f);
  // Nothing animates this ear, so its -1 can only come from the rest scale being put back.
  // Restoring a plain 1 would flip it.
  EXPECT_EQ(Parts().petRightEar->LocalScale().y, -1.0f);  // the mirrored ear
}

TEST_F(Dressing, ATailPieceClosingTheTailHidesItUntilTheModelIsStripped) {
  dressUpper->DressUpApparel(90001, customize, false);
  // The piece hangs on the tail bone, while what gets switched off is petTail, a separate field.
  EXPECT_EQ(customize->GetBody()->Parent(), &Parts().petTailBone->GetGameObject());
  EXPECT_FALSE(Parts().petTail->ActiveSelf());
  customize->ResetCustomize();
  EXPECT_TRUE(Parts().petTail->ActiveSelf());
}

TEST_F(Dressing, TheBodyPartsFollowTheClothPutOnLast) {
  struct Case {
    std::vector<int> ids;
    bool chest, hip;
  };
  // Later cloth overrides earlier cloth and the two are not combined. 40001 keeps the hip, so the
  // chest goes off; 60001 keeps the chest, so the chest returns and the hip goes off. 40002 keeps
  // neither.
  const Case cases[] = {
      {{40001}, false, true},         // a coat keeping the hip
      {{40001, 60001}, true, false},  // pants keeping the chest, after it
      {{40002}, false, false},        // a coat keeping nothing
  };
  for (const auto& c : cases) {
    // The model is shared by the cases, so it is stripped first, and both parts must be back on
    // before the next pieces go on.
    customize->ResetCustomize();
    EXPECT_TRUE(Parts().petChest->ActiveSelf() && Parts().petHip->ActiveSelf());
    for (int id : c.ids) dressUpper->DressUpApparel(id, customize, false);
    EXPECT_EQ(Parts().petChest->ActiveSelf(), c.chest) << c.ids.back();
    EXPECT_EQ(Parts().petHip->ActiveSelf(), c.hip) << c.ids.back();
  }
}

TEST_F(Dressing, AWholeCoatRemovesTheOtherClothPiece) {
  dressUpper->DressUpApparel(40002, customize, false);
  // With true as the last argument, a whole-body coat and pants push each other out, whichever is
  // put on second: first the coat goes, then the pants.
  dressUpper->DressUpApparel(60001, customize, true);
  EXPECT_EQ(NameOf(customize->GetCoat()), "-");
  EXPECT_EQ(NameOf(customize->GetPants()), "ClothMesh_60001");
  dressUpper->DressUpApparel(40002, customize, true);
  EXPECT_EQ(NameOf(customize->GetCoat()), "ClothMesh_40002");
  EXPECT_EQ(NameOf(customize->GetPants()), "-");
}

TEST_F(Dressing, ABoneTheCatLacksStaysEmptyWithOneErrorNamingIt) {
  TestSupport::CapturedLog log;
  // Built by hand so that one of its bones, Bip_Wing, has no match on the cat. It keeps all body
  // parts, so nothing is hidden.
  Apparel::PetClothDefine wings;
  wings.index = 40009;
  wings.remainBodyPart = Apparel::RemainBodyPart::All;
  wings.clothObject = Engine::ObjectTemplate("Wings", [](GameObject& root) {
    // The mesh sits on a child beside the bones, and that child is what gets worn, under the name
    // WingMesh and not Wings.
    auto* mesh = root.CreateChild("WingMesh").AddComponent<Engine::SkinnedMeshRenderer>();
    auto& spine = root.CreateChild("Bip_Spine");
    auto& wing = spine.CreateChild("Bip_Wing");
    mesh->SetBones({&spine.GetTransform(), &wing.GetTransform()});
  });
  // The customizer is called directly because the dress upper finds pieces by id, and this one is
  // in no table.
  Apparel::PetClothCustomizer().SwitchCloth(customize, wings, Apparel::ClothType::Coat, false);
  auto* skin = customize->GetCoat()->GetComponent<Engine::SkinnedMeshRenderer>();
  EXPECT_EQ(customize->GetCoat()->Name(), "WingMesh");
  // The unmatched bone leaves a null in its place, so the list keeps its length and the other
  // bones keep their indexes.
  ASSERT_EQ(skin->GetBones().size(), 2u);
  EXPECT_EQ(skin->GetBones()[0], Parts().petBodyBone);
  EXPECT_EQ(skin->GetBones()[1], nullptr);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Bip_Wing"), 1);
  // Together with the count above, this shows that the one error about the wing is the whole log.
  EXPECT_EQ(log.Sink().Lines().size(), 1u);
}

TEST_F(Dressing, AnOutfitStripsTheModelAndKeepsCoatAndPantsTogether) {
  // The outfit has no eye piece, so the empty eye slot below proves the model was stripped first.
  dressUpper->DressUpApparel(20001, customize, false);
  Apparel::OutfitDefinition outfit;
  outfit.outfitHeadId = 10002;
  outfit.outfitCoatId = 40002;  // whole-body
  outfit.outfitPantsId = 60001;
  // Put on singly with the flag set, these pants would remove the whole-body coat; as parts of one
  // outfit both stay.
  dressUpper->DressUpOutfitPet(outfit, customize);
  EXPECT_EQ(Worn(), (Names{"Apparel_10002", "-", "-", "-", "ClothMesh_40002", "ClothMesh_60001"}));
}

// The updater over the client's worn sets, for cat 7 in room slot 2, selected.
struct Updating : Dressing {
  // The list ties room slot 2 to cat 7, the worn set knows cat 7, and the selection names the same
  // cat and slot. All three must agree for the updater to find the cat.
  Updating() {
    GameNetwork::GetPlayerPetListResultPackage reply;
    // The list's own pieces, 10002 and 40001, differ from the worn set on purpose: if they showed
    // up on the model, the updater would be reading the wrong source.
    reply.PetStates = {{7, 1, 0, 0, 2, {10002, -1, -1, -1, 40001, -1}}};
    list->SetPetList(reply);
    worn->AddPet(7);
    selection->SetSelectPetId(7);
    selection->SetSelectRoomSlotIndex(2);
  }
  std::shared_ptr<Apparel::PetApparelInfoTempHolder> worn =
      std::make_shared<Apparel::PetApparelInfoTempHolder>(tables, converter);
  std::shared_ptr<GameLogic::PetSlotSystem::SelectPetContent> selection =
      std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> list =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  // Declared last because it is built from the members above.
  Apparel::PetCustomizeApparelUpdater updater{worn, selection, list, dressUpper, nullptr};
};

TEST_F(Updating, PantsOverAWholeCoatEmptyTheCoatInTheWornSetAndOnTheModel) {
  // Changes the record only; the model stays bare until the updater dresses it.
  worn->SetApparelId(7, 40002, ApparelType::Coat);
  // Goes from slot 2 to cat 7 and dresses the model from its worn set. The later calls name no
  // model, so this one has to come first.
  updater.InitializePetCustomizeFromClient(customize, 2);
  EXPECT_EQ(Worn(), (Names{"-", "-", "-", "-", "ClothMesh_40002", "-"}));
  // The lookup result is dereferenced unchecked, so the id must be in the tables.
  updater.SetPetApparel(*tables->GetPetApparelDefineById(60001), ApparelType::Pants);
  EXPECT_EQ(worn->GetPetApparelsId(7), (std::vector<int>{-1, -1, -1, -1, -1, 60001}));
  EXPECT_EQ(Worn(), (Names{"-", "-", "-", "-", "-", "ClothMesh_60001"}));
  // A half-body coat goes with them.
  updater.SetPetApparel(*tables->GetPetApparelDefineById(40001), ApparelType::Coat);
  EXPECT_EQ(Worn(), (Names{"-", "-", "-", "-", "ClothMesh_40001", "ClothMesh_60001"}));
  updater.TakeOffCurrentPetApparel(ApparelType::Pants);
  EXPECT_EQ(Worn(), (Names{"-", "-", "-", "-", "ClothMesh_40001", "-"}));
  // Taking off the pants does not bring the chest back, because the coat still worn keeps just the
  // hip.
  EXPECT_TRUE(Parts().petChest->ActiveSelf() == false && Parts().petHip->ActiveSelf());
  updater.ResetPetApparel(7);
  // Parentheses make six times -1; braces would make a list of the two numbers 6 and -1.
  EXPECT_EQ(worn->GetPetApparelsId(7), std::vector<int>(6, -1));
  EXPECT_EQ(Worn(), Names(6, "-"));
}

// The room's cat models and the feed room's grow the same skeleton, so the same apparel binds the same way.
TEST(CatModels, TheRoomCatAndTheFeedRoomCatAreDressedAlike) {
  Engine::Runtime runtime;
  GameObject& room = GameLogic::PetRoomSystem::PetModelTemplate(GameLogic::PetRoomSystem::PetRarity::Star2)
                         .Instantiate(runtime);
  GameObject& feed = GameLogic::LittlePirrinGame::LittleGameCatViewTemplate().Instantiate(runtime);
  // The feed room's cat is a child of its view, whereas the room's model carries the component on
  // its root.
  auto* feedCat = feed.FindChild("PetStar2Model")->GetComponent<Apparel::PetCustomize>();
  const auto catalogue = Apparel::BuildApparelCatalogue(Entries());
  Apparel::PetClothCustomizer cloth;
  Apparel::PetDecorationCustomizer decoration;
  for (auto* cat : {room.GetComponent<Apparel::PetCustomize>(), feedCat}) {
    // Either lookup may give null, and the rest of the loop dereferences the result.
    ASSERT_NE(cat, nullptr);
    // Index 0 is head 10001, the one closing the ears, which the last check of the loop relies on;
    // the first coat is 40001.
    decoration.SwitchDecoration(cat, *catalogue.decorations->headDefines[0], Apparel::DecorationType::Head);
    cloth.SwitchCloth(cat, *catalogue.clothes->petCoatDefines[0], Apparel::ClothType::Coat, false);
    auto* skin = cat->GetCoat()->GetComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->GetBones()[1], cat->Parts().petBodyBone);
    EXPECT_EQ(cat->GetHead()->Parent(), &cat->Parts().petHeadBone->GetGameObject());
    EXPECT_FALSE(cat->IsEarActive());
  }
}

}  // namespace
