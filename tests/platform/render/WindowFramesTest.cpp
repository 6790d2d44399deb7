#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowFrames.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Surface.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// Rows of ships under a sky, enough of them for several contexts to share, and a camera that pans.
Ref<Node> Fleet() {
    std::string world = R"(<Node>
      <Camera name="Camera" position="0 40 -70" rotation="30 0 0" fieldOfView="50" clear="backdrop"/>
      <Sky seed="5" stars="300"/>)";
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 12; ++column) {
            world += fmt::format(
                R"(<Model source="Models/Ships/Frigate" position="{} 0 {}" rotation="0 {} 0" scale="1.5"/>)",
                column * 9 - 50, row * 7 - 20, (row * 12 + column) * 37);
        }
    }
    return Templates::Build({"Fleet.xml", world + "</Node>"})->Clone();
}

/// The frame as a shot of the state at hand would have it.
Image Drawn() {
    RenderTexture screen(Screen::Width(), Screen::Height());
    Graphics::DrawFrame(&screen);
    return screen.Read();
}

bool Same(const Image& a, const Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && std::ranges::equal(a.Pixels(), b.Pixels());
}

/// Frames drawn for the window, whose presenter keeps what it was given to show; as an interface, it notes how many
/// frames had shown when each camera gathered its lists.
class WindowFramesTest : public testing::Test, public DrawListSource {
protected:
    void SetUp() override {
        Graphics::Start();
        Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
        Screen::SetSize(480, 270);
        WindowFrames::PresentWith([this](const RenderTexture* frame) {
            m_Shown.push_back(frame ? frame->Read() : Image());
            m_Pictures.push_back(frame != nullptr);
        });
    }

    void TearDown() override {
        WindowFrames::PresentWith(nullptr);
        WindowFrames::CopiesIntoWindow() = true;
    }

    std::vector<Image> m_Shown;
    /// Whether each frame shown lay in a picture, rather than in the window.
    std::vector<bool> m_Pictures;
    std::vector<size_t> m_ShownAtGathering;

private:
    void Collect(const Camera&, std::vector<const DrawList*>&) override {
        m_ShownAtGathering.push_back(m_Shown.size());
    }
};

TEST_F(WindowFramesTest, PresentedLateAFrameShowsItsOwnStateWholeOnceTheNextOnesLogicHasRun) {
    const Ref<Node> fleet = Fleet();
    const Ref<Node> camera = fleet->Child<Camera>("Camera")->GetNode();
    const Image first = Drawn();
    Graphics::DrawFrame();
    EXPECT_TRUE(m_Shown.empty()) << "the first frame shows before the next one's logic";
    // The next frame's logic moves the camera while the renderer paints the first frame.
    camera->SetPosition(camera->Position() + Vec3{6, 0, 3});
    const Image second = Drawn();
    ASSERT_FALSE(Same(first, second));
    m_ShownAtGathering.clear();
    Graphics::DrawFrame();
    ASSERT_EQ(m_Shown.size(), 1u);
    EXPECT_TRUE(Same(m_Shown[0], first));
    EXPECT_EQ(m_ShownAtGathering, std::vector<size_t>{0}) << "the frame before shows once this one has gathered";
    // A shot taken while a frame waits draws the state at hand, and shows nothing.
    EXPECT_TRUE(Same(Drawn(), second));
    EXPECT_EQ(m_Shown.size(), 1u);
    WindowFrames::Present();
    WindowFrames::Present();
    ASSERT_EQ(m_Shown.size(), 2u) << "a frame shows once";
    EXPECT_TRUE(Same(m_Shown[1], second));
}

TEST_F(WindowFramesTest, AFrameDrawnBeforeTheScreenChangesSizeShowsAtItsOwnSize) {
    Fleet();
    Graphics::DrawFrame();
    Screen::SetSize(320, 200);
    Graphics::DrawFrame();
    WindowFrames::Present();
    ASSERT_EQ(m_Shown.size(), 2u);
    EXPECT_EQ(m_Shown[0].Width(), 480);
    EXPECT_EQ(m_Shown[1].Width(), 320);
    EXPECT_EQ(m_Shown[1].Height(), 200);
}

/// Image effects draw the cameras into a picture of their own anyway, so their frames go straight into the window,
/// still shown late; a frame that waits shows from where it was drawn when the quality changes.
TEST_F(WindowFramesTest, WithImageEffectsFramesGoStraightIntoTheWindowAndStillShowLate) {
    Fleet();
    Graphics::DrawFrame();
    Graphics::Quality().imageEffects = true;
    m_ShownAtGathering.clear();
    Graphics::DrawFrame();
    EXPECT_EQ(m_ShownAtGathering, std::vector<size_t>{0});
    Graphics::DrawFrame();
    Graphics::Quality().imageEffects = false;
    Graphics::DrawFrame();
    WindowFrames::Present();
    EXPECT_EQ(m_Pictures, (std::vector<bool>{true, false, false, true}));
}

/// Where the window has the frame's size, the frame's picture is copied into it, with no draw: the window then holds
/// the same pixels, to the byte, as when the picture is laid over it. Where the sizes differ it is laid over.
TEST_F(WindowFramesTest, AFrameOfTheWindowsSizeIsCopiedIntoItWithThePixelsThatLayingItOverGives) {
    const Ref<Node> fleet = Fleet();
    const Ref<Node> camera = fleet->Child<Camera>("Camera")->GetNode();
    const auto [width, height] = gpu::Context::WindowSize();
    ASSERT_GT(width, 0);
    // Draws a frame and shows it, copied or not; gives the window's pixels and the draws that showing it took.
    const auto show = [&](bool copy) {
        WindowFrames::CopiesIntoWindow() = copy;
        Graphics::DrawFrame();
        const long calls = gpu::Pass::Drawn().drawCalls;
        WindowFrames::Present();
        return std::pair{gpu::ReadWindow(width, height), gpu::Pass::Drawn().drawCalls - calls};
    };
    EXPECT_EQ(show(true).second, 1) << "a picture of another size is laid over the window";
    Screen::SetSize(width, height);
    const auto [before, laidOver] = show(false);
    EXPECT_EQ(laidOver, 1);
    camera->SetPosition(camera->Position() + Vec3{6, 0, 3});
    const auto [copied, copying] = show(true);
    EXPECT_EQ(copying, 0);
    ASSERT_FALSE(Same(copied, before)) << "the copy reached the window";
    const auto [again, layingAgain] = show(false);
    EXPECT_EQ(layingAgain, 1);
    EXPECT_TRUE(Same(copied, again));
}

}  // namespace
}  // namespace engine
