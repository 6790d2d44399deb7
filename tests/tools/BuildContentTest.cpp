/*
 * Builds small source trees and checks what the content builder makes of them: tables, texts,
 * pictures and atlases, and the messages that stop a build. The fixture writes sources below the
 * assets folder, runs BuildContent and reads the results from the content folder. The tests of the
 * text check run no build and ask GatherTexts for its list of problems. The shelf packer is tested
 * by itself on random sizes.
 */
#include "content_builder/BuildContent.h"

#include <gmock/gmock.h>

#include "content_builder/art/ShelfPacker.h"
#include "content_builder/tables/TextCatalog.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/base/Xml.h"
#include "platform/render/Image.h"
#include "platform/scene/FieldText.h"

namespace builder {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class BuildContentTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view text) {
        engine::WriteFile(m_Options.assets / name, text, engine::Durability::Unsynced);
    }
    std::string Read(const std::string& name) const { return engine::ReadFile(m_Options.out / name); }
    bool Has(const std::string& name) const { return engine::FileExists(m_Options.out / name); }
    int Build() const { return BuildContent(m_Options); }

    const BuildOptions m_Options{engine::DataFolder() / "assets", engine::DataFolder() / "content"};
};

TEST_F(BuildContentTest, OneSourceGivesBothFormsOfATableAndItsTexts) {
    // Cost1..3 declares three fields that are filled from the one column m_Cost, and Icon takes
    // its value from m_Picture instead of a column of its own name.
    Write("tables/designer.txt", "Ship: ID NameID Cost1..3 Speed:float Icon:text=m_Picture\nEmpty: ID");
    // The cell "text 70:Gull" leaves the id 70 in the row and sends the English to the text table.
    // The cost "5 6" fills Cost1 and Cost2; Cost3 gets no value and is missing from the JSON.
    Write("tables/Ship/a.csv", "m_ID,m_NameID,m_Cost,m_Speed,m_Picture\n1,text 70:Gull,5 6,1.5,\"a<\"\"b\"");
    Write("texts/local/start.csv", "ID,EN,DE\n9,Loading,Laden");
    Build();

    const engine::XmlElement row = engine::ParseXml(Read("Streaming/TestData/Ship.xml")).children.at(0);
    // The XML keeps the source's column names and leaves the list of costs in one piece, where the
    // JSON splits it into fields.
    EXPECT_EQ(row.Attribute("m_Cost"), "5 6");
    EXPECT_EQ(row.Attribute("m_Picture"), "a<\"b");
    // Parsing and writing again removes the file's own layout, so the comparisons below depend on
    // its content alone.
    const auto table = [this](const std::string& name) {
        return engine::WriteJson(engine::ParseJson(Read("Streaming/TestData/json/" + name + ".json")));
    };
    EXPECT_EQ(table("Ship"), R"([{"ID":1,"NameID":70,"Cost1":5,"Cost2":6,"Speed":1.5,"Icon":"a<\"b"}])");
    // A table that is declared but has no source still gets a file, with one empty row.
    EXPECT_EQ(table("Empty"), "[{}]");
    // The full table joins text 9 from the CSV file with text 70 from the ship's cell. The local
    // table holds only what lies under texts/local.
    EXPECT_EQ(table("TextData"), R"([{"ID":9,"EN":"Loading","DE":"Laden"},{"ID":70,"EN":"Gull"}])");
    EXPECT_EQ(table("LocalTextData"), R"([{"ID":9,"EN":"Loading","DE":"Laden"}])");
}

TEST_F(BuildContentTest, RemakesOnlyWhatChangedAndDropsWhatIsGone) {
    Write("art/a.csv", "picture,kind,subject\nIcons/A,glyph,star\nIcons/B,glyph,flag\nIcons/C,glyph,bell");
    Build();
    const std::string before = Read("Resources/Icons/A.png");
    // Build returns how many outputs were made, which is none when the sources are unchanged.
    EXPECT_EQ(Build(), 0);

    Write("art/a.csv", "picture,kind,subject\nIcons/A,glyph,rocket\nIcons/B,glyph,flag");
    // Only A counts: its subject is new, B is as before, and dropping C's picture is not counted
    // as making one.
    EXPECT_EQ(Build(), 1);
    EXPECT_NE(Read("Resources/Icons/A.png"), before);
    EXPECT_TRUE(Has("Resources/Icons/B.png"));
    EXPECT_FALSE(Has("Resources/Icons/C.png"));
}

TEST_F(BuildContentTest, AnAtlasSaysWhereEachSpriteLies) {
    // Each entry of `colors` makes a sprite of its own, with the entry's name for $name and its
    // colour for $base. The drawing of 8 by 6 comes out as 16 by 12 pixels and the border of 2 as
    // 4, so both are doubled.
    Write("art/a.svg",
          R"(<sheet><svg picture="Kit:$name" colors="hot=ff0000 cold=0000ff" width="8" height="6" border="2">
        <rect width="8" height="6" fill="$base"/></svg></sheet>)");
    Build();

    const engine::XmlElement page = engine::ParseXml(Read("Resources/Atlases/Kit.atlas")).children.at(0);
    const auto image = engine::Image::Decode(Read("Resources/" + page.Attribute("texture") + ".png"), "page");
    ASSERT_EQ(page.children.size(), 2u);
    for (const engine::XmlElement& sprite : page.children) {
        const Rect rect = engine::ParseAs<Rect>(sprite.Attribute("rect"));
        const Color color = sprite.Attribute("name") == "hot" ? Color::Red() : Color::Blue();
        EXPECT_EQ(rect.Size(), Vec2(16, 12));
        EXPECT_EQ(sprite.Attribute("border"), "4 4 4 4");
        // These two pixels lie just outside the sprite, at opposite corners. They must repeat its
        // colour, so that filtering at the edge does not mix in a neighbour or the background.
        EXPECT_EQ(image.At(rect.x - 1, rect.y - 1).ToColor(), color);
        EXPECT_EQ(image.At(rect.XMax(), rect.YMax()).ToColor(), color);
    }
}

TEST_F(BuildContentTest, StopsAtTheLineOfAMistakeEveryTime) {
    // Every text has its mistake in the third line, which is the line the message must name. The
    // pictures A and a clash although they differ in case.
    const std::array<const char*, 3> cases[] = {
        {"tables/T.csv", "m_ID\n1\n1", "already has the id 1"},
        {"tables/T.csv", "m_ID\n1\n2.5", "does not fit T.ID"},
        {"texts/t.csv", "ID,EN\n1,Yes\n1,No", "text 1 is already"},
        {"texts/t.csv", "ID,EN,DE\n1,Yes\n2,,Nein", "EN is empty"},
        {"art/a.csv", "picture,kind,subject\nA,glyph,star\na,glyph,flag", "already made"},
        {"art/a.csv", "picture,kind,subject\nA,glyph,star\nB,glyph,star-wide", "star-half"},
        {"art/a.csv", "picture,kind,subject\nA,glyph,star\n../B,glyph,star", "\"..\""},
        {"sounds/s.csv", "sound,kind\nA,click\nB,moo", "no kind of sound"},
    };
    // The first two cases need this declaration of the table T and its field ID.
    Write("tables/designer.txt", "T: ID");
    for (const auto& [file, text, problem] : cases) {
        Write(file, text);
        // The second run must fail in the same way: a failed build may not leave anything behind
        // that makes the next one pass over the mistake.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT([this] { Build(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                 HasSubstr(std::string(file) + ":3"), HasSubstr(problem))));
        }
        // The next case may use another file, and this one's mistake would still stop the build.
        engine::RemoveFile(m_Options.assets / file);
    }
}

TEST_F(BuildContentTest, ATemplatesWordsAreTextsByTheirWording) {
    // Words in a template carry no id, so theirs is computed from the wording. The &amp; of the
    // XML counts as a plain & there.
    const uint32_t attack = engine::WordingId("Attack & run");
    // This is a raw string: the id is that of a backslash and an n, as the template has them, and
    // not of a line break.
    const uint32_t level = engine::WordingId(R"(Lv\n1)");
    Write("templates/UI/A.xml", R"(<Window title="Fleet"><Label text="Attack &amp; run" hint="$hint"/>
        <Label text="42"/><Label text="Lv\n1"/></Window>)");
    // Scenes give their words to the text table just as templates do.
    Write("scenes/MapEditor.xml", R"(<Scene><Label caption="Erase"/></Scene>)");
    Write("texts/DE/templates.csv",
          fmt::format("ID,EN,DE\n{},Attack & run,Angriff & Rückzug\n{},Lv\\n1,St.\\n1", attack, level));
    Build();

    const std::string table = Read("Streaming/TestData/json/TextData.json");
    EXPECT_THAT(table, HasSubstr(fmt::format(R"({{"ID":{},"EN":"Attack & run","DE":"Angriff & Rückzug"}})", attack)));
    EXPECT_THAT(table, HasSubstr(fmt::format(R"({{"ID":{},"EN":"Fleet"}})", engine::WordingId("Fleet"))));
    EXPECT_THAT(table, HasSubstr(fmt::format(R"({{"ID":{},"EN":"Erase"}})", engine::WordingId("Erase"))));
    // The backslash and n of the sources have become a real line break, which the JSON writes as
    // an escape.
    EXPECT_THAT(table, HasSubstr(fmt::format(R"({{"ID":{},"EN":"Lv\u000a1","DE":"St.\u000a1"}})", level)));
    // A bare number and a $ placeholder are not words to translate, so neither becomes a text.
    EXPECT_THAT(table, Not(HasSubstr(R"("EN":"42")")));
    EXPECT_THAT(table, Not(HasSubstr("$hint")));
}

TEST_F(BuildContentTest, ATranslationWhoseEnglishHasChangedSaysSoAndWhere) {
    Write("texts/t.csv", "ID,EN\n1,Yes\n2,Leave the guild");
    // A translation repeats the English it was made from. Here text 2 still says "Leave" while the
    // source now says "Leave the guild", so the build stops and names both places.
    Write("texts/DE/t.csv", "ID,EN,DE\n1,Yes,Ja\n2,Leave,Verlassen");
    EXPECT_THAT([this] { Build(); },
                testing::ThrowsMessage<SourceError>(testing::AllOf(
                    HasSubstr("texts/DE/t.csv:3"), HasSubstr("English of text 2 has changed since it was translated"),
                    HasSubstr("\"Leave the guild\" at " + (m_Options.assets / "texts/t.csv:3").string()),
                    HasSubstr("made for \"Leave\""))));
}

TEST_F(BuildContentTest, TheTextCheckNamesEachFaultyTranslationByFileIdAndLanguage) {
    // The German below breaks one rule in each of five texts: 1 loses {1:00}, 2 loses the closing
    // [-], 3 its line break, 4 the space at its end, and 6 has a plain space where the English has
    // a no-break one. Text 5 is right, and text 9 has no English at all.
    Write("texts/t.csv",
          "ID,EN\n1,{0} of {1:00}\n2,[ffffff]Go[-] [u]now[/u]\n3,One\\nTwo\n4,\"Edge \"\n5,Fine\n6,Speed-up "
          "(1\u00a0min)");
    // A number that the English holds to its unit keeps it so: a line that breaks there reads "(1" and "mnt)".
    Write("texts/DE/t.csv",
          "ID,EN,DE\n1,{0} of {1:00},{0} von {0}\n2,[ffffff]Go[-] [u]now[/u],[ffffff]Los [u]jetzt[/u]\n"
          "3,One\\nTwo,Eins Zwei\n4,\"Edge \",Rand\n5,Fine,Gut\n9,Gone,Weg\n6,Speed-up (1\u00a0min),Tempo (1 Min.)");
    // What French translates is right; it only lacks texts 1, 2 and 4.
    Write("texts/FR/t.csv",
          "ID,EN,FR\n5,Fine,Bien\n3,One\\nTwo,Un\\nDeux\n6,Speed-up (1\u00a0min),Vitesse (1\u00a0min)");
    // A language without spaces between its words may leave out the English's edge space, but adds none.
    Write("texts/JP/t.csv", "ID,EN,JP\n4,\"Edge \",縁\n5,Fine,\" 良\"\n6,Speed-up (1\u00a0min),加速（1分）");
    // "Tap" needs a translation in each offered language. "Cheat" appears in none of the expected
    // problems, so words from that QA folder are not asked for.
    Write("templates/A.xml", R"(<Label text="Tap"/>)");
    Write("templates/UI/Scenes/QA/B.xml", R"(<Label text="Cheat"/>)");
    // `offered` lists the languages that must be complete. Translations that exist are checked in
    // every language, offered or not.
    const auto problems = [this](const std::vector<std::string>& offered) {
        std::vector<std::string> found;
        for (const std::string& problem : GatherTexts(Sources(m_Options.assets)).Problems(offered)) {
            // Cuts off the assets folder and the slash after it, so that the expected messages can
            // start at the relative path.
            found.push_back(problem.substr(m_Options.assets.string().size() + 1));
        }
        return found;
    };
    const auto faulty = [](int line, int id) {
        return testing::StartsWith(fmt::format("texts/DE/t.csv:{}: text {} in DE: ", line, id));
    };
    const auto spaced = testing::StartsWith("texts/JP/t.csv:3: text 5 in JP: ");
    EXPECT_THAT(problems({}),
                UnorderedElementsAre(faulty(2, 1), faulty(3, 2), faulty(4, 3), faulty(5, 4), spaced, faulty(8, 6),
                                     "texts/DE/t.csv:7: text 9 in DE: there is no English text of "
                                     "this id"));
    const std::string tap = fmt::format("templates/A.xml:1: text {} in ", engine::WordingId("Tap"));
    // A missing translation is reported where the English stands, as there is no line for it in
    // the language's file. Japanese lacks texts too but is not offered, so nothing is said of
    // them.
    EXPECT_THAT(problems({"DE", "FR"}),
                UnorderedElementsAre(faulty(2, 1), faulty(3, 2), faulty(4, 3), faulty(5, 4), spaced, faulty(8, 6),
                                     HasSubstr("text 9"), "texts/t.csv:2: text 1 in FR: there is no translation",
                                     "texts/t.csv:3: text 2 in FR: there is no translation",
                                     "texts/t.csv:5: text 4 in FR: there is no translation",
                                     tap + "DE: there is no translation", tap + "FR: there is no translation"));
}

// Thai writes no spaces between words: a space parts phrases, and a line may break at it. A number keeps the word that
// it counts on its line, as "8 ชั่วโมง" (8 hours) must, whatever the English holds.
TEST_F(BuildContentTest, TheTextCheckHoldsAThaiNumberToTheWordAfterIt) {
    // Text 1 has a plain space after its 8 and is the only one reported. Text 2 has a no-break
    // space there, and in text 3 no word follows the number.
    Write("texts/t.csv", "ID,EN\n1,For 8 hours\n2,For 9 hours\n3,Helium-3 plants");
    Write("texts/THA/t.csv",
          "ID,EN,THA\n1,For 8 hours,เป็นเวลา 8 ชั่วโมง\n2,For 9 hours,เป็นเวลา 9\u00a0ชั่วโมง\n3,Helium-3 plants,"
          "โรงงานฮีเลียม-3");
    std::vector<std::string> found;
    for (const std::string& problem : GatherTexts(Sources(m_Options.assets)).Problems({})) {
        found.push_back(problem.substr(m_Options.assets.string().size() + 1));
    }
    EXPECT_THAT(found, testing::ElementsAre(testing::StartsWith("texts/THA/t.csv:2: text 1 in THA: ")));
}

// "LVL.MAX" in one window and "Lvl.MAX" in the next read as two things; a text whose place asks for another word, as
// the research button's verb beside the research's name, is listed with its reason and passes.
TEST_F(BuildContentTest, TheTextCheckHoldsOneEnglishToOneWordingInALanguage) {
    Write("texts/t.csv", "ID,EN\n1,LV.MAX\n2,LV.MAX\n3,Research\n151,Research\n4,Fine");
    // LVL.MAX differs from Lvl.MAX only in case and is still a second wording. Research also has
    // two, but that pair is let through.
    Write("texts/DE/t.csv",
          "ID,EN,DE\n1,LV.MAX,Lvl.MAX\n2,LV.MAX,LVL.MAX\n3,Research,Forschung\n151,Research,Erforschen");
    Write("texts/FR/t.csv", "ID,EN,FR\n1,LV.MAX,Niv.MAX\n2,LV.MAX,Niv.MAX");
    // These two wordings differ as well, yet no problem is expected for Japanese.
    Write("texts/JP/t.csv", "ID,EN,JP\n1,LV.MAX,最大\n2,LV.MAX,最大レベル");
    Write("templates/A.xml", R"(<Label text="Fine"/>)");
    // The template's "Fine" has an id computed from its wording, so it and text 4 are two texts
    // with the same English, and their two translations clash.
    Write("texts/ESP/t.csv", fmt::format("ID,EN,ESP\n4,Fine,Bien\n{},Fine,Bueno", engine::WordingId("Fine")));
    std::vector<std::string> found;
    for (const std::string& problem : GatherTexts(Sources(m_Options.assets)).Problems({})) {
        found.push_back(problem.substr(m_Options.assets.string().size() + 1));
    }
    // The problem is reported at the later of the two translations and points back to the earlier
    // one.
    EXPECT_THAT(found, UnorderedElementsAre(
                           testing::AllOf(
                               testing::StartsWith("texts/DE/t.csv:3: text 2 in DE: \"LVL.MAX\" translates \"LV.MAX\""),
                               HasSubstr("which text 1 translates \"Lvl.MAX\" at " +
                                         (m_Options.assets / "texts/DE/t.csv:2").string())),
                           testing::StartsWith("texts/ESP/t.csv:3: text ")));
}

TEST(ShelfPacker, NothingOverlapsOrLeavesItsPage) {
    // The seed is fixed, so every run packs the same 200 sizes and a failure can be repeated.
    engine::Random random(1);
    std::vector<PackedSize> sizes(200);
    for (PackedSize& size : sizes) size = {random.Range(1, 129), random.Range(1, 60)};
    const Packing packing = PackOnShelves(sizes, 128);

    // Place i belongs to size i, so the packer has to give its places in the order of the sizes it
    // was handed.
    const auto rectOf = [&](size_t i) {
        return Rect(packing.places[i].x, packing.places[i].y, sizes[i].width, sizes[i].height);
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackedSize page = packing.pages.at(packing.places[i].page);
        // A page may turn out smaller than 128, so a rectangle has to stay within the page's own
        // size as well as the limit.
        EXPECT_LE(rectOf(i).XMax(), std::min(page.width, 128));
        EXPECT_LE(rectOf(i).YMax(), std::min(page.height, 128));
        for (size_t j = 0; j < i; ++j) {
            // Rectangles on different pages may share coordinates; only two on the same page must
            // keep apart.
            EXPECT_FALSE(packing.places[i].page == packing.places[j].page && rectOf(i).Overlaps(rectOf(j)));
        }
    }
}

}  // namespace
}  // namespace builder
