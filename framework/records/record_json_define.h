#pragma once
// Field lists of the protocol records. Include only from the .cpp files that define records: it brings
// in the full JSON library.
//
//   CATGAME_RECORD_FIELDS(GetPlayerIDPackage, DeviceID)
//
// Field types: bool, int, std::uint64_t, float, std::string, enumerations (as their integer values),
// other records, and std::vector of any of these.
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameNetwork {
class RecordParseError;
}  // namespace GameNetwork

namespace GameNetwork::Json {

// Compact text; invalid UTF-8 in a string is replaced rather than failing the whole record.
std::string Dump(const nlohmann::ordered_json& json);
// Parses a text that must be one JSON object; throws RecordParseError naming the record.
nlohmann::json ParseObject(std::string_view text, std::string_view recordName);
// Throws RecordParseError(path, "expected <expected>, got <what the value is>").
[[noreturn]] void ThrowWrongType(std::string_view expected, const nlohmann::json& value);
[[noreturn]] void ThrowWrongType(std::string_view expected, const nlohmann::ordered_json& value);
// The same error with a member name or index put in front of its path.
[[noreturn]] void RethrowWithin(const RecordParseError& error, std::string_view member);
[[noreturn]] void RethrowWithinIndex(const RecordParseError& error, std::size_t index);
// Float written as the shortest decimal that reads back as the same float ("0.3", not 0.30000001...).
double ShortestFloat(float value);
// Range-checked number reading.
int ReadInt(const nlohmann::json& value);
int ReadInt(const nlohmann::ordered_json& value);
std::uint64_t ReadUInt64(const nlohmann::json& value);
std::uint64_t ReadUInt64(const nlohmann::ordered_json& value);
float ReadFloat(const nlohmann::json& value);
float ReadFloat(const nlohmann::ordered_json& value);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void Write(nlohmann::ordered_json& json, const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::uint64_t> ||
                std::is_same_v<T, std::string>) {
    json = value;
  } else if constexpr (std::is_same_v<T, float>) {
    json = ShortestFloat(value);
  } else if constexpr (std::is_enum_v<T>) {
    json = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    json = nlohmann::ordered_json::array();
    for (const auto& element : value) {
      nlohmann::ordered_json item;
      Write(item, static_cast<const typename T::value_type&>(element));
      json.push_back(std::move(item));
    }
  } else {
    to_json(json, value);
  }
}

// A string or float appended exactly as Dump writes it.
void AppendString(std::string& text, const std::string& value);
void AppendFloat(std::string& text, float value);

// The value appended as Write then Dump would give it, without the document.
template <class T>
void Append(std::string& text, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    text += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::uint64_t>) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof(digits), value).ptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendString(text, value);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloat(text, value);
  } else if constexpr (std::is_enum_v<T>) {
    Append(text, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsVector<T>::value) {
    text += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!std::exchange(first, false)) text += ',';
      Append(text, static_cast<const typename T::value_type&>(element));
    }
    text += ']';
  } else {
    AppendJsonText(text, value);
  }
}

template <class J, class T>
void Read(const J& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) ThrowWrongType("bool", json);
    value = json.template get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    value = ReadInt(json);
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    value = ReadUInt64(json);
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(json);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "protocol enumerations are int");
    value = static_cast<T>(ReadInt(json));
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Text, list and record fields are references in the peer's records: null means "no value".
    if (json.is_null()) return;
    if (!json.is_string()) ThrowWrongType("string", json);
    value = json.template get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (json.is_null()) return;
    if (!json.is_array()) ThrowWrongType("array", json);
    T result;
    result.reserve(json.size());
    std::size_t index = 0;
    for (const auto& element : json) {
      typename T::value_type item{};
      try {
        Read(element, item);
      } catch (const RecordParseError& error) {
        RethrowWithinIndex(error, index);
      }
      result.push_back(std::move(item));
      ++index;
    }
    value = std::move(result);
  } else {
    if (json.is_null()) return;
    from_json(json, value);
  }
}

template <class J, class T>
void ReadMember(const J& json, const char* name, T& field) {
  auto found = json.find(name);
  if (found == json.end()) return;
  try {
    Read(*found, field);
  } catch (const RecordParseError& error) {
    RethrowWithin(error, name);
  }
}

template <class J>
void ExpectObject(const J& json) {
  if (!json.is_object()) ThrowWrongType("object", json);
}

// Field types read from one JSON value that holds no other: a record of only these reads its text through
// FlatObject.
template <class T>
inline constexpr bool kIsScalarField =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, std::string> || std::is_enum_v<T>;

// The members of an object text whose values are all scalars, read without building a document: each value
// is kept as the document would hold it, and a repeated name keeps its last value, as in the document.
// Parse is false for any other text (not valid JSON, not an object, a nested value, too many members):
// such a text is then read through the document, which reports what is wrong with it.
class FlatObject {
 public:
  bool Parse(std::string_view text);
  // The member's value, nullptr when the object has none.
  const nlohmann::json* Find(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (members_[i].first == name) return &members_[i].second;
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kMaxMembers = 16;
  friend struct FlatObjectReader;
  std::pair<std::string, nlohmann::json> members_[kMaxMembers];
  std::size_t count_ = 0;
};

// ReadMember for a member of a FlatObject.
template <class T>
void ReadFlatMember(const FlatObject& object, const char* name, T& field) {
  const nlohmann::json* found = object.Find(name);
  if (found == nullptr) return;
  try {
    Read(*found, field);
  } catch (const RecordParseError& error) {
    RethrowWithin(error, name);
  }
}

}  // namespace GameNetwork::Json

#define CATGAME_JSON_EXPAND_(x) x
#define CATGAME_JSON_GET_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, \
                          _19, _20, _21, _22, _23, _24, NAME, ...)                                         \
  NAME
#define CATGAME_JSON_F1_(m, a) m(a)
#define CATGAME_JSON_F2_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F1_(m, __VA_ARGS__))
#define CATGAME_JSON_F3_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F2_(m, __VA_ARGS__))
#define CATGAME_JSON_F4_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F3_(m, __VA_ARGS__))
#define CATGAME_JSON_F5_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F4_(m, __VA_ARGS__))
#define CATGAME_JSON_F6_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F5_(m, __VA_ARGS__))
#define CATGAME_JSON_F7_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F6_(m, __VA_ARGS__))
#define CATGAME_JSON_F8_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F7_(m, __VA_ARGS__))
#define CATGAME_JSON_F9_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F8_(m, __VA_ARGS__))
#define CATGAME_JSON_F10_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F9_(m, __VA_ARGS__))
#define CATGAME_JSON_F11_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F10_(m, __VA_ARGS__))
#define CATGAME_JSON_F12_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F11_(m, __VA_ARGS__))
#define CATGAME_JSON_F13_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F12_(m, __VA_ARGS__))
#define CATGAME_JSON_F14_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F13_(m, __VA_ARGS__))
#define CATGAME_JSON_F15_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F14_(m, __VA_ARGS__))
#define CATGAME_JSON_F16_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F15_(m, __VA_ARGS__))
#define CATGAME_JSON_F17_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F16_(m, __VA_ARGS__))
#define CATGAME_JSON_F18_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F17_(m, __VA_ARGS__))
#define CATGAME_JSON_F19_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F18_(m, __VA_ARGS__))
#define CATGAME_JSON_F20_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F19_(m, __VA_ARGS__))
#define CATGAME_JSON_F21_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F20_(m, __VA_ARGS__))
#define CATGAME_JSON_F22_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F21_(m, __VA_ARGS__))
#define CATGAME_JSON_F23_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F22_(m, __VA_ARGS__))
#define CATGAME_JSON_F24_(m, a, ...) m(a) CATGAME_JSON_EXPAND_(CATGAME_JSON_F23_(m, __VA_ARGS__))
// m(field) for every field, in order (at most 24).
#define CATGAME_JSON_FOR_EACH_(m, ...)                                                               \
  CATGAME_JSON_EXPAND_(CATGAME_JSON_GET_(                                                            \
      __VA_ARGS__, CATGAME_JSON_F24_, CATGAME_JSON_F23_, CATGAME_JSON_F22_, CATGAME_JSON_F21_,       \
      CATGAME_JSON_F20_, CATGAME_JSON_F19_, CATGAME_JSON_F18_, CATGAME_JSON_F17_, CATGAME_JSON_F16_, \
      CATGAME_JSON_F15_, CATGAME_JSON_F14_, CATGAME_JSON_F13_, CATGAME_JSON_F12_, CATGAME_JSON_F11_, \
      CATGAME_JSON_F10_, CATGAME_JSON_F9_, CATGAME_JSON_F8_, CATGAME_JSON_F7_, CATGAME_JSON_F6_,     \
      CATGAME_JSON_F5_, CATGAME_JSON_F4_, CATGAME_JSON_F3_, CATGAME_JSON_F2_,                        \
      CATGAME_JSON_F1_)(m, __VA_ARGS__))

#define CATGAME_JSON_WRITE_FIELD_(f) ::GameNetwork::Json::Write(json[#f], record.f);
#define CATGAME_JSON_APPEND_FIELD_(f) \
  text += separator;                  \
  separator = ',';                    \
  text += "\"" #f "\":";              \
  ::GameNetwork::Json::Append(text, record.f);
#define CATGAME_JSON_READ_FIELD_(f) ::GameNetwork::Json::ReadMember(json, #f, record.f);
#define CATGAME_JSON_READ_FLAT_FIELD_(f) ::GameNetwork::Json::ReadFlatMember(flat, #f, record.f);
#define CATGAME_JSON_SCALAR_FIELD_(f) &&::GameNetwork::Json::kIsScalarField<decltype(record.f)>

// Reads a record from either JSON flavour, member by member.
#define CATGAME_JSON_READ_BODY_(...)       \
  ::GameNetwork::Json::ExpectObject(json); \
  CATGAME_JSON_FOR_EACH_(CATGAME_JSON_READ_FIELD_, __VA_ARGS__)

// Defines the JSON operations declared by CATGAME_RECORD(Type), in the record's namespace. The fields
// are listed once, in declaration order: that is the order of the written members.
#define CATGAME_RECORD_FIELDS(Type, ...)                                                                    \
  void to_json(nlohmann::ordered_json& json, const Type& record) {                                          \
    json = nlohmann::ordered_json::object();                                                                \
    CATGAME_JSON_FOR_EACH_(CATGAME_JSON_WRITE_FIELD_, __VA_ARGS__)                                          \
  }                                                                                                         \
  void from_json(const nlohmann::json& json, Type& record) { CATGAME_JSON_READ_BODY_(__VA_ARGS__) }         \
  void from_json(const nlohmann::ordered_json& json, Type& record) { CATGAME_JSON_READ_BODY_(__VA_ARGS__) } \
  void AppendJsonText(std::string& text, const Type& record) {                                              \
    char separator = '{';                                                                                   \
    CATGAME_JSON_FOR_EACH_(CATGAME_JSON_APPEND_FIELD_, __VA_ARGS__)                                         \
    text += '}';                                                                                            \
  }                                                                                                         \
  std::string ToJsonText(const Type& record) {                                                              \
    std::string text;                                                                                       \
    AppendJsonText(text, record);                                                                           \
    return text;                                                                                            \
  }                                                                                                         \
  void FromJsonText(std::string_view text, Type& record) {                                                  \
    if constexpr (true CATGAME_JSON_FOR_EACH_(CATGAME_JSON_SCALAR_FIELD_, __VA_ARGS__)) {                   \
      ::GameNetwork::Json::FlatObject flat;                                                                 \
      if (flat.Parse(text)) {                                                                               \
        try {                                                                                               \
          CATGAME_JSON_FOR_EACH_(CATGAME_JSON_READ_FLAT_FIELD_, __VA_ARGS__)                                \
        } catch (const ::GameNetwork::RecordParseError& error) {                                            \
          ::GameNetwork::Json::RethrowWithin(error, #Type);                                                 \
        }                                                                                                   \
        return;                                                                                             \
      }                                                                                                     \
    }                                                                                                       \
    const nlohmann::json json = ::GameNetwork::Json::ParseObject(text, #Type);                              \
    try {                                                                                                   \
      from_json(json, record);                                                                              \
    } catch (const ::GameNetwork::RecordParseError& error) {                                                \
      ::GameNetwork::Json::RethrowWithin(error, #Type);                                                     \
    }                                                                                                       \
  }

// A record without fields (for example the empty answer base).
#define CATGAME_RECORD_NO_FIELDS(Type)                                                                   \
  void to_json(nlohmann::ordered_json& json, const Type&) { json = nlohmann::ordered_json::object(); }   \
  void from_json(const nlohmann::json& json, Type&) { ::GameNetwork::Json::ExpectObject(json); }         \
  void from_json(const nlohmann::ordered_json& json, Type&) { ::GameNetwork::Json::ExpectObject(json); } \
  void AppendJsonText(std::string& text, const Type&) { text += "{}"; }                                  \
  std::string ToJsonText(const Type&) { return "{}"; }                                                   \
  void FromJsonText(std::string_view text, Type&) { ::GameNetwork::Json::ParseObject(text, #Type); }
