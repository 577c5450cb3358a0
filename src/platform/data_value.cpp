#include "platform/data_value.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sk {

DataValue::~DataValue() {
  if (items_.empty() && members_.empty()) return;
  // The first levels are torn down the plain way, by their vectors (a data file is a few levels
  // deep: no moves, no work list). Below that, children are moved into a flat list and emptied
  // one by one, so each destructor call finds no children of its own: the depth of the tree never
  // becomes depth of the stack.
  constexpr int kPlainLevels = 32;
  static thread_local int plainDepth = 0;
  if (plainDepth < kPlainLevels) {
    ++plainDepth;
    items_.clear();
    members_.clear();
    --plainDepth;
    return;
  }
  std::vector<DataValue> pending;
  MoveChildrenTo(pending);
  while (!pending.empty()) {
    DataValue last = std::move(pending.back());
    pending.pop_back();
    last.MoveChildrenTo(pending);
  }
}

void DataValue::MoveChildrenTo(std::vector<DataValue>& out) {
  // Only children with children of their own are moved: a leaf (most of a document) is destroyed
  // in place with its vector, one level down.
  for (DataValue& item : items_)
    if (!item.items_.empty() || !item.members_.empty()) out.push_back(std::move(item));
  for (auto& member : members_)
    if (!member.second.items_.empty() || !member.second.members_.empty()) out.push_back(std::move(member.second));
  items_.clear();
  members_.clear();
}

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

bool ReadTextFile(const std::string& path, std::string& out, std::string* error, size_t limit) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("cannot be read (not a regular file)");
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    return fail(std::to_string(st.st_size) + " bytes, more than the " + std::to_string(limit) +
                " a data file may hold");
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);  // a file that shrank while read is taken as it is now
  return true;
}

}  // namespace sk
