// The JSON form shared by every protocol record, shown on small records of its own.
#include <gtest/gtest.h>

#include "framework/records/record_json.h"
#include "framework/records/record_json_define.h"
#include "network/records/protocol_package_define.h"

namespace JsonTest {

// Blue skips 1, so a written 2 shows that the enumerator's value goes into the JSON, not its
// position or its name.
enum class Colour { Red = 0, Blue = 2 };

struct Inner {
  int A = 0;
  std::string B;
};
// Names only the type; the field list follows further down, and its order is the order in the
// written text.
CATGAME_RECORD(Inner)

struct SamplePackage : GameNetwork::Package<SamplePackage> {
  std::string Name;
  int Count = 0;
  std::uint64_t Big = 0;
  float Angle = 0;
  bool Flag = false;
  Colour Tint = Colour::Red;
  std::vector<bool> States;
  std::vector<Inner> Inners;
  Inner One;
};
CATGAME_RECORD(SamplePackage)

// Only scalar fields: its text is read without a document.
struct FlatPackage {
  std::string Name;
  int Count = 0;
  std::uint64_t Big = 0;
  float Angle = 0;
  bool Flag = false;
  Colour Tint = Colour::Red;
};
CATGAME_RECORD(FlatPackage)

CATGAME_RECORD_FIELDS(Inner, A, B)
CATGAME_RECORD_FIELDS(SamplePackage, Name, Count, Big, Angle, Flag, Tint, States, Inners, One)
CATGAME_RECORD_FIELDS(FlatPackage, Name, Count, Big, Angle, Flag, Tint)

}  // namespace JsonTest

namespace {

using GameNetwork::ParseRecord;
using GameNetwork::RecordParseError;
using JsonTest::Colour;
using JsonTest::SamplePackage;

TEST(RecordJson, WritesEveryFieldInDeclarationOrderCompactWithoutTransportFields) {
  SamplePackage package;
  package.url = "https://host:8087/Sample";
  package.respondContext = "{}";
  // The url and respondContext set above are missing from the text, which shows that these members
  // stay out of the JSON. A float of zero is still written as 0.0.
  EXPECT_EQ(package.ToJsonString(),
            R"({"Name":"","Count":0,"Big":0,"Angle":0.0,"Flag":false,"Tint":0,"States":[],"Inners":[],)"
            R"("One":{"A":0,"B":""}})");

  package.Name = "cat";
  package.Count = -7;
  package.Big = 18446744073709551615ull;
  package.Angle = 0.3f;
  package.Flag = true;
  package.Tint = Colour::Blue;
  package.States = {true, false};
  package.Inners = {{1, "x"}, {2, "y"}};
  package.One = {3, "z"};
  // Big holds the largest 64-bit unsigned value, which would not survive a detour through a signed
  // integer or a double. Angle is written as 0.3, not with the extra digits that 0.3f shows when
  // widened to a double.
  EXPECT_EQ(package.ToJsonString(),
            R"({"Name":"cat","Count":-7,"Big":18446744073709551615,"Angle":0.3,"Flag":true,"Tint":2,)"
            R"("States":[true,false],"Inners":[{"A":1,"B":"x"},{"A":2,"B":"y"}],"One":{"A":3,"B":"z"}})");
  std::string text = package.ToJsonString();
  EXPECT_EQ(package.ToBytes(), std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(RecordJson, ReadsBackWhatItWrites) {
  SamplePackage package;
  package.Name = "\xE7\x8C\xAB";  // UTF-8 survives
  package.Count = 2147483647;
  package.Big = 250;
  package.Angle = 90.5f;
  package.States = {false, true, true};
  package.Inners = {{5, "q"}};
  auto back = ParseRecord<SamplePackage>(package.ToJsonString());
  // Comparing the two texts covers all the fields at once, including Flag, Tint and One, which
  // were left at their defaults.
  EXPECT_EQ(back.ToJsonString(), package.ToJsonString());
}

TEST(RecordJson, IgnoresUnknownMembersAndLeavesMissingOnesAtDefaults) {
  // Unknown members are skipped at both levels, Extra in the package and C in the nested record,
  // and A keeps its default although One itself is present.
  auto record = ParseRecord<SamplePackage>(R"({"Extra":[1,{"x":2}],"Count":4,"One":{"B":"b","C":9}})");
  EXPECT_EQ(record.Count, 4);
  EXPECT_EQ(record.Name, "");
  EXPECT_EQ(record.Big, 0u);
  EXPECT_TRUE(record.Inners.empty());
  EXPECT_EQ(record.One.A, 0);
  EXPECT_EQ(record.One.B, "b");
  EXPECT_EQ(ParseRecord<SamplePackage>("{}").ToJsonString(), SamplePackage().ToJsonString());
}

TEST(RecordJson, NullTextListOrRecordMeansNoValue) {
  // Null is accepted for these three kinds of field only as "no value"; a null number is refused,
  // as the Count case further down shows.
  auto record = ParseRecord<SamplePackage>(R"({"Name":null,"Inners":null,"One":null,"Count":1})");
  EXPECT_EQ(record.Name, "");
  EXPECT_TRUE(record.Inners.empty());
  EXPECT_EQ(record.Count, 1);
}

TEST(RecordJson, ReadsNumbersByValue) {
  // What counts is whether the value fits the field, not how it is spelled: 3.0 and 1e3 are whole
  // and fit integer fields, whereas 1.5 is refused below.
  auto record = ParseRecord<SamplePackage>(R"({"Count":3.0,"Angle":90,"Big":1e3})");
  EXPECT_EQ(record.Count, 3);
  EXPECT_FLOAT_EQ(record.Angle, 90.0f);
  EXPECT_EQ(record.Big, 1000u);
}

struct BadCase {
  const char* text;
  const char* message;
};
// GoogleTest finds this function by the argument's type and uses it to show the JSON text of a
// case; without it the struct would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.text; }

class RecordJsonRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(RecordJsonRefuses, WithAMessageNamingTheMember) {
  try {
    ParseRecord<SamplePackage>(GetParam().text);
    // Reached only if the text was accepted, which would otherwise let the case pass unnoticed.
    FAIL() << "parsed " << GetParam().text;
  } catch (const RecordParseError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// The path in a message leads to the exact value, with list positions counted from zero:
// Inners[1].A is the A of the second entry. The range cases lie outside their types, such as
// 2147483648, one above the largest 32-bit int. The last two cases have no object at the top, so
// the path is the record's name alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonRefuses,
    ::testing::Values(
        BadCase{R"({"Count":"4"})", R"(SamplePackage.Count: expected int, got string)"},
        BadCase{R"({"Count":null})", R"(SamplePackage.Count: expected int, got null)"},
        BadCase{R"({"Count":2147483648})",
                R"(SamplePackage.Count: expected int, got number 2147483648 (out of range))"},
        BadCase{R"({"Count":1.5})", R"(SamplePackage.Count: expected int, got number 1.5)"},
        BadCase{R"({"Big":-1})", R"(SamplePackage.Big: expected uint64, got number -1 (out of range))"},
        BadCase{R"({"Angle":1e300})",
                R"(SamplePackage.Angle: expected float, got number 1e+300 (out of range))"},
        BadCase{R"({"Flag":1})", R"(SamplePackage.Flag: expected bool, got number 1)"},
        BadCase{R"({"Name":5})", R"(SamplePackage.Name: expected string, got number 5)"},
        BadCase{R"({"States":{}})", R"(SamplePackage.States: expected array, got object)"},
        BadCase{R"({"States":[true,0]})", R"(SamplePackage.States[1]: expected bool, got number 0)"},
        BadCase{R"({"Inners":[{"A":1},{"A":"x"}]})",
                R"(SamplePackage.Inners[1].A: expected int, got string)"},
        BadCase{R"({"One":[]})", R"(SamplePackage.One: expected object, got array)"},
        BadCase{R"([1])", R"(SamplePackage: expected object, got array)"},
        BadCase{R"(null)", R"(SamplePackage: expected object, got null)"}));

TEST(RecordJson, RefusesTextThatIsNotJson) {
  // In order: no text, an object left open, trailing text after a complete object, and a byte that
  // is not valid UTF-8.
  for (const char* text : {"", "{", "{\"Count\":1}x", "\xff"}) {
    try {
      ParseRecord<SamplePackage>(text);
      ADD_FAILURE() << "parsed " << text;
    } catch (const RecordParseError& error) {
      EXPECT_EQ(error.Path(), "SamplePackage");
      // Searching backwards from position 0 can match only at the start, so this tests the prefix
      // and leaves the parser's own wording open.
      EXPECT_EQ(std::string(error.Detail()).rfind("not valid JSON (", 0), 0u) << error.what();
    }
  }
}

// What reading the text through its document gives: the record's text, or the refusal's message.
template <class Record>
std::string ReadThroughDocument(const std::string& text) {
  Record record;
  try {
    // Stays outside the inner try because it is given the record's name itself; its errors go
    // straight to the outer handler.
    const nlohmann::json json = GameNetwork::Json::ParseObject(text, RecordName(&record));
    try {
      from_json(json, record);
    } catch (const RecordParseError& error) {
      // An error from from_json has yet to be placed within the record, so it is rethrown with the
      // record's name. The new error leaves the inner handler and is caught by the outer one.
      GameNetwork::Json::RethrowWithin(error, RecordName(&record));
    }
  } catch (const RecordParseError& error) {
    return std::string("refused: ") + error.what();
  }
  return ToJsonText(record);
}

// The counterpart of ReadThroughDocument. Both give a refusal the same "refused: " form, so the
// results can be compared as plain strings.
template <class Record>
std::string ReadAsRecord(const std::string& text) {
  try {
    return ToJsonText(ParseRecord<Record>(text));
  } catch (const RecordParseError& error) {
    return std::string("refused: ") + error.what();
  }
}

TEST(RecordJson, AFlatRecordReadsEveryTextAsItsDocumentDoes) {
  // Builds an object with 20 unknown members, M0 to M19, in front of Count, so the one known field
  // comes last.
  std::string many = "{";
  for (int i = 0; i < 20; ++i) many += "\"M" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  many += R"("Count":7})";
  const std::string texts[] = {
      R"({"Name":"cat","Count":-7,"Big":18446744073709551615,"Angle":0.3,"Flag":true,"Tint":2})",
      " { \"Count\" : 1 } \n",
      "{}",
      R"({"Count":1,"Count":2,"Name":"a","Name":null})",  // the last of a repeated name
      R"({"Extra":1,"Other":"x","Count":3})",
      R"({"Extra":[1,{"x":2}],"Count":4})",  // nested values of unknown members
      R"({"Count":{"x":1},"Name":"a"})",
      R"({"Name":"\u732b\n\"","N\u0061me":"b"})",
      R"({"Count":3.0,"Angle":90,"Big":1e3,"Tint":1})",
      R"({"Count":"4"})",
      R"({"Count":null})",
      R"({"Count":2147483648})",
      R"({"Count":-2147483649})",
      R"({"Count":1.5})",
      R"({"Big":-1})",
      R"({"Big":18446744073709551616})",
      R"({"Angle":1e300})",
      R"({"Flag":1,"Count":"x"})",  // the first refused field in field order
      R"({"Name":5})",
      R"({"Name":[]})",
      many,
      "[1]",
      "null",
      "5",
      "\"text\"",
      "",
      "{",
      R"({"Count":1}x)",
      R"({"Count":1,})",
      R"({"Count":01})",
      "{\"Name\":\"\xff\"}",
      "\xff",
  };
  for (const auto& text : texts) {
    // Refusals must agree as well, down to the path and the wording of the message.
    EXPECT_EQ(ReadAsRecord<JsonTest::FlatPackage>(text), ReadThroughDocument<JsonTest::FlatPackage>(text))
        << text;
  }
  // Spelled out, because two readers could agree on a wrong result. The later Count of 2 wins, and
  // the later null leaves Name empty instead of keeping "a".
  EXPECT_EQ(ReadAsRecord<JsonTest::FlatPackage>(R"({"Count":1,"Count":2,"Name":"a","Name":null})"),
            R"({"Name":"","Count":2,"Big":0,"Angle":0.0,"Flag":false,"Tint":0})");
  EXPECT_EQ(ReadAsRecord<JsonTest::FlatPackage>(many),
            R"({"Name":"","Count":7,"Big":0,"Angle":0.0,"Flag":false,"Tint":0})");
}

TEST(RecordJson, WritesInvalidUtf8AsReplacementInsteadOfFailing) {
  SamplePackage package;
  package.Name = "a\xff";
  // The byte 0xFF can never occur in UTF-8; the three bytes expected in its place encode U+FFFD,
  // the replacement character.
  EXPECT_NE(package.ToJsonString().find("\"Name\":\"a\xEF\xBF\xBD\""), std::string::npos);
}

TEST(ProtocolPackage, KnowsItsClassNameAndClonesItsOwnType) {
  SamplePackage package;
  package.Count = 9;
  package.url = "u";
  // All calls go through the base reference, so the name and the copy must come from the derived
  // type.
  const GameNetwork::ProtocolPackage& base = package;
  EXPECT_EQ(base.ClassName(), "SamplePackage");
  auto copy = base.Clone();
  auto* typed = dynamic_cast<SamplePackage*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->Count, 9);
  // The clone keeps url too, although the JSON leaves it out, so the copy cannot have been made by
  // way of the text.
  EXPECT_EQ(typed->url, "u");
  EXPECT_EQ(GameNetwork::ProtocolPackage().ToJsonString(), "{}");
  EXPECT_EQ(GameNetwork::ProtocolPackage().ClassName(), "ProtocolPackage");
}

}  // namespace
