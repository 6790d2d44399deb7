#include "content_builder/BuildContent.h"

#include <gmock/gmock.h>

#include "content_builder/art/ShelfPacker.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/base/Xml.h"
#include "platform/render/Image.h"
#include "platform/scene/FieldText.h"

namespace builder {
namespace {

using testing::HasSubstr;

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
    Write("tables/designer.txt", "Ship: ID NameID Cost1..3 Speed:float Icon:text=m_Picture\nEmpty: ID");
    Write("tables/Ship/a.csv", "m_ID,m_NameID,m_Cost,m_Speed,m_Picture\n1,text 70:Gull,5 6,1.5,\"a<\"\"b\"");
    Write("texts/local/start.csv", "ID,EN,DE\n9,Loading,Laden");
    Build();

    const engine::XmlElement row = engine::ParseXml(Read("Streaming/TestData/Ship.xml")).children.at(0);
    EXPECT_EQ(row.Attribute("m_Cost"), "5 6");
    EXPECT_EQ(row.Attribute("m_Picture"), "a<\"b");
    const auto table = [this](const std::string& name) {
        return engine::WriteJson(engine::ParseJson(Read("Streaming/TestData/json/" + name + ".json")));
    };
    EXPECT_EQ(table("Ship"), R"([{"ID":1,"NameID":70,"Cost1":5,"Cost2":6,"Speed":1.5,"Icon":"a<\"b"}])");
    EXPECT_EQ(table("Empty"), "[{}]");
    EXPECT_EQ(table("TextData"), R"([{"ID":9,"EN":"Loading","DE":"Laden"},{"ID":70,"EN":"Gull"}])");
    EXPECT_EQ(table("LocalTextData"), R"([{"ID":9,"EN":"Loading","DE":"Laden"}])");
}

TEST_F(BuildContentTest, RemakesOnlyWhatChangedAndDropsWhatIsGone) {
    Write("art/a.csv", "picture,kind,subject\nIcons/A,glyph,star\nIcons/B,glyph,flag\nIcons/C,glyph,bell");
    Build();
    const std::string before = Read("Resources/Icons/A.png");
    EXPECT_EQ(Build(), 0);

    Write("art/a.csv", "picture,kind,subject\nIcons/A,glyph,rocket\nIcons/B,glyph,flag");
    EXPECT_EQ(Build(), 1);
    EXPECT_NE(Read("Resources/Icons/A.png"), before);
    EXPECT_TRUE(Has("Resources/Icons/B.png"));
    EXPECT_FALSE(Has("Resources/Icons/C.png"));
}

TEST_F(BuildContentTest, AnAtlasSaysWhereEachSpriteLies) {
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
        EXPECT_EQ(image.At(rect.x - 1, rect.y - 1).ToColor(), color);
        EXPECT_EQ(image.At(rect.XMax(), rect.YMax()).ToColor(), color);
    }
}

TEST_F(BuildContentTest, StopsAtTheLineOfAMistakeEveryTime) {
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
    Write("tables/designer.txt", "T: ID");
    for (const auto& [file, text, problem] : cases) {
        Write(file, text);
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT([this] { Build(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                 HasSubstr(std::string(file) + ":3"), HasSubstr(problem))));
        }
        engine::RemoveFile(m_Options.assets / file);
    }
}

TEST(ShelfPacker, NothingOverlapsOrLeavesItsPage) {
    engine::Random random(1);
    std::vector<PackedSize> sizes(200);
    for (PackedSize& size : sizes) size = {random.Range(1, 129), random.Range(1, 60)};
    const Packing packing = PackOnShelves(sizes, 128);

    const auto rectOf = [&](size_t i) {
        return Rect(packing.places[i].x, packing.places[i].y, sizes[i].width, sizes[i].height);
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackedSize page = packing.pages.at(packing.places[i].page);
        EXPECT_LE(rectOf(i).XMax(), std::min(page.width, 128));
        EXPECT_LE(rectOf(i).YMax(), std::min(page.height, 128));
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(packing.places[i].page == packing.places[j].page && rectOf(i).Overlaps(rectOf(j)));
        }
    }
}

}  // namespace
}  // namespace builder
