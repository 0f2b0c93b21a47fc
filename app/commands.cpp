/*
 * Turns one line of text into a checked Command or an error message. ParseCommand cuts off the
 * name, splits the rest into words, and lets the branch for that name check their count and ranges
 * before it fills the fields. The words are views into the caller's line, while the command copies
 * its text into a string and so may outlive that line. Later steps can rely on the ranges checked
 * here.
 */
#include "app/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace CatGame {
namespace {

constexpr const char* kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
  auto first = text.find_first_not_of(kBlanks);
  // Text made of blanks alone has no first character to keep; without this exit, substr would
  // throw on npos.
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Each round trims before it cuts, so runs of blanks yield no empty words: "10  20" gives "10",
  // then the leftover "  20" is trimmed to "20".
  while (!(text = Trim(text)).empty()) {
    auto end = text.find_first_of(kBlanks);
    // For the last word end is npos, and substr then takes all that remains.
    words.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end);
  }
  return words;
}

// A finite decimal number making up the whole word.
std::optional<float> ParseNumber(std::string_view word) {
  float value = 0.0f;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops quietly at the first character it cannot use, so "12px" would pass as 12
  // without the end check. It also reads "inf" and "nan", which the finite check turns away.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

ParsedCommand Fail(std::string error) {
  ParsedCommand parsed;
  parsed.error = std::move(error);
  return parsed;
}

ParsedCommand Ok(Command command) {
  ParsedCommand parsed;
  parsed.ok = true;
  parsed.command = std::move(command);
  return parsed;
}

}  // namespace

ParsedCommand ParseCommand(std::string_view line) {
  line = Trim(line);
  // A default Command has the kind Nothing, so blank lines and remarks count as successes that do
  // nothing.
  if (line.empty() || line.front() == '#') return Ok({});
  auto nameEnd = line.find_first_of(kBlanks);
  std::string_view name = line.substr(0, nameEnd);
  std::string_view rest = nameEnd == std::string_view::npos ? std::string_view() : Trim(line.substr(nameEnd));
  std::vector<std::string_view> words = Words(rest);

  struct Plain {
    std::string_view name;
    CommandKind kind;
  };
  for (Plain plain : {Plain{"show", CommandKind::Show}, Plain{"back", CommandKind::Back},
                      Plain{"quit", CommandKind::Quit}, Plain{"help", CommandKind::Help}}) {
    if (name != plain.name) continue;
    // Extra words are an error and not ignored, so "show all" fails instead of acting as "show".
    if (!words.empty()) return Fail(std::string(name) + " takes nothing after it");
    Command command;
    command.kind = plain.kind;
    return Ok(command);
  }

  Command command;
  if (name == "click") {
    if (words.size() != 1) return Fail("click needs one button name or path, without blanks");
    command.kind = CommandKind::Click;
    command.argument = std::string(words[0]);
    return Ok(command);
  }
  if (name == "expect") {
    // The text is the rest of the line as written, inner blanks included.
    if (rest.empty()) return Fail("expect needs the text that should be shown");
    command.kind = CommandKind::Expect;
    command.argument = std::string(rest);
    return Ok(command);
  }
  if (name == "touch") {
    // A wrong word count becomes an empty number, so one test below covers both a bad count and a
    // bad word, and words is not indexed past its end.
    std::optional<float> x = words.size() == 2 ? ParseNumber(words[0]) : std::nullopt;
    std::optional<float> y = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
    if (!x || !y) return Fail("touch needs two numbers: the point's x and y on the screen");
    command.kind = CommandKind::Touch;
    command.x = *x;
    command.y = *y;
    return Ok(command);
  }
  if (name == "drag") {
    std::vector<std::optional<float>> numbers;
    for (auto word : words) numbers.push_back(ParseNumber(word));
    const bool shaped = (words.size() == 4 || words.size() == 5) &&
                        std::all_of(numbers.begin(), numbers.end(), [](auto n) { return n.has_value(); });
    // The fifth number is read only once the shape is known to be good. "drag 0 0 50 80" gets 0.5
    // seconds from the default, and a malformed line gets it too but fails on shaped.
    const float seconds = shaped && words.size() == 5 ? *numbers[4] : kGestureSeconds;
    if (!shaped || seconds <= 0.0f || seconds > kMaxDragSeconds) {
      return Fail("drag needs the start and end points (X1 Y1 X2 Y2) and may take seconds, above 0 up to 60");
    }
    command.kind = CommandKind::Drag;
    command.x = *numbers[0];
    command.y = *numbers[1];
    command.toX = *numbers[2];
    command.toY = *numbers[3];
    command.seconds = seconds;
    return Ok(command);
  }
  if (name == "pinch") {
    std::optional<float> x = words.size() == 3 ? ParseNumber(words[0]) : std::nullopt;
    std::optional<float> y = words.size() == 3 ? ParseNumber(words[1]) : std::nullopt;
    std::optional<float> scale = words.size() == 3 ? ParseNumber(words[2]) : std::nullopt;
    if (!x || !y || !scale || *scale <= 0.0f || *scale > 10.0f) {
      return Fail(
          "pinch needs the point X Y and a scale above 0 up to 10 (below 1 brings the fingers together)");
    }
    command.kind = CommandKind::Pinch;
    command.x = *x;
    command.y = *y;
    command.scale = *scale;
    command.seconds = kGestureSeconds;
    return Ok(command);
  }
  if (name == "wait") {
    std::optional<float> seconds = words.size() == 1 ? ParseNumber(words[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0f || *seconds > kMaxWaitSeconds) {
      return Fail("wait needs a number of seconds from 0 to 3600");
    }
    command.kind = CommandKind::Wait;
    command.seconds = *seconds;
    return Ok(command);
  }
  return Fail("unknown command \"" + std::string(name) + "\" (try help)");
}

int WaitFrames(float seconds) {
  if (seconds <= 0.0f) return 0;
  // Half a second gives 30 frames; 0.001 s comes to 0.06, rounds to 0 and is raised to 1. The
  // longest wait ParseCommand lets through, 3600 s, makes 216000 frames, which fits an int.
  long frames = std::lround(static_cast<double>(seconds) * 60.0);
  return frames < 1 ? 1 : static_cast<int>(frames);
}

}  // namespace CatGame
