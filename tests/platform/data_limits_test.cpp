// Data files that would take the game down: nesting past the limit is refused with the file and
// the JSON pointer, a tree of any depth is torn down without recursion, and files are read with a
// size cap (and only when they are regular files).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data_value.h"

namespace sk {
namespace {

std::string Nested(int depth, const char* open, const char* close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string RepeatPointer(const char* segment, int count) {
  std::string pointer;
  for (int i = 0; i < count; ++i) pointer += segment;
  return pointer;
}

TEST(DataLimits, NestingPastTheLimitIsRefusedWithTheFileAndThePointer) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
    std::string pointer;
  };
  const Case cases[] = {
      {"arrays at the limit", Nested(kMaxDataNesting, "[", "]"), true, ""},
      {"arrays one past", Nested(kMaxDataNesting + 1, "[", "]"), false, RepeatPointer("/0", kMaxDataNesting)},
      {"arrays 500 000 deep", Nested(500000, "[", "]"), false, RepeatPointer("/0", kMaxDataNesting)},
      {"objects one past", Nested(kMaxDataNesting + 1, "{\"a/b\":", "}"), false, RepeatPointer("/a~1b", kMaxDataNesting)},
      {"deep inside a real shape", "{\"nodes\": [{\"name\": \"x\"}, " + Nested(kMaxDataNesting, "[", "]") + "]}", false,
       "/nodes/1" + RepeatPointer("/0", kMaxDataNesting - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataValue doc;
    std::string error;
    EXPECT_EQ(ParseJson(c.text, "scenes/deep.json", doc, error), c.ok) << error;
    if (c.ok) continue;
    EXPECT_EQ(error.rfind("scenes/deep.json: at " + c.pointer + ": nested deeper than 256 levels", 0), 0u) << error.substr(0, 200);
    EXPECT_TRUE(doc.IsNull());
  }
}

TEST(DataLimits, ADeepTreeIsTornDownWithoutRecursion) {
  // Far deeper than any stack would survive with a recursive destructor (built by hand: the
  // parser would refuse it).
  DataValue v = DataValue::MakeArray();
  for (int i = 0; i < 2000000; ++i) {
    DataValue outer = i % 2 ? DataValue::MakeArray() : DataValue::MakeObject();
    if (outer.IsArray()) outer.Items().push_back(std::move(v));
    else outer.Members().emplace_back("k", std::move(v));
    v = std::move(outer);
  }
  DataValue copy = DataValue::MakeArray();
  copy.Items().push_back(DataValue::MakeNumber(1, true));
  v = std::move(copy);  // the old tree goes here
  EXPECT_EQ(v.Size(), 1u);
}

TEST(DataLimits, FilesAreReadWithASizeCapAndOnlyWhenRegular) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sk-limits-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "a-folder.json");
  const std::string file = (dir / "big.json").string();
  std::ofstream(file) << std::string(4096, ' ');
  std::string text, error;
  EXPECT_TRUE(ReadTextFile(file, text, &error, 4096));
  EXPECT_EQ(text.size(), 4096u);
  EXPECT_FALSE(ReadTextFile(file, text, &error, 4095));
  EXPECT_EQ(error, file + ": 4096 bytes, more than the 4095 a data file may hold");
  EXPECT_FALSE(ReadTextFile((dir / "a-folder.json").string(), text, &error));
  EXPECT_EQ(error, (dir / "a-folder.json").string() + ": cannot be read (not a regular file)");
  EXPECT_FALSE(ReadTextFile((dir / "missing.json").string(), text, &error));
  EXPECT_EQ(error, (dir / "missing.json").string() + ": cannot be read (No such file or directory)");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
