#include "framework/records/record_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/records/record_json_define.h"

namespace GameNetwork {

namespace {

std::string Compose(const std::string& path, const std::string& detail) {
  return path.empty() ? detail : path + ": " + detail;
}

}  // namespace

RecordParseError::RecordParseError(std::string path, std::string detail)
    : std::runtime_error(Compose(path, detail)), path_(std::move(path)), detail_(std::move(detail)) {}

namespace Json {

namespace {

// A short picture of an offending value for the message: its kind, and the value when it is small.
template <class J>
std::string Describe(const J& value) {
  if (value.is_number() || value.is_boolean()) return fmt::format("{} {}", value.type_name(), value.dump());
  return value.type_name();
}

template <class J>
int ReadIntOf(const J& value) {
  if (value.is_number_integer()) {
    // Both signed and unsigned storage; an unsigned beyond int64 is out of range anyway.
    if (value.is_number_unsigned()) {
      auto number = value.template get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<int>(number);
    } else {
      auto number = value.template get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        return static_cast<int>(number);
    }
    throw RecordParseError("", fmt::format("expected int, got {} (out of range)", Describe(value)));
  }
  if (value.is_number_float()) {
    // Numbers are read by value: 3.0 is the int 3, 3.5 is not an int.
    double number = value.template get<double>();
    if (number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
    throw RecordParseError("", fmt::format("expected int, got {}", Describe(value)));
  }
  ThrowWrongType("int", value);
}

template <class J>
std::uint64_t ReadUInt64Of(const J& value) {
  if (value.is_number_unsigned()) return value.template get<std::uint64_t>();
  if (value.is_number_integer()) {
    auto number = value.template get<std::int64_t>();
    if (number >= 0) return static_cast<std::uint64_t>(number);
    throw RecordParseError("", fmt::format("expected uint64, got {} (out of range)", Describe(value)));
  }
  if (value.is_number_float()) {
    double number = value.template get<double>();
    // 2^64 itself is not representable; the largest double below it is.
    if (number == std::floor(number) && number >= 0 && number < 18446744073709551616.0)
      return static_cast<std::uint64_t>(number);
    throw RecordParseError("", fmt::format("expected uint64, got {}", Describe(value)));
  }
  ThrowWrongType("uint64", value);
}

template <class J>
float ReadFloatOf(const J& value) {
  if (value.is_number_float()) {
    double number = value.template get<double>();
    if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return static_cast<float>(number);
    throw RecordParseError("", fmt::format("expected float, got {} (out of range)", Describe(value)));
  }
  if (value.is_number_unsigned()) return static_cast<float>(value.template get<std::uint64_t>());
  if (value.is_number_integer()) return static_cast<float>(value.template get<std::int64_t>());
  ThrowWrongType("float", value);
}

}  // namespace

std::string Dump(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendString(std::string& text, const std::string& value) {
  // Printable ASCII without a quote or a backslash is written as it is; anything else (escapes,
  // UTF-8, broken UTF-8) goes through the library, so that the text stays the same as Dump's.
  bool plain = std::all_of(value.begin(), value.end(),
                           [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
  if (!plain) {
    text += Dump(nlohmann::ordered_json(value));
    return;
  }
  text += '"';
  text += value;
  text += '"';
}

void AppendFloat(std::string& text, float value) {
  text += Dump(nlohmann::ordered_json(ShortestFloat(value)));
}

nlohmann::json ParseObject(std::string_view text, std::string_view recordName) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& error) {
    throw RecordParseError(std::string(recordName), fmt::format("not valid JSON ({})", error.what()));
  }
  if (!json.is_object())
    throw RecordParseError(std::string(recordName), fmt::format("expected object, got {}", Describe(json)));
  return json;
}

void ThrowWrongType(std::string_view expected, const nlohmann::json& value) {
  throw RecordParseError("", fmt::format("expected {}, got {}", expected, Describe(value)));
}

void ThrowWrongType(std::string_view expected, const nlohmann::ordered_json& value) {
  throw RecordParseError("", fmt::format("expected {}, got {}", expected, Describe(value)));
}

void RethrowWithin(const RecordParseError& error, std::string_view member) {
  const std::string& inner = error.Path();
  std::string path(member);
  if (!inner.empty()) path += (inner.front() == '[' ? "" : ".") + inner;
  throw RecordParseError(std::move(path), error.Detail());
}

void RethrowWithinIndex(const RecordParseError& error, std::size_t index) {
  const std::string& inner = error.Path();
  std::string path = fmt::format("[{}]", index);
  if (!inner.empty()) path += (inner.front() == '[' ? "" : ".") + inner;
  throw RecordParseError(std::move(path), error.Detail());
}

double ShortestFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // Locale-free both ways: fmt writes the shortest form, from_chars reads it back as a double.
  std::string text = fmt::format("{}", value);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

int ReadInt(const nlohmann::json& value) { return ReadIntOf(value); }
int ReadInt(const nlohmann::ordered_json& value) { return ReadIntOf(value); }
std::uint64_t ReadUInt64(const nlohmann::json& value) { return ReadUInt64Of(value); }
std::uint64_t ReadUInt64(const nlohmann::ordered_json& value) { return ReadUInt64Of(value); }
float ReadFloat(const nlohmann::json& value) { return ReadFloatOf(value); }
float ReadFloat(const nlohmann::ordered_json& value) { return ReadFloatOf(value); }

// Fills a FlatObject from the parser's events; false from any handler stops the parse.
struct FlatObjectReader {
  FlatObject& object;
  int depth = 0;
  nlohmann::json* value = nullptr;  // of the member whose name came last

  template <class V>
  bool Value(V&& v) {
    if (value == nullptr) return false;  // a scalar text, not an object
    *value = nlohmann::json(std::forward<V>(v));
    value = nullptr;
    return true;
  }
  bool null() { return Value(nullptr); }
  bool boolean(bool v) { return Value(v); }
  bool number_integer(nlohmann::json::number_integer_t v) { return Value(v); }
  bool number_unsigned(nlohmann::json::number_unsigned_t v) { return Value(v); }
  bool number_float(nlohmann::json::number_float_t v, const nlohmann::json::string_t&) { return Value(v); }
  bool string(nlohmann::json::string_t& v) { return Value(std::move(v)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return depth++ == 0; }
  bool end_object() {
    --depth;
    return true;
  }
  bool start_array(std::size_t) { return false; }
  bool end_array() { return false; }
  bool key(nlohmann::json::string_t& name) {
    for (std::size_t i = 0; i < object.count_; ++i) {
      if (object.members_[i].first == name) {
        value = &object.members_[i].second;
        return true;
      }
    }
    if (object.count_ == FlatObject::kMaxMembers) return false;
    auto& member = object.members_[object.count_++];
    member.first = std::move(name);
    value = &member.second;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }
};

bool FlatObject::Parse(std::string_view text) {
  FlatObjectReader reader{*this};
  return nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
}

}  // namespace Json
}  // namespace GameNetwork
