/*
 * Draws small screens built from markup and checks them in two ways. Pixel tests capture a frame
 * and compare colours at chosen points, or count the pixels that are not black. Vertex tests
 * compare what the stage draws after a change with what it draws once it has had to gather the
 * panel afresh, so keeping earlier results must never alter the output. The steps of a table run
 * in order on one screen, each starting from what the last one left. The remaining tests cover a
 * glyph texture that overflows, the spacing of glyphs in it, bad input and the lookup of sprites
 * in atlases.
 */
#include "Screens.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/drawing/Stage.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/GlyphCache.h"

namespace {

using engine::Image;
using engine::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// What InkOf takes for empty; a screen measured by ink needs a ground of exactly this colour.
constexpr Pixel kBlack{0, 0, 0, 255};
const std::string kGround = R"(<Sprite sprite="white" color="000000" fill="0"/>)";

/// The sprite "frame": 12 units square and blue, with a border of 4 that is red on the left and green on top.
void AddFrameSprite() {
    // The sprite starts 2 texels into the page, so strips 6 texels wide leave 4 of each colour
    // inside it, the width of the border. Red is pasted last and so takes the corner where the
    // strips cross.
    Image page(32, 32, kBlue);
    page.Paste(Image(32, 6, kGreen), 0, 0);
    page.Paste(Image(6, 32, kRed), 0, 0);
    engine::CreateAsset<ui::Atlas>()->Add("frame",
                                          {MakeShared<ui::AtlasPage>(engine::CreateAsset<engine::Texture>(page)),
                                           {2, 2, 12, 12},
                                           {12, 12},
                                           {4, 4, 4, 4}});
}

// Runs a frame before capturing, so a change made just before the call has reached the picture.
Image Shot() {
    RunFrames();
    return engine::Graphics::Capture();
}

/// As 0xRRGGBB, at units from the middle of the screen.
std::uint32_t ColorAt(const Image& image, int x, int y) {
    // Image rows count downwards while y here counts upwards, hence the subtraction: on a picture
    // 640 high, y = 48 reads row 320 - 1 - 48 = 271, above the middle. The shift drops the alpha
    // byte.
    return image.At(image.Width() / 2 + x, image.Height() / 2 - 1 - y).ToColor().ToRgba() >> 8;
}

std::vector<const engine::DrawList*> DrawLists() {
    RunFrames();
    std::vector<const engine::DrawList*> lists;
    ui::Stage::Get().Collect(*ui::UiCamera::Main(), lists);
    return lists;
}

/// What the main camera's panels draw, in order.
std::vector<std::tuple<float, float, float, float, std::uint32_t>> AllVertices() {
    // Copies the values out of the lists, so that the result of one frame can be compared with
    // that of a later one. The comparison is exact and includes the order of the vertices.
    std::vector<std::tuple<float, float, float, float, std::uint32_t>> all;
    for (const engine::DrawList* list : DrawLists()) {
        for (const engine::Vertex2D& v : list->Vertices())
            all.emplace_back(v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.ToColor().ToRgba());
    }
    return all;
}

int InkOf(const Image& image) {
    return static_cast<int>(std::ranges::count_if(image.Pixels(), [](Pixel pixel) { return pixel != kBlack; }));
}

TEST(Drawing, SpreadsArtAsAsked) {
    AddFrameSprite();
    // The sprite spans -50 to 50. By default its borders keep their 4 units, so x = -48 is red and
    // -30 already blue. Drawn plain, the whole art is stretched 100 / 12 = 8.3 times, the red
    // reaches about -17, and -30 turns red. Tiled, a second copy starts at -50 + 12 = -38, so -37
    // is red again.
    const struct {
        const char* attributes;
        // Clockwise, 0.6 of a turn is 216 degrees from the top. The point (-5, -40) lies at about
        // 187 degrees and is filled; (-10, 5) lies at about 297 and is bare. With "contain",
        // square art in a box of 300 by 100 is only 100 wide, which leaves x = 60 black.
        int x, y;
        // In the last case the two alphas multiply: 0x80 is about 0.5, times 0.4 gives 0.2, and
        // 0.2 of 255 over black is 51, or 0x33.
        std::uint32_t color;
    } cases[] = {
        {"", -48, 0, 0xFF0000},
        {"", -30, 0, 0x0000FF},
        {"", 0, 48, 0x00FF00},
        {R"(type="plain")", -30, 0, 0xFF0000},
        {R"(flip="horizontal")", 48, 0, 0xFF0000},
        {R"(flip="vertical")", 0, -48, 0x00FF00},
        {R"(type="tiled")", -37, -48, 0xFF0000},
        {R"(fillAmount="0.5")", -2, 0, 0x0000FF},
        {R"(fillAmount="0.5")", 2, 0, 0x000000},
        {R"(fillAmount="0.3" fillDirection="down")", 0, 10, 0x000000},
        {R"(fillAmount="0.6" fillDirection="clockwise")", -5, -40, 0x0000FF},
        {R"(fillAmount="0.6" fillDirection="clockwise")", -10, 5, 0x000000},
        {R"(width="300" fit="contain")", 60, 0, 0x000000},
        {R"(alpha="0.4" color="FFFFFF80")", 0, 0, 0x000033},
    };
    for (const auto& [attributes, x, y, color] : cases) {
        const Ref<Node> root = ShowScreen(kGround + R"(<Sprite sprite="frame" size="100" )" + attributes + "/>");
        EXPECT_EQ(ColorAt(Shot(), x, y), color) << attributes << " at " << x << ' ' << y;
        root->DestroyNow();
    }
}

TEST(Drawing, ShowsEveryChangeInTheNextFrame) {
    AddFrameSprite();
    // A is larger than the clip of 100 and B lies over its middle, so the centre pixel tells which
    // of them is on top, or whether the clip has cut both away.
    const Ref<Node> root = ShowScreen(kGround + R"(
        <Widget name="Group"><Panel name="View" size="100" clip="true">
          <Sprite name="A" sprite="white" color="FF0000" size="400"/>
          <Sprite name="B" sprite="frame" size="40"/>
        </Panel></Widget>)");
    const auto a = root->Child<ui::Sprite>("Group/View/A");
    const auto b = root->Child<ui::Sprite>("Group/View/B");
    const auto view = root->Child<ui::Panel>("Group/View");
    const auto group = root->Child<ui::Widget>("Group");
    // The clip offset of 60 moves the window from -50..50 to 10..110, which leaves the centre
    // black; moving the panel by -60 brings the window back over it. The last two colours come
    // from the group's alpha: 0.2 of 255 is 0x33.
    const std::pair<std::function<void()>, std::uint32_t> steps[] = {
        {[] {}, 0x0000FF},
        {[&] { a->GetNode()->Clone(view->GetNode())->GetComponent<ui::Sprite>()->SetColor(Color::Green()); }, 0x00FF00},
        {[&] { view->Child("A(Clone)")->DestroyNow(); }, 0x0000FF},
        {[&] { b->GetNode()->MoveToFirst(); }, 0xFF0000},
        {[&] { b->SetDepth(1); }, 0x0000FF},
        {[&] { b->GetNode()->SetLocalPosition({300, 0, 0}); }, 0xFF0000},
        {[&] { b->GetNode()->SetLocalPosition({}); }, 0x0000FF},
        {[&] { b->SetActive(false); }, 0xFF0000},
        {[&] { view->SetClipOffset({60, 0}); }, 0x000000},
        {[&] { view->GetNode()->SetLocalPosition({-60, 0, 0}); }, 0xFF0000},
        {[&] { group->SetAlpha(0.2f); }, 0x330000},
        {[&] { group->SetGrey(true), a->SetColor(Color::White()); }, 0x333333},
    };
    for (int step = 0; const auto& [change, color] : steps) {
        change();
        EXPECT_EQ(ColorAt(Shot(), 0, 0), color) << "step " << step++;
    }
}

// The stage keeps what it found in each row of a panel until something in that row changes; these changes lie deep
// inside the rows, or above them.
TEST(Drawing, ShowsEveryChangeInsideARowInTheNextFrame) {
    const Ref<Node> root = ShowScreen(kGround + R"(
        <Panel name="View" size="200">
          <Widget name="A"><Node name="Inner"><Sprite name="Red" sprite="white" color="FF0000" size="100"/></Node></Widget>
          <Widget name="B"><Node name="Inner"><Sprite name="Blue" sprite="white" color="0000FF" size="60"/></Node></Widget>
        </Panel>)");
    const auto view = root->Child<ui::Panel>("View");
    const auto red = root->Child<ui::Sprite>("View/A/Inner/Red");
    const auto blue = root->Child<ui::Sprite>("View/B/Inner/Blue");
    const Ref<Node> innerA = root->Child("View/A/Inner"), innerB = root->Child("View/B/Inner");
    Ref<Node> clone;
    // The red sprite reaches 50 units from the middle and the blue one 30, so 40 falls on red
    // alone.
    constexpr int kMiddle = 0, kRing = 40;  // where both sprites lie; where the red one lies alone
    // Two points tell apart changes that one would miss: when the clone in row A turns green, the
    // middle stays blue because row B is drawn later, and only the ring shows it. A sprite given a
    // new parent becomes its last child, so red moved into row B covers blue. Greyed red is 0x4C,
    // or 76 of 255, about 0.3 of full brightness.
    const struct {
        std::function<void()> change;
        std::uint32_t middle, ring;
    } steps[] = {
        {[] {}, 0x0000FF, 0xFF0000},
        {[&] { blue->SetAlpha(0); }, 0xFF0000, 0xFF0000},
        {[&] { blue->SetAlpha(1); }, 0x0000FF, 0xFF0000},
        {[&] { red->GetNode()->SetParent(innerB); }, 0xFF0000, 0xFF0000},
        {[&] { innerB->SetActive(false); }, 0x000000, 0x000000},
        {[&] { innerB->SetActive(true); }, 0xFF0000, 0xFF0000},
        {[&] { red->GetNode()->SetParent(innerA); }, 0x0000FF, 0xFF0000},
        {[&] { red->SetDepth(1); }, 0xFF0000, 0xFF0000},
        {[&] { red->SetDepth(0); }, 0x0000FF, 0xFF0000},
        {[&] { clone = blue->GetNode()->Clone(innerA), clone->GetComponent<ui::Sprite>()->SetSize({100, 100}); },
         0x0000FF, 0x0000FF},
        {[&] { clone->GetComponent<ui::Sprite>()->SetColor(Color::Green()); }, 0x0000FF, 0x00FF00},
        {[&] { clone->DestroyNow(); }, 0x0000FF, 0xFF0000},
        {[&] { innerA->MoveToFirst(), root->Child("View/B")->MoveToFirst(); }, 0xFF0000, 0xFF0000},
        {[&] { root->Child<ui::Widget>("View/A")->SetGrey(true); }, 0x4C4C4C, 0x4C4C4C},
        {[&] { view->SetAlpha(0); }, 0x000000, 0x000000},
    };
    for (int step = 0; const auto& [change, middle, ring] : steps) {
        change();
        const Image shot = Shot();
        EXPECT_EQ(ColorAt(shot, kMiddle, 0), middle) << "step " << step;
        EXPECT_EQ(ColorAt(shot, kRing, 0), ring) << "step " << step++;
    }
}

// Name plates go back to a pool outside the panel and come out again, several in one frame, changed while away or
// moved in between. What the stage draws from the rows it kept is what a walk of the whole panel finds.
TEST(Drawing, DrawsPlatesTakenFromAPoolAsAWalkOfTheWholePanelWould) {
    AddFrameSprite();
    std::string plates;
    for (int i = 0; i < 4; ++i) {
        plates += fmt::format(R"(<Widget name="Plate{0}" offset="{1} 0"><Node name="Body"><Node name="Inner">
            <Sprite name="Back" sprite="frame" size="60"/><Sprite name="Icon" sprite="white" size="20"/>
            <Label name="Name" text="Plate {0}"/></Node></Node></Widget>)",
                              i, 40 * i - 60);
    }
    const Ref<Node> root = ShowScreen(kGround + R"(<Panel name="View" size="400">)" + plates +
                                      R"(</Panel><Node name="Pool" active="false"/>)");
    const auto view = root->Child<ui::Panel>("View");
    const Ref<Node> pool = root->Child("Pool");
    std::vector<Ref<Node>> plateNodes;
    std::vector<Ref<ui::Sprite>> icons;
    for (int i = 0; i < 4; ++i) {
        plateNodes.push_back(root->Child(fmt::format("View/Plate{}", i)));
        // Kept as references, since a later step moves the Inner of plate 3 under plate 0, and the
        // path from plate 3 would then lead nowhere.
        icons.push_back(plateNodes.back()->Child<ui::Sprite>("Body/Inner/Icon"));
    }
    const auto plate = [&](int i) { return plateNodes.at(i); };
    // The pool is inactive, so a plate under it is not drawn but can still be changed.
    const auto giveBack = [&](int i) { plate(i)->SetParent(pool); };
    const auto takeOut = [&](int i, float x) {
        plate(i)->SetParent(view->GetNode());
        plate(i)->SetLocalPosition({x, 0, 0});
    };
    const auto icon = [&](int i) { return icons.at(i); };
    const std::function<void()> steps[] = {
        [&] { giveBack(1); },
        [&] { icon(2)->SetColor(Color::Green()), giveBack(0); },
        [&] { icon(1)->SetColor(Color::Red()), takeOut(1, 30); },
        [&] {
            // Leaves plate 0 with two Inner nodes and plate 3 with none. From here on icon(3) goes
            // about with plate 0, so the depth set in the last step belongs to a plate that comes
            // out of the pool in that same step.
            takeOut(0, -10), plate(0)->MoveToFirst(), plate(3)->Child("Body/Inner")->SetParent(plate(0)->Child("Body"));
        },
        [&] { giveBack(2), giveBack(3), giveBack(1), icon(0)->SetActive(false); },
        [&] { takeOut(3, 0), takeOut(1, -40), giveBack(0), takeOut(2, 20), plate(2)->MoveToFirst(); },
        [&] { giveBack(1), icon(3)->SetDepth(2), takeOut(1, 10), takeOut(0, -30); },
    };
    auto before = AllVertices();
    for (int step = 0; const std::function<void()>& change : steps) {
        change();
        const auto kept = AllVertices();
        // Makes sure that the step shows at all; otherwise a stale list would also pass the
        // comparison below.
        EXPECT_NE(kept, before) << "step " << step;
        // Makes the stage forget what it kept for the panel, so the next call gathers everything
        // anew from an unchanged scene. Any difference then comes from the kept rows.
        ui::Stage::Invalidate(*view);
        EXPECT_EQ(kept, AllVertices()) << "step " << step++;
        before = kept;
    }
}

// A list's rows come and go by the hundred; the stage still sees a widget leave the row that it was kept in, and
// what it draws from the rows it kept is what a walk of the whole panel finds.
TEST(Drawing, FollowsWidgetsBetweenRowsThroughHundredsMadeAndDestroyed) {
    const auto rows = [](int first, int count) {
        std::string made;
        for (int i = first; i < first + count; ++i) {
            // Lays the rows out 20 to a line, 10 units apart: row 25 stands at x = 5 * 10 - 100 =
            // -50 and y = 10 - 100 = -90. The remainder by 256 keeps the red byte to two hex
            // digits; row 300 gets 44, or 2C.
            made += fmt::format(R"(<Widget name="Row{0}" offset="{1} {2}"><Node name="Inner"><Sprite name="Dot"
                sprite="white" size="3" color="{3:02X}00FF"/><Label name="Name" text="{0}"/></Node></Widget>)",
                                i, i % 20 * 10 - 100, i / 20 * 10 - 100, i % 256);
        }
        return made;
    };
    const Ref<Node> root = ShowScreen(kGround + R"(<Panel name="View" size="400">)" + rows(0, 300) + "</Panel>");
    const auto view = root->Child<ui::Panel>("View");
    const auto inner = [&](int i) { return root->Child(fmt::format("View/Row{}/Inner", i)); };
    // Looks both ends up by path at each call, as the rows are destroyed and added between steps.
    const auto move = [&](int from, std::string_view what, int to) { inner(from)->Child(what)->SetParent(inner(to)); };
    const std::function<void()> steps[] = {
        [&] { move(290, "Dot", 5); },
        [&] {
            // Row 5 holds the dot of row 290 by now, so that dot goes with its new row, while row
            // 290 itself stays with only its name.
            for (int i = 0; i < 290; ++i) root->Child(fmt::format("View/Row{}", i))->DestroyNow();
        },
        [&] { move(291, "Name", 292); },
        [&] {
            // The rows are built on a screen of their own and then moved over in one frame, so the
            // panel gets 300 rows that began life elsewhere. That screen is destroyed only after
            // they have left it.
            const Ref<Node> more = ShowScreen(R"(<Panel name="More">)" + rows(300, 300) + "</Panel>");
            for (int i = 300; i < 600; ++i) more->Child(fmt::format("More/Row{}", i))->SetParent(view->GetNode());
            more->DestroyNow();
        },
        [&] { move(299, "Dot", 450), move(450, "Name", 299); },
        [&] { inner(599)->SetActive(false), move(295, "Dot", 599); },
        [&] { inner(599)->SetActive(true); },
        [&] { move(599, "Dot", 300); },
    };
    auto before = AllVertices();
    for (int step = 0; const std::function<void()>& change : steps) {
        change();
        const auto kept = AllVertices();
        EXPECT_NE(kept, before) << "step " << step;
        ui::Stage::Invalidate(*view);
        EXPECT_EQ(kept, AllVertices()) << "step " << step++;
        before = kept;
    }
    root->DestroyNow();
}

// Of a panel of hundreds of plates, some are hidden and shown again, given back to a pool by the run and taken out
// again, destroyed, made anew or moved, several in one frame; the stage takes the plates around them as it found them,
// and what it draws is what a walk of the whole panel finds.
TEST(Drawing, TakesThePlatesAroundThoseThatCameAndWentAsAWalkOfTheWholePanelWould) {
    std::string plates;
    for (int i = 0; i < 200; ++i) {
        // With only 200 plates the number fits the two hex digits of the red byte, 199 being C7.
        plates += fmt::format(R"(<Widget name="Plate{0}" offset="{1} {2}"><Node name="Inner"><Sprite name="Dot"
            sprite="white" size="4" color="{3:02X}80FF"/><Label name="Name" text="{0}"/></Node></Widget>)",
                              i, i % 20 * 10 - 100, i / 20 * 10 - 100, i);
    }
    const Ref<Node> root = ShowScreen(kGround + R"(<Panel name="View" size="400">)" + plates +
                                      R"(</Panel><Node name="Pool" active="false"/>)");
    const auto view = root->Child<ui::Panel>("View");
    const Ref<Node> pool = root->Child("Pool");
    std::vector<Ref<Node>> plateNodes;
    // The references still reach a plate in the pool, where its path under View no longer finds
    // it.
    for (int i = 0; i < 200; ++i) plateNodes.push_back(root->Child(fmt::format("View/Plate{}", i)));
    const auto plate = [&](int i) { return plateNodes.at(i); };
    // The end is left out, so giveBack(100, 101) returns plate 100 alone.
    const auto giveBack = [&](int first, int end) {
        for (int i = first; i < end; ++i) plate(i)->SetParent(pool);
    };
    // The plate becomes the panel's last child and does not go back to its old place, so taking
    // out 40 before 25 also swaps their order.
    const auto takeOut = [&](int i) { plate(i)->SetParent(view->GetNode()); };
    // Each step mixes changes that lie near each other with ones far apart. Plate 30 is hidden
    // while in the pool, comes out hidden, and is shown only a step later; plate 8 loses its dot
    // to plate 190 and is then given back with the first ten.
    const std::function<void()> steps[] = {
        [&] { plate(5)->SetActive(false); },
        [&] { plate(5)->SetActive(true), plate(6)->SetActive(false); },
        [&] { giveBack(20, 60), giveBack(100, 101); },
        [&] { takeOut(40), takeOut(25), plate(6)->SetActive(true); },
        [&] { plate(30)->SetActive(false), takeOut(30), takeOut(100), plate(150)->DestroyNow(); },
        [&] { plate(30)->SetActive(true), plate(151)->Clone(view->GetNode())->SetLocalPosition({5, 5, 0}); },
        [&] { plate(7)->MoveToFirst(), plate(8)->Child("Inner/Dot")->SetParent(plate(190)->Child("Inner")); },
        [&] { giveBack(0, 10), plate(199)->Child<ui::Sprite>("Inner/Dot")->SetColor(Color::Green()); },
        [&] { takeOut(3), plate(60)->SetActive(false), plate(61)->Child("Inner")->SetActive(false); },
    };
    auto before = AllVertices();
    for (int step = 0; const std::function<void()>& change : steps) {
        change();
        const auto kept = AllVertices();
        EXPECT_NE(kept, before) << "step " << step;
        // The scene stays as it is between the two readings; only the stage's memory of the panel
        // is dropped.
        ui::Stage::Invalidate(*view);
        EXPECT_EQ(kept, AllVertices()) << "step " << step++;
        before = kept;
    }
    root->DestroyNow();
}

TEST(Drawing, BatchesRowsWithoutChangingWhatCoversWhat) {
    AddFrameSprite();
    ShowScreen(R"(<Node columns="4"><Repeat count="40">
        <Sprite sprite="frame" size="200 50"><Sprite sprite="white" size="100 30"/><Label text="Row $i"/>
          <Sprite sprite="frame" size="12"/></Sprite></Repeat></Node>)");
    const auto runs = DrawLists().at(0)->Runs();
    // Forty rows of four items are 160 things to draw, yet they need only four runs: the frames,
    // the white squares, the text, then the small frames. The last run has the paint of the first
    // but cannot join it, because the small frames must cover the squares and text.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].paint, runs[3].paint);
    EXPECT_EQ(runs[2].paint.texture, ui::GlyphCache::Get().GetTexture());
}

// A change of alpha alone, as a tween makes every frame, fades the vertices in place: they are what a panel made
// afresh would draw.
TEST(Drawing, FadesInPlaceAsAPanelMadeAfreshWould) {
    AddFrameSprite();
    const Ref<Node> root = ShowScreen(kGround + R"(
        <Widget name="Group"><Sprite name="Glow" sprite="frame" size="80"/><Label name="Text" text="Fade"/></Widget>
        <Sprite name="Over" sprite="white" color="FF000080" size="40"/>
        <Sprite name="Beside" sprite="frame" size="30" offset="200 0"/>)");
    const auto group = root->Child<ui::Widget>("Group");
    const auto glow = root->Child<ui::Sprite>("Group/Glow");
    const auto over = root->Child<ui::Sprite>("Over");
    const auto vertices = AllVertices;
    // Alpha goes to 0 and back to 1 because a colour faded to nothing cannot be recovered by
    // scaling the vertices. The step after that joins a fade with a move, so there more than the
    // colours must change. "Beside" overlaps none of the others and fades alone.
    const std::function<void()> steps[] = {
        [&] { glow->SetAlpha(0.5f); },
        [&] { group->SetAlpha(0.3f); },
        [&] { group->SetAlpha(0.31f), over->SetAlpha(0.7f); },
        [&] { glow->SetAlpha(0); },
        [&] { glow->SetAlpha(1); },
        [&] { group->SetAlpha(0.6f), over->GetNode()->SetLocalPosition({5, 0, 0}); },
        [&] { root->Child<ui::Sprite>("Beside")->SetAlpha(0.2f); },
    };
    auto before = vertices();
    for (int step = 0; const std::function<void()>& change : steps) {
        change();
        const auto faded = vertices();
        EXPECT_NE(faded, before) << "step " << step;
        // Hidden and shown again, which has the stage surveyed and the panel made afresh.
        over->GetNode()->SetActive(false);
        // No frame runs between hiding and showing, so the scene ends as it was and both readings
        // must match exactly.
        over->GetNode()->SetActive(true);
        EXPECT_EQ(faded, vertices()) << "step " << step++;
        before = faded;
    }
}

TEST(Drawing, StemsStaySharpAtAnyWindowSizeAndAfterATween) {
    const auto label =
        ShowScreen(kGround + R"(<Label text="E" color="FFFFFF" fontSize="40" offset="0.3 0.3"/>)")->Child("Label");
    const auto blurredRows = [] {
        const Image shot = Shot();
        int count = 0;
        // Reads the column at x = 2 through the letter and counts the pixels that are neither
        // black nor nearly white, which are the soft edges of its strokes. The label is offset by
        // 0.3 so that it does not start out on whole pixels.
        for (int y = -100; y < 100; ++y) count += ColorAt(shot, 2, y) != 0 && ColorAt(shot, 2, y) < 0xE0E0E0;
        return count;
    };
    // The last size is odd in both directions, which puts the middle of the screen between pixels.
    for (const auto& [width, height] : {std::pair(1136, 640), {1920, 1080}, {1023, 767}}) {
        engine::Screen::SetSize(width, height);
        EXPECT_LE(blurredRows(), 3) << width;
    }
    label->SetLocalScale(2.7f);
    // Lets a frame pass at the new scale before measuring. The window still has the last size of
    // the loop.
    Shot();
    EXPECT_LE(blurredRows(), 3);
}

TEST(Drawing, TextSurvivesAFullGlyphTexture) {
    ShowScreen(kGround + R"(<Label text="Farhold"/>)");
    const Image before = Shot();
    const int generation = ui::GlyphCache::Get().Generation();
    // More glyphs than the largest texture holds, whatever the tests before left in it.
    const Ref<Node> crowd =
        ShowScreen(R"(<Repeat count="40" from="160"><Label text="ABCDEFGHJKLMNOPQRSTUVWXYZ" fontSize="$i"/></Repeat>)");
    // Forty font sizes of 25 letters ask for 1000 different large glyphs. The rise in generation
    // checked below shows that the texture really did run out and start again.
    Shot();
    ASSERT_GT(ui::GlyphCache::Get().Generation(), generation);
    crowd->DestroyNow();
    // The small text is still on screen and its glyphs may have been dropped with the old texture,
    // so equal ink means that they were drawn again.
    EXPECT_EQ(InkOf(Shot()), InkOf(before));
}

/// Lists gathered ahead of their camera's turn, while an earlier camera is still being drawn, leave the glyph texture
/// as it is, which that camera's text reads; they are gathered in the turn instead.
TEST(Drawing, ListsGatheredAheadLeaveAFullGlyphTextureToTheirTurn) {
    // More glyphs than the largest texture holds, whatever the tests before left in it.
    ShowScreen(R"(<Repeat count="40" from="160"><Label text="ABCDEFGHJKLMNOPQRSTUVWXYZ" fontSize="$i"/></Repeat>)");
    // The crowd of glyphs stays on screen, so the texture is still too small for it when the lists
    // are gathered below.
    RunFrames();
    const int generation = ui::GlyphCache::Get().Generation();
    std::vector<const engine::DrawList*> lists;
    int refused = 0;
    for (const Ref<engine::Camera>& camera : engine::Camera::All()) {
        const size_t before = lists.size();
        if (ui::Stage::Get().CollectAhead(*camera, lists)) continue;
        ++refused;
        // A refusal must leave the caller's lists as they were, with nothing half gathered in
        // them.
        EXPECT_EQ(lists.size(), before);
    }
    // Only one camera shows the large text; the others can be gathered ahead.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(ui::GlyphCache::Get().Generation(), generation);
    // Now the camera has its turn, and the texture may start again, which the higher generation
    // proves.
    engine::Graphics::Capture();
    EXPECT_GT(ui::GlyphCache::Get().Generation(), generation);
}

// A glyph drawn much reduced reads the page beyond its own clear rim, so no two glyphs, nor a glyph and the solid
// square of underlines, touch: else what one shows would hang on whether its neighbour was sent to the card first.
TEST(GlyphPage, KeepsAClearTexelBetweenAnyTwoGlyphs) {
    ui::Typeface& face = ui::FontFamily::Default().Main(true);
    std::vector<ui::PlacedGlyph> glyphs;
    const std::u32string text = U"zZW|gM";
    face.Shape(text, 0, text.size(), glyphs);
    ui::GlyphCache& cache = ui::GlyphCache::Get();
    // The width scales both axes below, so the page is taken to be square.
    const float side = static_cast<float>(cache.GetTexture()->Width());
    // In texels, with the solid square first; sizes and effects that no other test asks for, so each is new here.
    std::vector<Rect> patches{{0, side - 4, 4, 4}};
    const int generation = cache.Generation();
    for (const float size : {13.25f, 13.5f, 21.75f, 36.25f}) {
        for (const ui::PlacedGlyph& glyph : glyphs) {
            for (const auto& [spread, blur] : {std::pair{0.0f, 0}, {1.25f, 0}, {0.0f, 2}}) {
                const Rect uv = cache.Find(face, glyph.index, {size, 0, spread}, blur).uv;
                // An empty rectangle means that the glyph found no place, and would make the gaps
                // below meaningless.
                ASSERT_GT(uv.width, 0) << "the page is full";
                patches.push_back({uv.x * side, uv.y * side, uv.width * side, uv.height * side});
            }
        }
    }
    // Had the page started again midway, the earlier patches would describe a page that is gone.
    ASSERT_EQ(cache.Generation(), generation);
    for (size_t a = 0; a < patches.size(); ++a) {
        for (size_t b = a + 1; b < patches.size(); ++b) {
            const Rect& one = patches[a];
            const Rect& other = patches[b];
            // A gap of one texel on either axis is enough. A patch at x = 10 with width 5 needs
            // its right neighbour at 16 or beyond, since 10 + 5 + 1 = 16; at 15 they would touch.
            const bool apart = one.x + one.width + 1 <= other.x || other.x + other.width + 1 <= one.x ||
                               one.y + one.height + 1 <= other.y || other.y + other.height + 1 <= one.y;
            EXPECT_TRUE(apart) << "patches " << a << " and " << b;
        }
    }
}

TEST(Drawing, BadInputDrawsSomethingSensible) {
    const Ref<Node> root =
        ShowScreen(kGround + R"(<Sprite name="Bar" sprite="white" size="100"/><Label size="300 100"/>)");
    const auto bar = root->Child<ui::Sprite>("Bar");
    const auto label = root->Child<ui::Label>("Label");
    // A fill that is not a number draws nothing, while one above 1 counts as full: the 100 by 100
    // square gives 10,000 pixels.
    bar->SetFillAmount(NAN);
    EXPECT_EQ(InkOf(Shot()), 0);
    bar->SetFillAmount(7);
    EXPECT_EQ(InkOf(Shot()), 100 * 100);
    // From here on the bar leaves no ink, so what is counted below belongs to the label.
    bar->SetSize(NAN, -5);
    EXPECT_EQ(InkOf(Shot()), 0);

    // Unclosed markup, bytes that are not UTF-8, one endless word, a run of opening brackets, and
    // two letters 100,000 lines apart.
    for (const std::string& text :
         {std::string("[b][ff0000]open [url="), std::string("\xFF\xFE"), std::string(100'000, 'W'),
          std::string(100'000, '['), "x" + std::string(100'000, '\n') + "x"}) {
        for (const ui::Overflow overflow : {ui::Overflow::Shrink, ui::Overflow::ResizeHeight}) {
            label->SetOverflow(overflow);
            // Set anew for each text, since ResizeHeight may have changed the height in the round
            // before.
            label->SetSize(300, 100);
            label->SetText(text);
            const int ink = InkOf(Shot());
            // A label that grows with its text has no fixed box to measure against, so there it is
            // enough that the frame gets drawn.
            if (overflow != ui::Overflow::Shrink) continue;
            EXPECT_GT(ink, 0) << text.substr(0, 20);
            EXPECT_LT(ink, 300 * 100);
        }
    }
    label->SetText("No room");
    label->SetOverflow(ui::Overflow::Shrink);
    label->SetSize(0, 0);
    label->SetFontSize(NAN);
    EXPECT_LT(InkOf(Shot()), 50);
    EXPECT_TRUE(label->IsCut());
}

TEST(Atlas, FindsASpriteInAnyAtlasAndReportsOneThatIsNowhere) {
    const auto atlasWith = [](const std::string& sprites) {
        return ui::Atlas::Parse(R"(<Atlas scale="2"><Page texture="none">)" + sprites + "</Page></Atlas>", "a.atlas");
    };
    // The atlas is not handed to the sprite, which finds "twin" by name alone. At a scale of 2,
    // its 20 pixels measure 10 units.
    atlasWith(R"(<Sprite name="twin" rect="0 0 20 20"/><Sprite name="only_first" rect="0 0 60 30"/>)");
    const auto sprite = ShowScreen(R"(<Sprite sprite="twin"/>)")->Child<ui::Sprite>("Sprite");
    EXPECT_EQ(sprite->Size(), Vec2(10, 10));
    sprite->SetAtlas(atlasWith(R"(<Sprite name="twin" rect="0 0 40 40"/>)"));
    EXPECT_EQ(sprite->NaturalSize(), Vec2(20, 20));
    // The atlas set above holds only "twin", so this name has to be found in the first one: 60 by
    // 30 pixels, or 30 by 15 units.
    sprite->SetSprite("only_first");
    EXPECT_EQ(sprite->NaturalSize(), Vec2(30, 15));

    // Set up before the bad name is used, so that it is there to count the error.
    const ExpectedError missing("\"nowhere\"");
    sprite->SetSprite("nowhere");
    EXPECT_FALSE(sprite->HasArt());
    EXPECT_EQ(missing.Count(), 1);
    EXPECT_THROW(atlasWith(R"(<Sprite name="flat" rect="0 0 0 4"/>)"), engine::ParseError);
    // A number beyond what a sprite can measure, or none at all, would give it an endless size.
    for (const char* sprite : {R"(<Sprite name="huge" rect="0 0 1e39 4"/>)", R"(<Sprite name="odd" rect="nan 0 4 4"/>)",
                               R"(<Sprite name="rim" rect="0 0 4 4" border="inf"/>)"}) {
        // 1e39 is more than a float can hold, about 3.4e38, so it is refused along with "nan" and
        // "inf".
        EXPECT_THROW(atlasWith(sprite), engine::ParseError) << sprite;
    }
}

}  // namespace
