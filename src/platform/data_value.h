#pragma once
// A parsed data file (scene, template, clip library, layout) as a small tree of our own, so that
// only one translation unit sees the JSON library. Objects keep their member order.
// ParseJson reports errors with the file name and the JSON pointer of the fault.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sk {

class DataValue {
 public:
  enum class E_Type { Null, Bool, Number, String, Array, Object };

  DataValue() = default;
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
  E_Type type_ = E_Type::Null;
  bool bool_ = false;
  bool integer_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<DataValue> items_;
  std::vector<std::pair<std::string, DataValue>> members_;
};

// Parses JSON text; on failure returns false and sets `error` to "<file>: <what>" (with the
// byte offset for syntax errors).
bool ParseJson(std::string_view text, std::string_view fileName, DataValue& out, std::string& error);
// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace sk
