#pragma once
// Resources by path: "Enemies/EnemySwordsMan" of kind "templates" is the file
// content/templates/Enemies/EnemySwordsMan.json, looked up in the source content folder first
// and in the build's generated content folder second. Templates are parsed once and cached for
// the engine's life; Instantiate builds a fresh live node tree from one. A missing or malformed
// resource yields null and one log line naming the file (and the JSON pointer).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data_value.h"
#include "platform/math3d.h"

namespace sk {

class SceneNode;
class ReadContext;

class Resources {
 public:
  Resources(std::string contentDir, std::string generatedDir);

  const std::string& ContentDir() const { return contentDir_; }
  const std::string& GeneratedDir() const { return generatedDir_; }
  // Full path of content/<kind>/<path><ext> (source first, then generated); empty when absent.
  std::string Resolve(std::string_view kind, std::string_view path, std::string_view ext) const;

  // The parsed template, or null (one log line) when missing or not valid JSON.
  const DataValue* LoadTemplate(std::string_view path);
  // Builds the template into a live node at the given place; null when the template is missing
  // or does not describe a valid node tree.
  SceneNode* Instantiate(std::string_view path, Vec3 position = {}, Quat rotation = {}, SceneNode* parent = nullptr);
  SceneNode* Instantiate(const DataValue& nodeDesc, std::string_view fileName, Vec3 position, Quat rotation,
                         SceneNode* parent = nullptr);

  // Builds an off-scene node tree from a node description (see docs/content.md). Returns null and
  // leaves the fault in `ctx` on error. References are resolved by the caller (ctx.ResolveRefs).
  std::unique_ptr<SceneNode> BuildNode(const DataValue& desc, ReadContext& ctx);

  // Parses any data file of the content tree, cached like templates (clip libraries, layouts).
  const DataValue* LoadData(std::string_view kind, std::string_view path);

  static Resources& Current();  // of the current engine

 private:
  std::string contentDir_;
  std::string generatedDir_;
  std::map<std::string, std::unique_ptr<DataValue>, std::less<>> cache_;
};

}  // namespace sk
