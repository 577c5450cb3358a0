/*
 * Resolves a node, looks for a component on it and acts on that. TextOf alone decides which
 * component holds a node's text, so reading and writing a caption agree.
 */
#include "menus/menu_nodes.h"

#include "platform/audio/audio_source.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_label.h"
#include "platform/render/ui_toggle.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// The pointer leads into the component itself, so it must not be kept beyond the component's life.
std::string* TextOf(SceneNode* n) {
  if (!n) return nullptr;
  if (auto* l = n->GetComponent<UiLabel>()) return &l->text;
  if (auto* b = n->GetComponent<UiButton>()) return &b->text;
  if (auto* t = n->GetComponent<UiToggle>()) return &t->text;
  if (auto* r = n->GetComponent<TextRenderer>()) return &r->text;
  return nullptr;
}

}  // namespace

void ShowNode(NodeHandle node, bool visible) {
  if (SceneNode* n = node.Get()) n->SetActive(visible);
}

bool IsNodeShown(NodeHandle node) {
  SceneNode* n = node.Get();
  return n && n->ActiveSelf();
}

void SetNodeText(SceneNode* node, std::string_view text) {
  std::string* t = TextOf(node);
  if (t && *t != text) t->assign(text);
}

void SetNodeText(NodeHandle node, std::string_view text) { SetNodeText(node.Get(), text); }

// The view refers to the widget's own string; copy it if it must outlast a change of that text or
// the widget itself.
std::string_view NodeText(NodeHandle node) {
  std::string* t = TextOf(node.Get());
  return t ? std::string_view(*t) : std::string_view();
}

void PlayNodeSound(NodeHandle node) {
  SceneNode* n = node.Get();
  if (!n) return;
  if (auto* a = n->GetComponent<AudioSource>()) a->Play();
}

}  // namespace sk
