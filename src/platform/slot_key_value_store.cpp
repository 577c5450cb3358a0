/*
 * Turns a map of typed values into one line-based text and back, and keeps that text in a slot.
 * Open decodes the slot into values_, and each later commit encodes the whole map again, so its
 * cost grows with the store, not with the change. Encode and Decode must be changed together:
 * escaping keeps raw tabs and line ends out of keys and texts, which is what lets Decode split on
 * them blindly.
 */
#include "platform/slot_key_value_store.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace sk {
namespace {

// Decode compares the whole first line with this, so changing it makes Decode refuse texts already
// written.
constexpr std::string_view kHeader = "steel-karma-store 1";

// The backslash has to be escaped as well: otherwise a text holding a real backslash followed by t
// would come back as a tab.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\0': out += "\\0"; break;  // the browser's storage takes text up to the first NUL
      default: out += c; break;
    }
  }
}

// On false, `out` holds whatever was read before the bad escape.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end has no partner to read.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case '0': out += '\0'; break;
      default: return false;
    }
  }
  return true;
}

bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // The end check refuses trailing characters, as in "12x". Overflow shows as ERANGE where long is
  // as narrow as int, and through the int limits where it is wider.
  if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Has no range check, so "inf" and "nan", which %.9g prints for such values, are read back as
// floats.
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return *end == '\0';
}

}  // namespace

bool MemoryTextSlot::Write(const std::string& t, std::string& error) {
  // A failed write leaves both the text and the write count as they were.
  if (!failWith.empty()) {
    error = failWith;
    return false;
  }
  text = t;
  ++writes;
  return true;
}

std::string SlotKeyValueStore::Encode(const std::map<std::string, Value, std::less<>>& values) {
  std::string out(kHeader);
  out += '\n';
  // Room enough: the longest int, -2147483648, takes 13 characters with its tab and line end, plus
  // the NUL.
  char number[32];
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      out += "i\t";
      AppendEscaped(out, key);
      std::snprintf(number, sizeof number, "\t%d\n", *i);
      out += number;
    } else if (const float* f = std::get_if<float>(&value)) {
      out += "f\t";
      AppendEscaped(out, key);
      // Nine significant digits tell any two floats apart; 0.1f is written as 0.100000001.
      std::snprintf(number, sizeof number, "\t%.9g\n", static_cast<double>(*f));
      out += number;
    } else {
      out += "s\t";
      AppendEscaped(out, key);
      out += '\t';
      AppendEscaped(out, std::get<std::string>(value));
      out += '\n';
    }
  }
  return out;
}

// On failure `values` keeps the lines read before the bad one, so the caller has to discard them.
bool SlotKeyValueStore::Decode(std::string_view text, std::map<std::string, Value, std::less<>>& values,
                               std::string& error) {
  values.clear();
  size_t lineStart = 0;
  int lineNumber = 0;
  std::string key, value;
  while (lineStart < text.size()) {
    size_t lineEnd = text.find('\n', lineStart);
    // Encode ends its last line too, so a missing line end means the text was cut.
    if (lineEnd == std::string_view::npos) {
      error = "line " + std::to_string(lineNumber + 1) + ": cut off (no line end)";
      return false;
    }
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (lineNumber == 1) {
      if (line != kHeader) {
        error = where + "expected \"" + std::string(kHeader) + "\"";
        return false;
      }
      continue;
    }
    // Exactly two tabs are allowed, the first at index 1, so the kind is one character.
    // "i\tlives\t3" has them at 1 and 7: the key is the 5 characters from 2, the value starts at
    // 8.
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || tab1 != 1 || line.find('\t', tab2 + 1) != std::string_view::npos) {
      error = where + "expected <kind>\\t<key>\\t<value>";
      return false;
    }
    if (!Unescape(line.substr(2, tab2 - 2), key) || !Unescape(line.substr(tab2 + 1), value)) {
      error = where + "a backslash that is not \\\\, \\t, \\n or \\0";
      return false;
    }
    Value v;
    int i = 0;
    float f = 0;
    switch (line[0]) {
      case 'i':
        if (!ParseInt(value, i)) {
          error = where + "\"" + key + "\": expected a whole number";
          return false;
        }
        v = i;
        break;
      case 'f':
        if (!ParseFloat(value, f)) {
          error = where + "\"" + key + "\": expected a number";
          return false;
        }
        v = f;
        break;
      case 's': v = value; break;
      default: error = where + "expected the kind i, f or s"; return false;
    }
    // If a key appears twice, the later line wins.
    values.insert_or_assign(key, std::move(v));
  }
  // An empty text never enters the loop, so its missing header has to be caught here.
  if (lineNumber == 0) {
    error = "line 1: expected \"" + std::string(kHeader) + "\"";
    return false;
  }
  return true;
}

std::unique_ptr<SlotKeyValueStore> SlotKeyValueStore::Open(std::unique_ptr<TextSlot> slot) {
  std::unique_ptr<SlotKeyValueStore> store(new SlotKeyValueStore(std::move(slot)));
  if (std::optional<std::string> text = store->slot_->Read()) {
    std::string error;
    if (!Decode(*text, store->values_, error)) {
      // Drops the entries decoded before the bad line, so the game does not start on half a save.
      store->values_.clear();
      // Has to happen at opening, because the next successful commit replaces the slot's text.
      std::string aside = store->slot_->KeepAside(*text);
      Log("%s: %s; it is kept as %s and the game starts on defaults", store->slot_->Describe().c_str(), error.c_str(),
          aside.c_str());
    }
  }
  return store;
}

// Writes values_ as it stands, so the changes being committed must already be in the map.
bool SlotKeyValueStore::WriteChanges(bool /*savePoint*/, std::string& error) {
  // The slot is replaced whole, so every commit is already as durable as the browser makes it.
  return slot_->Write(Encode(values_), error);
}

}  // namespace sk
