#pragma once
namespace sk {
// Registers every component of the world module with the component registry.
void RegisterWorldComponents();
}  // namespace sk
