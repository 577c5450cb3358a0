#include "registration.h"

#include "platform/key_value_store.h"
#include "sample_components.h"

namespace sk {

void RegisterAllComponents() { RegisterSampleComponents(); }

bool OpenUserStore(const std::string& /*dataDirOption*/, std::unique_ptr<KeyValueStore>& out, std::string& /*error*/) {
  out = std::make_unique<MemoryKeyValueStore>();
  return true;
}

}  // namespace sk
