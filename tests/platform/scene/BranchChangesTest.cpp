/*
 * Checks which direct children of a watched node are reported after a change below them, and when
 * the node's own list of children is reported as changed. Plates builds a small tree and starts
 * the watch; a test then changes something through its handles and calls Changed, which takes the
 * pending report and leaves it empty. A table runs that cycle on a fresh tree for each row. The
 * second test covers a change made while nothing watches, and two watched trees side by side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/scene/BranchChanges.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace {

class Mark : public engine::Component {};

/// A watched panel with two plates; the first has a part with a label below it.
struct Plates {
    // Each node names an earlier member as its parent, and members are initialised in the order
    // they are declared, so this order has to stay.
    Ref<Node> panel = Node::Create("panel");
    Ref<Node> first = Node::Create("first", panel);
    Ref<Node> second = Node::Create("second", panel);
    Ref<Node> part = Node::Create("part", first);
    Ref<ui::Label> label = Node::Create("label", part)->AddComponent<ui::Label>();

    Plates() { engine::BranchChanges::Watch(panel); }
    ~Plates() {
        engine::BranchChanges::Unwatch(panel);
        panel->DestroyNow();
    }

    /// The names of the plates reported since the last call.
    std::set<std::string> Changed() {
        std::vector<Ref<Node>> changed;
        // Take fills the vector with the changed plates and returns whether the list of children
        // changed; both answers come from one call, so itself is only valid for the latest
        // Changed.
        itself = engine::BranchChanges::Take(panel, changed);
        std::set<std::string> names;
        for (const Ref<Node>& node : changed) names.insert(node->Name());
        return names;
    }
    /// Whether the panel's list of children had changed, at that call.
    bool itself = false;
};

using Names = std::set<std::string>;

}  // namespace

// Each change is made on plates whose earlier changes have been taken; only a change inside a plate names it, and
// only a change of the panel's list of children tells of the list.
TEST(BranchChanges, NamesThePlatesInsideWhichSomethingChanged) {
    struct Case {
        const char* change;
        std::function<void(Plates&)> make;
        Names reported;
        bool itself = false;
    };
    // A plate's own move reports nothing, while hiding a plate names it. A part that changes
    // plates names both the one it left and the one it joined. Rows that leave out the last value
    // also assert that the panel's list is not reported.
    const Case cases[] = {
        {"a part moves", [](Plates& p) { p.part->SetLocalPosition({1, 2, 0}); }, {"first"}},
        {"a part turns", [](Plates& p) { p.part->SetLocalEuler({0, 0, 30}); }, {"first"}},
        {"a part is scaled", [](Plates& p) { p.part->SetLocalScale(2); }, {"first"}},
        {"a plate moves", [](Plates& p) { p.first->SetLocalPosition({5, 0, 0}); }, {}},
        {"the panel moves", [](Plates& p) { p.panel->SetLocalPosition({5, 0, 0}); }, {}},
        {"a part is set where it is", [](Plates& p) { p.part->SetLocalPosition({}); }, {}},
        {"a part is hidden", [](Plates& p) { p.part->SetActive(false); }, {"first"}},
        {"a plate is hidden", [](Plates& p) { p.second->SetActive(false); }, {"second"}},
        {"a part gains a component", [](Plates& p) { p.part->AddComponent<Mark>(); }, {"first"}},
        {"a part loses a component", [](Plates& p) { p.label->DestroyComponentNow(); }, {"first"}},
        {"a part is switched off", [](Plates& p) { p.label->SetEnabled(false); }, {"first"}},
        {"a part is added", [](Plates& p) { Node::Create("new", p.second); }, {"second"}},
        {"a part goes", [](Plates& p) { p.part->DestroyNow(); }, {"first"}},
        {"a part moves over", [](Plates& p) { p.part->SetParent(p.second); }, {"first", "second"}},
        {"a label's text", [](Plates& p) { p.label->SetText("Name"); }, {"first"}},
        {"a label's size", [](Plates& p) { p.label->SetSize(40, 20); }, {"first"}},
        {"a label's alpha", [](Plates& p) { p.label->SetAlpha(0.5f); }, {"first"}},
        {"a label's font size", [](Plates& p) { p.label->SetFontSize(30); }, {"first"}},
        {"a plate is added", [](Plates& p) { Node::Create("third", p.panel); }, {}, true},
        {"a plate goes", [](Plates& p) { p.second->DestroyNow(); }, {}, true},
        {"plates change places", [](Plates& p) { p.second->SetSiblingIndex(0); }, {}, true},
        {"the panel is hidden", [](Plates& p) { p.panel->SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        Plates plates;
        // A newly watched panel reports its list as changed but names no plate. Taking that report
        // first means the next one can hold only what the row's change caused.
        EXPECT_EQ(plates.Changed(), Names{}) << c.change;
        EXPECT_TRUE(plates.itself) << "first watched";
        c.make(plates);
        EXPECT_EQ(plates.Changed(), c.reported) << c.change;
        EXPECT_EQ(plates.itself, c.itself) << c.change;
        EXPECT_EQ(plates.Changed(), Names{}) << c.change << ", taken again";
        EXPECT_FALSE(plates.itself) << c.change << ", taken again";
    }
}

TEST(BranchChanges, TellsNothingOfANodeThatIsNotWatched) {
    Plates plates;
    engine::BranchChanges::Unwatch(plates.panel);
    // Moved while unwatched, so the report taken after watching again must not name the first
    // plate.
    plates.part->SetLocalPosition({1, 0, 0});
    engine::BranchChanges::Watch(plates.panel);
    EXPECT_EQ(plates.Changed(), Names{});
    plates.part->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(plates.Changed(), Names{"first"});

    // Each watched node hears of its own children only.
    Plates others;
    others.part->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(plates.Changed(), Names{});
    EXPECT_EQ(others.Changed(), Names{"first"});
}
