#include "platform/render/Roster.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/effects/Billboard.h"
#include "platform/scene/Node.h"

namespace engine {
namespace {

/// Ours among the running drawables, in the roster's order.
std::vector<Drawable*> RunningOf(const std::vector<Ref<Billboard>>& ours) {
    std::vector<Drawable*> found;
    for (Drawable* drawable : Roster<Drawable>::All()) {
        for (const Ref<Billboard>& one : ours) {
            if (drawable == one.Get()) found.push_back(drawable);
        }
    }
    return found;
}

TEST(Roster, DrawablesStayInTheOrderTheyWereEnabledThroughRemovalsAndReturns) {
    std::vector<Ref<Billboard>> made;
    for (int i = 0; i < 6; ++i) made.push_back(Node::Create("Drawn")->AddComponent<Billboard>());
    const auto at = [&](std::initializer_list<int> places) {
        std::vector<Drawable*> drawables;
        for (const int place : places) drawables.push_back(made.at(place).Get());
        return drawables;
    };
    const size_t running = Roster<Drawable>::All().size();
    ASSERT_EQ(RunningOf(made), at({0, 1, 2, 3, 4, 5}));

    // Several go before anyone looks, one of them twice, and one comes back meanwhile: it goes last.
    made[1]->SetEnabled(false);
    made[4]->GetNode()->SetActive(false);
    made[1]->SetEnabled(false);
    made[2]->SetEnabled(false);
    made[2]->SetEnabled(true);
    EXPECT_EQ(RunningOf(made), at({0, 3, 5, 2}));
    EXPECT_EQ(Roster<Drawable>::All().size(), running - 2);

    // Those that closing the holes moved still leave from their new places.
    made[5]->SetEnabled(false);
    made[4]->GetNode()->SetActive(true);
    made[1]->SetEnabled(true);
    EXPECT_EQ(RunningOf(made), at({0, 3, 2, 4, 1}));
    made[0]->GetNode()->DestroyNow();
    made[3]->SetEnabled(false);
    EXPECT_EQ(RunningOf(made), at({2, 4, 1}));
    EXPECT_EQ(Roster<Drawable>::All().size(), running - 3);
}

}  // namespace
}  // namespace engine
