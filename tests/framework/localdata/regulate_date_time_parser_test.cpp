/*
 * Checks which date texts the parser takes, the moment each stands for, and that any other shape
 * or an impossible date raises FormatException.
 */
#include "framework/localdata/regulate_date_time_parser.h"

#include <gtest/gtest.h>

#include "framework/exceptions.h"

using namespace GameFramework;

TEST(RegulateDateTimeParser, ReadsTheServerAndDashForms) {
  RegulateDateTimeParser parser;
  // The T...Z form moves back eight hours, so midnight on 1 May becomes 16:00 on 30 April; the
  // dash form keeps its digits.
  EXPECT_EQ(parser.ConvertTextToDateTime("2021-05-01T00:00:00Z"), MakeDateTime(2021, 4, 30, 16, 0, 0));
  EXPECT_EQ(parser.ConvertTextToDateTime("2021-05-01-09:30:00"), MakeDateTime(2021, 5, 1, 9, 30, 0));
  EXPECT_EQ(parser.ConvertTextToDateTime("2024-02-29-23:59:59"), MakeDateTime(2024, 2, 29, 23, 59, 59));
  for (const char* bad : {"2021-05-01T09:30:00", "2021-05-01-09:30", " 2021-05-01-09:30:00",
                          "2021-13-01-00:00:00", "2023-02-29-00:00:00", "2021-05-01-24:00:00",
                          "2021-05-01 09:30:00", "", "abcd-ef-gh-ij:kl:mn", "2021-05-01T09:30:00ZZ"}) {
    EXPECT_THROW(parser.ConvertTextToDateTime(bad), FormatException) << bad;
  }
}

TEST(RegulateDateTimeParser, WritesAndReadsTheRecordForm) {
  RegulateDateTimeParser parser;
  EXPECT_EQ(parser.ConvertDateTimeToString(MakeDateTime(2021, 5, 1, 9, 5, 7)), "2021-05-01 09:05:07");
  EXPECT_EQ(parser.ParseRecordText("2021-05-01 09:05:07"), MakeDateTime(2021, 5, 1, 9, 5, 7));
  // The two readers don't share forms: the dash is refused here, as the blank is by
  // ConvertTextToDateTime above.
  EXPECT_THROW(parser.ParseRecordText("2021-05-01-09:05:07"), FormatException);
}
