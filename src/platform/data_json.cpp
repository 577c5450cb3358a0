// The only translation unit that sees the JSON library: text -> DataValue.
#include <nlohmann/json.hpp>

#include "platform/data_value.h"

namespace sk {
namespace {
using json = nlohmann::json;

// SAX consumer building a DataValue tree directly (no intermediate json object).
class Builder : public nlohmann::json_sax<json> {
 public:
  explicit Builder(DataValue& root) : root_(root) {}
  bool null() override { return Put(DataValue()); }
  bool boolean(bool v) override { return Put(DataValue::MakeBool(v)); }
  bool number_integer(number_integer_t v) override { return Put(DataValue::MakeNumber(static_cast<double>(v), true)); }
  bool number_unsigned(number_unsigned_t v) override { return Put(DataValue::MakeNumber(static_cast<double>(v), true)); }
  bool number_float(number_float_t v, const string_t&) override { return Put(DataValue::MakeNumber(v, false)); }
  bool string(string_t& v) override { return Put(DataValue::MakeString(std::move(v))); }
  bool binary(binary_t&) override { return Put(DataValue()); }
  bool start_object(std::size_t) override { return Open(DataValue::MakeObject()); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(DataValue::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    error = "byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }
  std::string error;

 private:
  DataValue* Insert(DataValue v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    DataValue* top = stack_.back();
    if (top->IsArray()) {
      top->Items().push_back(std::move(v));
      return &top->Items().back();
    }
    top->Members().emplace_back(std::move(key_), std::move(v));
    return &top->Members().back().second;
  }
  bool Put(DataValue v) {
    Insert(std::move(v));
    return true;
  }
  bool Open(DataValue v) {
    stack_.push_back(Insert(std::move(v)));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }
  DataValue& root_;
  std::vector<DataValue*> stack_;
  std::string key_;
};
}  // namespace

bool ParseJson(std::string_view text, std::string_view fileName, DataValue& out, std::string& error) {
  out = DataValue();
  Builder builder(out);
  bool ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, false);
  if (!ok) {
    error = std::string(fileName) + ": malformed JSON at " + (builder.error.empty() ? std::string("end") : builder.error);
    return false;
  }
  return true;
}

}  // namespace sk
