#pragma once
// Registers ClipPlayer, BodyPart and BodyPalette (and their enumerations) with the
// ComponentRegistry so scene and template files can use them. Call once at start-up.
namespace sk {

void RegisterClipComponents();

}  // namespace sk
