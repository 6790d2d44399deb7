#include <gtest/gtest.h>

#include "platform/scene/Lookups.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

using engine::Lookups;

// A look-up that finds nothing is kept once, as asked, with the node it began at; one that finds its part, one marked
// optional (also through FindOptional) and one made while nobody watches are not.
TEST(Lookups, KeepEachMissOnceAsAskedButNotTheOptionalOnes) {
    Lookups::Forget();
    Lookups::Watch(true);
    const Ref<Node> window = Node::Create("Window");
    Node::Create("Panel")->SetParent(window);
    EXPECT_TRUE(window->Find("Panel"));
    EXPECT_TRUE(window->Find("Panel/../Panel"));
    EXPECT_FALSE(window->Find("Panel/Label"));
    EXPECT_FALSE(window->Find("Panel/Label"));
    EXPECT_THROW(window->Child("Templates/Number"), NullReference);
    {
        const engine::OptionalParts optional;
        EXPECT_FALSE(window->Find("Icon"));
    }
    EXPECT_FALSE(engine::FindOptional(window, "Panel/Badge"));
    EXPECT_TRUE(engine::FindOptional(window, "Panel"));
    EXPECT_FALSE(engine::FindOptional(Ref<Node>(), "Panel"));
    EXPECT_FALSE(window->Find("Panel/Frame"));
    Lookups::Watch(false);
    EXPECT_FALSE(window->Find("Unwatched"));

    const std::string scene = window->GetScene()->Path();
    const std::vector<engine::MissedLookup> expected{
        {"Window", "Panel/Label", scene}, {"Window", "Templates/Number", scene}, {"Window", "Panel/Frame", scene}};
    EXPECT_EQ(Lookups::Misses(), expected);
    Lookups::Forget();
    EXPECT_TRUE(Lookups::Misses().empty());
}

}  // namespace
