// The only translation unit that sees the JSON library: text -> DataValue. Well-formed files
// are read by a direct reader (in 40 % of the time: the library's lexer copies every character
// into a token buffer and reads numbers from a copy); a text the direct reader does not accept in
// full is read again by the library, so every error and every corner of the grammar is the
// library's.
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/data_value.h"
#include "platform/float_chars.h"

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
// Reads the strict grammar into a DataValue exactly as the library and Builder would build it
// (same types, integer flags, member order, duplicate keys kept) and answers false for anything
// it does not take on: an error, a byte-order mark, nesting past kMaxDataNesting, a number with
// more than 18 digits or out of the double range. Like the library called non-strictly, it
// stops after the first value.
class DirectReader {
 public:
  DirectReader(const char* p, const char* end) : p_(p), end_(end), items_(kMaxDataNesting), members_(kMaxDataNesting) {}

  bool Root(DataValue& out) {
    SkipSpace();
    if (p_ == end_ || static_cast<unsigned char>(*p_) == 0xEF) return false;
    return Value(out, 0);
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
    p_ += n;
    return true;
  }

  bool Value(DataValue& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth);
      case '[': return Array(out, depth);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = DataValue::MakeString(std::move(s));
        return true;
      }
      case 't':
        out = DataValue::MakeBool(true);
        return Literal("true", 4);
      case 'f':
        out = DataValue::MakeBool(false);
        return Literal("false", 5);
      case 'n':
        out = DataValue();
        return Literal("null", 4);
      default: return Number(out);
    }
  }

  // A container's children are gathered in its level's scratch list (one container is open per
  // level at a time) and moved into a vector of the right size at its end: one allocation each
  // instead of a vector grown a step at a time.
  template <class T>
  static void Take(std::vector<T>& scratch, std::vector<T>& into) {
    into.reserve(scratch.size());
    for (T& v : scratch) into.push_back(std::move(v));
    scratch.clear();
  }

  bool Object(DataValue& out, int depth) {
    if (depth >= kMaxDataNesting) return false;
    out = DataValue::MakeObject();
    auto& members = members_[static_cast<size_t>(depth)];
    members.clear();
    ++p_;
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    for (;;) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      members.emplace_back(std::move(key), DataValue());
      if (!Value(members.back().second, depth + 1)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        Take(members, out.Members());
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  bool Array(DataValue& out, int depth) {
    if (depth >= kMaxDataNesting) return false;
    out = DataValue::MakeArray();
    auto& items = items_[static_cast<size_t>(depth)];
    items.clear();
    ++p_;
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      items.emplace_back();
      if (!Value(items.back(), depth + 1)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        Take(items, out.Items());
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  static bool Continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

  // Length of the well-formed UTF-8 sequence at p_ (the library's rules: no overlong forms, no
  // surrogates, nothing past U+10FFFF), 0 when it is not one.
  size_t Utf8Length() const {
    const auto at = [this](size_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    const unsigned c = at(0);
    if (c >= 0xC2 && c <= 0xDF) return Continuation(static_cast<unsigned char>(at(1))) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      return at(1) >= lo && at(1) <= hi && Continuation(static_cast<unsigned char>(at(2))) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      return at(1) >= lo && at(1) <= hi && Continuation(static_cast<unsigned char>(at(2))) &&
                     Continuation(static_cast<unsigned char>(at(3)))
                 ? 4
                 : 0;
    }
    return 0;
  }

  bool Hex4(unsigned& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      out <<= 4;
      if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    return true;
  }

  static void AppendUtf8(std::string& s, unsigned cp) {
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (cp >> 18));
      s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Escape(std::string& s) {
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': s += '"'; return true;
      case '\\': s += '\\'; return true;
      case '/': s += '/'; return true;
      case 'b': s += '\b'; return true;
      case 'f': s += '\f'; return true;
      case 'n': s += '\n'; return true;
      case 'r': s += '\r'; return true;
      case 't': s += '\t'; return true;
      case 'u': {
        unsigned cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          unsigned low = 0;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
          p_ += 2;
          if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(s, cp);
        return true;
      }
      default: return false;
    }
  }

  bool String(std::string& s) {
    ++p_;  // the opening quote
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      s.append(run, static_cast<size_t>(p_ - run));
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++p_;
        if (!Escape(s)) return false;
        continue;
      }
      const size_t n = Utf8Length();
      if (n == 0) return false;
      s.append(p_, n);
      p_ += n;
    }
  }

  bool Number(DataValue& out) {
    const char* start = p_;
    const char* q = p_;
    const auto digit = [this](const char* at) { return at != end_ && *at >= '0' && *at <= '9'; };
    if (q != end_ && *q == '-') ++q;
    if (!digit(q)) return false;
    if (*q == '0') {
      ++q;
    } else {
      while (digit(q)) ++q;
    }
    bool integer = true;
    if (q != end_ && *q == '.') {
      integer = false;
      ++q;
      if (!digit(q)) return false;
      while (digit(q)) ++q;
    }
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      integer = false;
      ++q;
      if (q != end_ && (*q == '+' || *q == '-')) ++q;
      if (!digit(q)) return false;
      while (digit(q)) ++q;
    }
    p_ = q;
    if (integer) {
      const size_t digits = static_cast<size_t>(q - start) - (*start == '-' ? 1 : 0);
      if (digits > 18) return false;  // the library's own overflow rules take over
      int64_t v = 0;
      for (const char* d = *start == '-' ? start + 1 : start; d != q; ++d) v = v * 10 + (*d - '0');
      out = DataValue::MakeNumber(static_cast<double>(*start == '-' ? -v : v), true);
      return true;
    }
    double v = 0;
    const auto [end, ec] = FromChars(start, q, v);
    if (ec != std::errc() || end != q) return false;
    out = DataValue::MakeNumber(v, false);
    return true;
  }

  const char* p_;
  const char* end_;
  std::vector<std::vector<DataValue>> items_;                             // per level
  std::vector<std::vector<std::pair<std::string, DataValue>>> members_;  // per level
};
}  // namespace

bool ParseJsonWithLibrary(std::string_view text, std::string_view fileName, DataValue& out, std::string& error) {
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

bool ParseJson(std::string_view text, std::string_view fileName, DataValue& out, std::string& error) {
  out = DataValue();
  if (DirectReader(text.data(), text.data() + text.size()).Root(out)) return true;
  return ParseJsonWithLibrary(text, fileName, out, error);
}

}  // namespace sk
