#pragma once
// A store kept whole as one text in a slot that is replaced in one step (the browser's
// localStorage entry on the web). Every commit writes the full text of every value, so what the
// slot holds is always a whole save, the old one or the new one: a tab closed mid-commit can lose
// only that frame. A slot that already holds text which does not read as a store is kept aside
// untouched under another name, with one log line naming the slot and the line, and the game
// starts on defaults.
//
// The text: a first line "steel-karma-store 1", then one line per value, sorted by key:
// "<kind>\t<key>\t<value>" with kind i (int), f (float, %.9g, which reads back exactly) or s
// (text); in keys and texts a backslash, a tab, a line break and a NUL are written \\, \t, \n
// and \0.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.h"

namespace sk {

class TextSlot {
 public:
  virtual ~TextSlot() = default;
  // The slot's text; nullopt when it holds none (a first start).
  virtual std::optional<std::string> Read() = 0;
  // Replaces the text in one step. False with the reason (storage full, not allowed) in `error`.
  virtual bool Write(const std::string& text, std::string& error) = 0;
  // Keeps a text that does not read as a store beside the slot; returns where, for the log line.
  virtual std::string KeepAside(const std::string& text) = 0;
  virtual std::string Describe() const = 0;
};

// A slot in memory (tests, and a browser that refuses storage).
class MemoryTextSlot : public TextSlot {
 public:
  std::optional<std::string> text;
  std::optional<std::string> asideText;
  std::string failWith;  // while set, writes fail with this reason
  int writes = 0;

  std::optional<std::string> Read() override { return text; }
  bool Write(const std::string& t, std::string& error) override;
  std::string KeepAside(const std::string& t) override {
    asideText = t;
    return "the memory slot's aside copy";
  }
  std::string Describe() const override { return "the memory slot"; }
};

class SlotKeyValueStore : public KeyValueStore {
 public:
  // Reads the slot's values (none when it is empty or unreadable, see above).
  static std::unique_ptr<SlotKeyValueStore> Open(std::unique_ptr<TextSlot> slot);

  // The text form of `values`, and back; Decode names the first bad line in `error`.
  static std::string Encode(const std::map<std::string, Value, std::less<>>& values);
  static bool Decode(std::string_view text, std::map<std::string, Value, std::less<>>& values, std::string& error);

  TextSlot& Slot() { return *slot_; }

 protected:
  bool WriteChanges(bool savePoint, std::string& error) override;
  std::string Describe() const override { return slot_->Describe(); }

 private:
  explicit SlotKeyValueStore(std::unique_ptr<TextSlot> slot) : slot_(std::move(slot)) {}
  std::unique_ptr<TextSlot> slot_;
};

}  // namespace sk
