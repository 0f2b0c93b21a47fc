#pragma once
// JSON form of the protocol records, declared here without the heavy JSON header.
//
// A record is a plain struct. Its header declares it with CATGAME_RECORD(Type) after the struct; one
// .cpp of its group lists its fields once with CATGAME_RECORD_FIELDS(Type, field, ...) (see
// record_json_define.h). Writing gives a compact object with every field, in the listed order; reading
// ignores unknown members, leaves missing ones at their defaults and refuses a member of the wrong type.
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GameNetwork {

// A text that is not valid JSON for the record it is read as. The message names the member
// ("GetStoreInfoResultPackage.Stores[1].Items[0].Price: expected float, got string").
class RecordParseError : public std::runtime_error {
 public:
  RecordParseError(std::string path, std::string detail);
  // Where in the record ("Stores[1].Items[0].Price"); empty for the whole text.
  const std::string& Path() const { return path_; }
  // What was wrong there.
  const std::string& Detail() const { return detail_; }

 private:
  std::string path_;
  std::string detail_;
};

// The record parsed from a JSON text; throws RecordParseError.
template <class T>
T ParseRecord(std::string_view text) {
  T record;
  FromJsonText(text, record);
  return record;
}

}  // namespace GameNetwork

// Declares the JSON operations of a record; use at namespace scope in the record's own namespace.
//   ToJsonText(record)         compact JSON text of every field
//   AppendJsonText(text, record) the same text appended, written straight (no document in between)
//   FromJsonText(text, record) fills the record from a JSON object text; throws RecordParseError
//   to_json / from_json        for nesting and for nlohmann's own get<T>() / assignment
//   RecordName(record*)        the record's class name, for messages
#define CATGAME_RECORD(Type)                                        \
  void to_json(nlohmann::ordered_json& json, const Type& record);   \
  void AppendJsonText(std::string& text, const Type& record);       \
  void from_json(const nlohmann::json& json, Type& record);         \
  void from_json(const nlohmann::ordered_json& json, Type& record); \
  std::string ToJsonText(const Type& record);                       \
  void FromJsonText(std::string_view text, Type& record);           \
  constexpr std::string_view RecordName(const Type*) { return #Type; }
