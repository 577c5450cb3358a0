#pragma once
// Base of the per-screen translation components. Each screen's component has one reference per
// text object of that screen (fields named after the label) and a table giving each label's
// Turkish and English text. Every frame the stored language picks a column and every label gets
// that text, so a language change shows on the next frame without reloading; with no valid
// choice stored nothing is written and the scene's own texts stay.
// Cost per frame: one store lookup and one compare per label (texts are rewritten only when they
// differ, so steady frames do not allocate).
#include <span>
#include <string_view>

#include "menus/language.h"
#include "menus/menu_nodes.h"
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

template <class T>
struct TranslationRow {
  const char* label;        // the field name in scene data
  NodeHandle T::*field;
  const char* turkish;
  const char* english;
};

// The row of `label` in T's table, or null: for the game's own words that reuse a screen's text.
template <class T>
const TranslationRow<T>* FindRow(std::string_view label) {
  for (const TranslationRow<T>& row : T::Rows())
    if (label == row.label) return &row;
  return nullptr;
}

template <class T>
class TranslationComponent : public Component {
 public:
  void Update() override { Apply(CurrentLanguage()); }

  // Writes one column into every label (None writes nothing).
  void Apply(E_Language language) {
    if (language == E_Language::None) return;
    T& self = static_cast<T&>(*this);
    for (const TranslationRow<T>& row : T::Rows())
      SetNodeText(self.*row.field, language == E_Language::Turkish ? row.turkish : row.english);
  }

  // Registers the component type with one reference field per label of its table.
  static void Register(const char* typeName) {
    TypeBuilder<T> b = ComponentRegistry::Get().Register<T>(typeName);
    for (const TranslationRow<T>& row : T::Rows()) b.Field(row.label, row.field);
  }
};

}  // namespace sk
