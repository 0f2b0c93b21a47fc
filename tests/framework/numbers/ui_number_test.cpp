/*
 * Shows a number with interface images and checks its digits, limits, layout, listeners, and the
 * prefix and suffix beside it. SetUp finds the slots below the number's object and shows the
 * starting number; later setters update the slots and companions directly. A rig builds the slots
 * first, and the tests read results back from picture names and local positions.
 */
#include "framework/numbers/ui_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number_companions.h"

using GameFramework::Numbers::UINumber;
using GameFramework::Numbers::UINumberPrefix;
using GameFramework::Numbers::UINumberSuffix;
using Align = UINumber::AlignType;

namespace {

// Names each picture after its digit. A count below 10 gives a set that lacks the higher digits.
std::vector<Engine::Sprite> Digits(int count) {
  std::vector<Engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.emplace_back(std::to_string(i));
  return sprites;
}

// A number object with the given count of digit slots "NumberImage0".., each an image.
struct NumberRig {
  // The slots are created before the number component, and SetUp is left to the test so that it
  // can add companions or listeners first. Settings passed in replace the default set as a whole,
  // so a caller that wants digit pictures must supply them again.
  explicit NumberRig(int slots, UINumber::Settings settings = {.numberSprites = Digits(10)}) {
    object = &runtime.CreateObject("ScoreNumber");
    for (int i = 0; i < slots; ++i) {
      images.push_back(
          object->CreateChild("NumberImage" + std::to_string(i)).AddComponent<Engine::UI::Image>());
    }
    number = object->AddComponent<UINumber>(std::move(settings));
  }
  // Per slot: its picture's name when shown, "-" when hidden.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (auto* image : images) out.push_back(image->IsEnabled() ? image->GetSprite().Name() : "-");
    return out;
  }
  // The position is relative to the slot's parent, so it measures the layout around the number's
  // object.
  float X(int slot) const { return images[static_cast<std::size_t>(slot)]->GetTransform().LocalPosition().x; }

  // Owns the scene that the raw pointers below point into, so they must not be used after the rig
  // is gone.
  Engine::Runtime runtime;
  Engine::GameObject* object = nullptr;
  std::vector<Engine::UI::Image*> images;
  UINumber* number = nullptr;
};

}  // namespace

TEST(UINumber, LeadingZerosAreHiddenAndTheShownDigitsFollowTheAlignment) {
  struct Case {
    Align align;
    float tens, ones;
  };
  // Five slots 50 apart stand at -100, -50, 0, 50 and 100 when full. Two digits take the middle
  // (-25 and 25), the right end (50 and 100) or the left end (-100 and -50).
  for (auto c : {Case{Align::CENTER, -25, 25}, Case{Align::RIGHT, 50, 100}, Case{Align::LEFT, -100, -50}}) {
    NumberRig rig(5, {.number = 42, .positionType = c.align, .numberSprites = Digits(10)});
    rig.number->SetUp();
    // Digits fill the last slots under every alignment. Alignment changes where those slots stand,
    // not which ones are used.
    EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"-", "-", "-", "4", "2"}));
    EXPECT_FLOAT_EQ(rig.X(3), c.tens) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(rig.X(4), c.ones) << static_cast<int>(c.align);
    EXPECT_EQ(rig.number->GetCurrentDigitLength(), 2);
  }
}

TEST(UINumber, NumbersAreClampedToWhatTheSlotsCanShow) {
  struct Case {
    int set, shown;
    std::vector<std::string> slots;
  };
  // Too large a number becomes the largest one that fits, and a negative one becomes 0. Zero still
  // shows one digit, and zeros after the first non-zero digit stay visible, as in 10203 and 700.
  for (const auto& c :
       {Case{123456, 99999, {"9", "9", "9", "9", "9"}}, Case{-7, 0, {"-", "-", "-", "-", "0"}},
        Case{0, 0, {"-", "-", "-", "-", "0"}}, Case{10203, 10203, {"1", "0", "2", "0", "3"}},
        Case{700, 700, {"-", "-", "7", "0", "0"}}}) {
    NumberRig rig(5);
    rig.number->SetUp();
    rig.number->SetNumber(c.set);
    EXPECT_EQ(rig.number->GetNumber(), c.shown) << c.set;
    EXPECT_EQ(rig.Shown(), c.slots) << c.set;
  }
}

TEST(UINumber, TheLimitFollowsTheSlotCountAndStopsAtTheLargestInt) {
  struct Case {
    int slots, limit;
  };
  // The limit is as many nines as there are slots. Ten nines would overflow an int, so from ten
  // slots on the limit is INT_MAX.
  for (auto c : {Case{1, 9}, Case{3, 999}, Case{9, 999999999}, Case{10, INT_MAX}, Case{12, INT_MAX}}) {
    NumberRig rig(c.slots, {.number = INT_MAX, .numberSprites = Digits(10)});
    rig.number->SetUp();
    EXPECT_EQ(rig.number->GetMaxDigit(), c.slots);
    EXPECT_EQ(rig.number->GetLimitNumber(), c.limit);
    EXPECT_EQ(rig.number->GetNumber(), c.limit);
  }
  NumberRig rig(10, {.number = INT_MAX, .numberSprites = Digits(10)});
  rig.number->SetUp();
  // Digits are listed from the highest place down, one per slot. INT_MAX fills all ten, so
  // splitting it must not overflow.
  EXPECT_EQ(rig.number->GetDigits(), (std::vector<int>{2, 1, 4, 7, 4, 8, 3, 6, 4, 7}));
}

TEST(UINumber, DigitPicturesAreClampedToThePicturesThereAre) {
  // Five pictures cover digits 0 to 4, so both 9 and 7 fall back to the last picture, 4.
  NumberRig rig(2, {.number = 97, .numberSprites = Digits(5)});
  rig.number->SetUp();
  EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"4", "4"}));
  // New pictures are applied at once to the number already held, which is still 97.
  rig.number->SetNumberSprite(Digits(10));
  EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"9", "7"}));
  rig.number->SetNumberSprite({});
  EXPECT_EQ(rig.Shown(),
            (std::vector<std::string>{"", ""}));  // no picture rather than a read outside the list
}

TEST(UINumber, SlotsAreTheActiveImagesNamedNumberImageInHierarchyOrder) {
  // The rig makes no slots here because the test builds its own hierarchy, with one slot nested
  // under Row.
  NumberRig rig(0, {.number = 123, .numberSprites = Digits(10)});
  auto* row = &rig.object->CreateChild("Row");
  auto* first = row->CreateChild("NumberImageA").AddComponent<Engine::UI::Image>();
  rig.object->CreateChild("Background").AddComponent<Engine::UI::Image>();
  auto& off = rig.object->CreateChild("NumberImageOff");
  off.AddComponent<Engine::UI::Image>();
  off.SetActive(false);
  auto* last = rig.object->CreateChild("NumberImageB").AddComponent<Engine::UI::Image>();
  rig.number->SetUp();
  // Two images count as slots: Background has another name and NumberImageOff is inactive. Two
  // slots limit 123 to 99, which is why both show a 9.
  EXPECT_EQ(rig.number->GetMaxDigit(), 2);
  EXPECT_EQ(first->GetSprite().Name(), "9");
  EXPECT_EQ(last->GetSprite().Name(), "9");
}

TEST(UINumber, SettersClampTheirValues) {
  NumberRig rig(
      3, {.number = 5, .numberSpacing = 50, .positionType = Align::RIGHT, .numberSprites = Digits(10)});
  rig.number->SetUp();
  rig.number->SetNumberSpacing(-5);
  EXPECT_FLOAT_EQ(rig.number->GetNumberSpacing(), 0);
  // With no spacing the slots stand on top of each other at 0.
  EXPECT_FLOAT_EQ(rig.X(0), 0);
  rig.number->SetNumberSpacing(10);
  rig.number->SetPositionType(Align::LEFT);
  // The single digit 5 sits in the last slot but takes the leftmost of three places, which is one
  // spacing of 10 left of the centre.
  EXPECT_FLOAT_EQ(rig.X(2), -10);
  rig.number->SetMaxDigitLength(0);
  // A length of 0 is raised to 1.
  EXPECT_EQ(rig.number->GetMaxDigit(), 1);
  EXPECT_EQ(rig.number->GetLimitNumber(), 999);  // stores only
}

TEST(UINumber, ListenersRunAfterEachChangeAndAFailingOneIsDropped) {
  NumberRig rig(3);
  std::vector<std::string> calls;
  rig.number->RegisterSetNumberEvent([&] { calls.push_back("number"); });
  rig.number->RegisterSetupEvent([&] { calls.push_back("first"); });
  rig.number->RegisterSetupEvent([&] { calls.push_back("setup"); });  // replaces
  rig.number->SetUp();
  rig.number->Initialize();
  // SetUp sets the number before it reports that it is ready, so "number" comes before "setup".
  // Initialize sets the number again but does not repeat the setup event.
  EXPECT_EQ(calls, (std::vector<std::string>{"number", "setup", "number"}));

  int failures = 0;
  rig.number->RegisterSetNumberEvent([&] {
    ++failures;
    throw std::runtime_error("listener failed");
  });
  EXPECT_NO_THROW(rig.number->SetNumber(1));
  EXPECT_NO_THROW(rig.number->SetNumber(2));
  // The first exception is kept from the caller and removes the listener, so the second SetNumber
  // no longer reaches it. The number itself still changes.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(rig.number->GetNumber(), 2);
}

TEST(UINumberPrefix, StandsBeforeTheFirstShownDigitAsTheNumberGrows) {
  NumberRig rig(3, {.number = 5, .numberSpacing = 50, .numberSprites = Digits(10)});
  // The prefix is added before SetUp, and its image is read after SetUp has run.
  auto* prefix =
      rig.object->AddComponent<UINumberPrefix>(UINumberPrefix::Settings{.prefixPosY = 3, .prefixScale = -1});
  rig.number->SetUp();
  auto* image = prefix->GetPrefixImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetGameObject().Name(), "prefixImage");
  EXPECT_EQ(image->GetGameObject().Parent(), rig.object);
  // Slots have sibling indexes 0 to 2, so the new image comes after them in the hierarchy even
  // though it stands to their left.
  EXPECT_EQ(image->GetTransform().GetSiblingIndex(), 3);
  // The single digit is centred at 0 and the prefix stands one spacing before it.
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, -50);
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().y, 3);
  EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().x, 0);  // a negative scale becomes 0
  rig.number->SetNumber(500);
  // 500 shows three digits starting at -50, which pushes the prefix out to -100.
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, -100);
  prefix->SetPrefixShift(10, 0);
  // The new shift moves the image at once, from -100 to -90.
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, -90);
  prefix->SetPrefixScale(2);
  EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().z, 2);
  prefix->SetPrefixSprite(Engine::Sprite("coin"));
  EXPECT_EQ(image->GetSprite().Name(), "coin");
}

TEST(UINumberSuffix, StandsAfterTheLastSlotWhateverIsShown) {
  NumberRig rig(3, {.number = 5, .numberSpacing = 50, .numberSprites = Digits(10)});
  auto* suffix = rig.object->AddComponent<UINumberSuffix>(UINumberSuffix::Settings{.suffixPosX = 4});
  rig.number->SetUp();
  auto* image = suffix->GetSuffixImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetGameObject().Name(), "suffixImage");
  // The last slot is at 0, followed by one spacing and the suffix's own shift of 4.
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, 0 + 50 + 4);
  rig.number->SetNumber(500);
  // With three digits the last slot moves to 50, and the suffix moves with it to 104.
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, 50 + 50 + 4);
}

TEST(UINumberCompanions, NeedANumberOnTheirObject) {
  // Each round has a new runtime, so a message left by the prefix cannot satisfy the check for the
  // suffix.
  for (int which = 0; which < 2; ++which) {
    Engine::Runtime runtime;
    auto& object = runtime.CreateObject("Plain");
    // The engine reports what a component's creation raised on its console.
    if (which == 0)
      object.AddComponent<UINumberPrefix>();
    else
      object.AddComponent<UINumberSuffix>();
    EXPECT_TRUE(runtime.GetConsole().Contains("Put the SpriteNumber script on the same scene object."))
        << which;
  }
}
