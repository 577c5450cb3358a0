// ParseJson's direct reader against the JSON library's reading: the same tree (types, integer
// flags, member order, duplicate keys), the same acceptance and the same error text, on the
// corners of the grammar, on every shipped data file and on damaged copies of them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_value.h"

namespace sk {
namespace {

// Empty when the trees agree, else the first path where they differ.
std::string Difference(const DataValue& a, const DataValue& b, const std::string& at = "") {
  // The type is compared first, so the cases below can use the same accessor on both values.
  if (a.Type() != b.Type()) return at + ": " + DataValue::TypeName(a.Type()) + " vs " + DataValue::TypeName(b.Type());
  switch (a.Type()) {
    case DataValue::E_Type::Null: return "";
    case DataValue::E_Type::Bool: return a.AsBool() == b.AsBool() ? "" : at + ": boolean";
    case DataValue::E_Type::Number: {
      // The sign is compared apart because -0.0 == 0.0 is true, and NaN needs its own test because
      // it never equals itself. The integer flag keeps 2 and 2.0 distinct even though their values
      // match.
      const bool same = a.IsInteger() == b.IsInteger() && std::signbit(a.AsNumber()) == std::signbit(b.AsNumber()) &&
                        (a.AsNumber() == b.AsNumber() || (std::isnan(a.AsNumber()) && std::isnan(b.AsNumber())));
      return same ? "" : at + ": number " + std::to_string(a.AsNumber()) + " vs " + std::to_string(b.AsNumber());
    }
    case DataValue::E_Type::String: return a.AsString() == b.AsString() ? "" : at + ": string";
    case DataValue::E_Type::Array:
      if (a.Items().size() != b.Items().size()) return at + ": array size";
      // The path grows by one segment per level, so a mismatch in the second element of member "a"
      // is reported as "/a/1: ...".
      for (size_t i = 0; i < a.Items().size(); ++i) {
        std::string d = Difference(a.Items()[i], b.Items()[i], at + "/" + std::to_string(i));
        if (!d.empty()) return d;
      }
      return "";
    case DataValue::E_Type::Object:
      if (a.Members().size() != b.Members().size()) return at + ": member count";
      // Members are compared by position, not looked up by key. That makes a changed order show
      // up, and it compares repeated keys such as {"a": 1, "a": 2} entry by entry.
      for (size_t i = 0; i < a.Members().size(); ++i) {
        if (a.Members()[i].first != b.Members()[i].first) return at + ": key " + a.Members()[i].first;
        std::string d = Difference(a.Members()[i].second, b.Members()[i].second, at + "/" + a.Members()[i].first);
        if (!d.empty()) return d;
      }
      return "";
  }
  return "";
}

// Empty when both readings agree on the text.
std::string Disagreement(std::string_view text) {
  DataValue fast, library;
  std::string fastError, libraryError;
  const bool fastOk = ParseJson(text, "t.json", fast, fastError);
  const bool libraryOk = ParseJsonWithLibrary(text, "t.json", library, libraryError);
  if (fastOk != libraryOk) return std::string("accepted by ") + (fastOk ? "the direct reader only" : "the library only");
  // When both refuse the text, the trees are not compared; agreement then means identical error
  // messages.
  if (!fastOk) return fastError == libraryError ? "" : "errors differ: " + fastError + " | " + libraryError;
  return Difference(fast, library);
}

TEST(DataJson, TheDirectReaderAgreesWithTheLibraryOnTheCornersOfTheGrammar) {
  // Numbers sit on the edges of the integer and double ranges: 18446744073709551615 is the largest
  // unsigned 64-bit value and the next case is one more, while 1e400 overflows a double and 1e-400
  // underflows. Several faults appear both bare and inside an array, since what follows the bad
  // number differs. The strings include lone surrogates, overlong UTF-8 and code points above
  // U+10FFFF.
  const std::string cases[] = {
      // numbers
      "0", "-0", "-0.0", "7", "-7", "123456789012345678", "-123456789012345678", "1234567890123456789",
      "18446744073709551615", "18446744073709551616", "-9223372036854775809", "1.5", "-1.25e-3", "1E+2",
      "1e2", "2.5E-2", "1e400", "-1e400", "1e-400", "4.9e-324", "0.1", "3.141592653589793238462643",
      "01", "[01]", "-", "[-]", "1.", "[1.]", ".5", "[.5]", "+1", "1e", "[1e+]", "[1, 2.0, -3e0]", "1x",
      // literals and the end of the text
      "true", "false", "null", "tru", "nul", "[true, false, null]", "[truex]", "{} trailing", "{}}", "",
      "   ", " \t\r\n[ ]\n", "[", "]", "{", "\xEF\xBB\xBF{\"a\":1}",
      // strings
      R"("")", R"("plain")", R"("esc \" \\ \/ \b \f \n \r \t")", R"("\u0041\u00e9\u20AC")", R"("\u0000")",
      R"("\ud83d\ude00")", R"("\uD83D")", R"("\uDE00")", R"("\ud83d\u0041")", R"("\u12")", R"("\uZZZZ")",
      R"("\x")", "\"tab\there\"", "\"line\nbreak\"", "\"\x7F\"", "\"unterminated", "\"Hac\xC4\xB1 Y\xC3\xBCklendi\"",
      "\"\xE2\x82\xAC \xF0\x9F\x98\x80\"", "\"\xC0\xAF\"", "\"\xC2\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xFF\"",
      // containers
      "{}", "[]", R"({"a": 1, "a": 2})", R"({"a": [1, {"b": []}], "c": {}})", R"({"a" 1})", R"({"a": 1,})",
      "[1,]", "[,1]", R"({1: 2})", R"({"a": 1 "b": 2})", "[[[[]]]]", R"({"k": "v", "n": null, "t": true})",
  };
  for (const std::string& text : cases) EXPECT_EQ(Disagreement(text), "") << "text: " << text;

  // Brackets only, so the depth is exactly kMaxDataNesting; wrapping the text once more below
  // gives the first depth that is refused.
  std::string deep(kMaxDataNesting, '[');
  deep += std::string(kMaxDataNesting, ']');
  EXPECT_EQ(Disagreement(deep), "") << "nesting at the limit";
  EXPECT_EQ(Disagreement("[" + deep + "]"), "") << "nesting one past the limit";
}

TEST(DataJson, TheDirectReaderAgreesWithTheLibraryOnEveryShippedFileAndItsDamagedCopies) {
  std::vector<std::string> texts;
  for (const char* root : {SK_SOURCE_DIR "/content", SK_TEST_GENERATED_DIR})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().extension() == ".json") {
        std::string text;
        ASSERT_TRUE(ReadTextFile(entry.path().string(), text)) << entry.path();
        texts.push_back(std::move(text));
        EXPECT_EQ(Disagreement(texts.back()), "") << entry.path();
      }
  // Without this, a wrong or nearly empty directory would let the test pass having compared next
  // to nothing.
  ASSERT_GT(texts.size(), 10u);

  // Damage: cut short, a byte replaced, a byte removed, at spots spread over a few files.
  const char replacements[] = {'"', '\\', ',', '}', ']', '0', '-', '.', 'e', '\x01', '\xC3', ' '};
  // The step is larger than a sixth of the count, so at most six files are damaged: with 11 texts
  // it is 11 / 6 + 1 = 2, which takes files 0, 2, 4, 6, 8 and 10.
  for (size_t f = 0; f < texts.size(); f += texts.size() / 6 + 1) {
    const std::string& text = texts[f];
    for (size_t k = 1; k <= 40; ++k) {
      // Dividing by 41 while k stops at 40 keeps the spot inside a non-empty text: 4100 bytes give
      // 100, 200 and so on up to 4000.
      const size_t at = text.size() * k / 41;
      // The view ends at the cut but the rest of the file still follows in memory, so a reader
      // that ignored the view's length would see more text and disagree.
      EXPECT_EQ(Disagreement(std::string_view(text).substr(0, at)), "") << "file " << f << " cut at " << at;
      std::string changed = text;
      // Twelve replacements over forty spots, so each is used at least three times; k = 1 picks
      // the backslash and k = 12 wraps round to the quote.
      changed[at] = replacements[k % sizeof(replacements)];
      EXPECT_EQ(Disagreement(changed), "") << "file " << f << " byte " << at << " replaced";
      std::string shorter = text;
      shorter.erase(at, 1);
      EXPECT_EQ(Disagreement(shorter), "") << "file " << f << " byte " << at << " removed";
    }
  }
}

}  // namespace
}  // namespace sk
