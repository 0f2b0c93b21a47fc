#pragma once
// Rows keyed by an integer in cell 0, with the further cells as values.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"

namespace GameFramework {

struct ApplicationFolders;

class SerialValueSetBase {
 public:
  virtual ~SerialValueSetBase() = default;
  int index = 0;
  // "Index :" + index + " Set :" + the values joined by " ,".
  virtual std::string ToString() const = 0;
  virtual void AddValue(const std::string& text) = 0;
};

// Float values; a cell that is not a number raises a format error.
class SerialValueSet : public SerialValueSetBase {
 public:
  std::vector<float> values;
  std::string ToString() const override;
  void AddValue(const std::string& text) override;
};

// Values kept as text.
class RawSerialValueSet : public SerialValueSetBase {
 public:
  std::vector<std::string> values;
  std::string ToString() const override;
  void AddValue(const std::string& text) override;
};

class SerialValueSetTableBase {
 public:
  virtual ~SerialValueSetTableBase() = default;
  // Splits the row at ',', cell 0 as the key, the rest through AddValue, then AddSet.
  virtual void AddNewSet(const std::string& rawData) = 0;
  // A key already present raises "Can't add exist serialValueSet " + the set's text.
  void AddSet(std::shared_ptr<SerialValueSetBase> set);
  int Count() const { return static_cast<int>(sets_.size()); }

 protected:
  void FillSet_(SerialValueSetBase& set, const std::string& rawData) const;
  // Requires 0 <= index < Count() (the key doubles as a position), then the first set with that key.
  std::shared_ptr<SerialValueSetBase> FindSet_(int index) const;

 private:
  std::vector<std::shared_ptr<SerialValueSetBase>> sets_;
};

class SerialValueSetTable : public SerialValueSetTableBase {
 public:
  void AddNewSet(const std::string& rawData) override;
  // Nothing when no set has the key or the set is of another kind.
  std::shared_ptr<SerialValueSet> GetValueSet(int index) const;
};

class RawSerialValueSetTable : public SerialValueSetTableBase {
 public:
  void AddNewSet(const std::string& rawData) override;
  std::shared_ptr<RawSerialValueSet> GetValueSet(int index) const;
};

// Reads a keyed table with the strict CSVLoader; the header and lines of one character are skipped.
class RawSerialValueSetLoader {
 public:
  using Inject = Engine::DI::Deps<ApplicationFolders>;
  explicit RawSerialValueSetLoader(std::shared_ptr<const ApplicationFolders> folders)
      : folders_(std::move(folders)) {}
  std::shared_ptr<RawSerialValueSetTable> Load(const std::string& fileName) const;

 private:
  std::shared_ptr<const ApplicationFolders> folders_;
};

}  // namespace GameFramework
