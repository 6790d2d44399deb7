#include <gmock/gmock.h>

#include "client/battle/regional/effects/AtlasAnimation.h"
#include "harness/Frames.h"
#include "platform/render/MeshView.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Billboard.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/Node.h"

namespace {

using engine::Node;
using testing::ElementsAre;

// An atlas of 1024 with cells of 256: four cells a row. Sizes as text and as numbers both read.
const char* kAtlas = R"({"Meta": {"AtlasName": "fx_sheet", "AtlasSize": "1024", "GridSize": 256},
    "Frames": {"spark_0": {"RowIndex": "0", "FrameIndex": "0", "WholeSheetIndex": "0"},
               "spark_5": {"RowIndex": 1, "FrameIndex": "1", "WholeSheetIndex": "5"},
               "spark_15": {"RowIndex": "3", "FrameIndex": "3", "WholeSheetIndex": "15"}}})";

Ref<engine::TextAsset> Text(std::string text) {
    return engine::CreateAsset<engine::TextAsset>(std::move(text));
}

std::vector<Ref<engine::Texture>> Pictures(int count) {
    std::vector<Ref<engine::Texture>> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(engine::CreateAsset<engine::Texture>(engine::Image(1, 1)));
    return pictures;
}

/// An atlas template with the description above read into it.
Ref<Node> AtlasTemplate() {
    const Ref<Node> atlas = Node::CreateTemplate("Atlas");
    const Ref<AtlasInfo> info = atlas->AddComponent<AtlasInfo>();
    info->dataImport = Text(kAtlas);
    info->ParsingAtlasData();
    return atlas;
}

TEST(RegionalAtlas, ACellsCornersMapOntoTheSheet) {
    EXPECT_EQ(AtlasCellUv({1, 1}, 1024, 256, 5), Vec2(0.5f, 0.75f));
    EXPECT_EQ(AtlasCellUv({0, 0}, 1024, 256, 5), Vec2(0.25f, 0.5f));
    EXPECT_EQ(AtlasCellUv({0, 1}, 1024, 256, 0), Vec2(0, 1));
    EXPECT_EQ(AtlasCellUv({1, 0}, 1024, 256, 15), Vec2(1, 0));
}

// A description reads in file order; one that is no JSON, has no frames, a frame that does not convert or sizes that
// are not above 0 changes nothing, and the cache gives nothing for it.
TEST(RegionalAtlas, TheDescriptionReadsWholeOrNotAtAll) {
    const Ref<AtlasInfo> info = AtlasTemplate()->GetComponent<AtlasInfo>();
    EXPECT_EQ(info->atlasName, "fx_sheet");
    EXPECT_EQ(info->atlasSize, 1024);
    EXPECT_EQ(info->gridSize, 256);
    EXPECT_THAT(info->GetSpriteNames(), ElementsAre("spark_0", "spark_5", "spark_15"));
    EXPECT_EQ(info->spriteInfos[1].rowIndex, 1);
    EXPECT_EQ(info->spriteInfos[1].wholeSheetIndex, 5);

    for (const char* bad : {"{not json", R"({"Meta": {"AtlasSize": 64, "GridSize": 8}})",
                            R"({"Meta": {"AtlasSize": 64, "GridSize": 8}, "Frames": {"a": {"RowIndex": "x",
                                "FrameIndex": 0, "WholeSheetIndex": 0}}})",
                            R"({"Meta": {"AtlasSize": "99999999999", "GridSize": 8}, "Frames": {}})",
                            // Sizes that make no atlas would put every cell at coordinates that are not numbers.
                            R"({"Meta": {"AtlasSize": 0, "GridSize": 8}, "Frames": {}})",
                            R"({"Meta": {"AtlasSize": 64, "GridSize": "-8"}, "Frames": {}})"}) {
        info->dataImport = Text(bad);
        info->ParsingAtlasData();
        EXPECT_EQ(info->atlasName, "fx_sheet") << bad;
        EXPECT_EQ(info->spriteInfos.size(), 3u) << bad;
        EXPECT_FALSE(AtlasReaderManager::Instance().ParsingAtlasInfo(info->dataImport)) << bad;
    }

    const Ref<engine::TextAsset> good = Text(kAtlas);
    const Ref<AtlasInfo> cached = AtlasReaderManager::Instance().ParsingAtlasInfo(good);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->gridSize, 256);
    EXPECT_EQ(AtlasReaderManager::Instance().ParsingAtlasInfo(good), cached);
    EXPECT_NE(AtlasReaderManager::Instance().ParsingAtlasInfo(Text(kAtlas)), cached);
    EXPECT_FALSE(AtlasReaderManager::Instance().ParsingAtlasInfo(nullptr));
}

// The quad takes the first chosen frame's cell; particles take a frame curve over the chosen frames; a chosen
// index past the frames leaves the quad as it was.
TEST(RegionalAtlas, TheReaderShowsTheChosenFrames) {
    const Ref<Node> atlas = AtlasTemplate();
    const Ref<Node> quad = Node::Create("Quad");
    const Ref<AtlasReader> reader = quad->AddComponent<AtlasReader>();
    reader->atlasInfoPrefab = atlas;
    reader->sourceMesh = engine::Mesh::Quad();
    reader->spriteNameList = {"spark_5"};
    reader->spriteIndexList = {1};
    reader->SetFrame();
    const auto corners = quad->GetComponent<engine::MeshView>()->SharedMesh()->Vertices();
    EXPECT_EQ(corners[0].uv, Vec2(0.25f, 0.5f));
    EXPECT_EQ(corners[3].uv, Vec2(0.5f, 0.75f));
    EXPECT_EQ(engine::Mesh::Quad()->Vertices()[3].uv, Vec2(1, 1)) << "the source mesh is untouched";

    reader->spriteIndexList = {3};
    reader->SetFrame();
    EXPECT_EQ(quad->GetComponent<engine::MeshView>()->SharedMesh()->Vertices()[3].uv, Vec2(0.5f, 0.75f));

    const Ref<Node> child = Node::Create("Sparks", Node::Create("Effect"));
    const Ref<engine::Particles> particles = child->AddComponent<engine::Particles>();
    const Ref<AtlasReader> sparks = child->AddComponent<AtlasReader>();
    EXPECT_EQ(sparks->ObjectPath(), "Effect/Sparks");
    sparks->atlasInfoPrefab = atlas;
    sparks->spriteNameList = {"spark_0", "spark_15"};
    sparks->spriteIndexList = {0, 2};
    sparks->SetFrame();
    EXPECT_EQ(particles->sheet, Vec2(4, 4));
    ASSERT_EQ(particles->frameCurve.size(), 2u);
    EXPECT_EQ(particles->frameCurve[0], Vec2(0, 0.0001f));
    EXPECT_FLOAT_EQ(particles->frameCurve[1].x, 0.5f);
    EXPECT_FLOAT_EQ(particles->frameCurve[1].y, 0.9376f);
}

TEST(RegionalAtlas, TheSheetAnimatorAdvancesOnePictureAFrame) {
    struct Case {
        float fps;
        bool loop;
        std::vector<float> frameSeconds;
        std::vector<int> frames;
        bool playingAfter;
    };
    const Case cases[] = {
        {10, false, {0.05f, 0.06f, 0.5f, 0.1f}, {0, 1, 2, 2}, false},  // one picture at most, then stops on the last
        {0, false, {0.01f, 0.01f}, {1, 2}, false},                     // no rate: a picture each engine frame
        {0, true, {0.01f, 0.01f, 0.01f, 0.01f}, {1, 2, 0, 1}, true},   // a loop wraps
    };
    for (const Case& c : cases) {
        const Ref<Node> node = Node::Create("Sheet");
        node->AddComponent<engine::Billboard>();
        const Ref<SpriteSheetAnimator> live = node->AddComponent<SpriteSheetAnimator>();
        live->m_FPS = c.fps;
        live->m_Loop = c.loop;
        live->SetSprites(Pictures(3));
        RunFrames();
        // Enabled again: the first picture, with the rate above.
        node->SetActive(false);
        node->SetActive(true);
        ASSERT_EQ(live->CurrentFrame(), 0);
        std::vector<int> frames;
        for (float seconds : c.frameSeconds) {
            live->Advance(seconds);
            frames.push_back(live->CurrentFrame());
        }
        EXPECT_EQ(frames, c.frames) << c.fps << " " << c.loop;
        EXPECT_EQ(live->IsPlaying(), c.playingAfter);
    }
}

TEST(RegionalAtlas, TheContinuousPlayCatchesUpInALongFrame) {
    const Ref<Node> node = Node::Create("Flip");
    node->AddComponent<engine::Billboard>();
    const Ref<world_Continuous_play> flip = node->AddComponent<world_Continuous_play>();
    const auto pictures = Pictures(5);
    flip->SetSprites(pictures);
    flip->isRepeat = true;
    RunFrames();
    const int before = flip->Index();
    flip->Advance(0.35f);
    EXPECT_EQ(flip->Index(), (before + 3) % 5);
    EXPECT_EQ(node->GetComponent<engine::Billboard>()->texture, pictures[flip->Index()]);

    // Once through: the end holds the last picture and stops; no time at all is a picture a frame, not a hang.
    flip->isRepeat = false;
    flip->Advance(10);
    EXPECT_TRUE(flip->Ended());
    EXPECT_EQ(flip->Index(), 4);
    flip->time = 0;
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_FALSE(flip->Ended());
    flip->Advance(0.02f);
    EXPECT_EQ(flip->Index(), 1);
}

TEST(RegionalAtlas, TheVertexAnimatorWritesTheCellIntoTheColours) {
    const Ref<Node> node = Node::Create("Sheet");
    node->AddComponent<engine::MeshView>();
    const Ref<VertexSpriteAnimator> cells = node->AddComponent<VertexSpriteAnimator>();
    // Eight cells a row and two rows.
    cells->atlasSize = {512, 128};
    cells->spriteSize = {64, 64};
    cells->startIndex = 2;
    cells->endIndex = 4;
    cells->intervalTime = 0.1f;
    RunFrames();
    cells->SetSizes({512, 128}, {64, 64});
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(cells->CurrentIndex());
        cells->Advance(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 2}));

    cells->startIndex = cells->endIndex = 9;  // the second cell of the second row
    for (int i = 0; i < 10; ++i) cells->Advance(0.1f);
    ASSERT_EQ(cells->CurrentIndex(), 9);
    cells->Advance(0.01f);
    const Color vector = cells->SpriteVector();
    EXPECT_FLOAT_EQ(vector.r, 0.125f);
    EXPECT_FLOAT_EQ(vector.g, 0.5f);
    EXPECT_FLOAT_EQ(vector.b, 0.125f);
    EXPECT_FLOAT_EQ(vector.a, 0.5f);
    EXPECT_EQ(node->GetComponent<engine::MeshView>()->SharedMesh()->Vertices()[0].color, engine::Pixel::From(vector));
}

}  // namespace
