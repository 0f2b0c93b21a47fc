// The editor preview callbacks of the apparel records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apparel/definitions/pet_apparel_records.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;

TEST(PetApparelRecordCallbacks, EachOperationHandsItsOwnRecordToItsCallback) {
  std::vector<std::string> seen;
  Apparel::PetCoatDefine coat;
  coat.index = 41000;
  coat.OnPreview = [&](Apparel::PetClothDefine& d) { seen.push_back("cloth " + std::to_string(d.index)); };
  Apparel::PetHeadDecorationDefine head;
  head.index = 12001;
  head.OnPreview = [&](Apparel::PetDecorationDefine& d) {
    seen.push_back("preview " + std::to_string(d.index));
  };
  head.OnTransformChanged = [&](Apparel::PetDecorationDefine& d) {
    // Comparing addresses shows that the callback gets the very record it was set on, so a change
    // made through the reference lands in head and not in a copy.
    EXPECT_EQ(&d, &head);
    seen.push_back("moved " + std::to_string(d.index));
  };
  coat.Preview();
  head.TransformChanged();
  head.Preview();
  // One list takes the calls of both records, so it fixes their order too: "moved" stands before
  // "preview" because TransformChanged ran first.
  EXPECT_EQ(seen, (std::vector<std::string>{"cloth 41000", "moved 12001", "preview 12001"}));
}

TEST(PetApparelRecordCallbacks, WithoutACallbackNothingHappens) {
  Apparel::PetClothDefine cloth;
  Apparel::PetDecorationDefine decoration;
  // No callback is set on either record. An exception from any of the three calls would fail the
  // test, so reaching SUCCEED is the whole check.
  cloth.Preview();
  decoration.Preview();
  decoration.TransformChanged();
  SUCCEED();
}

}  // namespace
