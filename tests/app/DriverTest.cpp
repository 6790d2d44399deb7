#include "driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "client/ui/widgets/text/RandomWords.h"
#include "driver/ScreenReport.h"
#include "platform/render/Image.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    void SetUp() override { driver.Show("tests/journeys/driver.xml"); }

    std::string FailureOf(std::string_view script) {
        try {
            driver.Play(script);
        } catch (const JourneyFailure& failure) {
            return failure.what();
        }
        return "it passed";
    }

    Driver driver{Driver::Bare()};
};

TEST_F(DriverTest, SaysWhyAStepFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Buried", "covered by UI Root/Lid"},
        {"tap FarCrate", "off the screen"},
        {"tap \"Mine 20\"", "nothing of that name or text shows"},
        {"tap Cramped", "nothing there takes touches"},
        {"\nexpect Row#2 Wrong", ":2: expect Row#2 Wrong"},
        {"expect \"Row#2 > Label\" Wrong", "reads \"Mine 2\""},
        {"absent Lid", "UI Root/Lid still shows"},
        {"expect Nothing", "\"Your name\""},
        {"type x", "no input has the focus"},
        {"wait soon", "not a number"},
        {"drag List", "usage: drag TARGET"},
        {"tap \"open", "quote is not closed"},
        {"include nowhere.steps", "there is no file"},
        {"core NoSuchThing", "no test entry"},
        {"core Skip", "Offline_Skip refused"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
}

TEST_F(DriverTest, ALoggedErrorFailsUnlessAllowed) {
    driver.Allow("harmless");
    engine::Log::Error("harmless");
    EXPECT_EQ(FailureOf("wait 0"), "it passed");
    EXPECT_NONFATAL_FAILURE(engine::Log::Error("grave"), "grave");
    EXPECT_THAT(FailureOf("wait 0"), HasSubstr("logged an error: grave"));
}

TEST_F(DriverTest, AnHourTakesFewFrames) {
    const double start = Time::Real();
    const int frame = Time::FrameCount();
    driver.Play("wait 1h");
    EXPECT_NEAR(Time::Real() - start, 3600, 0.1);
    EXPECT_LT(Time::FrameCount() - frame, 500);
}

TEST_F(DriverTest, AShotWaitsForATitleToBeRevealed) {
    const Ref<Node> node = driver.Expect("Revealed", 0);
    node->GetComponent<RandomWords>()->SetString(node, "Reinforce");
    driver.Play("wait 0.1");
    const Ref<ui::Label> title = node->GetComponent<ui::Label>();
    ASSERT_NE(title->Text(), "Reinforce");
    driver.Shot("driver-revealed");
    EXPECT_EQ(title->Text(), "Reinforce");
}

// A preview of one line (the Preview label) is cut with an ellipsis on purpose.
TEST_F(DriverTest, ReportsOnlyTheTextThatIsWrong) {
    EXPECT_THAT(FindTextProblems(), testing::ElementsAre(HasSubstr("overflows its box: UI Root/Cramped")));
}

// A caption whose letters reach past its button's edge runs out of its frame, and one that keeps inside it does not; a
// shot lists it at once, and random play fails once it has stood so for two seconds. The lines a folding header lays
// below itself stand in the card around it: the header is no frame of theirs.
TEST(DriverFrames, ACaptionThatRunsOutOfItsButtonIsListedAndFailsRandomPlay) {
    Driver driver{Driver::Bare()};
    driver.Show("tests/app/Frames.xml");
    EXPECT_THAT(FindTextProblems(),
                testing::UnorderedElementsAre(HasSubstr("runs out of its frame: UI Root/Narrow/Spilling"),
                                              testing::AllOf(HasSubstr("UI Root/Card/Section/Content/Overlong"),
                                                             testing::EndsWith("out of UI Root/Card"))));
    driver.ExpectTrueTexts();
    driver.Wait(2.5);
    try {
        driver.ExpectTrueTexts();
        ADD_FAILURE() << "random play took the caption for one that fits";
    } catch (const JourneyFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("UI Root/Narrow/Spilling \"Reinforce all\" runs out of its frame"));
        EXPECT_THAT(failure.what(), testing::Not(HasSubstr("Inside")));
        EXPECT_THAT(failure.what(), testing::Not(HasSubstr("Description")));
    }
}

// Drawn as the game draws without a graphics card, every frame and with edges not smoothed, the map keeps pictures of
// its far fields and fleets from frame to frame, and a compared shot has the same frame drawn anew beside it; the usual
// looks keep none.
TEST(DriverLooks, DrawsEveryFrameAsTheGameDoesWithoutAGraphicsCard) {
    using engine::ModelPictures;
    Driver driver;
    driver.Play(
        "until HeliumPlant\n wait 3\n tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 3\n core NeighbourLife 0\n"
        "core Crowd 60 24 6 16 8\n wheel @568,320 -1\n wait 2");
    const int painted = ModelPictures::Painted(), reused = ModelPictures::Reused();
    driver.Play("draw compared\n wait 0.5");
    EXPECT_GT(ModelPictures::Painted(), painted);
    EXPECT_GT(ModelPictures::Reused() - reused, 10 * (ModelPictures::Painted() - painted))
        << "most pictures last from frame to frame";

    driver.Shot("driver-kept");
    const engine::Path folder = Driver::Repository() / "build/shots";
    const engine::Image kept = engine::Image::Load(folder / "driver-kept.png");
    const engine::Image drawn = engine::Image::Load(folder / "driver-kept-drawn.png");
    ASSERT_EQ(kept.Pixels().size(), drawn.Pixels().size());
    EXPECT_FALSE(std::ranges::equal(kept.Pixels(), drawn.Pixels())) << "the shot shows the kept pictures";

    driver.Play("draw smoothed");
    const int paintedBefore = ModelPictures::Painted(), reusedBefore = ModelPictures::Reused();
    driver.Play("wait 0.5");
    driver.Shot("driver-smoothed");
    EXPECT_EQ(ModelPictures::Painted(), paintedBefore);
    EXPECT_EQ(ModelPictures::Reused(), reusedBefore);
}

// A process may play one whole game after another, as the figures do: the second signs in and reaches the base.
TEST(DriverGames, AGameAfterAnotherInOneProcessPlays) {
    {
        Driver first;
        first.Play("until HeliumPlant\n wait 1");
    }
    Driver second;
    const int frame = Time::FrameCount();
    second.Play(
        "until HeliumPlant\n wait 1\n tap Admin_Touch1\n"
        "expect BuildingMenu/Title/Table/TitleLabel \"Command Centre\"");
    EXPECT_GT(Time::FrameCount(), frame);
}

// A game whose player chose a language before it began speaks it from its start, and a journey's language line says
// which language it is in, once the game has its tables.
TEST(DriverGames, AGameSpeaksTheLanguageChosenBeforeItBegan) {
    const TemporaryDataFolder data;
    Driver::ChooseLanguage(data.Path(), "DE");
    GameOptions options;
    options.dataDir = data.Path();
    Driver driver(options);
    driver.Play("language DE\n until HeliumPlant\n expect Bottom/Galaxy Galaxie");
    const auto failureOf = [&](std::string_view step) -> std::string {
        try {
            driver.Play(step);
        } catch (const JourneyFailure& failure) {
            return failure.what();
        }
        return "it passed";
    };
    EXPECT_THAT(failureOf("language RUS"), HasSubstr("the game speaks DE, not RUS"));
    EXPECT_THAT(failureOf("language de"), HasSubstr("the language picker offers no de, only EN, CH, CN"));
}

// The language notice's OK ends the game at once: a step after it finds the game gone, where a shot showed the picker
// still standing and only the next tap told that the game had quit.
TEST(DriverGames, AStepAfterTheGameQuitFindsItGone) {
    Driver driver;
    driver.Play(
        "until HeliumPlant\n wait 2\n tap \"Right > System\"\n tap \"Btn_Language > Icon_Language\"\n"
        "reveal Français\n tap Français\n tap \"LanguageWindow > ConfirmButton\"\n"
        "tap \"DoubleCheckWindow > YESButton\"\n wait 2");
    for (const char* step : {"shot after-quit", "back", "expect LanguageWindow"}) {
        EXPECT_THAT([&] { driver.Play(step); }, testing::ThrowsMessage<JourneyFailure>(HasSubstr("the game has quit")))
            << step;
    }
}
