/*
 * Reads key and value pairs from a settings document with expat. LoadSettings fetches the file's
 * text and ParseSettings runs the parser over it; OnStart and OnEnd keep the stack of open
 * elements in a ParseState, and OnStart collects the entries. Faults found in a callback are
 * stored there and thrown only after XML_Parse has returned, so that no exception of this code's
 * own checks passes through the C library.
 */
#include "framework/files/xml_parser.h"

#include <expat.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "framework/exceptions.h"

namespace GameFramework {

namespace {

// The element path "Settings/Filed", from the document's root.
constexpr const char* kRootName = "Settings";
constexpr const char* kEntryName = "Filed";

// Shared by the callbacks through expat's user data pointer; it lives on the stack of
// ParseSettings for the length of one parse.
struct ParseState {
  XML_Parser parser = nullptr;
  std::string name;
  std::vector<std::string> open;  // names of the open elements, the root first
  std::map<std::string, std::string> entries;
  std::optional<std::string> error;  // the first fault found inside a callback
};

std::string Where(const ParseState& state) {
  return fmt::format("{} line {}", state.name, XML_GetCurrentLineNumber(state.parser));
}

void Fail(ParseState& state, std::string message) {
  // Expat may still deliver some callbacks after a stop, so a later fault must not overwrite the
  // first.
  if (!state.error) state.error = std::move(message);
  XML_StopParser(state.parser, XML_FALSE);
}

void OnStart(void* data, const XML_Char* element, const XML_Char** attributes) {
  auto& state = *static_cast<ParseState*>(data);
  // Pushed before the early return, because OnEnd pops for every element, matching or not.
  state.open.emplace_back(element);
  // Depth must be exactly 2: an entry nested deeper, or under another root, is ignored without an
  // error.
  if (state.open.size() != 2 || state.open[0] != kRootName || state.open[1] != kEntryName) return;
  const char* key = nullptr;
  const char* value = nullptr;
  // Expat passes names and values alternately in one array that ends with a null name.
  for (int i = 0; attributes[i] != nullptr; i += 2) {
    const std::string attribute = attributes[i];
    if (attribute == "key") key = attributes[i + 1];
    if (attribute == "value") value = attributes[i + 1];
  }
  if (key == nullptr || value == nullptr) {
    return Fail(state,
                fmt::format("{}: a {} element needs both a key and a value", Where(state), kEntryName));
  }
  // emplace leaves an existing entry alone and reports false, which is how a repeated key is
  // noticed.
  if (!state.entries.emplace(key, value).second)
    Fail(state, fmt::format("{}: the key \"{}\" is given twice", Where(state), key));
}

void OnEnd(void* data, const XML_Char*) { static_cast<ParseState*>(data)->open.pop_back(); }

}  // namespace

std::map<std::string, std::string> XMLParser::LoadSettings(const std::string& filePath) const {
  std::error_code error;
  if (!std::filesystem::is_regular_file(filePath, error))
    throw FileNotFoundException(filePath + " not found");
  std::ifstream in(filePath, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in || in.bad()) throw IOException("Can't read " + filePath);
  return ParseSettings(content.str(), filePath);
}

std::map<std::string, std::string> XMLParser::ParseSettings(const std::string& text,
                                                            const std::string& name) const {
  // The unique_ptr frees the parser on the throwing paths too. Naming UTF-8 here overrides the
  // encoding the document declares.
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                      &XML_ParserFree);
  if (!parser) throw IOException("Can't make an XML parser for " + name);
  // XML_Parse takes its length as an int, so a longer text would not survive the cast below.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw FormatException(name + ": the document is too large");
  ParseState state;
  state.parser = parser.get();
  state.name = name;
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  // XML_TRUE marks the text as final, so an empty document or an unclosed element counts as an
  // error.
  const bool parsed =
      XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
  // Checked before parsed: a stop from Fail also makes XML_Parse fail, and its general abort
  // message would hide the real cause.
  if (state.error) throw FormatException(*state.error);
  if (!parsed) {
    throw FormatException(
        fmt::format("{}: {}", Where(state), XML_ErrorString(XML_GetErrorCode(parser.get()))));
  }
  // A member is not moved implicitly on return; without std::move the map would be copied.
  return std::move(state.entries);
}

}  // namespace GameFramework
