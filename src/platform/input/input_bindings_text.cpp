// The text form of the binding table, for the settings store.
#include "platform/input/input_bindings.h"

namespace sk {

namespace {

// Empty slots are skipped and leave no mark, so a gap between slots closes on reload. A binding
// with key 44 and pad button 0 becomes "k44,p0"; one with nothing bound becomes an empty string.
void AppendSlots(std::string& out, const ButtonBinding& b) {
  bool first = true;
  auto item = [&](char kind, int value) {
    if (!first) out += ',';
    first = false;
    out += kind;
    out += std::to_string(value);
  };
  for (E_Scancode k : b.keys)
    if (k != kScanNone) item('k', k);
  for (E_PadButton p : b.pads)
    if (p != kPadNone) item('p', p);
}

// Accepts digits only, so a sign or a space fails. The six-digit limit keeps v at 999999 or less,
// which an int holds without overflow. out is written only on success.
bool ParseInt(std::string_view s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

// Resets b first, so an entry replaces the old binding instead of adding to it, and an empty list
// clears it. On failure b may be left half filled; Load can allow that because it parses into a
// copy.
bool ParseSlots(std::string_view items, ButtonBinding& b) {
  b = ButtonBinding{};
  int keys = 0, pads = 0;
  while (!items.empty()) {
    size_t comma = items.find(',');
    std::string_view item = items.substr(0, comma);
    // Without the npos test, comma + 1 would wrap to 0 and the loop would see the same text
    // forever.
    items = comma == std::string_view::npos ? std::string_view{} : items.substr(comma + 1);
    int v = 0;
    // Keys start at 1 because 0 is kScanNone, while 0 is a valid pad button.
    if (item.size() >= 2 && item[0] == 'k' && ParseInt(item.substr(1), 1, kScancodeCount - 1, v)) {
      if (keys == ButtonBinding::kKeySlots) return false;
      b.keys[keys++] = static_cast<E_Scancode>(v);
    } else if (item.size() >= 2 && item[0] == 'p' && ParseInt(item.substr(1), 0, kPadButtonCount - 1, v)) {
      if (pads == ButtonBinding::kPadSlots) return false;
      b.pads[pads++] = static_cast<E_PadButton>(v);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Each axis takes three entries: name-, name+ and name~ for the stick. Stick axis 0, inverted, is
// written as "Horizontal~=0i;".
std::string InputBindings::Save() const {
  std::string out;
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    out += VirtualButtonName(static_cast<E_VirtualButton>(i));
    out += '=';
    AppendSlots(out, buttons[i]);
    out += ';';
  }
  for (int i = 0; i < kVirtualAxisCount; ++i) {
    std::string_view name = VirtualAxisName(static_cast<E_VirtualAxis>(i));
    out.append(name).append("-=");
    AppendSlots(out, axes[i].negative);
    out.append(";").append(name).append("+=");
    AppendSlots(out, axes[i].positive);
    out.append(";").append(name).append("~=");
    if (axes[i].stick != kPadAxisNone) out += std::to_string(static_cast<int>(axes[i].stick));
    if (axes[i].invertStick) out += 'i';
    out += ';';
  }
  return out;
}

// Works on a copy and assigns it at the end, so a bad entry leaves the live table untouched.
// Inputs the text doesn't mention keep their current bindings, and a repeated entry overrides the
// earlier one.
bool InputBindings::Load(std::string_view text, std::string& error) {
  InputBindings t = *this;
  while (!text.empty()) {
    size_t semi = text.find(';');
    std::string_view entry = text.substr(0, semi);
    text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
    if (entry.empty()) continue;
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos) return error = "input bindings: entry '" + std::string(entry) + "' has no '='", false;
    std::string_view name = entry.substr(0, eq), items = entry.substr(eq + 1);
    auto fail = [&] { error = "input bindings: bad entry '" + std::string(entry) + "'"; return false; };
    E_VirtualButton button;
    E_VirtualAxis axis;
    if (FindVirtualButton(name, button)) {
      if (!ParseSlots(items, t.Button(button))) return fail();
    } else if (name.size() > 1 && FindVirtualAxis(name.substr(0, name.size() - 1), axis)) {
      AxisBinding& a = t.Axis(axis);
      char which = name.back();
      if (which == '-' || which == '+') {
        if (!ParseSlots(items, which == '-' ? a.negative : a.positive)) return fail();
      } else if (which == '~') {
        // The 'i' has to come off before the number is parsed: "1i" gives stick 1 inverted, and
        // "i" alone gives no stick but keeps the flag.
        a.invertStick = !items.empty() && items.back() == 'i';
        if (a.invertStick) items.remove_suffix(1);
        int v = 0;
        if (items.empty()) a.stick = kPadAxisNone;
        else if (ParseInt(items, 0, kPadAxisCount - 1, v)) a.stick = static_cast<E_PadAxis>(v);
        else return fail();
      } else {
        return fail();
      }
    } else {
      return error = "input bindings: unknown input '" + std::string(name) + "'", false;
    }
  }
  *this = t;
  return true;
}

}  // namespace sk
