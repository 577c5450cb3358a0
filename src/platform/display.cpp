#include "platform/display.h"

namespace sk {

Display& Display::Current() {
  static Display fallback;  // no engine: requests go nowhere
  Engine* e = Engine::Current();
  return e ? e->System<Display>() : fallback;
}

}  // namespace sk
