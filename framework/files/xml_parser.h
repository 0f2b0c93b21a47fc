#pragma once
// Reads a settings document: every "Filed" element directly under the root "Settings" element gives one
// entry, its "key" attribute to its "value" attribute. Nothing in the game reads one.
#include <map>
#include <string>

namespace GameFramework {

class XMLParser {
 public:
  // The entries of the file. A missing file raises FileNotFoundException; a document that is not
  // well-formed, a "Filed" without both attributes or a key given twice raises FormatException.
  std::map<std::string, std::string> LoadSettings(const std::string& filePath) const;
  // The same for a document's text; name only labels the errors.
  std::map<std::string, std::string> ParseSettings(const std::string& text, const std::string& name) const;
};

}  // namespace GameFramework
