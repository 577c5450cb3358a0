#pragma once
// A parsed data file (scene, template, clip library, layout) as a small tree of our own, so that
// only one translation unit sees the JSON library. Objects keep their member order.
// ParseJson reports errors with the file name and the JSON pointer of the fault. Data files are
// read with a size cap and parsed to a nesting limit, and a tree is torn down without recursion,
// so no file, however deep or large, can overflow the stack or exhaust memory.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sk {

class DataValue {
 public:
  enum class E_Type { Null, Bool, Number, String, Array, Object };

  DataValue() = default;
  ~DataValue();  // iterative: a deep tree does not recurse
  DataValue(DataValue&&) noexcept = default;
  DataValue& operator=(DataValue&&) noexcept = default;
  DataValue(const DataValue&) = default;
  DataValue& operator=(const DataValue&) = default;
  static DataValue MakeBool(bool b);
  static DataValue MakeNumber(double d, bool integer);
  static DataValue MakeString(std::string s);
  static DataValue MakeArray();
  static DataValue MakeObject();

  E_Type Type() const { return type_; }
  bool IsNull() const { return type_ == E_Type::Null; }
  bool IsBool() const { return type_ == E_Type::Bool; }
  bool IsNumber() const { return type_ == E_Type::Number; }
  bool IsInteger() const { return type_ == E_Type::Number && integer_; }
  bool IsString() const { return type_ == E_Type::String; }
  bool IsArray() const { return type_ == E_Type::Array; }
  bool IsObject() const { return type_ == E_Type::Object; }

  bool AsBool() const { return bool_; }
  double AsNumber() const { return number_; }
  const std::string& AsString() const { return string_; }
  const std::vector<DataValue>& Items() const { return items_; }
  std::vector<DataValue>& Items() { return items_; }
  const std::vector<std::pair<std::string, DataValue>>& Members() const { return members_; }
  std::vector<std::pair<std::string, DataValue>>& Members() { return members_; }
  const DataValue* Find(std::string_view key) const;
  size_t Size() const { return type_ == E_Type::Array ? items_.size() : members_.size(); }

  static const char* TypeName(E_Type t);

 private:
  void MoveChildrenTo(std::vector<DataValue>& out);

  E_Type type_ = E_Type::Null;
  bool bool_ = false;
  bool integer_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<DataValue> items_;
  std::vector<std::pair<std::string, DataValue>> members_;
};

// Arrays and objects inside each other deeper than this are refused (real files use under 10).
inline constexpr int kMaxDataNesting = 256;
// The largest data file read whole (the largest shipped one is well under 1 MiB).
inline constexpr size_t kMaxDataFileBytes = 16u << 20;

// Parses JSON text; on failure returns false and sets `error` to "<file>: <what>" (with the
// byte offset for syntax errors, the JSON pointer for nesting past kMaxDataNesting).
bool ParseJson(std::string_view text, std::string_view fileName, DataValue& out, std::string& error);
// The JSON library's reading alone: what ParseJson falls back on for a text its direct reader
// does not take in full (errors, rare forms); the two agree on every text.
bool ParseJsonWithLibrary(std::string_view text, std::string_view fileName, DataValue& out, std::string& error);
// Reads a whole regular file of at most `limit` bytes; false when it cannot, with the reason
// ("<file>: cannot be read (...)", "<file>: ... bytes, more than ...") in `error` when given.
bool ReadTextFile(const std::string& path, std::string& out, std::string* error = nullptr,
                  size_t limit = kMaxDataFileBytes);

}  // namespace sk
