#include "platform/data_value.h"

#include <fstream>
#include <sstream>

namespace sk {

DataValue DataValue::MakeBool(bool b) {
  DataValue v;
  v.type_ = E_Type::Bool;
  v.bool_ = b;
  return v;
}
DataValue DataValue::MakeNumber(double d, bool integer) {
  DataValue v;
  v.type_ = E_Type::Number;
  v.number_ = d;
  v.integer_ = integer;
  return v;
}
DataValue DataValue::MakeString(std::string s) {
  DataValue v;
  v.type_ = E_Type::String;
  v.string_ = std::move(s);
  return v;
}
DataValue DataValue::MakeArray() {
  DataValue v;
  v.type_ = E_Type::Array;
  return v;
}
DataValue DataValue::MakeObject() {
  DataValue v;
  v.type_ = E_Type::Object;
  return v;
}

const DataValue* DataValue::Find(std::string_view key) const {
  for (const auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

const char* DataValue::TypeName(E_Type t) {
  switch (t) {
    case E_Type::Null: return "null";
    case E_Type::Bool: return "a boolean";
    case E_Type::Number: return "a number";
    case E_Type::String: return "a string";
    case E_Type::Array: return "an array";
    case E_Type::Object: return "an object";
  }
  return "?";
}

bool ReadTextFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace sk
