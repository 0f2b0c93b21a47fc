// The slot-change panel as its template builds it: set-up, the entries under their anchors, the list's
// height, the boxes and the sounds of its clicks.
#include "petslots/changing/change_pet_slot_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "support/heard_sounds.h"
#include "support/thrown_message.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Strings = std::vector<std::string>;

struct ChangePetSlotViewTest : ::testing::Test {
  void SetUp() override {
    // Ten entries are built, which gives the tests the indexes 0 to 9.
    view = ChangePetSlotViewTemplate(10).InstantiateAs<ChangePetSlotView>(runtime.CreateObject("Canvas"));
    view->SetGameSoundPlayer(sounds.sound);
    // Show has to come last, because SetUp leaves the panel inactive, and the clicks need it
    // visible.
    view->SetUp();
    view->BuildContent();
    view->Show();
  }
  Engine::GameObject& Child(const std::string& path) {
    // The path may begin partway down the tree: "ChangePetSlotContentView3/levelText_" is found
    // without naming its anchor. A lookup that finds nothing throws with the path, so a renamed
    // object shows up by name and not as a null access.
    Engine::GameObject* object = runtime.FindAny(path);
    if (object == nullptr) throw std::runtime_error("no " + path);
    return *object;
  }
  std::string Text(const std::string& path) {
    return Child(path).GetComponent<Engine::UI::Text>()->GetText();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    // Goes through the event system and not straight to a handler, so the result also tells
    // whether the object could be clicked at all.
    return runtime.Extension<Engine::UI::EventSystem>().Click(Child(path));
  }
  Engine::Runtime runtime;
  // Takes the runtime in its initialiser and so must be declared after it.
  TestSupport::HeardSounds sounds{runtime};
  ChangePetSlotView* view = nullptr;
};

TEST_F(ChangePetSlotViewTest, BuildsOneHiddenEntryPerAnchorNamedByItsIndex) {
  EXPECT_EQ(view->GetSelectButtonAmount(), 10);
  for (int i = 0; i < 10; ++i) {
    // The path names both parent and child, so finding it proves that entry i hangs under anchor
    // i, not just that ten entries exist.
    Engine::GameObject& entry =
        Child("anchorTransforms_" + std::to_string(i) + "/ChangePetSlotContentView" + std::to_string(i));
    EXPECT_FALSE(entry.ActiveSelf()) << i;
  }
  ChangePetSlotContentInformation entry;
  entry.PetLevel = 4;
  entry.isPetInSlot = true;
  // Filling an entry also makes it visible. Only isPetInSlot was set, so the hint for being in a
  // slot shows while the other one stays off.
  view->SetSelectButtonInformation(3, entry);
  EXPECT_TRUE(Child("ChangePetSlotContentView3").ActiveSelf());
  EXPECT_EQ(Text("ChangePetSlotContentView3/levelText_"), "Lv.4");
  EXPECT_TRUE(Child("ChangePetSlotContentView3/inSlotHintObject_").ActiveSelf());
  EXPECT_FALSE(Child("ChangePetSlotContentView3/selfHintObject_").ActiveSelf());
}

TEST_F(ChangePetSlotViewTest, TheListIsOneRowOf180PerFiveCats) {
  // The height is 180 times the number of cats divided by five, rounded up: 5 cats fill one row,
  // the sixth opens a second (360) and the eleventh a third (540). It follows the number passed
  // in, even above the ten entries built here.
  const std::pair<int, float> rows[] = {{1, 180}, {5, 180}, {6, 360}, {10, 360}, {11, 540}};
  auto* content = Child("contentRectTransform_").GetComponent<Engine::RectTransform>();
  // Read before any change, to show that only the height is altered.
  const float width = content->SizeDelta().x;
  for (auto [cats, height] : rows) {
    view->SetActivationPetAmount(cats);
    EXPECT_EQ(content->SizeDelta().y, height) << cats;
    EXPECT_EQ(content->SizeDelta().x, width) << cats;
  }
}

TEST_F(ChangePetSlotViewTest, ClicksPlayTheirSoundsAndAnEntryGivesItsIndex) {
  // Reading the sounds also empties the list, so this drops whatever was heard during set-up.
  sounds.Heard();
  std::vector<int> picked;
  auto entry = view->RegisterOnSelectButtonClickedEvent(2, [&](int index) { picked.push_back(index); });
  int confirms = 0;
  auto confirm = view->RegisterOnConfirmButtonClicked([&] { ++confirms; });
  // Entries start hidden; giving this one its information, even the default, makes it visible and
  // so clickable.
  view->SetSelectButtonInformation(2, {});
  ASSERT_EQ(Click("ChangePetSlotContentView2/clickButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(sounds.Heard(), Strings{"Bet"});
  ASSERT_EQ(Click("ChangePetSlotView/confirmButton_"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(confirms, 1);
  view->PlayShowUISound();
  // Both the confirm click and PlayShowUISound fall between the last read and this one, and a
  // single sound is heard for the two.
  EXPECT_EQ(sounds.Heard(), Strings{"ScaleUI"});
}

TEST_F(ChangePetSlotViewTest, ABoxShowsItsCatOrTheEmptyMark) {
  SelectChangePetSlotInformation tofu;
  tofu.PetName = "Tofu";
  tofu.Level = 3;
  tofu.IsPetExist = true;
  view->SetTargetChangePet(tofu);
  EXPECT_EQ(Text("targetChangePetSetting_/NameText"), "Tofu");
  EXPECT_EQ(Text("targetChangePetSetting_/LevelText"), "Lv.3");
  EXPECT_FALSE(Child("targetChangePetSetting_/NonePetObject").ActiveSelf());
  EXPECT_TRUE(
      Child("targetChangePetSetting_/PetSittingImage").GetComponent<Engine::UI::Image>()->IsEnabled());
  // Default information has to undo all that the cat before it set: the level text becomes empty
  // and not "Lv.0", the mark for an empty box returns, and the image is switched off as a
  // component.
  view->SetTargetChangePet({});
  EXPECT_EQ(Text("targetChangePetSetting_/NameText"), "");
  EXPECT_EQ(Text("targetChangePetSetting_/LevelText"), "");
  EXPECT_TRUE(Child("targetChangePetSetting_/NonePetObject").ActiveSelf());
  EXPECT_FALSE(
      Child("targetChangePetSetting_/PetSittingImage").GetComponent<Engine::UI::Image>()->IsEnabled());
}

TEST(ChangePetSlotViewSetUp, HidesAndFailsOnAMissingReference) {
  Engine::Runtime runtime;
  auto* built = ChangePetSlotViewTemplate().InstantiateAs<ChangePetSlotView>(runtime.CreateObject("Canvas"));
  built->SetUp();
  EXPECT_FALSE(built->GetGameObject().ActiveSelf());
  Engine::GameObject& bare = runtime.CreateObject("Bare");
  // Apart from the rect transform added next, this view has no references, so SetUp must throw,
  // and the message must name the class.
  auto* empty = bare.AddComponent<ChangePetSlotView>();
  empty->SetRectTransform(bare.AddComponent<Engine::RectTransform>());
  EXPECT_NE(
      ThrownMessage<GameFramework::NullReferenceException>([&] { empty->SetUp(); }).find("ChangePetSlotView"),
      std::string::npos);
}

}  // namespace
