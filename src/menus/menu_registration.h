#pragma once
namespace sk {
// Registers every component of the menus module (main menu, settings, pause, loading, comics,
// translations) with the component registry. Once per process; later calls do nothing.
void RegisterMenuComponents();
}  // namespace sk
