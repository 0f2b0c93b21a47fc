// Operations of the protocol records and how answers with missing or odd members are read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/records/record_json_define.h"
#include "network/records/account_records.h"
#include "network/records/item_records.h"
#include "network/records/pet_records.h"
#include "network/records/quest_records.h"
#include "network/records/room_object_records.h"
#include "network/records/store_records.h"

namespace {

using namespace GameNetwork;

// The fourteen values all differ, so two members read or written in swapped order change the
// compared result.
const std::vector<int> kOneToFourteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The text written straight is the document's dump, whatever the values.
template <class T>
std::string DocumentText(const T& record) {
  // ordered_json keeps members in the order to_json adds them, so a comparison with this text
  // checks member order as well; plain nlohmann::json would sort the keys.
  nlohmann::ordered_json json;
  to_json(json, record);
  return Json::Dump(json);
}

TEST(RecordText, IsTheSameAsTheDocumentsDumpForEveryKindOfValue) {
  // The broken entry has two bytes that never occur in UTF-8 and ends in a three-byte character
  // cut after its second byte. The nul is added as a char to a std::string, because a nul inside a
  // bare literal would end the text on conversion.
  const std::string strings[] = {"",
                                 "plain text 123",
                                 "quote \" and backslash \\",
                                 "line\nbreak\ttab\r\b\f",
                                 std::string("control \x01 \x1f and nul ") + '\0' + " and delete \x7f",
                                 "cat \xe7\x8c\xab",
                                 "broken \xff\xfe utf-8 \xe7\x8c",
                                 "slash / and braces {}[]"};
  // Covers the sign of zero, the smallest normal and the largest finite float, and two values JSON
  // has no number for. 0.1f shows whether digits are chosen for a float: widened to double it
  // would print as 0.10000000149011612. Comparing texts also lets the NaN case match, since NaN is
  // not equal to itself.
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          3.0f,
                          -2.5f,
                          1e20f,
                          1.17549435e-38f,
                          3.40282347e38f,
                          std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
  for (const std::string& text : strings) {
    for (float number : floats) {
      GiftPackItem pack;
      // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
      pack.ID = -2147483647 - 1;
      pack.Name = text;
      // Doubling puts the cut character of the broken text in mid-string, followed by a "b", as
      // well as at the end.
      pack.Description = text + text;
      pack.Premium = number;
      pack.Price = -number;
      // True for the NaN entry alone, so both bool texts get written across the loop.
      pack.LimitedPeriod = std::isnan(number);
      pack.PurchaseLimit = 2147483647;
      EXPECT_EQ(ToJsonText(pack), DocumentText(pack)) << DocumentText(pack);
    }
  }
  StoreObject page;
  EXPECT_EQ(ToJsonText(page), DocumentText(page));  // an empty list
  page.Name = "page \"1\"";
  page.Items.resize(3);
  page.Items[1].Name = "second";
  page.Items[1].OnSale = true;
  page.Items[2].Price = 0.3f;
  EXPECT_EQ(ToJsonText(page), DocumentText(page));
  GetPetSlotStatusResultPackage slots;
  slots.States = {true, false, true};
  EXPECT_EQ(ToJsonText(slots), DocumentText(slots));
  GetQuestIntimacyResultPackage intimacy;
  // 18446744073709551615 fits neither a signed 64-bit integer nor exactly a double, so a detour
  // through either would change the digits.
  intimacy.TotalIntimacy = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(ToJsonText(intimacy), DocumentText(intimacy));
  // Appended, after what the text held.
  std::string text = "[";
  AppendJsonText(text, slots);
  EXPECT_EQ(text, "[" + DocumentText(slots));
}

TEST(AwardRecord, TakesValuesInFieldOrderAndGivesThemBack) {
  AwardRecord record(kOneToFourteen);
  EXPECT_EQ(ToJsonText(record),
            R"({"Cherry":1,"Apple":2,"Orange":3,"Lemon":4,"Bell":5,"Watermelon":6,"Star":7,"Seven":8,)"
            R"("SmallBar":9,"BigBar":10,"BOncemore":11,"ROncemore":12,"Heart":13,"Bonus":14})");
  EXPECT_EQ(record.GetScores(), kOneToFourteen);
  std::vector<int> longer = kOneToFourteen;
  longer.push_back(15);
  // The fifteenth value is ignored rather than refused, while a list that is too short throws.
  EXPECT_EQ(AwardRecord(longer).GetScores(), kOneToFourteen);
  // The parentheses matter: they make thirteen ones, where braces would make a list of the two
  // numbers 13 and 1.
  EXPECT_THROW(AwardRecord(std::vector<int>(13, 1)), std::out_of_range);
}

TEST(AwardRecord, AnswersHandTheirRecordOn) {
  GetAwardCountRecordResultPackage counts;
  counts.CurrentCount = AwardRecord(kOneToFourteen);
  EXPECT_EQ(counts.GetCounts(), kOneToFourteen);
  GetAwardScoreResultPackage scores;
  scores.CurrentScore = AwardRecord(kOneToFourteen);
  EXPECT_EQ(scores.GetScores(), kOneToFourteen);
  // A missing record reads as all zero.
  EXPECT_EQ(ParseRecord<GetAwardScoreResultPackage>("{}").GetScores(), std::vector<int>(14, 0));
}

TEST(GetPlayerAreaSlotInfoResultPackage, GetInfoFindsTheFirstMatchOrNone) {
  // Slot 5 of area 3 appears twice, with objects 9 and 10, so the result tells which entry was
  // taken. The first entry shares only the area, which shows that both IDs have to match.
  auto answer = ParseRecord<GetPlayerAreaSlotInfoResultPackage>(
      R"({"AreaSlotInfos":[{"AreaID":3,"SlotID":4,"ObjectID":8,"Angle":1},)"
      R"({"AreaID":3,"SlotID":5,"ObjectID":9,"Angle":45.5},{"AreaID":3,"SlotID":5,"ObjectID":10,"Angle":0}]})");
  std::optional<AreaSlotInfo> found = answer.GetInfo(3, 5);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->ObjectID, 9);
  EXPECT_FLOAT_EQ(found->Angle, 45.5f);
  // No record of another area's slot (not area 0's empty one).
  EXPECT_FALSE(answer.GetInfo(5, 3));
}

TEST(StoreObject, FindsGoodsByIdFirstEntryWinning) {
  StoreObject page;
  page.Items.resize(3);
  page.Items[0].GoodsID = 1;
  page.Items[1].GoodsID = 2;
  page.Items[1].Name = "first";
  page.Items[2].GoodsID = 2;
  page.Items[2].Name = "second";
  EXPECT_TRUE(page.HasItem(2));
  EXPECT_FALSE(page.HasItem(3));
  ASSERT_TRUE(page.GetStoreItem(2).has_value());
  EXPECT_EQ(page.GetStoreItem(2)->Name, "first");
  EXPECT_FALSE(page.GetStoreItem(3).has_value());
}

TEST(GetPlayerItemCountResultPackage, IndexesByItemEnumWithinTheList) {
  GetPlayerItemCountResultPackage answer;
  answer.Items.resize(4);
  answer.Items[3].Count = 7;
  EXPECT_FALSE(answer.Get(4).has_value());
  EXPECT_FALSE(answer.Get(-1).has_value());
  ASSERT_TRUE(answer.Get(3).has_value());
  EXPECT_EQ(answer.Get(3)->Count, 7);
  EXPECT_EQ(answer.GetIndexByEnum(static_cast<int>(ItemEnum::Cheese)), 3);
  EXPECT_EQ(answer.GetIndexByEnum(-1), -1);
  // Index 3 was inside the list of four; with three entries it lies one past the end and gives -1.
  answer.Items.resize(3);
  EXPECT_EQ(answer.GetIndexByEnum(3), -1);
}

TEST(GetItemDescriptionResultPackage, ListsNamesAndDescriptionsInOrder) {
  auto answer = ParseRecord<GetItemDescriptionResultPackage>(
      R"({"ItemDescriptions":[{"Name":"A","Description":"a"},{"Name":"B","Description":"b"}]})");
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(answer.GetItemNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(answer.GetDescriptions(), (std::vector<std::string>{"a", "b"}));
}

TEST(PetState, CreditTimeStopsOutsideEveryRoomSlot) {
  PetState cat;
  cat.RoomSlot = -1;
  EXPECT_TRUE(cat.IsAwardCreditTimeStop());
  // Slot 0 is a real slot, so the check must not treat zero as "no slot".
  cat.RoomSlot = 0;
  EXPECT_FALSE(cat.IsAwardCreditTimeStop());
}

TEST(BindAccountType, NamesAreTheAccountTypeTexts) {
  EXPECT_EQ(BindAccountTypeName(BindAccountType::None), "None");
  EXPECT_EQ(BindAccountTypeName(BindAccountType::Apple), "Apple");
  EXPECT_EQ(BindAccountTypeName(BindAccountType::FB), "FB");
}

TEST(AnswerRecords, MissingMembersKeepTheirDefaults) {
  auto answer = ParseRecord<GetPlayerIDResultPackage>(R"({"PlayerID":"-1"})");
  EXPECT_EQ(answer.PlayerID, "-1");
  EXPECT_EQ(answer.DeviceID, "");
  EXPECT_EQ(answer.AccountType, "");
  EXPECT_EQ(answer.CurrentDataVersion, 0);
  EXPECT_FALSE(answer.EnableAD);
  // The one record that starts with a list: no "Quests" member gives an empty list.
  auto quests = ParseRecord<GetPlayerQuestProgressResultPackage>(R"({"PlayerID":"p1"})");
  EXPECT_TRUE(quests.Quests.empty());
}

TEST(AnswerRecords, AWrongTypedMemberDeepInsideIsNamed) {
  try {
    ParseRecord<GetStoreInfoResultPackage>(R"({"Stores":[{"Items":[{"Price":"0.99"}]}]})");
    // Reached only when parsing succeeds. An exception of another type passes the catch below and
    // fails the test in the framework.
    FAIL();
  } catch (const RecordParseError& error) {
    // what() returns a C string, so EXPECT_EQ would compare addresses. The path counts list
    // entries from 0.
    EXPECT_STREQ(error.what(),
                 "GetStoreInfoResultPackage.Stores[0].Items[0].Price: expected float, got string");
  }
}

TEST(RequestRecords, NameTheirClassForTheTransport) {
  GetPlayerIDPackage request;
  // The name is asked through the base type, and must still be that of the derived class.
  const ProtocolPackage& base = request;
  EXPECT_EQ(base.ClassName(), "GetPlayerIDPackage");
  AddCountPackage addCount;
  EXPECT_EQ(static_cast<const ProtocolPackage&>(addCount).ClassName(), "AddCountPackage");
}

}  // namespace
