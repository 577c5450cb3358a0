#pragma once
// Registers the render components (cameras, light, materials, meshes, actor renderer, particles,
// sprite batches, texts, widgets) and their enumerations and records with the ComponentRegistry,
// so scene and template files can use them. Call once at start-up.
namespace sk {

void RegisterRenderComponents();

}  // namespace sk
