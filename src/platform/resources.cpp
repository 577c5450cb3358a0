/*
 * Finds JSON files under two content roots, parses and caches them, and turns node descriptions
 * into trees. Instantiate by path gets a cached document through LoadTemplate and LoadData,
 * BuildNode makes an unattached tree from it, references are resolved, and the engine adopts the
 * result. BuildNode recurses for children and for templates, which may themselves build on
 * templates. Faults gather in a ReadContext, Instantiate logs them once, and the partial tree is
 * discarded.
 */
#include "platform/resources.h"

#include <filesystem>

#include "platform/component_registry.h"
#include "platform/content_dir.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

// An explicit argument wins, then a non-empty environment variable, then the build's default. The
// generated folder has no environment override.
Resources::Resources(std::string contentDir, std::string generatedDir) {
  const char* env = std::getenv("STEEL_KARMA_CONTENT_DIR");
  if (contentDir.empty() && env && *env) contentDir = env;
  contentDir_ = contentDir.empty() ? BuildContentDir() : std::move(contentDir);
  generatedDir_ = generatedDir.empty() ? BuildGeneratedDir() : std::move(generatedDir);
}

Resources& Resources::Current() { return Engine::Current()->Res(); }

// Kind "templates", path "A/B" and ext ".json" give "templates/A/B.json" under each root. The ".."
// test is a plain substring search, so a name like "a..b" is refused too.
std::string Resources::Resolve(std::string_view kind, std::string_view path, std::string_view ext) const {
  // Resource paths are ours (data files, code); still, never let one climb out of the tree.
  if (path.find("..") != std::string_view::npos || (!path.empty() && path[0] == '/')) return {};
  std::string rel = std::string(kind) + "/" + std::string(path) + std::string(ext);
  std::error_code ec;
  for (const std::string* root : {&contentDir_, &generatedDir_}) {
    std::string full = *root + "/" + rel;
    // The error_code overload makes a failed file query count as "not a file" instead of throwing,
    // so the search goes on to the next root.
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return {};
}

const DataValue* Resources::LoadData(std::string_view kind, std::string_view path) {
  // The kind is part of the key, so the same path under two kinds gets two cache entries.
  std::string key = std::string(kind) + ":" + std::string(path);
  auto it = cache_.find(key);
  // A null entry is a remembered failure: it returns null again without another disk read or log
  // line.
  if (it != cache_.end()) return it->second.get();
  std::string file = Resolve(kind, path, ".json");
  if (file.empty()) {
    Log("resource %.*s/%.*s not found", static_cast<int>(kind.size()), kind.data(), static_cast<int>(path.size()), path.data());
    cache_.emplace(key, nullptr);
    return nullptr;
  }
  std::string text, error;
  auto doc = std::make_unique<DataValue>();
  if (!ReadTextFile(file, text, &error) || !ParseJson(text, file, *doc, error)) {
    Log("%s", error.c_str());
    cache_.emplace(key, nullptr);
    return nullptr;
  }
  // Taken before the move. The map owns the document through a unique_ptr, so this pointer stays
  // valid while later entries are added.
  const DataValue* raw = doc.get();
  cache_.emplace(key, std::move(doc));
  return raw;
}

const DataValue* Resources::LoadTemplate(std::string_view path) { return LoadData("templates", path); }

namespace {
// Applies one component entry to the node: looks up the type, reuses or creates the component,
// then reads "enabled" and the remaining fields. On false the fault is in ctx and the component
// may be half configured, so the caller must drop the node.
bool ReadComponent(SceneNode& node, const DataValue& desc, ReadContext& ctx) {
  if (!desc.IsObject()) return ctx.FailValue("a component object", desc);
  const DataValue* type = desc.Find("type");
  if (!type || !type->IsString()) {
    ReadContext::Scope s(ctx, "type");
    return ctx.Fail("the component's type name");
  }
  const TypeDesc* td = ComponentRegistry::Get().Find(type->AsString());
  if (!td || !td->create) {
    ReadContext::Scope s(ctx, "type");
    return ctx.Fail("a known component type, found \"" + type->AsString() + "\"");
  }
  // A component of a type the node already has (from its template) is overridden in place.
  Component* target = nullptr;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = *node.ComponentAt(i);
    // Looks up by the exact run-time type, so a component of a derived class is not taken for its
    // base.
    const TypeDesc* existing = ComponentRegistry::Get().Find(std::type_index(typeid(c)));
    if (existing == td) {
      target = node.ComponentAt(i);
      break;
    }
  }
  if (!target) target = node.AttachComponent(td->create(), td->phaseMask);
  ctx.NoteComponent(target, td);
  if (const DataValue* enabled = desc.Find("enabled")) {
    ReadContext::Scope s(ctx, "enabled");
    bool on = true;
    if (!ReadBool(*enabled, on, ctx)) return false;
    target->SetEnabled(on);
  }
  return td->ReadFields(target, desc, ctx, {"type", "enabled"});
}
}  // namespace

// Starts from a template's tree or a blank node, then applies the description's keys on top, so
// keys that are absent keep the template's values. The template is built before the loop, wherever
// its key stands in the JSON. Returning null frees everything built so far.
std::unique_ptr<SceneNode> Resources::BuildNode(const DataValue& desc, ReadContext& ctx) {
  if (!desc.IsObject()) {
    ctx.FailValue("a node object", desc);
    return nullptr;
  }
  std::unique_ptr<SceneNode> node;
  if (const DataValue* tpl = desc.Find("template")) {
    ReadContext::Scope s(ctx, "template");
    if (!tpl->IsString()) {
      ctx.FailValue("a template path", *tpl);
      return nullptr;
    }
    const DataValue* tdesc = LoadTemplate(tpl->AsString());
    if (!tdesc) {
      ctx.Fail("an existing, valid template, \"" + tpl->AsString() + "\" is not");
      return nullptr;
    }
    std::string file = Resolve("templates", tpl->AsString(), ".json");
    // The template gets its own context, so its ids are defined apart from the outer file's and
    // its faults are reported against its own file. Its error text is then wrapped into the outer
    // one.
    ReadContext inner(file);
    node = BuildNode(*tdesc, inner);
    // The template's references are resolved within its own context before that context is merged
    // into the outer one.
    if (node && !inner.ResolveRefs(false)) node.reset();
    if (!node) {
      ctx.Fail("a valid template (" + inner.Error() + ")");
      return nullptr;
    }
    // The id is needed here, ahead of the loop that reads and defines it.
    const DataValue* id = desc.Find("id");
    ctx.AdoptTemplate(inner, id && id->IsString() ? id->AsString() : std::string());
  } else {
    node = std::make_unique<SceneNode>("node");
  }
  SceneNode& n = *node;
  for (const auto& [key, value] : desc.Members()) {
    ReadContext::Scope s(ctx, key);
    bool ok = true;
    if (key == "template") {
      continue;
    } else if (key == "id") {
      std::string id;
      ok = ReadString(value, id, ctx);
      ok = ok && ctx.DefineId(id, &n);
    } else if (key == "name") {
      std::string name;
      ok = ReadString(value, name, ctx);
      if (ok) n.SetName(name);
    } else if (key == "layer") {
      int layer = 0;
      ok = ReadInt(value, layer, ctx);
      if (ok && (layer < 0 || layer > 31)) ok = ctx.Fail("a layer 0-31, found " + std::to_string(layer));
      if (ok) n.SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      ok = ReadBool(value, active, ctx);
      if (ok) n.SetActive(active);
    } else if (key == "survive") {
      bool survive = false;
      ok = ReadBool(value, survive, ctx);
      if (ok) n.SetSurviveSceneLoad(survive);
    } else if (key == "position") {
      Vec3 p;
      ok = ReadVec3(value, p, ctx);
      if (ok) n.SetLocalPosition(p);
    } else if (key == "rotation") {
      Quat q;
      ok = ReadQuat(value, q, ctx);
      if (ok) n.SetLocalRotation(q);
    } else if (key == "scale") {
      Vec3 sc;
      ok = ReadVec3(value, sc, ctx);
      if (ok) n.SetLocalScale(sc);
    } else if (key == "components") {
      if (!value.IsArray()) {
        ok = ctx.FailValue("an array of components", value);
      } else {
        // Stops at the first bad entry, so the first fault is the one reported.
        for (size_t i = 0; ok && i < value.Items().size(); ++i) {
          ReadContext::Scope cs(ctx, i);
          ok = ReadComponent(n, value.Items()[i], ctx);
        }
      }
    } else if (key == "children") {
      if (!value.IsArray()) {
        ok = ctx.FailValue("an array of nodes", value);
      } else {
        // Children are appended, so those that came from the template stay and come first.
        for (size_t i = 0; ok && i < value.Items().size(); ++i) {
          ReadContext::Scope cs(ctx, i);
          std::unique_ptr<SceneNode> child = BuildNode(value.Items()[i], ctx);
          ok = child != nullptr;
          if (ok) {
            // The tree is not in a scene yet, so the link is made by hand. The child must be
            // marked dirty because its world transform now depends on this parent.
            child->parent_ = &n;
            child->MarkWorldDirty();
            n.children_.push_back(std::move(child));
          }
        }
      }
    } else {
      // An unknown key fails the whole node, so a misspelt field such as "postion" is reported
      // instead of being silently ignored.
      ok = ctx.Fail("a node field (id, name, layer, active, survive, position, rotation, scale, template, "
                    "components, children), found \"" + key + "\"");
    }
    if (!ok) return nullptr;
  }
  return node;
}

SceneNode* Resources::Instantiate(const DataValue& desc, std::string_view fileName, Vec3 position, Quat rotation,
                                  SceneNode* parent) {
  ReadContext ctx{std::string(fileName)};
  std::unique_ptr<SceneNode> node = BuildNode(desc, ctx);
  // References wait until the whole tree exists, since a node may refer to one that is described
  // later.
  if (!node || !ctx.ResolveRefs()) {
    Log("%s", ctx.Error().c_str());
    return nullptr;
  }
  // The caller's place replaces the root's own position and rotation before the engine sees the
  // node; the described scale is kept.
  node->SetLocalPosition(position);
  node->SetLocalRotation(rotation);
  Engine* e = Engine::Current();
  // Without an engine the unique_ptr destroys the tree and the caller gets null.
  return e ? e->Adopt(std::move(node), parent) : nullptr;
}

SceneNode* Resources::Instantiate(std::string_view path, Vec3 position, Quat rotation, SceneNode* parent) {
  const DataValue* desc = LoadTemplate(path);
  if (!desc) return nullptr;
  return Instantiate(*desc, Resolve("templates", path, ".json"), position, rotation, parent);
}

}  // namespace sk
