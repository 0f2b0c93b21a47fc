/*
 * Checks that a settings document becomes a map from key to value, from a string or from a file.
 * Only Filed elements directly below a Settings root count, and each must have a key, unique in
 * the document, and a value. Documents that break XML or these rules raise an error made of the
 * document's name, the line and the reason. A well-formed document with another root is no error
 * and gives an empty map.
 */
#include "framework/files/xml_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/exceptions.h"
#include "support/test_folders.h"

namespace {

using GameFramework::XMLParser;
using Entries = std::map<std::string, std::string>;

TEST(XMLParser, EveryFiledUnderTheSettingsRootGivesItsKeyAndValue) {
  const struct {
    const char* name;
    const char* text;
    // A map has no document order, so the comparison covers the pairs and not their sequence.
    Entries entries;
  } cases[] = {
      {"two entries, other attributes ignored",
       R"(<?xml version="1.0" encoding="utf-8"?><Settings><Filed key="a" value="1" note="x"/>)"
       R"(<Filed value="two" key="b"></Filed></Settings>)",
       {{"a", "1"}, {"b", "two"}}},
      {"entities and an empty value",
       R"(<Settings><Filed key="&lt;k&gt;" value=""/></Settings>)",
       {{"<k>", ""}}},
      {"nested or differently named elements do not count",
       R"(<Settings><Group><Filed key="deep" value="1"/></Group><Field key="f" value="2"/>)"
       R"(<Filed key="top" value="3"><Filed key="inner" value="4"/></Filed></Settings>)",
       {{"top", "3"}}},
      {"another root", R"(<Options><Filed key="a" value="1"/></Options>)", {}},
      {"no entries", "<Settings/>", {}},
  };
  // The second argument is just a name used in error texts; the content comes from the string.
  for (const auto& c : cases) EXPECT_EQ(XMLParser().ParseSettings(c.text, "t.xml"), c.entries) << c.name;
}

TEST(XMLParser, FaultyDocumentsRaiseFormatErrorsNamingTheirLine) {
  const struct {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"not closed", "<Settings>\n<Filed key=\"a\" value=\"1\">", "t.xml line 2: no element found"},
      {"empty", "", "t.xml line 1: no element found"},
      {"mismatched", "<Settings>\n</Filed>", "t.xml line 2: mismatched tag"},
      {"no value", "<Settings>\n\n<Filed key=\"a\"/></Settings>",
       "t.xml line 3: a Filed element needs both a key and a value"},
      {"key twice", "<Settings><Filed key=\"a\" value=\"1\"/>\n<Filed key=\"a\" value=\"2\"/></Settings>",
       "t.xml line 2: the key \"a\" is given twice"},
  };
  for (const auto& c : cases) {
    try {
      XMLParser().ParseSettings(c.text, "t.xml");
      // This records the failure without leaving the function, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const GameFramework::FormatException& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
  }
}

TEST(XMLParser, LoadsTheSettingsOfAFile) {
  TestSupport::TestFolders dirs;
  const std::string path = TestSupport::TestFolders::Write(
      dirs.Data("/Settings.xml"), R"(<Settings><Filed key="k" value="v"/></Settings>)");
  EXPECT_EQ(XMLParser().LoadSettings(path), (Entries{{"k", "v"}}));
  // A missing file raises its own type, so callers can tell it from a faulty document.
  EXPECT_THROW(XMLParser().LoadSettings(dirs.Data("/missing.xml")), GameFramework::FileNotFoundException);
}

}  // namespace
