#pragma once
// Bases of the request records (ProtocolPackage) and answer records (NetProtocolPackage).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameNetwork {

// Base of every request record. The two fields are transport bookkeeping and never part of the JSON.
class ProtocolPackage {
 public:
  ProtocolPackage() = default;
  ProtocolPackage(const ProtocolPackage&) = default;
  ProtocolPackage& operator=(const ProtocolPackage&) = default;
  virtual ~ProtocolPackage() = default;

  // Full address of the request, set by the path command just before sending.
  std::string url;
  // Answer text; only on the record the request log builds for a "Recv" line.
  std::string respondContext;

  // A copy of the same record type.
  virtual std::unique_ptr<ProtocolPackage> Clone() const;
  // The record's JSON text: its own fields only, compact, in declaration order.
  virtual std::string ToJsonString() const;
  // Class name without namespace ("GetPlayerIDPackage"), as the transport names a refused record.
  virtual std::string_view ClassName() const { return "ProtocolPackage"; }
  // UTF-8 bytes of ToJsonString().
  std::vector<std::uint8_t> ToBytes() const;
};

// Empty base of every answer record; listeners receive answers typed as this base.
class NetProtocolPackage {
 public:
  NetProtocolPackage() = default;
  NetProtocolPackage(const NetProtocolPackage&) = default;
  NetProtocolPackage& operator=(const NetProtocolPackage&) = default;
  virtual ~NetProtocolPackage() = default;
};

// Base of a concrete request record: ties the virtual operations to the record's own JSON form.
//   struct GetPlayerIDPackage : Package<GetPlayerIDPackage> { std::string DeviceID; };
//   CATGAME_RECORD(GetPlayerIDPackage)
//   template class Package<GetPlayerIDPackage>;   // in the group's .cpp, after protocol_package_define.h
// The copy and the JSON text are made once, in the group's .cpp, and not in every file that names a record.
template <class Self>
class Package : public ProtocolPackage {
 public:
  std::unique_ptr<ProtocolPackage> Clone() const override;
  std::string ToJsonString() const override;
  std::string_view ClassName() const override { return RecordName(static_cast<const Self*>(this)); }
};

}  // namespace GameNetwork
