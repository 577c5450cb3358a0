/*
 * Keeps one text entry in the browser's localStorage behind the TextSlot interface. Two JavaScript
 * functions make the storage calls and turn exceptions into return values, which LocalStorageSlot
 * maps to an optional text or an error message. The slot holds just its key, so each Read asks the
 * browser again.
 */
#include <emscripten.h>

#include <cstdlib>

#include "platform/host_web/web_host.h"
#include "platform/slot_key_value_store.h"

// localStorage replaces an entry in one step, so the store's text there is always whole.
EM_JS(char*, sk_web_storage_read, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    // A missing entry gives a null pointer but a stored empty text gives a one-byte buffer, so
    // Read can tell the two apart.
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) { return 0; }
});

// 0: written; 1: the storage is full; 2: the page may not store anything (private mode, policy).
EM_JS(int, sk_web_storage_write, (const char* key, const char* text), {
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 0; }
  catch (e) { return (e && (e.name === 'QuotaExceededError' || e.code === 22)) ? 1 : 2; }
});

namespace sk {
namespace {

class LocalStorageSlot : public TextSlot {
 public:
  explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}

  std::optional<std::string> Read() override {
    char* p = sk_web_storage_read(key_.c_str());
    if (!p) return std::nullopt;
    // The buffer was allocated by _malloc in the JavaScript function and is owned here, so it is
    // copied before being freed.
    std::string text(p);
    std::free(p);
    return text;
  }
  bool Write(const std::string& text, std::string& error) override {
    switch (sk_web_storage_write(key_.c_str(), text.c_str())) {
      case 0: return true;
      case 1: error = "the browser's storage for this page is full"; return false;
      default: error = "the browser does not let this page store anything"; return false;
    }
  }
  std::string KeepAside(const std::string& text) override {
    // A separate key leaves the entry under key_ as it was: "save" becomes "save.unreadable".
    const std::string aside = key_ + ".unreadable";
    sk_web_storage_write(aside.c_str(), text.c_str());
    return "localStorage \"" + aside + "\"";
  }
  std::string Describe() const override { return "the browser's saves (localStorage \"" + key_ + "\")"; }

 private:
  std::string key_;
};

}  // namespace

std::unique_ptr<TextSlot> OpenLocalStorageSlot(const std::string& key) { return std::make_unique<LocalStorageSlot>(key); }

}  // namespace sk
