/*
 * Checks the text command parser with tables of input lines: ParseCommand gives back either ok
 * with a filled command or an error text, and the tables pin both outcomes. Accepted lines are
 * compared field by field, refused ones by their exact message. WaitFrames is checked apart from
 * the parser, as a plain conversion from seconds to frames. The tests share only the two gesture
 * messages, so none depends on another having run.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

using CatGame::CommandKind;
using CatGame::ParseCommand;

TEST(CommandsTest, ParsesEveryCommand) {
  // Fields that a command does not use are expected at zero or empty: "touch 540 960.5" must leave
  // seconds at 0 and the argument blank.
  struct Case {
    const char* line;
    CommandKind kind;
    std::string argument;
    float x, y, seconds;
  };
  const Case cases[] = {
      {"", CommandKind::Nothing, "", 0, 0, 0},
      {"   \t", CommandKind::Nothing, "", 0, 0, 0},
      {"# a comment", CommandKind::Nothing, "", 0, 0, 0},
      {"show", CommandKind::Show, "", 0, 0, 0},
      {"  quit  \r", CommandKind::Quit, "", 0, 0, 0},
      {"back", CommandKind::Back, "", 0, 0, 0},
      {"help", CommandKind::Help, "", 0, 0, 0},
      {"click LoginPageView/localLoginBtn_", CommandKind::Click, "LoginPageView/localLoginBtn_", 0, 0, 0},
      {"click  LoginPageView.localLoginBtn_ ", CommandKind::Click, "LoginPageView.localLoginBtn_", 0, 0, 0},
      {"touch 540 960.5", CommandKind::Touch, "", 540, 960.5f, 0},
      {"touch -1 0", CommandKind::Touch, "", -1, 0, 0},
      {"wait 2.5", CommandKind::Wait, "", 0, 0, 2.5f},
      {"wait 0", CommandKind::Wait, "", 0, 0, 0},
      {"expect Log in", CommandKind::Expect, "Log in", 0, 0, 0},
      {"expect   two  blanks  ", CommandKind::Expect, "two  blanks", 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto parsed = ParseCommand(c.line);
    // ASSERT ends the test at the first refused row, because comparing the command of a failed
    // parse would tell nothing. The EXPECT lines below let the other fields and rows still be
    // checked.
    ASSERT_TRUE(parsed.ok) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command.kind, c.kind) << c.line;
    EXPECT_EQ(parsed.command.argument, c.argument) << c.line;
    EXPECT_FLOAT_EQ(parsed.command.x, c.x) << c.line;
    EXPECT_FLOAT_EQ(parsed.command.y, c.y) << c.line;
    EXPECT_FLOAT_EQ(parsed.command.seconds, c.seconds) << c.line;
  }
}

// The drag rows that share this text miss on count (three numbers), on form (x for a number) and
// on both ends of the time range (0 and 61).
constexpr const char* kDragError =
    "drag needs the start and end points (X1 Y1 X2 Y2) and may take seconds, above 0 up to 60";
constexpr const char* kPinchError =
    "pinch needs the point X Y and a scale above 0 up to 10 (below 1 brings the fingers together)";

TEST(CommandsTest, ParsesTheGestures) {
  auto drag = ParseCommand("drag 100 900 700 880");
  ASSERT_TRUE(drag.ok) << drag.error;
  EXPECT_EQ(drag.command.kind, CommandKind::Drag);
  EXPECT_FLOAT_EQ(drag.command.toX, 700);
  EXPECT_FLOAT_EQ(drag.command.toY, 880);
  // The time is optional: four numbers give kGestureSeconds, and a fifth one, 2 in the next check,
  // replaces it.
  EXPECT_FLOAT_EQ(drag.command.seconds, CatGame::kGestureSeconds);
  EXPECT_FLOAT_EQ(ParseCommand("drag 100 900 700 880 2").command.seconds, 2);
  auto pinch = ParseCommand("pinch 540 960 0.5");
  ASSERT_TRUE(pinch.ok) << pinch.error;
  EXPECT_EQ(pinch.command.kind, CommandKind::Pinch);
  EXPECT_FLOAT_EQ(pinch.command.x, 540);
  EXPECT_FLOAT_EQ(pinch.command.scale, 0.5f);
}

TEST(CommandsTest, RefusesMalformedCommandsWithTheReason) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Names are matched with their case, so Show is unknown while show is not. The range rows sit at
  // or just past the limits, such as 3601 where 3600 is the last accepted value.
  const Case cases[] = {
      {"jump", "unknown command \"jump\" (try help)"},
      {"Show", "unknown command \"Show\" (try help)"},
      {"show now", "show takes nothing after it"},
      {"click", "click needs one button name or path, without blanks"},
      {"click a b", "click needs one button name or path, without blanks"},
      {"expect", "expect needs the text that should be shown"},
      {"touch 1", "touch needs two numbers: the point's x and y on the screen"},
      {"touch 1 y", "touch needs two numbers: the point's x and y on the screen"},
      {"touch 1 2 3", "touch needs two numbers: the point's x and y on the screen"},
      {"touch nan 2", "touch needs two numbers: the point's x and y on the screen"},
      {"wait", "wait needs a number of seconds from 0 to 3600"},
      {"wait -1", "wait needs a number of seconds from 0 to 3600"},
      {"wait 3601", "wait needs a number of seconds from 0 to 3600"},
      {"wait 1s", "wait needs a number of seconds from 0 to 3600"},
      {"wait inf", "wait needs a number of seconds from 0 to 3600"},
      {"drag 1 2 3", kDragError},
      {"drag 1 2 3 4 0", kDragError},
      {"drag 1 2 3 4 61", kDragError},
      {"drag 1 2 3 x", kDragError},
      {"pinch 1 2", kPinchError},
      {"pinch 1 2 0", kPinchError},
      {"pinch 1 2 11", kPinchError},
  };
  for (const auto& c : cases) {
    auto parsed = ParseCommand(c.line);
    EXPECT_FALSE(parsed.ok) << c.line;
    EXPECT_EQ(parsed.error, c.error) << c.line;
  }
}

TEST(CommandsTest, WaitRoundsToWholeFramesAtSixtyHertz) {
  struct Case {
    float seconds;
    int frames;
  };
  // A part of a frame counts as a whole one: 0.001 s is 0.06 of a frame and still waits 1. Yet
  // 1/60 s, which a float cannot hold exactly, must give 1 and not 2.
  const Case cases[] = {{0, 0},  {0.001f, 1}, {1.0f / 60.0f, 1}, {0.5f, 30},
                        {1, 60}, {2.5f, 150}, {3600, 216000}};
  for (const auto& c : cases) EXPECT_EQ(CatGame::WaitFrames(c.seconds), c.frames) << c.seconds;
}
