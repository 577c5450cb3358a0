#pragma once
// Maps the type names used in scene and template files to component factories, and field names
// to fields. Register each component type once at start-up:
//   ComponentRegistry::Get().Register<Spinner>("Spinner")
//       .Field("degreesPerSecond", &Spinner::degreesPerSecond)
//       .Field("target", &Spinner::target);          // NodeHandle: {"ref": "<id>"}
// Field types understood: bool, int, float, std::string, Vec2, Vec3, Quat (Euler degrees [x,y,z]
// or [x,y,z,w]), enums (registered names or numbers), NodeHandle and ComponentRef<T> (references
// by id within the same file), std::vector of any of these, and structs registered with
// RegisterStruct. Reading a file is all-or-nothing: the first fault stops it with a message naming
// the file, the JSON pointer and what was expected.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/data_value.h"
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/scene_node.h"

namespace sk {

// A reference to a component on a node of the same file, resolved when used.
template <class T>
struct ComponentRef {
  NodeHandle node;
  T* Get() const {
    SceneNode* n = node.Get();
    return n ? n->GetComponent<T>() : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

// State of one file being read: where we are (for errors) and the references to fix up once
// every node of the file exists.
class ReadContext {
 public:
  explicit ReadContext(std::string file) : file_(std::move(file)) {}
  const std::string& File() const { return file_; }
  const std::string& Pointer() const { return pointer_; }
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records the first fault: "<file>: at <pointer>: expected <what>".
  bool Fail(std::string_view expected);
  bool FailValue(std::string_view expected, const DataValue& got);

  // RAII step into a member name or array index for the JSON pointer.
  class Scope {
   public:
    Scope(ReadContext& c, std::string_view key);
    Scope(ReadContext& c, size_t index);
    ~Scope();

   private:
    ReadContext& c_;
    size_t size_;
  };

  void DeferRef(NodeHandle* target, std::string id);
  // False (with an error naming both places) when the id is already a node of this file.
  bool DefineId(const std::string& id, SceneNode* node);
  bool ResolveRefs();  // false (with an error) when an id is unknown

 private:
  std::string file_;
  std::string pointer_;
  std::string error_;
  struct Fixup {
    NodeHandle* target;
    std::string id;
    std::string pointer;
  };
  std::vector<Fixup> fixups_;
  struct Id {
    std::string id;
    SceneNode* node;
    std::string pointer;
  };
  std::vector<Id> ids_;
};

template <class T, class Enable = void>
struct FieldCodec;

using FieldReader = std::function<bool(void* object, const DataValue& value, ReadContext& ctx)>;

struct FieldDesc {
  std::string name;
  FieldReader read;
};

struct TypeDesc {
  std::string name;
  std::vector<FieldDesc> fields;
  std::function<std::unique_ptr<Component>()> create;  // components only
  uint8_t phaseMask = 0;
  const FieldDesc* FindField(std::string_view n) const {
    for (const FieldDesc& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  // Reads an object's members into `object`; unknown members are faults. `skip` names members
  // the caller handles itself.
  bool ReadFields(void* object, const DataValue& v, ReadContext& ctx,
                  std::initializer_list<std::string_view> skip = {}) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDesc& desc) : desc_(desc) {}
  // `C` is T or a base of T (fields inherited from a base class).
  template <class M, class C>
  TypeBuilder& Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    desc_.fields.push_back(FieldDesc{std::string(name), [member](void* o, const DataValue& v, ReadContext& c) {
                                       return FieldCodec<M>::Read(v, static_cast<T*>(o)->*member, c);
                                     }});
    return *this;
  }

 private:
  TypeDesc& desc_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  template <class T>
  TypeBuilder<T> Register(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeDesc& d = Add(name, std::type_index(typeid(T)));
    d.create = [] { return std::unique_ptr<Component>(new T()); };
    d.phaseMask = PhaseMaskOf<T>();
    return TypeBuilder<T>(d);
  }
  template <class S>
  TypeBuilder<S> RegisterStruct(std::string_view name) {
    return TypeBuilder<S>(Add(name, std::type_index(typeid(S))));
  }
  template <class E>
  void RegisterEnum(std::vector<std::string> names) {
    AddEnum(std::type_index(typeid(E)), std::move(names));
  }

  const TypeDesc* Find(std::string_view name) const;
  const TypeDesc* Find(std::type_index type) const;
  const std::vector<std::string>* EnumNames(std::type_index type) const;

 private:
  TypeDesc& Add(std::string_view name, std::type_index type);
  void AddEnum(std::type_index type, std::vector<std::string> names);
  struct Entry {
    std::type_index type;
    std::unique_ptr<TypeDesc> desc;
  };
  std::vector<Entry> types_;
  std::vector<std::pair<std::type_index, std::vector<std::string>>> enums_;
};

// ---- codecs ----
bool ReadBool(const DataValue& v, bool& out, ReadContext& c);
bool ReadInt(const DataValue& v, int& out, ReadContext& c);
bool ReadFloat(const DataValue& v, float& out, ReadContext& c);
bool ReadString(const DataValue& v, std::string& out, ReadContext& c);
bool ReadVec2(const DataValue& v, Vec2& out, ReadContext& c);
bool ReadVec3(const DataValue& v, Vec3& out, ReadContext& c);
bool ReadQuat(const DataValue& v, Quat& out, ReadContext& c);
bool ReadNodeRef(const DataValue& v, NodeHandle& out, ReadContext& c);
bool ReadEnum(const DataValue& v, int& out, std::type_index type, ReadContext& c);
bool ReadStruct(const DataValue& v, void* out, std::type_index type, ReadContext& c);

template <> struct FieldCodec<bool> { static bool Read(const DataValue& v, bool& o, ReadContext& c) { return ReadBool(v, o, c); } };
template <> struct FieldCodec<int> { static bool Read(const DataValue& v, int& o, ReadContext& c) { return ReadInt(v, o, c); } };
template <> struct FieldCodec<float> { static bool Read(const DataValue& v, float& o, ReadContext& c) { return ReadFloat(v, o, c); } };
template <> struct FieldCodec<std::string> { static bool Read(const DataValue& v, std::string& o, ReadContext& c) { return ReadString(v, o, c); } };
template <> struct FieldCodec<Vec2> { static bool Read(const DataValue& v, Vec2& o, ReadContext& c) { return ReadVec2(v, o, c); } };
template <> struct FieldCodec<Vec3> { static bool Read(const DataValue& v, Vec3& o, ReadContext& c) { return ReadVec3(v, o, c); } };
template <> struct FieldCodec<Quat> { static bool Read(const DataValue& v, Quat& o, ReadContext& c) { return ReadQuat(v, o, c); } };
template <> struct FieldCodec<NodeHandle> { static bool Read(const DataValue& v, NodeHandle& o, ReadContext& c) { return ReadNodeRef(v, o, c); } };
template <class T>
struct FieldCodec<ComponentRef<T>> {
  static bool Read(const DataValue& v, ComponentRef<T>& o, ReadContext& c) { return ReadNodeRef(v, o.node, c); }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const DataValue& v, E& o, ReadContext& c) {
    int i = static_cast<int>(o);
    if (!ReadEnum(v, i, std::type_index(typeid(E)), c)) return false;
    o = static_cast<E>(i);
    return true;
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const DataValue& v, std::vector<T>& o, ReadContext& c) {
    if (!v.IsArray()) return c.FailValue("an array", v);
    // Sized first: references into the elements must stay valid until they are resolved.
    o.clear();
    o.resize(v.Items().size());
    for (size_t i = 0; i < v.Items().size(); ++i) {
      ReadContext::Scope s(c, i);
      if (!FieldCodec<T>::Read(v.Items()[i], o[i], c)) return false;
    }
    return true;
  }
};
template <class T>
struct IsGenericField : std::false_type {};
template <class T>
struct IsGenericField<std::vector<T>> : std::true_type {};
template <class T>
struct IsGenericField<ComponentRef<T>> : std::true_type {};
// Any other class type: a struct registered with RegisterStruct.
template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && !IsGenericField<S>::value>> {
  static bool Read(const DataValue& v, S& o, ReadContext& c) { return ReadStruct(v, &o, std::type_index(typeid(S)), c); }
};

}  // namespace sk
