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
    error = "malformed JSON at byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }
  std::string error;  // set when the parse stopped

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
    if (stack_.size() >= static_cast<size_t>(kMaxDataNesting)) {
      error = "at " + PointerOfNext() + ": nested deeper than " + std::to_string(kMaxDataNesting) + " levels";
      return false;
    }
    stack_.push_back(Insert(std::move(v)));
    return true;
  }
  // The JSON pointer of the value about to be added to the innermost open container.
  std::string PointerOfNext() const {
    std::string pointer;
    auto segment = [&pointer](std::string_view s) {
      pointer += '/';
      for (char ch : s) pointer += ch == '~' ? "~0" : ch == '/' ? "~1" : std::string(1, ch);
    };
    for (size_t i = 0; i < stack_.size(); ++i) {
      const DataValue& c = *stack_[i];
      const bool innermost = i + 1 == stack_.size();
      if (c.IsArray()) segment(std::to_string(innermost ? c.Items().size() : c.Items().size() - 1));
      else segment(innermost ? std::string_view(key_) : std::string_view(c.Members().back().first));
    }
    return pointer.empty() ? "/" : pointer;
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
    error = std::string(fileName) + ": " + (builder.error.empty() ? std::string("malformed JSON at end") : builder.error);
    out = DataValue();  // what was built so far goes
    return false;
  }
  return true;
}

}  // namespace sk
