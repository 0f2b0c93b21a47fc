// fuzz-sources: framework/files engine/core engine/container
// fuzz-libraries: expat
// Arbitrary bytes as a settings document. Only the game's own exceptions may come out; anything else (or a
// sanitizer report) is a finding.
#include <cstdint>
#include <string>

#include "framework/exceptions.h"
#include "framework/files/xml_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    GameFramework::XMLParser().ParseSettings(std::string(reinterpret_cast<const char*>(data), size),
                                             "fuzz.xml");
  } catch (const GameFramework::Exception&) {
  }
  return 0;
}
