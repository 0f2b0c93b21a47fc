#pragma once
// Every match of a regular expression in a text, compiled once in the tests' support library rather than in
// each test that scans a file.
#include <string>
#include <vector>

namespace TestSupport {

// The matches of the ECMAScript pattern in text, in order; each holds the whole match at [0] and then its
// groups (a group that took no part is empty).
std::vector<std::vector<std::string>> PatternMatches(const std::string& text, const std::string& pattern);

}  // namespace TestSupport
