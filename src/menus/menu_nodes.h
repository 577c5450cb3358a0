#pragma once
// Small operations the menu components apply to the scene objects they reference: show or hide,
// write a caption, play the object's sound. Every one accepts a null or stale reference and does
// nothing then, because screens are laid out in data and a missing object must not stop a menu.
#include <string_view>

#include "platform/handle.h"

namespace sk {

class SceneNode;

void ShowNode(NodeHandle node, bool visible);
bool IsNodeShown(NodeHandle node);
// Writes the caption of the first text widget on the node: a label, a button, a toggle or a
// world text. Unchanged text is not rewritten.
void SetNodeText(SceneNode* node, std::string_view text);
void SetNodeText(NodeHandle node, std::string_view text);
// The caption as SetNodeText would write it (empty when the node has no text widget).
std::string_view NodeText(NodeHandle node);
// Plays the main clip of the node's audio source.
void PlayNodeSound(NodeHandle node);

}  // namespace sk
