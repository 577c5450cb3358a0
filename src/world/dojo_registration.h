#pragma once
namespace sk {
// Registers the survival dojo's zone and its round records with the component registry.
void RegisterDojoComponents();
}  // namespace sk
