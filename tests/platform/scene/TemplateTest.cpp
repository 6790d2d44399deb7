/*
 * Builds node trees from short markup texts and checks styles, parameters, reused templates,
 * clones, errors, number ranges and scene loading. The Template fixture puts Files, a source held
 * in memory, in place of the current one, so a test can change a file through Files::Edited and
 * build again. Marker and Route are the components that the markup names, and their listed fields
 * are what its attributes fill. The last test has no fixture and works on the content's own
 * source.
 */
#include <gmock/gmock.h>

#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/base/Files.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"

namespace {

using engine::LoadMode;
using engine::Scene;
using engine::Templates;

enum class Side { Left, TopRight };
// Markup writes these names in lower case with hyphens: TopRight is "top-right".
ENUM_NAMES(Side, Left, TopRight);

// One entry of a list field. A Field element with of="stops" adds an entry to Route::m_Stops, and
// its attributes fill the members here.
struct Stop {
    float time = 0;
    Ref<Node> place;
    FIELDS(time, place);
};

// An attribute is the field's name without "m_" and with a small first letter, so m_Text is set by
// text. The number fields differ in type on purpose: float, int and uint8_t each have their own
// limits, which the tests on errors and on numbers probe.
struct Marker : engine::Component {
    std::string m_Text;
    Side m_Side = Side::Left;
    float m_Size = 0;
    int m_Count = 0;
    uint8_t m_Shade = 0;
    FIELDS(m_Text, m_Side, m_Size, m_Count, m_Shade);
};

// Lists only its own fields; those of Marker can be set on it as well, as the clone test does with
// text.
struct Route : Marker {
    void Arrive() { ++arrivals; }

    int arrivals = 0;
    std::vector<Stop> m_Stops;
    Ref<Marker> m_Goal;
    Event<> m_OnEnd;
    FIELDS(m_Stops, m_Goal, m_OnEnd);
};

REGISTER_COMPONENT(Marker);
// The name given here is what an event attribute such as onEnd="Arrive" is looked up by. A method
// without such an entry is an error in the markup.
REGISTER_COMPONENT(Route, {"Arrive", &Route::Arrive});

class Files : public engine::TemplateSource {
public:
    /// Files that a test has changed, over those below.
    static std::map<std::string, std::string, std::less<>>& Edited() {
        // One map for the whole process, so an edit outlives its test unless the fixture's
        // destructor clears it.
        static std::map<std::string, std::string, std::less<>> edited;
        return edited;
    }

private:
    Maybe<engine::SourceFile> Read(std::string_view path) override {
        // Edited files come first, so a test can replace a built-in file or add a new path.
        if (const auto edited = Edited().find(path); edited != Edited().end()) {
            return engine::SourceFile{std::string(path), edited->second};
        }
        const std::map<std::string_view, std::string> files = {
            {"Row", R"(<Node name="Row"><Marker name="Name" text="row"/></Node>)"},
            {"Pair", R"(<Node name="Pair"><Use template="Row"/><Marker name="Other"/></Node>)"},
            {"Loop", R"(<Use template="Loop"/>)"},
            {"Base", R"(<Scene><Route name="First" goal="../Second"/><Marker name="Second"/></Scene>)"},
            {"Broken", "<Scene><Nothing/></Scene>"},
        };
        // An unknown path gives an empty result, which a Use element reports as "is no template".
        if (!files.contains(path)) return {};
        return engine::SourceFile{std::string(path), files.at(path)};
    }
    std::vector<engine::SourceFile> Sheets() override {
        // The sheet holds one case of each kind: a constant, a style for all Markers, a named
        // style that reads the constant, and an element with a parameter. Card's title is empty by
        // default, which leaves out its Title child, and children written inside a Card land in
        // Body, where the Slot stands.
        return {{"kit.xml", R"(<Sheet>
            <Constant name="greeting" value="hello"/>
            <Style for="Marker" text="plain"/>
            <Style name="corner" side="top-right" text="$greeting"/>
            <Define name="Card" title="">
              <Marker><Marker name="Title" text="$title!" if="$title"/><Node name="Body"><Slot/></Node></Marker>
            </Define></Sheet>)"}};
    }
    Ref<engine::Object> LoadAsset(std::string_view) override { return nullptr; }
};

/// Lends the templates the files above, and gives the content's own source back after each test.
class Template : public testing::Test {
protected:
    // The edits must go before the next test, and the source that SetSource returned at the start
    // is handed back here.
    ~Template() override {
        Files::Edited().clear();
        Templates::SetSource(std::move(m_Content));
    }
    // The name given here is the one that error messages carry, as in "test.xml:2".
    static Ref<Node> Build(std::string xml) { return Templates::Build({"test.xml", std::move(xml)}); }

private:
    std::unique_ptr<engine::TemplateSource> m_Content = Templates::SetSource(std::make_unique<Files>());
};

TEST_F(Template, AppliesStylesKitElementsUsesAndRepeats) {
    const Ref<Node> root = Build(R"(<Node>
        <Card title="Hi" style="corner"><Repeat count="2"><Marker name="Item$i"/></Repeat></Card>
        <Card name="Bare" style="corner" text="own"/>
        <Use template="Row" active="false"><Set path="Name" text="changed"/></Use></Node>)");
    // The named style beats the one for all Markers: "corner" takes $greeting, which is "hello",
    // over "plain".
    EXPECT_EQ(root->Child<Marker>("Card")->m_Text, "hello");
    EXPECT_EQ(root->Child<Marker>("Card")->m_Side, Side::TopRight);
    EXPECT_EQ(root->Child<Marker>("Card/Title")->m_Text, "Hi!");
    // Repeat counts from 1, so count="2" makes Item1 and Item2. They name no style and no text and
    // get "plain" from the style for Markers.
    EXPECT_EQ(root->Child<Marker>("Card/Body/Item2/")->m_Text, "plain");
    // An attribute on the element itself wins over its style.
    EXPECT_EQ(root->Child<Marker>("Bare")->m_Text, "own");
    EXPECT_FALSE(root->Find("Bare/Title") || root->Child("Row")->IsActive());
    EXPECT_EQ(root->Child<Marker>("Row/Name")->m_Text, "changed");
    // Card carries a Marker but no Route, and asking for the missing component throws.
    EXPECT_THROW(root->Child<Route>("Card"), NullReference);
}

TEST_F(Template, AClonePointsAtItsOwnNodesAndKeepsOuterOnes) {
    const Ref<Node> root = Build(R"(<Node><Node name="Outside"/>
        <Route name="R" text="inherited" goal="Goal" onEnd="Arrive">
          <Field of="stops" time="1" place="Goal"/><Field of="stops" place="../Outside"/><Marker name="Goal"/>
        </Route></Node>)");
    // References inside the copied branch must move to the copies, while those that lead out of it
    // must stay: Goal is below R, Outside is its sibling.
    const Ref<Node> clone = root->Child("R")->Clone();
    const Ref<Route> route = clone->GetComponent<Route>();
    EXPECT_EQ(clone->Name(), "R(Clone)");
    // What Build returns does not run; the clone does.
    EXPECT_TRUE(route->IsRunning() && !root->Child<Route>("R")->IsRunning());
    EXPECT_EQ(route->m_Text, "inherited");
    EXPECT_TRUE(route->m_Goal == clone->Child<Marker>("Goal"));
    EXPECT_TRUE(route->m_Stops.at(0).place == clone->Child("Goal"));
    EXPECT_TRUE(route->m_Stops.at(1).place == root->Child("Outside"));
    // The event must call the clone's own Arrive. Bound to the original's, it would leave arrivals
    // here at 0.
    route->m_OnEnd();
    EXPECT_EQ(route->arrivals, 1);
}

// A scene built again is not parsed again, but what it was built from may have changed: a patch brings new content.
TEST_F(Template, ASceneBuiltAgainFollowsChangesToItsFileAndToEveryTemplateItReuses) {
    const auto BuildScene = [](std::string xml) { return Templates::BuildScene({"test.xml", std::move(xml)}).front(); };
    const auto nameIn = [&](std::string xml) {
        return BuildScene(std::move(xml))->Child<Marker>("Pair/Row/Name")->m_Text;
    };
    const std::string usesPair = R"(<Node><Use template="Pair"/></Node>)";
    EXPECT_EQ(nameIn(usesPair), "row");
    // The second build of the same text is the one that can skip parsing.
    EXPECT_EQ(nameIn(usesPair), "row");
    EXPECT_EQ(nameIn(R"(<Node><Use template="Pair"><Set path="Row/Name" text="own"/></Use></Node>)"), "own");
    // The scene's text names only Pair, and Pair uses Row, so a change two levels down has to be
    // noticed.
    Files::Edited()["Row"] = R"(<Node name="Row"><Marker name="Name" text="patched"/></Node>)";
    EXPECT_EQ(nameIn(usesPair), "patched");
    // Taking the edit away is a change as well: the text goes back to "row".
    Files::Edited().clear();
    const Ref<Node> first = BuildScene(usesPair);
    const Ref<Node> second = BuildScene(usesPair);
    EXPECT_EQ(second->Child<Marker>("Pair/Row/Name")->m_Text, "row");
    // Two builds from the same text share no nodes.
    EXPECT_FALSE(first->Child("Pair/Row/Name") == second->Child("Pair/Row/Name"));
    // Broken is no component, so the build fails although the scene's own text is as before.
    Files::Edited()["Row"] = "<Node><Broken/></Node>";
    EXPECT_THROW(BuildScene(usesPair), engine::ParseError);
}

TEST_F(Template, ErrorsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "no such component"},
        {"<Marker colour='red'/>", "no such attribute"},
        {"<Marker side='up'/>", "\"up\" is no"},
        {"<Marker style='loud'/>", "is no style"},
        {"<Marker text='$lost'/>", "is no parameter"},
        {"<Route goal='Nowhere'/>", "is no node"},
        {"<Route onEnd='Leave'/>", "is no registered method"},
        {"<Use template='Gone'/>", "is no template"},
        {"<Node position='1 x'/>", "is no number"},
        // Numbers beyond what their field holds, which would read as endless or wrap round.
        {"<Node position='nan 0 0'/>", "\"nan\" is no finite number"},
        {"<Marker size='-inf'/>", "is no finite number"},
        {"<Marker size='1e39'/>", "\"1e39\" is no number that a float holds"},
        {"<Marker count='3000000000'/>", "is no whole number from -2147483648 to 2147483647"},
        {"<Marker shade='256'/>", "is no whole number from 0 to 255"},
        {"<Card><Set path='Gone'/></Card>", "to set"},
    };
    for (const auto& [xml, problem] : cases) {
        EXPECT_THAT([&] { Build(fmt::format("<Node>\n{}</Node>", xml)); },
                    testing::ThrowsMessage<engine::ParseError>(
                        testing::AllOf(testing::HasSubstr("test.xml:2"), testing::HasSubstr(problem))));
    }
    // Loop uses itself, so the build has to end in an error instead of going round for ever.
    EXPECT_THROW(Build("<Use template='Loop'/>"), engine::ParseError);
}

TEST_F(Template, NumbersReadUpToTheEndsOfWhatTheirFieldHolds) {
    const Ref<Marker> marker =
        Build("<Marker size='-3.4e38' count='-2147483648' shade='255'/>")->GetComponent<Marker>();
    // The lowest float is about -3.4028e38, so -3.4e38 just fits; the other two values are the
    // exact ends of int and uint8_t.
    EXPECT_FLOAT_EQ(marker->m_Size, -3.4e38f);
    EXPECT_EQ(marker->m_Count, std::numeric_limits<int>::min());
    EXPECT_EQ(marker->m_Shade, 255);
}

TEST_F(Template, ScenesLoadLaterAndSparePersistentNodes) {
    const Ref<Node> passing = Node::Create("passing");
    const Ref<Node> lasting = Node::Create("lasting");
    lasting->MakePersistent();
    bool wasAwake = false;
    const Ref<Scene> scene = Scene::Load(
        "Base", LoadMode::Alone,
        {lasting, [&](Ref<Scene> loaded) { wasAwake = loaded->FindComponent<Route>()->m_Goal->IsRunning(); }});
    // Load only asks for the scene. Until a frame runs, the old nodes live and the scene is not
    // loaded.
    EXPECT_TRUE(passing && !scene->IsLoaded());
    RunFrames();
    // A reference turns false once its node is destroyed, even while it is held here. The goal was
    // already running when the callback came.
    EXPECT_TRUE(wasAwake && lasting && !passing);

    const ExpectedError error("Broken:1");
    // A scene that fails to build gives an empty reference and leaves the loaded one standing, so
    // Second is still found.
    EXPECT_FALSE(Scene::LoadNow("Broken", LoadMode::Alone));
    EXPECT_TRUE(Node::FindInWorld("Second"));

    Scene::Unload(scene);
    // Unloading the same scene twice before a frame runs does no harm.
    Scene::Unload(scene);
    RunFrames();
    EXPECT_FALSE(scene || Node::FindInWorld("Second"));
}

TEST_F(Template, AScenesBuildIndexIsItsPlaceAmongThePathsLoadedAndStaysWithThePath) {
    // Paths that no other test loads, since the numbers count every path that this process has loaded.
    Files::Edited()["Counted"] = R"(<Scene><Marker name="One"/></Scene>)";
    Files::Edited()["Later"] = R"(<Scene><Marker name="Two"/></Scene>)";
    EXPECT_EQ(Scene::BuildIndexOf("Counted"), -1);
    const Ref<Scene> counted = Scene::LoadNow("Counted", LoadMode::Alone);
    const Ref<Scene> later = Scene::LoadNow("Later", LoadMode::Additive);
    // The case of the path does not matter. The number itself depends on the scenes that earlier
    // tests loaded, so only its relation to the next one is checked.
    const int first = Scene::BuildIndexOf("counted");
    EXPECT_GE(first, 0);
    EXPECT_EQ(Scene::BuildIndexOf("Later"), first + 1);
    EXPECT_EQ(Scene::BuildIndexOf("UI/Scene/Later"), -1);
    EXPECT_EQ(Scene::Persistent()->BuildIndex(), -1);
    Scene::Unload(later);
    RunFrames();
    // An unloaded scene answers -1, but its number stays reserved: loading it again gives first +
    // 1 once more.
    EXPECT_EQ(Scene::BuildIndexOf("Later"), -1);
    EXPECT_EQ(Scene::LoadNow("Later", LoadMode::Additive)->BuildIndex(), first + 1);
    EXPECT_EQ(counted->BuildIndex(), first);
}

// The content's own styles are those of the content at its root, and are read again once the root moves: a template
// built while another content stood there, with none of the kit's styles, leaves the next builds theirs.
TEST(ContentTemplates, TakeTheStylesOfTheContentWhereItsRootNowIs) {
    const engine::SourceFile styled{"styled.xml", R"(<Node><Label style="value"/></Node>)"};
    // The first build makes sure that the styles of the usual root have been read before the root
    // moves.
    Templates::Build(styled)->DestroyNow();
    const engine::Path root = engine::ContentRoot();
    engine::SetContentRoot(engine::DataFolder() / "content");
    EXPECT_THROW(Templates::Build(styled), engine::ParseError);
    // EXPECT_THROW notes a failure without leaving the test, so the root is put back in either
    // case.
    engine::SetContentRoot(root);
    Templates::Build(styled)->DestroyNow();
}

}  // namespace
