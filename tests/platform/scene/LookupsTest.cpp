#include <gtest/gtest.h>

#include "platform/scene/Lookups.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

using engine::Lookups;

// A look-up that finds nothing is kept once, as asked, with the node it began at; one that finds its part, one marked
// optional and one made while nobody watches are not.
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
    Lookups::Watch(false);
    EXPECT_FALSE(window->Find("Unwatched"));

    const std::string scene = window->GetScene()->Path();
    const std::vector<engine::MissedLookup> expected{{"Window", "Panel/Label", scene},
                                                     {"Window", "Templates/Number", scene}};
    EXPECT_EQ(Lookups::Misses(), expected);
    Lookups::Forget();
    EXPECT_TRUE(Lookups::Misses().empty());
}

}  // namespace
