#include <gtest/gtest.h>

#include <vector>

#include "client/galaxy/plates/GalaxyPlateLayout.h"
#include "platform/base/Random.h"

namespace {

using Layout = GalaxyPlateLayout;
using Place = GalaxyPlateLayout::Place;

constexpr Rect kScreen{0, 0, 1136, 640};

std::vector<bool> Choose(std::initializer_list<Place> plates, std::initializer_list<Rect> interface = {}) {
    return Layout::ChooseShown(std::vector<Place>(plates), std::vector<Rect>(interface), kScreen);
}

TEST(GalaxyPlateLayout, APlateShowsOnlyWhereItIsClearOfTheInterfaceAndInsideTheScreen) {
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
    EXPECT_EQ(Choose({{here, Layout::Base, 200}, {overlapping, Layout::Base, 100}}), (std::vector{false, true}));
    EXPECT_EQ(Choose({{here, Layout::Base}, {apart, Layout::Base}}), (std::vector{true, true}));
    EXPECT_EQ(Choose({{here, Layout::OwnBase, 300}, {overlapping, Layout::Base, 0}}), (std::vector{true, false}));
}

TEST(GalaxyPlateLayout, AHiddenPlateTakesNoRoomAndASelectedOneAlwaysShows) {
    const Rect bar{0, 560, 1136, 80};
    const Rect underBar{500, 550, 120, 30}, belowIt{520, 530, 120, 30};
    EXPECT_EQ(Choose({{underBar, Layout::Fight}, {belowIt, Layout::Other}}, {bar}), (std::vector{false, true}))
        << "a fight under the bar does not push out a plate beside it";
    EXPECT_EQ(Choose({{underBar, Layout::Selected}, {belowIt, Layout::Fight}}, {bar}), (std::vector{true, false}))
        << "the selected march keeps its plate and buttons wherever it is";
}

TEST(GalaxyPlateLayout, FromFrameToFrameTheChoiceIsTheOneAFirstLookMakes) {
    // Plates that drift a little each frame, and now and then all change their weights; each frame's choice, made
    // after the last frame's, against one made afresh (a plate more, parked far away, which shows nowhere).
    engine::Random dice(11);
    std::vector<Place> plates;
    for (int i = 0; i < 300; ++i) {
        plates.push_back({{dice.Range(0.0f, 1100.0f), dice.Range(0.0f, 620.0f), 90, 24},
                          dice.Range(1, 6),
                          dice.Range(0.0f, 600.0f)});
    }
    for (int frame = 0; frame < 40; ++frame) {
        Layout::ChooseShown(plates, {}, kScreen);
        for (Place& plate : plates) {
            plate.rect.x += dice.Range(-3.0f, 3.0f);
            plate.fromMiddle += dice.Range(-4.0f, 4.0f);
            if (frame % 10 == 9) plate.rank = dice.Range(1, 6);
        }
        const std::vector<bool> shown = Layout::ChooseShown(plates, {}, kScreen);
        std::vector<Place> withOneMore = plates;
        withOneMore.push_back({{100000, 100000, 90, 24}, Layout::Other, 100000});
        std::vector<bool> fresh = Layout::ChooseShown(withOneMore, {}, kScreen);
        fresh.pop_back();
        ASSERT_EQ(shown, fresh) << "frame " << frame;
    }
}

}  // namespace
