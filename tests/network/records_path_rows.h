#pragma once
// One row per server path: its text, its WebURL method, and JSON texts of its request and answer.
#include <string>
#include <string_view>
#include <vector>

namespace GameNetwork {
class NetProtocolPackage;
}

namespace RecordTest {

struct PathRow {
  std::string_view path;
  std::string_view method;
  std::string_view requestName;
  std::string request;  // exact JSON of a filled request
  std::string_view answerName;
  std::string answer;  // an answer with every member set
  // Parses the text as the path's record and writes it again.
  std::string (*requestRoundTrip)(std::string_view);
  std::string (*answerRoundTrip)(std::string_view);
  // JSON text of an answer that must be of the path's answer record (throws std::bad_cast otherwise).
  std::string (*answerText)(const GameNetwork::NetProtocolPackage&);
};

// The 78 paths that have a command, in the order of the path list.
const std::vector<PathRow>& PathRows();

}  // namespace RecordTest
