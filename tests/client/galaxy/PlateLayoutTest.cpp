/*
 * Checks which plates the layout shows and in what order it weighs them, using plain rectangles
 * with no scene behind them. The small cases go through one helper with a fixed screen and look at
 * clearance, rank and distance from the middle. The long case runs the two-step path of a frame:
 * the last order is carried over to the current indexes, then the choice sorts it in place and
 * fills the shown flags. CarryOrder has to come first, because ChooseShown starts from the order
 * it leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "client/galaxy/plates/GalaxyPlateLayout.h"
#include "platform/base/Random.h"

namespace {

using Layout = GalaxyPlateLayout;
using Place = GalaxyPlateLayout::Place;

constexpr Rect kScreen{0, 0, 1136, 640};

// Answers with one flag per plate, in the order the plates were given and not in the order they
// were weighed.
std::vector<bool> Choose(std::initializer_list<Place> plates, std::initializer_list<Rect> interface = {}) {
    return Layout::ChooseShown(std::vector<Place>(plates), std::vector<Rect>(interface), kScreen);
}

TEST(GalaxyPlateLayout, APlateShowsOnlyWhereItIsClearOfTheInterfaceAndInsideTheScreen) {
    // The bar covers y 560 to 640. A plate at 530 with height 31 ends at 561 and overlaps it by
    // one, while one at 529 with height 30 ends at 559 and is clear.
    const Rect bar{0, 560, 1136, 80};
    const struct {
        const char* what;
        Rect plate;
        bool shown;
    } cases[] = {
        {"in the open", {500, 300, 120, 30}, true},
        {"under the bar", {500, 580, 120, 30}, false},
        {"touching the bar from below", {500, 530, 120, 31}, false},
        {"just below the bar", {500, 529, 120, 30}, true},
        {"half off the left edge", {-40, 300, 120, 30}, false},
        {"parked far away", {10000, 10000, 120, 30}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Choose({{c.plate, Layout::Base}}, {bar}).at(0), c.shown) << c.what;
}

TEST(GalaxyPlateLayout, OfTwoPlatesOnTopOfEachOtherTheWeightierOrTheMoreCentralShows) {
    const Rect here{500, 300, 120, 30}, overlapping{560, 310, 120, 30}, apart{500, 340, 120, 30};
    EXPECT_EQ(Choose({{here, Layout::Other}, {overlapping, Layout::Fight}}), (std::vector{false, true}));
    // The third value is the distance from the middle, and it decides only between equal ranks:
    // 100 beats 200 here, but below an own base at 300 still beats another base at 0.
    EXPECT_EQ(Choose({{here, Layout::Base, 200}, {overlapping, Layout::Base, 100}}), (std::vector{false, true}));
    EXPECT_EQ(Choose({{here, Layout::Base}, {apart, Layout::Base}}), (std::vector{true, true}));
    EXPECT_EQ(Choose({{here, Layout::OwnBase, 300}, {overlapping, Layout::Base, 0}}), (std::vector{true, false}));
}

TEST(GalaxyPlateLayout, AHiddenPlateTakesNoRoomAndASelectedOneAlwaysShows) {
    const Rect bar{0, 560, 1136, 80};
    // The first plate spans y 550 to 580 and runs into the bar. The second ends at exactly 560,
    // which counts as clear of the bar, yet it overlaps the first between 550 and 560.
    const Rect underBar{500, 550, 120, 30}, belowIt{520, 530, 120, 30};
    EXPECT_EQ(Choose({{underBar, Layout::Fight}, {belowIt, Layout::Other}}, {bar}), (std::vector{false, true}))
        << "a fight under the bar does not push out a plate beside it";
    EXPECT_EQ(Choose({{underBar, Layout::Selected}, {belowIt, Layout::Fight}}, {bar}), (std::vector{true, false}))
        << "the selected march keeps its plate and buttons wherever it is";
}

TEST(GalaxyPlateLayout, FromFrameToFrameTheOrderAndChoiceAreThoseAFirstLookMakes) {
    // Plates that drift a little each frame, some going and others coming, now and then all changing their weights,
    // many tied in weight and distance; each frame sorted from the last frame's order carried over, against a sort
    // made afresh and the choice a first look makes.
    engine::Random dice(11);
    // Indexes shift whenever a plate is inserted or erased, so the id is what recognises a plate
    // from one frame to the next.
    struct Tracked {
        int id;
        Place place;
    };
    int nextId = 0;
    const auto newPlate = [&] {
        return Tracked{nextId++,
                       {{dice.Range(0.0f, 1100.0f), dice.Range(0.0f, 620.0f), 90, 24},
                        dice.Range(1, 4),
                        static_cast<float>(dice.Range(0, 20))}};
    };
    std::vector<Tracked> plates;
    for (int i = 0; i < 300; ++i) plates.push_back(newPlate());
    std::vector<int> lastOrder;
    std::vector<size_t> kept, order;
    std::vector<bool> shown;
    for (int frame = 0; frame < 60; ++frame) {
        for (Tracked& plate : plates) {
            plate.place.rect.x += dice.Range(-3.0f, 3.0f);
            if (dice.Range(0, 3) == 0) plate.place.fromMiddle += static_cast<float>(dice.Range(-1, 2));
            // Every tenth frame gives all plates new ranks, so the order carried over is then far
            // from sorted.
            if (frame % 10 == 9) plate.place.rank = dice.Range(1, 4);
        }
        // A few go from anywhere in the list, and a few come anywhere in it.
        for (int gone = dice.Range(0, 7); gone > 0 && !plates.empty(); --gone)
            plates.erase(plates.begin() + dice.Range(0, static_cast<int>(plates.size())));
        for (int come = dice.Range(0, 7); come > 0; --come)
            plates.insert(plates.begin() + dice.Range(0, static_cast<int>(plates.size()) + 1), newPlate());
        std::vector<Place> places;
        for (const Tracked& plate : plates) places.push_back(plate.place);

        kept.clear();
        // An id that has gone is not found and becomes plates.size(), an index out of range that
        // CarryOrder has to drop.
        for (const int id : lastOrder) {
            const auto found = std::ranges::find(plates, id, &Tracked::id);
            kept.push_back(static_cast<size_t>(found - plates.begin()));
        }
        Layout::CarryOrder(kept, plates.size(), order);
        Layout::ChooseShown(places, {}, kScreen, order, shown);

        // The indexes start ascending and the sort is stable, so plates tied in rank and distance
        // stay in index order. ChooseShown must break ties the same way, even where the carried
        // order has them the other way round.
        std::vector<size_t> sorted(plates.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        std::ranges::stable_sort(sorted, [&places](size_t a, size_t b) {
            return std::pair(places[a].rank, places[a].fromMiddle) < std::pair(places[b].rank, places[b].fromMiddle);
        });
        ASSERT_EQ(order, sorted) << "frame " << frame;
        ASSERT_EQ(shown, Layout::ChooseShown(places, {}, kScreen)) << "frame " << frame;
        lastOrder.clear();
        for (const size_t index : order) lastOrder.push_back(plates[index].id);
    }
}

TEST(GalaxyPlateLayout, TheLastOrderCarriedOverKeepsThoseThatStayedAndAddsThoseThatCame) {
    const struct {
        const char* what;
        std::vector<size_t> kept;
        size_t count;
        std::vector<size_t> order;
    } cases[] = {
        {"the same plates", {2, 0, 1}, 3, {2, 0, 1}},
        {"one went", {2, 5, 0, 1}, 3, {2, 0, 1}},
        {"two came", {1, 0}, 4, {1, 0, 2, 3}},
        {"one went and one came where it stood", {3, 1, 0}, 3, {1, 0, 2}},
        {"none left", {}, 2, {0, 1}},
        {"a place named twice counts once", {1, 1, 0}, 2, {1, 0}},
    };
    // Starts with leftovers and is reused for each case, so CarryOrder must replace the old
    // content. For {3, 1, 0} with three plates, 3 is dropped, 1 and 0 keep their order, and the
    // missing 2 goes to the end.
    std::vector<size_t> order{7, 7, 7};
    for (const auto& c : cases) {
        Layout::CarryOrder(c.kept, c.count, order);
        EXPECT_EQ(order, c.order) << c.what;
    }
}

}  // namespace
