#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <random>
#include <set>
#include <tuple>

#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPhases.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/DrawTimer.h"
#include "platform/render/Graphics.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/Light.h"
#include "platform/render/MeshView.h"
#include "platform/render/Pattern.h"
#include "platform/render/Screen.h"
#include "platform/render/SpareSurfaces.h"
#include "platform/render/effects/Billboard.h"
#include "platform/render/effects/Bloom.h"
#include "platform/render/effects/ColorGrading.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Surface.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Atlas.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// A screen of 100 x 100 pixels that shows the world from (-50, -50) to (50, 50).
class Pixels : public testing::Test, public DrawListSource {
protected:
    static Ref<Node> Stage(const std::string& things) {
        Screen::SetSize(100, 100);
        return Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" position="0 0 -100" orthographic="true"
            orthographicSize="50" clear="color" background="000000"/>)" +
                                                 things + "</Node>"})
            ->Clone();
    }

    static Pixel At(int x, int y) { return Graphics::Capture().At(50 + x, 49 - y); }

    void Cover(const Paint& paint) {
        m_List.Clear();
        m_List.Add(paint, std::array{Corner(0, 0), Corner(0, 1), Corner(1, 1), Corner(1, 0)});
    }

    DrawList m_List;

private:
    static Vertex2D Corner(float u, float v) { return {{u * 100 - 50, v * 100 - 50, 0}, {u, v}, kWhitePixel, {u, v}}; }
    void Collect(const Camera&, std::vector<const DrawList*>& lists) override { lists.push_back(&m_List); }
};

TEST_F(Pixels, ListsShowTexturesUprightAndFollowChanges) {
    Stage("");
    Texture texture(Image(2, 2, kRed), {.smooth = false});
    Cover({.texture = &texture});
    EXPECT_EQ(At(-30, 30), kRed);
    texture.Paste(Image(1, 1, kGreen), 0, 0);
    EXPECT_EQ(At(-30, 30), kGreen);
    EXPECT_EQ(At(-30, -30), kRed);

    Texture mask(Image(1, 1, {255, 255, 255, 128}));
    Cover({.texture = &texture, .mask = &mask, .grey = true});
    EXPECT_NEAR(At(-30, -30).b, 255 * 0.299 / 2, 2);
}

TEST_F(Pixels, ATallPictureGoesUpWholeAndARepaintedStripeAcrossItsBandsToo) {
    Stage("");
    // Each row its own colour; the screen's 100 rows show every third of the 300.
    const auto colourOf = [](int row, uint8_t blue) {
        return Pixel{static_cast<uint8_t>(row % 256), static_cast<uint8_t>(row >= 256 ? 255 : 0), blue, 255};
    };
    Image rows(1, 300);
    for (int row = 0; row < 300; ++row) rows.At(0, row) = colourOf(row, 0);
    Texture texture(rows, {.smooth = false});
    Cover({.texture = &texture});
    const auto expectRows = [&](int repaintedFrom, int repaintedTo) {
        const Image screen = Graphics::Capture();
        for (int y = 0; y < 100; ++y) {
            const int row = 3 * y + 1;
            const uint8_t blue = row >= repaintedFrom && row < repaintedTo ? 255 : 0;
            ASSERT_EQ(screen.At(50, y), colourOf(row, blue)) << "row " << row;
        }
    };
    expectRows(0, 0);
    Image stripe(1, 40);
    for (int row = 0; row < 40; ++row) stripe.At(0, row) = colourOf(110 + row, 255);
    texture.Paste(stripe, 0, 110);
    expectRows(110, 150);
}

TEST_F(Pixels, PatchesPastedApartOrInManyRowsShowAsThePictureMadeWithThemDoes) {
    Stage("");
    // Every pixel its own colour, so that a column or row sent to the wrong place shows.
    Image base(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            base.At(x, y) = Pixel{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), 77, 255};
    Texture texture(base, {.smooth = false});
    Cover({.texture = &texture});
    Image patched = base;
    const auto paste = [&](int x, int y, int width, int height, Pixel colour) {
        texture.Paste(Image(width, height, colour), x, y);
        patched.Paste(Image(width, height, colour), x, y);
    };
    // The screen as drawn with the pasted texture, against a texture made with the patches, and against before.
    const auto expectSent = [&](const Image& before) {
        Cover({.texture = &texture});
        const Image sent = Graphics::Capture();
        Texture whole(patched, {.smooth = false});
        Cover({.texture = &whole});
        const Image made = Graphics::Capture();
        int differing = 0, changed = 0;
        for (int y = 0; y < made.Height(); ++y) {
            for (int x = 0; x < made.Width(); ++x) {
                differing += sent.At(x, y) != made.At(x, y);
                changed += sent.At(x, y) != before.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(changed, 0);
        return sent;
    };
    const Image first = Graphics::Capture();
    // Two apart, one reaching past the picture's edge, and two side by side in the same rows, as glyphs on a shelf.
    paste(5, 7, 10, 12, kGreen);
    paste(93, 60, 10, 12, kRed);
    paste(40, 30, 6, 8, kGreen);
    paste(46, 30, 6, 8, kRed);
    const Image second = expectSent(first);
    // More rows apart than are kept apart.
    for (int i = 0; i < 12; ++i) paste(8 * i, 2 + 8 * i, 3, 2, i % 2 ? kRed : kGreen);
    expectSent(second);
}

// Each change of a picture kept in two copies goes into the copy that the frame before did not read, which then lacks
// the changes that went into the other since: every frame shows the picture as made with all of them.
TEST_F(Pixels, APictureInTwoCopiesShowsEveryChangeWhicheverCopyAFrameReads) {
    Stage("");
    Image base(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            base.At(x, y) = Pixel{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), 77, 255};
    Texture texture(base, {.smooth = false});
    texture.SetCopies(Texture::Copies::Two);
    Cover({.texture = &texture});
    Graphics::Capture();
    Image patched = base;
    std::set<const void*> copies;
    // Apart, in the same rows as the one before, and over it, as glyphs land on a page's shelves.
    constexpr std::array<std::array<int, 4>, 6> kPatches{
        {{5, 7, 10, 12}, {20, 7, 6, 12}, {60, 50, 30, 4}, {8, 9, 4, 4}, {0, 90, 100, 10}, {70, 20, 8, 40}}};
    for (size_t i = 0; i < kPatches.size(); ++i) {
        const auto [x, y, width, height] = kPatches[i];
        const Image patch(width, height, i % 2 ? kRed : kGreen);
        texture.Paste(patch, x, y);
        patched.Paste(patch, x, y);
        Cover({.texture = &texture});
        const Image sent = Graphics::Capture();
        copies.insert(&texture.Uploaded());
        Texture whole(patched, {.smooth = false});
        Cover({.texture = &whole});
        const Image made = Graphics::Capture();
        int differing = 0;
        for (int row = 0; row < made.Height(); ++row)
            for (int column = 0; column < made.Width(); ++column)
                differing += sent.At(column, row) != made.At(column, row);
        EXPECT_EQ(differing, 0) << "after patch " << i;
    }
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_EQ(texture.Sends(), static_cast<long>(kPatches.size()) + 1);
}

TEST_F(Pixels, APictureFromAFileLeavesMemoryOnceDrawnAndOneMadeInCodeStaysThere) {
    SetContentRoot(DataFolder() / "content");
    WriteFile(ResourcesFolder() / "Art/Red.png", Image(2, 2, kRed).EncodePng(), Durability::Unsynced);
    Stage("");
    const Ref<Texture> file = LoadBuiltIn<Texture>("Art/Red");
    EXPECT_EQ(file->Pixels().Width(), 2);
    Cover({.texture = file});
    EXPECT_EQ(At(-30, 30), kRed);
    EXPECT_EQ(file->Pixels().Width(), 0);
    EXPECT_EQ(file->Width(), 2);
    EXPECT_EQ(At(30, -30), kRed);

    Texture made(Image(2, 2, kGreen));
    Cover({.texture = &made});
    EXPECT_EQ(At(-30, 30), kGreen);
    EXPECT_EQ(made.Pixels().Width(), 2);
}

TEST_F(Pixels, AWhitePictureKeptAsItsAlphaAloneDrawsAsTheWholeOneInAQuarterOfTheMemory) {
    // Rows of five bytes, which do not fill whole words.
    Image picture(5, 3, Pixel{255, 255, 255, 0});
    const std::uint8_t alphas[] = {0, 1, 77, 128, 200, 254, 255};
    for (int i = 0; i < 15; ++i) picture.At(i % 5, i / 5).a = alphas[i % 7];
    Stage("");
    Texture whole(picture), alpha(picture, {.whiteOnly = true});
    const auto sameDrawn = [&] {
        Cover({.texture = &whole});
        const Image wholeDrawn = Graphics::Capture();
        Cover({.texture = &alpha});
        const Image alphaDrawn = Graphics::Capture();
        int differing = 0;
        for (int row = 0; row < wholeDrawn.Height(); ++row)
            for (int column = 0; column < wholeDrawn.Width(); ++column)
                differing += wholeDrawn.At(column, row) != alphaDrawn.At(column, row);
        EXPECT_NE(wholeDrawn.At(50, 50), kBlack);
        return differing;
    };
    EXPECT_EQ(sameDrawn(), 0);
    // A patch that reaches past the picture's edge is cut there in both.
    Image patch(3, 2, Pixel{255, 255, 255, 0});
    patch.At(0, 0).a = 255;
    patch.At(2, 1).a = 90;
    whole.Paste(patch, 3, 2);
    alpha.Paste(patch, 3, 2);
    EXPECT_EQ(sameDrawn(), 0);
    EXPECT_EQ(alpha.Uploaded().Bytes() * 4, whole.Uploaded().Bytes());
    EXPECT_EQ(alpha.Pixels().Width(), 0);
    // Emptied to one colour, at another size, as the glyph page is when it grows.
    whole.SetPixels(7, 4, Pixel{255, 255, 255, 90});
    alpha.SetPixels(7, 4, Pixel{255, 255, 255, 90});
    EXPECT_EQ(sameDrawn(), 0);
    EXPECT_EQ(alpha.Width(), 7);
    EXPECT_EQ(alpha.Pixels().Width(), 0);
    EXPECT_EQ(alpha.Uploaded().Bytes() * 4, whole.Uploaded().Bytes());
}

// The software renderer compiles a program for the first smaller copies that it makes, so those of a picture sent whole
// are made on the processor; they must draw as the renderer's own would, to the byte.
TEST_F(Pixels, APicturesSmallerCopiesMadeAsItIsSentDrawAsTheRenderersOwn) {
    Stage("");
    std::mt19937 random(7);
    for (const auto [width, height] : {std::pair{512, 512}, {1024, 64}, {32, 1024}, {8, 8}}) {
        Image picture(width, height);
        for (Pixel& pixel : picture.Pixels()) {
            pixel = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                     static_cast<uint8_t>(random() % 2 ? 255 : random())};
        }
        const auto drawn = [&](Texture& texture) {
            Cover({.texture = &texture});
            return Graphics::Capture();
        };
        Texture here(picture, {.mipmaps = true}), plain(picture);
        // Sent without smaller copies, then given those that the renderer makes of what it holds.
        Texture renderers(picture);
        drawn(renderers);
        renderers.SetSampling({.mipmaps = true});
        const Image expected = drawn(renderers), madeHere = drawn(here), withoutCopies = drawn(plain);
        int differing = 0, fromCopies = 0;
        for (int row = 0; row < expected.Height(); ++row) {
            for (int column = 0; column < expected.Width(); ++column) {
                differing += madeHere.At(column, row) != expected.At(column, row);
                fromCopies += withoutCopies.At(column, row) != expected.At(column, row);
            }
        }
        EXPECT_EQ(differing, 0) << width << " x " << height;
        // Drawn small, the copies show.
        if (width > 100 || height > 100) EXPECT_GT(fromCopies, 0) << width << " x " << height;
    }
}

// Its other pages are sent with the first, so that none is held twice, decoded and sent, at a later and busier draw.
TEST_F(Pixels, AnAtlasSendsEveryPageToTheCardAtTheFirstDrawFromAny) {
    SetContentRoot(DataFolder() / "content");
    WriteFile(ResourcesFolder() / "Art/Pages_0.png", Image(2, 2, kRed).EncodePng(), Durability::Unsynced);
    WriteFile(ResourcesFolder() / "Art/Pages_1.png", Image(2, 2, kGreen).EncodePng(), Durability::Unsynced);
    const Ref<ui::Atlas> atlas =
        ui::Atlas::Parse(R"(<Atlas><Page texture="Art/Pages_0"><Sprite name="p0" rect="0 0 2 2"/>
        </Page><Page texture="Art/Pages_1"><Sprite name="p1" rect="0 0 2 2"/></Page></Atlas>)",
                         "Pages.atlas");
    Stage("");
    EXPECT_EQ(At(0, 0), kBlack);  // The GL context is made with the first frame.
    const Ref<Texture> second = LoadBuiltIn<Texture>("Art/Pages_1");
    EXPECT_EQ(second->Pixels().Width(), 2);
    Cover({.texture = atlas->Find("p0")->page->GetTexture()});
    EXPECT_EQ(At(-30, 30), kRed);
    EXPECT_EQ(second->Pixels().Width(), 0);
    Cover({.texture = atlas->Find("p1")->page->GetTexture()});
    EXPECT_EQ(At(-30, 30), kGreen);
}

TEST_F(Pixels, ClipsWithASoftEdge) {
    Stage("");
    Cover({});
    m_List.clip = Rect(0, 0, 40, 40);
    m_List.clipSoftness = {0, 10};
    EXPECT_EQ(At(-1, 20), kBlack);
    EXPECT_EQ(At(0, 20), kWhitePixel);
    EXPECT_NEAR(At(20, 5).r, 140, 3);
}

TEST_F(Pixels, NearHidesFarAndOrderBeatsDistance) {
    Stage(R"(<Billboard size="20" position="0 0 -9" color="FF0000"/><Billboard size="40" color="00FF00"/>
             <Billboard size="6" position="8 8 9" color="0000FF" order="1"/>
             <Mesh scale="6" position="-8 -8 -20" color="FFFFFF" blend="opaque"/>)");
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(15, 15), kGreen);
    EXPECT_EQ(At(8, 8), kBlue);
    EXPECT_EQ(At(-8, -8), kWhitePixel);
}

// A camera drawn over another's models that shows nothing opaque neither clears the depth nor tests it: what it shows
// lies over the models wherever it stands, as over a depth just cleared. A later camera that keeps the depth it finds
// still finds it cleared.
TEST_F(Pixels, ACameraOverOthersShowsItsThingsOverTheirModelsWhereverTheyStand) {
    const auto over = [](const std::string& later) {
        return Stage(R"(<Mesh scale="40" position="0 0 -20" color="FF0000" blend="opaque"/>
            <Camera name="Over" depth="1" clear="depth" sees="UI" orthographic="true" orthographicSize="50"
                position="0 0 -100"/>
            <Billboard size="20" position="0 0 20" color="00FF00" layer="UI"/>)" +
                     later);
    };
    const Ref<Node> alone = over("");
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(15, 15), kRed);
    alone->Destroy();
    RunFrames(1);
    over(R"(<Camera name="Later" depth="2" clear="nothing" sees="Late" orthographic="true" orthographicSize="50"
        position="0 0 -100"/><Billboard size="6" position="12 12 20" color="0000FF" layer="Late"/>)");
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(12, 12), kBlue);
}

// The backdrop comes after the opaque things, where they leave the screen free, and under the see-through ones.
TEST_F(Pixels, TheBackdropShowsOnlyWhereNothingOpaqueIsAndUnderWhatIsSeeThrough) {
    const auto show = [](const std::string& things) {
        Screen::SetSize(100, 100);
        return Templates::Build({"Backdrop.xml", R"(<Node><Camera name="Camera" position="0 0 -100" orthographic="true"
            orthographicSize="50" clear="backdrop"/><Sky name="Sky" seed="3" stars="0"/>)" +
                                                     things + "</Node>"})
            ->Clone();
    };
    Ref<Node> stage = show("");
    const Image sky = Graphics::Capture();
    stage->DestroyNow();
    stage = show(R"(<Mesh scale="50 100 1" position="-25 0 0" color="FFFFFF" blend="opaque"/>
                    <Billboard size="20" color="FF0000"/><Billboard size="6" position="30 30 0" color="0000FF"/>)");
    const Image drawn = Graphics::Capture();
    EXPECT_EQ(drawn.At(10, 50), kWhitePixel);
    EXPECT_EQ(drawn.At(90, 50), sky.At(90, 50));
    EXPECT_NE(sky.At(90, 50), kWhitePixel);
    EXPECT_EQ(drawn.At(45, 50), kRed);
    EXPECT_EQ(drawn.At(55, 50), kRed);
    EXPECT_EQ(drawn.At(80, 20), kBlue);
}

TEST_F(Pixels, CullsAndBatches) {
    Stage(R"(<Repeat count="30"><Billboard position="$i 0 $i"/><Billboard position="500 $i 0"/></Repeat>)");
    Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().triangles, 60);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

// Opaque things are drawn grouped by material, from near to far within one, and in the order added at one depth, so of
// squares that test no depth the last so drawn shows: as many materials as a frame holds or more than a queue ranks.
TEST_F(Pixels, OpaqueThingsGoByMaterialThenFromNearToFarThenInTheOrderAdded) {
    const Shader& shader = Shader::FromSource("vec4 Shade() { return vColor; }");
    for (const int materials : {3, 40, 300}) {
        SCOPED_TRACE(materials);
        const Ref<Node> stage = Stage("");
        std::vector<Ref<Material>> made;
        for (int i = 0; i < materials; ++i) {
            made.push_back(CreateAsset<Material>(shader, Blend::Opaque));
            made.back()->depthTest = false;
        }
        struct Square {
            std::tuple<const Material*, float, int> place;
            int x, y, size;
            Pixel color;
        };
        std::vector<Square> squares;
        std::mt19937 dice(5);
        for (int added = 0; added < 900; ++added) {
            const int size = 3 + static_cast<int>(dice() % 16), x = static_cast<int>(dice() % (100 - size)) - 50,
                      y = static_cast<int>(dice() % (100 - size)) - 50;
            // A few depths beyond the near plane, so that many stand at one.
            const float depth = 10 + static_cast<float>(dice() % 6) * 7;
            const Ref<Billboard> square = Node::Create("Square", stage)->AddComponent<Billboard>();
            square->GetNode()->SetLocalPosition({x + size / 2.0f, y + size / 2.0f, depth - 100});
            square->size = Vec2::One() * static_cast<float>(size);
            square->color = Color(static_cast<float>(added % 256) / 255, static_cast<float>(added / 256) / 255, 0.5f);
            const Ref<Material>& material = made.at(dice() % made.size());
            square->SetMaterial(material);
            squares.push_back({{material.Get(), depth, added}, x, y, size, Pixel::From(square->color)});
        }
        std::ranges::sort(squares, {}, &Square::place);
        Image expected(100, 100);
        for (Pixel& pixel : expected.Pixels()) pixel = kBlack;
        for (const Square& square : squares) {
            for (int y = square.y; y < square.y + square.size; ++y) {
                for (int x = square.x; x < square.x + square.size; ++x) expected.At(50 + x, 49 - y) = square.color;
            }
        }
        const Image drawn = Graphics::Capture();
        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) differing += !(drawn.At(x, y) == expected.At(x, y));
        }
        EXPECT_EQ(differing, 0);
        stage->DestroyNow();
    }
}

TEST_F(Pixels, AModelSmallOnScreenIsDrawnAsItsFarModel) {
    // One unit a pixel; the frigate's box is about six units across, its diagonal at scale 4 about 25 pixels.
    const auto trianglesOf = [](const std::string& model) {
        const Ref<Node> stage = Stage(model);
        Graphics::Capture();
        stage->DestroyNow();
        return Graphics::LastFrame().triangles;
    };
    const std::string far = R"(far="Models/Ships/FrigateFar" farPixels="40" colors="accent=#c33")";
    const int nearSmall = trianglesOf(R"(<Model source="Models/Ships/Frigate" scale="4"/>)");
    const int farSmall = trianglesOf(R"(<Model source="Models/Ships/FrigateFar" scale="4"/>)");
    const int nearLarge = trianglesOf(R"(<Model source="Models/Ships/Frigate" scale="8"/>)");
    ASSERT_LT(farSmall, nearSmall);
    EXPECT_EQ(trianglesOf(R"(<Model source="Models/Ships/Frigate" scale="4" )" + far + "/>"), farSmall);
    EXPECT_EQ(trianglesOf(R"(<Model source="Models/Ships/Frigate" scale="8" )" + far + "/>"), nearLarge);
    EXPECT_EQ(trianglesOf(R"(<Model source="Models/Ships/Frigate" scale="4" far="Models/Ships/FrigateFar"/>)"),
              nearSmall);
}

TEST_F(Pixels, OutlineLinesAndBloomLandWhereTheyShould) {
    const Ref<Node> stage =
        Stage(R"(<Mesh scale="20" color="FF0000" blend="opaque"><With type="Outline" color="00FF00" width="4"/></Mesh>
        <Line points="-40 30 0; 40 30 0" width="6" pattern="solid" color="0000FF"/>
        <VectorLine points="-40 -30 0; 40 -30 0" width="4" color="0000FF"/>)");
    EXPECT_EQ(At(8, 0), kRed);
    EXPECT_EQ(At(11, 0), kGreen);
    EXPECT_EQ(At(0, 32), kBlue);
    EXPECT_EQ(At(0, -30), kBlue);
    EXPECT_EQ(At(0, 34), kBlack);
    stage->Child("Camera")->AddComponent<Bloom>();
    EXPECT_GT(At(0, 33).b, 20);
}

TEST_F(Pixels, GradingFadesInByItsBlend) {
    const Ref<Node> stage = Stage(R"(<Mesh scale="100" color="FF0000" blend="opaque"/>)");
    const Ref<ColorGrading> grading = stage->Child("Camera")->AddComponent<ColorGrading>();
    grading->saturation = 0;
    grading->blend = 0;
    EXPECT_EQ(At(0, 0), kRed);
    grading->blend = 1;
    const Pixel grey = At(0, 0);
    EXPECT_NEAR(grey.r, 76, 3) << "the red's brightness, without its colour";
    EXPECT_NEAR(grey.g, grey.r, 2);
    grading->saturation = 1;
    grading->exposure = -1;
    EXPECT_NEAR(At(0, 0).r, 128, 3);
}

TEST_F(Pixels, DepthOfFieldSoftensOnlyAwayFromTheFocus) {
    const Ref<Node> stage = Stage(R"(<Line points="-50 0 0; 50 0 0" width="2" pattern="solid" color="0000FF"/>
        <Line points="-50 44 0; 50 44 0" width="2" pattern="solid" color="0000FF"/>
        <Node name="Target" position="0 0 0"/>)");
    EXPECT_EQ(At(0, 40), kBlack);
    const Ref<DepthOfField> focus = stage->Child("Camera")->AddComponent<DepthOfField>();
    focus->focusTarget = stage->Child("Target");
    focus->focusRadius = 0.1f;
    focus->falloff = 0.2f;
    EXPECT_EQ(focus->FocusPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(At(0, 4), kBlack) << "sharp at the focus";
    EXPECT_GT(At(0, 40).b, 10) << "blurred far from it";
    focus->strength = 0;
    EXPECT_EQ(At(0, 40), kBlack);
}

TEST_F(Pixels, TheBloomsGlareDrawsBrightLightOutSideways) {
    const Ref<Node> stage = Stage(R"(<Mesh scale="6" color="FFFFFF" blend="opaque"/>)");
    const Ref<Bloom> bloom = stage->Child("Camera")->AddComponent<Bloom>();
    EXPECT_NEAR(At(12, 0).r, At(0, 12).r, 3) << "a plain glow is round";
    bloom->glare = 1;
    EXPECT_GT(At(12, 0).r, At(0, 12).r + 8);
}

/// An effect that paints everything green when it runs.
class Greening : public ImageEffect {
public:
    void Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        Graphics::Blit(source, destination, &m_Green);
    }
    bool Changes() const override { return changes; }
    bool changes = true;

private:
    Material m_Green{Shader::FromSource("vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }"), Blend::Opaque};
};

TEST_F(Pixels, AnEffectThatWouldChangeNothingIsSkipped) {
    const Ref<Node> stage = Stage(R"(<Mesh scale="100" color="FF0000" blend="opaque"/>)");
    const Ref<Greening> effect = stage->Child("Camera")->AddComponent<Greening>();
    EXPECT_EQ(At(0, 0), kGreen);
    effect->changes = false;
    EXPECT_EQ(At(0, 0), kRed);
    // The standard effects know when they are idle: no glow, no blur, a grade that is faded out or plain.
    const Ref<Bloom> bloom = stage->Child("Camera")->AddComponent<Bloom>();
    const Ref<ColorGrading> grading = stage->Child("Camera")->AddComponent<ColorGrading>();
    const Ref<DepthOfField> focus = stage->Child("Camera")->AddComponent<DepthOfField>();
    EXPECT_TRUE(bloom->Changes() && focus->Changes());
    EXPECT_FALSE(grading->Changes()) << "plain settings";
    grading->saturation = 0;
    EXPECT_TRUE(grading->Changes());
    grading->blend = 0;
    bloom->intensity = 0;
    focus->strength = 0;
    EXPECT_FALSE(grading->Changes() || bloom->Changes() || focus->Changes());
}

TEST_F(Pixels, AKeptLayerLooksAsDrawnAndIsDrawnAgainOnlyWhenSomethingChangesOrItsTimeIsUp) {
    // An additive layer that turns blue once the shader's clock passes `_at`, and a see-through veil over it.
    const Ref<Node> stage = Stage(R"(<Mesh scale="100" color="FF0000" blend="opaque"/>
        <Mesh name="Layer" scale="60" order="-2"><Material blend="additive" depthTest="false" keep="0.5" _glow=".25">
          uniform float _glow; uniform float _at;
          vec4 Shade() { return vec4(0.0, _glow, step(_at, uTime), 0.0); }</Material></Mesh>
        <Mesh name="Veil" scale="20" order="-1"><Material depthTest="false" keep="0.5">
          vec4 Shade() { return vec4(0.0, 0.0, 0.5, 0.5); }</Material></Mesh>)");
    // Its own material: a change of the shared one would stay with the template's equal elements for the process.
    const Ref<Material> layer = stage->Child<MeshView>("Layer")->OwnMaterial();
    layer->SetFloat("_at", static_cast<float>(Time::Now() + 0.2));
    const Pixel lit{255, 64, 0, 255}, veiled{128, 32, 128, 255};
    const int drawn = KeptLayers::Drawn(), reused = KeptLayers::Reused();
    const auto expectNear = [](Pixel seen, Pixel expected, const char* when) {
        EXPECT_NEAR(seen.r, expected.r, 1) << when;
        EXPECT_NEAR(seen.g, expected.g, 1) << when;
        EXPECT_NEAR(seen.b, expected.b, 1) << when;
    };
    expectNear(At(20, 20), lit, "drawn as it is in the first frame of a view");
    expectNear(At(0, 0), veiled, "kept in a picture from the second");
    expectNear(At(0, 0), veiled, "and that picture shown again");
    EXPECT_EQ(At(40, 40), kRed);
    EXPECT_EQ(KeptLayers::Drawn() - drawn, 1);
    EXPECT_GE(KeptLayers::Reused() - reused, 2);

    layer->SetFloat("_glow", 0.5f);
    expectNear(At(20, 20), {255, 128, 0, 255}, "a change of the material is seen at once");
    expectNear(At(20, 20), {255, 128, 0, 255}, "and kept again");
    RunSeconds(0.3);
    expectNear(At(20, 20), {255, 128, 0, 255}, "the clock has passed `_at`, but the picture is kept");
    RunSeconds(0.3);
    expectNear(At(20, 20), {255, 128, 255, 255}, "until its time is up");
    stage->Child("Layer")->SetPosition({-20, 0, 0});
    expectNear(At(20, 20), kRed, "moved away at once");
    expectNear(At(-30, 0), {255, 128, 255, 255}, "");

    // A picture not shown for two seconds goes with its memory, as when its screen has gone.
    EXPECT_GE(KeptLayers::Held(), 1);
    RunSeconds(1.5);
    EXPECT_GE(KeptLayers::Held(), 1) << "not yet";
    RunSeconds(1);
    EXPECT_EQ(KeptLayers::Held(), 0);
    expectNear(At(-30, 0), {255, 128, 255, 255}, "drawn as it is again");
    expectNear(At(-30, 0), {255, 128, 255, 255}, "and kept again");
    EXPECT_EQ(KeptLayers::Held(), 1);
}

TEST_F(Pixels, TheDrawTimerGroupsCallsByWhatDrewThemWithoutTheirNumbers) {
    // The quads of the Halo and the Spark are one call, which belongs to neither; the Lone one's, drawn later, to it.
    Stage(R"(<Mesh name="Cell 3,12" scale="10" color="FF0000"/><Mesh name="Cell 40,7" scale="10" color="00FF00"/>
             <Mesh name="Veil" scale="20"/><Billboard name="Halo" size="6" position="20 20 0"/>
             <Billboard name="Spark" size="6" position="-20 20 0"/><Billboard name="Lone" size="6" order="1"/>)");
    Graphics::Capture();
    DrawTimer::Start();
    Graphics::Capture();
    Graphics::Capture();
    DrawTimer::Stop();
    Graphics::Capture();
    const std::vector<DrawTimer::Group> groups = DrawTimer::Groups();
    const auto cells = std::ranges::find_if(groups, [](const auto& group) { return Contains(group.what, "Cell #,#"); });
    ASSERT_NE(cells, groups.end());
    EXPECT_EQ(cells->calls, 4);
    EXPECT_EQ(cells->triangles, 8);
    EXPECT_TRUE(std::ranges::any_of(groups, [](const auto& group) { return Contains(group.what, "Veil"); }));
    const auto named = [&](std::string_view name) {
        return std::ranges::find_if(groups, [&](const auto& group) { return Contains(group.what, name); });
    };
    EXPECT_EQ(named("Halo"), groups.end());
    EXPECT_EQ(named("Spark"), groups.end());
    const auto unnamed = std::ranges::find_if(
        groups, [](const auto& group) { return Contains(group.what, "unnamed") && group.triangles > 0; });
    ASSERT_NE(unnamed, groups.end());
    EXPECT_EQ(unnamed->calls, 2);
    EXPECT_EQ(unnamed->triangles, 8);
    ASSERT_NE(named("Lone"), groups.end());
    EXPECT_EQ(named("Lone")->triangles, 4);
    EXPECT_TRUE(std::ranges::is_sorted(groups, std::greater{}, &DrawTimer::Group::ms));
}

TEST_F(Pixels, TheStepsCountTheirCallsAndTheMainThreadsDrawTimerTellsItsGroupsByStep) {
    Stage(R"(<Mesh name="Cell 3,12" scale="10" color="FF0000"/><Mesh name="Veil" scale="20"/>
             <Billboard name="Halo" size="6" position="20 20 0"/>)");
    Graphics::Capture();
    DrawPhases::Start();
    DrawTimer::Start(DrawTimer::Clock::MainThread);
    Graphics::Capture();
    DrawTimer::Stop();
    DrawPhases::Stop();
    const long drawn = Graphics::LastFrame().drawCalls;
    ASSERT_GE(drawn, 3);
    long counted = 0, materials = 0;
    for (const DrawPhases::Row& row : DrawPhases::Rows()) {
        counted += row.calls;
        materials += row.materials;
    }
    EXPECT_EQ(counted, drawn);
    EXPECT_GE(materials, 1);
    EXPECT_LE(materials, counted);
    long timed = 0;
    for (const DrawTimer::Group& group : DrawTimer::Groups()) {
        EXPECT_TRUE(Contains(group.what, "/play ")) << group.what;
        // The clearing is timed too, as a call of no material.
        if (!Contains(group.what, "no material")) timed += group.calls;
    }
    EXPECT_EQ(timed, drawn);
}

/// Spends this thread's processor time.
void Spin(double ms) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
    };
    for (const double end = now() + ms; now() < end;) {
    }
}

TEST(DrawPhases, CountEachStepWithoutTheStepsInsideItAndNothingOutsideThem) {
    using Phase = DrawPhases::Phase;
    DrawPhases::Start();
    Spin(20);  // Not drawing.
    {
        const DrawPhases::Scope frame(Phase::Frame);
        const DrawPhases::CameraScope camera("Map");
        {
            const DrawPhases::Scope gather(Phase::Gather);
            Spin(12);
            const DrawPhases::Scope stars(Phase::Stars);
            Spin(6);
        }
        DrawPhases::FrameDrawn();
    }
    DrawPhases::Stop();
    {
        const DrawPhases::Scope late(Phase::Play);
        Spin(5);
    }
    const std::vector<DrawPhases::Row> rows = DrawPhases::Rows();
    const auto ms = [&](std::string_view camera, Phase phase) {
        const auto row =
            std::ranges::find_if(rows, [&](const auto& row) { return row.camera == camera && row.phase == phase; });
        return row == rows.end() ? 0.0 : row->ms;
    };
    EXPECT_GE(ms("Map", Phase::Gather), 11);
    EXPECT_LT(ms("Map", Phase::Gather), 17) << "the stars' time is theirs alone";
    EXPECT_GE(ms("Map", Phase::Stars), 5.5);
    double total = 0;
    for (const DrawPhases::Row& row : rows) total += row.ms;
    EXPECT_LT(total, 30) << "time outside the steps, or after the timer stopped, counts for none";
    EXPECT_EQ(ms("", Phase::Play), 0);
    EXPECT_EQ(DrawPhases::Frames(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &DrawPhases::Row::ms));
}

TEST(Fog, ThickensFromItsStartToItsEnd) {
    const Fog fog{.enabled = true, .start = 10, .end = 30};
    for (const auto [distance, amount] : {std::pair{0.0f, 0.0f}, {10, 0}, {20, 0.5f}, {30, 1}, {90, 1}})
        EXPECT_FLOAT_EQ(fog.Amount(distance), amount) << distance;
    EXPECT_EQ((Fog{.start = 10, .end = 30}).Amount(90), 0) << "off";
}

// A lit surface's corners leave out the point light and the fog where the picture has neither (gpu::kPointLight,
// gpu::kFogged), and take each where it has it.
TEST_F(Pixels, ALitSurfaceTakesThePointLightAndTheFogWhereThePictureHasThem) {
    const auto lit = [](const std::string& more) {
        Screen::SetSize(100, 100);
        return Templates::Build({"Lit.xml", R"(<Node><Camera name="Camera" position="0 0 -100" fieldOfView="40"
            clear="color" background="000000"/><Mesh scale="80" color="808080"><Material shader="lit"/></Mesh>)" +
                                                more + "</Node>"})
            ->Clone();
    };
    const Ref<Node> plain = lit("");
    const Pixel unlit = At(0, 0);
    plain->Destroy();
    RunFrames(1);
    const Ref<Node> lamp = lit(R"(<Light name="Lamp" range="300" position="0 0 -60" color="FF0000"/>)");
    const Pixel reddened = At(0, 0);
    EXPECT_GT(reddened.r, unlit.r + 40);
    EXPECT_EQ(reddened.g, unlit.g);
    lamp->Destroy();
    RunFrames(1);
    Fog& fog = Fog::Current();
    const Fog before = fog;
    fog = {.enabled = true, .color = Color(0, 1, 0), .start = 0, .end = 50};
    lit("");
    const Pixel fogged = At(0, 0);
    fog = before;
    EXPECT_EQ(fogged, (Pixel{0, 255, 0, 255})) << "wholly in the fog";
}

TEST_F(Pixels, ACameraWithATargetDrawsThereOnly) {
    const Ref<Node> stage = Stage(R"(<Billboard size="50" position="-25 25 0" color="FF0000"/>)");
    RenderTexture picture(10, 10);
    stage->Child<Camera>("Camera")->target = &picture;
    EXPECT_EQ(At(-25, 25), kBlack);
    EXPECT_EQ(picture.Read().At(1, 1), kRed);
    EXPECT_EQ(picture.Read().At(1, 8), kBlack);
}

// A pass that empties depth where it draws leaves the far plane under its quads, whatever was nearer there, and the
// depth elsewhere as it was; the passes after it test depth as before. A red square near the eye covers the picture,
// the left half is emptied, and a green one at the back then shows only there.
TEST_F(Pixels, APassThatEmptiesDepthLeavesTheFarPlaneOnlyWhereItDraws) {
    Graphics::Start();
    RenderTexture picture(8, 4);
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, 8, 0, 4, -1, 1), 4);
    const Material shaded(Shader::FromSource("vec4 Shade() { return vColor; }"), Blend::Opaque);
    const auto cover = [&](gpu::Pass& pass, float left, float z, const Color& color) {
        DrawQueue queue(flat);
        const float halfWidth = (8 - left) / 2;
        queue.AddQuad(shaded, {left + halfWidth, 2, z}, {halfWidth, 0, 0}, {0, 2, 0}, color);
        queue.Draw(pass);
    };
    gpu::Pass first(gpu::Target::Of(picture), flat);
    first.ClearColor(Color::Clear());
    first.ClearDepth();
    cover(first, 0, -0.5f, Color::Red());
    {
        gpu::Pass emptying(gpu::Target::Of(picture), flat);
        emptying.EmptyDepthWhereDrawn();
        DrawQueue queue(flat);
        queue.AddQuad(shaded, {2, 2, 0.9f}, {2, 0, 0}, {0, 2, 0}, Color::Blue());
        queue.Draw(emptying);
    }
    gpu::Pass last(gpu::Target::Of(picture), flat);
    cover(last, 0, 0.5f, Color::Green());
    const Image read = picture.Read();
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(read.At(x, 1), x < 4 ? kGreen : kRed) << x;
        EXPECT_EQ(read.At(x, 2), x < 4 ? kGreen : kRed) << x;
    }
}

// A texture of layers is drawn into a layer at a time, each with a depth of its own, made as the layer is first drawn
// into, and read by a shader as one texture whose third coordinate picks the layer. A red square near the eye covers
// the left half of layer 0; a green one far from it covers all of layer 1, whose depth nothing nearer has touched;
// layer 2 is never drawn into. It goes with its render texture rather than waiting for another of its size.
TEST_F(Pixels, ALayeredTextureIsDrawnIntoALayerAtATimeEachWithItsOwnDepthAndReadAsOne) {
    Graphics::Start();
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, 8, 0, 4, -1, 1), 4);
    const Material shaded(Shader::FromSource("vec4 Shade() { return vColor; }"), Blend::Opaque);
    const auto cover = [&](gpu::Pass& pass, float left, float z, const Color& color) {
        DrawQueue queue(flat);
        const float halfWidth = (8 - left) / 2;
        queue.AddQuad(shaded, {left + halfWidth, 2, z}, {halfWidth, 0, 0}, {0, 2, 0}, color);
        queue.Draw(pass);
    };
    auto sheet = std::make_unique<RenderTexture>(8, 4, 3);
    sheet->SetSampling({.smooth = false});
    EXPECT_EQ(sheet->Layers(), 3);
    for (const int layer : {0, 1}) {
        gpu::Pass clearing(gpu::Target::Of(*sheet, layer), flat);
        clearing.ClearColor(Color::Clear());
        clearing.ClearDepth();
    }
    {
        gpu::Pass first(gpu::Target::Of(*sheet, 0), flat);
        cover(first, 4, -0.5f, Color::Red());
    }
    {
        gpu::Pass second(gpu::Target::Of(*sheet, 1), flat);
        cover(second, 0, 0.5f, Color::Green());
    }
    EXPECT_DOUBLE_EQ(sheet->Bytes(), 8 * 4 * (4 * 3 + 4 * 2)) << "colour of three layers, depth of two";
    const Pixel clear{};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(sheet->Read(0).At(x, 2), x < 4 ? clear : kRed) << x;
        EXPECT_EQ(sheet->Read(1).At(x, 2), kGreen) << x;
        EXPECT_EQ(sheet->Read(2).At(x, 2), clear) << x;
    }

    // Each layer read through one texture, into a picture of its own.
    const Shader& reading = Shader::FromSource(R"(
uniform highp sampler2DArray _Layers;
uniform vec4 _Layer;
vec4 Shade() { return texture(_Layers, vec3(vUv, _Layer.x)); })");
    for (const int layer : {0, 1, 2}) {
        Material material(reading, Blend::Opaque);
        material.SetTexture("_Layers", sheet.get());
        material.SetVector("_Layer", {static_cast<float>(layer), 0, 0, 0});
        RenderTexture picture(8, 4);
        {
            gpu::Pass pass(gpu::Target::Of(picture), flat);
            pass.ClearColor(Color::Blue());
            pass.ClearDepth();
            DrawQueue queue(flat);
            queue.AddQuad(material, {4, 2, 0}, {4, 0, 0}, {0, 2, 0}, Color::White());
            queue.Draw(pass);
        }
        for (int x = 0; x < 8; ++x) {
            const Pixel expected = layer == 1 ? kGreen : layer == 0 && x >= 4 ? kRed : clear;
            EXPECT_EQ(picture.Read().At(x, 1), expected) << layer << " " << x;
        }
    }
    const int spares = SpareSurfaces::Count();
    sheet.reset();
    EXPECT_EQ(SpareSurfaces::Count(), spares);
}

// A layer at the far plane drawn over a depth just cleared tests none, since every test would pass; once an opaque
// thing has left its depth, the layers drawn after it are hidden there again. A blue layer covers the picture, a red
// square near the eye its left half, and a green layer then shows only on the right.
TEST_F(Pixels, ALayerAtTheFarPlaneIsHiddenWhereAnOpaqueThingDrawnSinceTheClearingStands) {
    Graphics::Start();
    RenderTexture picture(8, 4);
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, 8, 0, 4, -1, 1), 4);
    const Material shaded(Shader::FromSource("vec4 Shade() { return vColor; }"), Blend::Opaque);
    Material layer(Shader::FromSource("vec4 Shade() { return vColor; }"), Blend::Opaque);
    layer.behind = true;
    layer.depthTest = false;
    gpu::Pass pass(gpu::Target::Of(picture), flat);
    pass.ClearColor(Color::Clear());
    pass.ClearDepth();
    const auto cover = [&](const Material& material, float left, float z, const Color& color) {
        DrawQueue queue(flat);
        const float halfWidth = (8 - left) / 2;
        queue.AddQuad(material, {left + halfWidth, 2, z}, {halfWidth, 0, 0}, {0, 2, 0}, color);
        queue.Draw(pass);
    };
    cover(layer, 0, 0, Color::Blue());
    EXPECT_EQ(picture.Read().At(1, 1), kBlue);
    DrawQueue square(flat);
    square.AddQuad(shaded, {2, 2, -0.5f}, {2, 0, 0}, {0, 2, 0}, Color::Red());
    square.Draw(pass);
    cover(layer, 0, 0, Color::Green());
    const Image read = picture.Read();
    for (int x = 0; x < 8; ++x) EXPECT_EQ(read.At(x, 2), x < 4 ? kRed : kGreen) << x;
}

// The glow worked out at each pixel draws as the glow's picture does to a level (the renderer blends a texture's
// texels in steps of its own), rarely two or three, binding no texture
// (so that the contexts may share it): flares from a few pixels across to more than the picture's own 64, at whole
// and half pixels, in colour.
TEST_F(Pixels, TheGlowWorkedOutAtEachPixelDrawsAsItsPictureDoesAndBindsNoTexture) {
    Graphics::Start();
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, 160, 0, 100, -1, 1), 100);
    const Material& pictured = *Material::Plain(PatternTexture(Pattern::Glow), Blend::Additive);
    Material worked(Shader::FromSource(GlowShade()), Blend::Additive);
    worked.twoSided = true;
    const auto draw = [&](const Material& material) {
        RenderTexture picture(160, 100);
        gpu::Pass pass(gpu::Target::Of(picture), flat);
        pass.ClearColor(Color::Black());
        pass.ClearDepth();
        DrawQueue queue(flat);
        constexpr struct {
            float x, y, radius;
        } kFlares[] = {{6, 6, 2}, {20, 8.5f, 5.5f}, {45, 20, 12}, {70.5f, 60.5f, 33}, {130, 40, 25.25f}};
        for (const auto& flare : kFlares) {
            queue.AddQuad(material, {flare.x, flare.y, 0}, {flare.radius, 0, 0}, {0, flare.radius, 0},
                          Color(1, 0.6f, 0.3f, 0.9f));
        }
        queue.Draw(pass);
        return picture.Read();
    };
    const Image expected = draw(pictured), got = draw(worked);
    int lit = 0, moved = 0, most = 0, twice = 0;
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            const Pixel a = expected.At(x, y), b = got.At(x, y);
            const int step = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            lit += a.r > 0;
            moved += step > 0;
            twice += step > 1;
            most = std::max(most, step);
        }
    }
    EXPECT_GT(lit, 4000);
    EXPECT_LE(most, 3);
    EXPECT_LT(twice, lit / 20) << moved << " of " << lit;
    gpu::DrawCall call;
    call.material = &worked;
    EXPECT_FALSE(gpu::Pass::BindsTextures(call));
    call.material = &pictured;
    EXPECT_TRUE(gpu::Pass::BindsTextures(call));
}

TEST_F(Pixels, ShadersReadNamedPropertiesAndABrokenOneIsReported) {
    // Each run breaks a shade of its own: one that the process has compiled already is not reported again.
    static int runs = 0;
    Stage(fmt::format(
        R"(<Mesh scale="20"><Material _Ink="#0000FF">uniform vec4 _Ink; vec4 Shade() {{ return _Ink; }}</Material></Mesh>
             <Mesh scale="20" position="30 0 0"><Material>nonsense {}</Material></Mesh>)",
        ++runs));
    const ExpectedError reported("A shader");
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(30, 0), (Pixel{255, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
