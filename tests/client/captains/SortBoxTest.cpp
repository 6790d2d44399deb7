/*
 * Opens the captains' sort box under different window indices and records each sort it reports, to
 * show which window keeps the player's choice.
 */
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/captains/sorting/ComboBoxNameCtrl.h"
#include "client/core_bridge/PlayerData.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

using SortType = HeroInfoEnums::HeroListSortType;

class SortBox : public WindowTest {
protected:
    void OpenIn(int window) {
        driver.Show("tests/client/captains/SortBox.xml");
        PlayerData::SetCurrUIIdx(window);
        const auto name = driver.Expect("ComboBox")->Child<ComboBoxNameCtrl>("NameLabel");
        // Registered before the box is set up, so that the sort it opens with is recorded too.
        name->RegisterOnDetectHeroListCallback([](SortType type) { sorts.push_back(type); });
        name->InitComboBoxNameCtrl();
    }

    static inline std::vector<SortType> sorts;
};

TEST_F(SortBox, TheCaptainWindowRemembersTheChoiceAndTheFormationWindowDoesNot) {
    OpenIn(Scene::HeroInfo);
    driver.Play("tap ComboBox\n shot sort-box\n tap Stars\n absent Menu/List\n expect ComboBox/NameLabel Stars");
    driver.Play("tap ComboBox\n tap @20,20\n absent Menu/List");
    OpenIn(Scene::FormatInfo);
    driver.Play("tap ComboBox\n tap Level");
    OpenIn(Scene::FormatInfo);
    OpenIn(Scene::HeroInfo);
    using enum SortType;
    // In order: opened, Stars tapped, formation opened, Level tapped, formation opened afresh,
    // captains opened again. The tap beside the list closes it and reports nothing.
    EXPECT_THAT(sorts, testing::ElementsAre(POWER, STAR_LEVEL, RECOMMEND, LEVEL, RECOMMEND, STAR_LEVEL));
}

}  // namespace
