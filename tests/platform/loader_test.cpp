/*
 * Writes small JSON scenes and templates into a scratch folder and loads them through the engine's
 * scene manager and resources. The fixture registers Probe and Holder with the component registry,
 * which ties JSON keys to members, lays out the files and only then builds the engine over that
 * folder. The tests check loaded values and references, the text of errors, that a failed load
 * leaves the previous scene in place, and that an asynchronous load spreads over frames. Scene
 * failures are read from LastError, template failures from a null result and the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/component_registry.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

enum class E_Mood { Calm, Angry };

struct Wave {
  int count = 0;
  std::string kind;
};

// Holds one field for each kind of value the tests load: numbers, flag, text, vector, enum, node
// reference, list of structs and list of floats.
class Probe : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec3 offset;
  E_Mood mood = E_Mood::Calm;
  NodeHandle target;
  std::vector<Wave> waves;
  std::vector<float> weights;
};

// A component that cannot work without its references.
class Holder : public Component {
 public:
  NodeHandle needed;  // required
  NodeHandle probe;   // when set, a node holding a Probe
};

// A scratch content tree per test: scenes/ and templates/ under a temp folder.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    auto& r = ComponentRegistry::Get();
    r.RegisterEnum<E_Mood>({"Calm", "Angry"});
    // Wave is described by its own fields, so that Probe's waves can be read as a list of objects.
    r.RegisterStruct<Wave>("Wave").Field("count", &Wave::count).Field("kind", &Wave::kind);
    r.Register<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("mood", &Probe::mood)
        .Field("target", &Probe::target)
        .Field("waves", &Probe::waves)
        .Field("weights", &Probe::weights);
    // Required and Kind each apply to the field named just before them: needed must be set, while
    // probe may stay unset but must point at a node with a Probe when it is set.
    r.Register<Holder>("Holder").Field("needed", &Holder::needed).Required().Field("probe", &Holder::probe).Kind<Probe>();
    // Process id and test name together keep tests from sharing a folder, even when several run in
    // parallel processes.
    dir = std::filesystem::temp_directory_path() / ("sk-loader-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Must come before the first Write: an ofstream does not create missing folders, and Write
    // does not report a failed open.
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates" / "Enemies");
    // The position in this list is the build index: good is 0, other is 1.
    Write("scenes/build.json", R"({"scenes": ["good", "other"]})");
    Write("templates/Enemies/Thing.json", R"({"name": "Thing", "components": [{"type": "Probe", "count": 2}],
      "children": [{"id": "eye", "name": "Eye"}]})");
    // Node a refers to b, which appears later in the file, so references can only be resolved
    // after the nodes have been read. Node b takes its Probe from the template and changes speed
    // alone.
    Write("scenes/good.json", R"({"nodes": [
      {"id": "a", "name": "A", "position": [1, 2, 3], "components": [
        {"type": "Probe", "count": 5, "speed": 1.5, "flag": true, "label": "hi", "offset": [0, 1, 0],
         "mood": "Angry", "target": {"ref": "b"}, "waves": [{"count": 3, "kind": "SwordsMan"}], "weights": [0.5, 1]}]},
      {"id": "b", "name": "B", "template": "Enemies/Thing", "components": [{"type": "Probe", "speed": 9}]}
    ]})");
    // Loaded first by the failure tests, as the scene that must still be there afterwards.
    Write("scenes/other.json", R"({"nodes": [{"name": "Other"}]})");
    // A template whose holder leaves its required reference to the scene that places it.
    Write("templates/Enemies/Holding.json", R"({"name": "Holding", "components": [{"type": "Holder"}],
      "children": [{"id": "grip", "name": "Grip", "components": [{"type": "Probe"}]}]})");
    EngineConfig config;
    config.contentDir = dir.string();
    // This folder is never created, so nothing in it can add to the content written above.
    config.generatedDir = (dir / "none").string();
    engine = std::make_unique<Engine>(config);
  }
  ~LoaderTest() override {
    // The engine goes before the folder it was configured with, and before log, which is declared
    // ahead of it.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load. An existing file is replaced.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  LogCapture log;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
};

TEST_F(LoaderTest, SceneFieldsReferencesAndTemplateOverrides) {
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("good")) << engine->Scenes().LastError();
  SceneNode* a = engine->FindNode("A");
  SceneNode* b = engine->FindNode("B");
  ASSERT_TRUE(a && b);
  auto* p = a->GetComponent<Probe>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->count, 5);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->offset, (Vec3{0, 1, 0}));
  EXPECT_EQ(p->mood, E_Mood::Angry);
  EXPECT_EQ(p->target.Get(), b);
  ASSERT_EQ(p->waves.size(), 1u);
  EXPECT_EQ(p->waves[0].kind, "SwordsMan");
  EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(a->Position(), (Vec3{1, 2, 3}));
  // The template's component is overridden in place, not duplicated; its child came along.
  auto* q = b->GetComponent<Probe>();
  // The count of 2 comes from the template and the speed of 9 from the scene: only the keys the
  // scene names are replaced.
  EXPECT_EQ(q->count, 2);
  EXPECT_FLOAT_EQ(q->speed, 9);
  EXPECT_EQ(b->ComponentCount(), 1);
  EXPECT_NE(b->Find("Eye"), nullptr);
  EXPECT_EQ(engine->Scenes().BuildIndexOf("other"), 1);
}

// The name serves as scene name and file stem; mustMention is a part of the error text, not the
// whole of it.
struct BadCase {
  const char* name;
  const char* text;
  const char* mustMention;
};

TEST_F(LoaderTest, BadFilesNameTheFileAndPointerAndKeepTheOldScene) {
  // Errors locate the fault by a JSON pointer with indices from 0: /nodes/0/components/0/count is
  // the count key of the first component of the first node.
  const BadCase cases[] = {
      {"truncated", R"({"nodes": [{"name": "X", "components": [)", "malformed JSON"},
      {"wrongtype", R"({"nodes": [{"name": "X", "components": [{"type": "Probe", "count": "five"}]}]})",
       "/nodes/0/components/0/count: expected an integer, found a string"},
      {"unknowncomp", R"({"nodes": [{"name": "X", "components": [{"type": "Nope"}]}]})",
       "/nodes/0/components/0/type: expected a known component type, found \"Nope\""},
      {"unknownref", R"({"nodes": [{"components": [{"type": "Probe", "target": {"ref": "zz"}}]}]})",
       "/nodes/0/components/0/target"},
      {"badenum", R"({"nodes": [{"components": [{"type": "Probe", "mood": "Sleepy"}]}]})", "one of Calm, Angry"},
      {"badlayer", R"({"nodes": [{"layer": 40}]})", "/nodes/0/layer"},
      {"missingtemplate", R"({"nodes": [{"template": "Enemies/None"}]})", "/nodes/0/template"},
      // A repeated id names both places, so the author finds both nodes.
      {"duplicateid", R"({"nodes": [{"id": "a"}, {"children": [{"id": "a"}]}]})",
       "/nodes/1/children/0/id: expected an id unique in this file, \"a\" is already the id at /nodes/0/id"},
  };
  // Gives the failing loads something to preserve; without an active scene the last two checks in
  // the loop would have nothing to find.
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("other"));
  for (const BadCase& c : cases) {
    Write(std::string("scenes/") + c.name + ".json", c.text);
    EXPECT_FALSE(engine->Scenes().LoadSceneNow(c.name)) << c.name;
    const std::string& err = engine->Scenes().LastError();
    EXPECT_NE(err.find(std::string(c.name) + ".json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.mustMention), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "other");
    EXPECT_NE(engine->FindNode("Other"), nullptr) << "the previous scene stays";
  }
}

TEST_F(LoaderTest, FilesTooDeepOrTooLargeAreRefusedWithTheirName) {
  std::string deep = R"({"nodes": [{"name": "X", "components": [{"type": "Probe", "weights": )";
  // Far beyond the limit of 256 levels, so the reader has to stop on its way down rather than
  // follow all 100000 brackets.
  for (int i = 0; i < 100000; ++i) deep += "[";
  Write("scenes/deep.json", deep);  // unterminated as well: the depth is found first
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("other"));
  EXPECT_FALSE(engine->Scenes().LoadSceneNow("deep"));
  EXPECT_NE(engine->Scenes().LastError().find("deep.json: at /nodes/0/components/0/weights/0/0"), std::string::npos)
      << engine->Scenes().LastError().substr(0, 200);
  EXPECT_NE(engine->Scenes().LastError().find("nested deeper than 256 levels"), std::string::npos);

  Write("scenes/huge.json", R"({"nodes": [], "pad": ")" + std::string(kMaxDataFileBytes, 'x') + "\"}");
  EXPECT_FALSE(engine->Scenes().LoadSceneNow("huge"));
  // The text around the padding is 22 characters before it and 2 after it, so the file is exactly
  // 24 bytes larger than the limit.
  EXPECT_NE(engine->Scenes().LastError().find("huge.json: " + std::to_string(kMaxDataFileBytes + 24) + " bytes, more than"),
            std::string::npos)
      << engine->Scenes().LastError();
  EXPECT_NE(engine->FindNode("Other"), nullptr) << "the previous scene stays";

  // The brackets are balanced here, so the depth of 300 is the fault and not an unfinished file.
  // Templates have to obey the same limit as scenes.
  Write("templates/Enemies/Deep.json", "{\"name\": \"Deep\", \"children\": " + std::string(300, '[') + std::string(300, ']') + "}");
  log.Clear();
  EXPECT_EQ(engine->Res().LoadTemplate("Enemies/Deep"), nullptr);
  EXPECT_TRUE(log.Contains("Deep.json: at /children"));
}

TEST_F(LoaderTest, RequiredReferencesAndKindsAreCheckedOnceTheFileIsBuilt) {
  // The scene sets what the template left open, and points into the instance by "<id>/<inner id>".
  Write("scenes/wired.json", R"({"nodes": [
    {"id": "h", "name": "H", "template": "Enemies/Holding", "components": [
      {"type": "Holder", "needed": {"ref": "h/grip"}, "probe": {"ref": "h/grip"}}]},
    {"name": "Spare", "components": [{"type": "Holder", "needed": {"ref": "h"}}]}]})");
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("wired")) << engine->Scenes().LastError();
  SceneNode* h = engine->FindNode("H");
  ASSERT_TRUE(h);
  // The template's child has the id grip, and the scene reaches it through the placing node's id
  // as h/grip. Spare shows that leaving probe unset is accepted.
  EXPECT_EQ(h->GetComponent<Holder>()->probe.Get(), h->Find("Grip"));

  // The cases are, in turn: a required field left empty, a target without the demanded component,
  // a required field left open by both template and scene, and an inner id used without the
  // placing node's id in front.
  const BadCase cases[] = {
      {"unset", R"({"nodes": [{"name": "X", "components": [{"type": "Holder"}]}]})",
       "/nodes/0/components/0/needed: expected a reference to a node of this file (the field is required)"},
      {"wrongkind", R"({"nodes": [{"id": "x", "name": "X", "components": [
         {"type": "Holder", "needed": {"ref": "x"}, "probe": {"ref": "x"}}]}]})",
       "/nodes/0/components/0/probe: expected a reference to a node holding a Probe, \"X\" holds none"},
      // The template's own holder, left unset by the scene that places it.
      {"unsettemplate", R"({"nodes": [{"name": "Y", "template": "Enemies/Holding"}]})",
       "/nodes/0/template/components/0/needed"},
      {"innerwithoutid", R"({"nodes": [{"template": "Enemies/Holding", "components": [
         {"type": "Holder", "needed": {"ref": "grip"}}]}]})", "\"grip\" is not one"},
  };
  for (const BadCase& c : cases) {
    Write(std::string("scenes/") + c.name + ".json", c.text);
    EXPECT_FALSE(engine->Scenes().LoadSceneNow(c.name)) << c.name;
    EXPECT_NE(engine->Scenes().LastError().find(c.mustMention), std::string::npos)
        << c.name << ": " << engine->Scenes().LastError();
  }
  // A template instantiated at run time is checked the same way.
  EXPECT_EQ(engine->Res().Instantiate("Enemies/Holding", {}, Quat()), nullptr);
  EXPECT_TRUE(log.Contains("needed"));
}

TEST_F(LoaderTest, AsyncLoadProgressesOverFramesWhileTheFrameRuns) {
  std::string big = R"({"nodes": [)";
  // The comma goes before each entry but the first, which keeps the list valid JSON.
  for (int i = 0; i < 400; ++i) big += std::string(i ? "," : "") + R"({"name": "n", "components": [{"type": "Probe"}]})";
  big += "]}";
  Write("scenes/big.json", big);
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("other"));
  engine->Scenes().asyncSliceSeconds = 0.0f;  // one node per frame at least
  SceneLoadOperation* op = engine->Scenes().LoadSceneAsync("big");
  std::vector<float> progress;
  int frames = 0;
  // The cap ends the loop if the load never finishes; the IsDone check after it then fails instead
  // of the test hanging.
  while (!op->IsDone() && frames < 2000) {
    engine->Tick(1.0f / 60.0f);
    progress.push_back(op->Progress());
    ++frames;
    // Until the operation is done the old scene must stay whole; the swap is checked after the
    // loop.
    if (!op->IsDone()) {
      EXPECT_NE(engine->FindNode("Other"), nullptr);
    }
  }
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  // With a time slice of zero, 400 nodes cannot be finished in a few frames; a load done in one go
  // would fail here.
  EXPECT_GT(frames, 100);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_EQ(engine->Scenes().ActiveSceneName(), "big");
  EXPECT_EQ(engine->FindNode("Other"), nullptr);
  // Each of the 400 entries is a root, so an exact match also shows that nothing of the old scene
  // is left.
  EXPECT_EQ(engine->RootCount(), 400);
}

TEST_F(LoaderTest, MissingResourcesAreNullWithOneLogLine) {
  EXPECT_EQ(engine->Res().Instantiate("Enemies/Missing"), nullptr);
  EXPECT_EQ(log.Count("Enemies/Missing"), 1);
  // A name that climbs out of the templates folder gives null like a missing one.
  EXPECT_EQ(engine->Res().Instantiate("../escape"), nullptr);
  SceneNode* t = engine->Res().Instantiate("Enemies/Thing", {1, 0, 0});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetComponent<Probe>()->count, 2);
  // This name is neither in build.json nor on disk, and the call reports that by its result.
  EXPECT_FALSE(engine->Scenes().LoadScene("nope"));
}

}  // namespace
}  // namespace sk
