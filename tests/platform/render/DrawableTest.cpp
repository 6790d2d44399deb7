#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) differing += !(a.At(x, y) == b.At(x, y));
    }
    return differing;
}

// A drawable keeps the scale by which its size grows while its node stands, so a sign whose holder grows into sight
// is drawn in the next frame.
TEST(Drawable, ASignWhoseHolderGrowsIntoSightIsDrawnInTheNextFrame) {
    Screen::SetSize(240, 160);
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node>
      <Camera name="Camera" fieldOfView="40" clear="color" background="000000"/>
      <Node name="Holder" position="14 0 20"><Billboard name="Sign" size="2 2"/></Node>
    </Node>)"})
                                ->Clone();
    const Ref<Node> holder = stage->Child("Holder");
    // At 20 ahead the camera sees 10.9 to either side, and the sign's box reaches 2.8 from its middle.
    Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 0);
    holder->SetLocalScale(5);
    const Image grown = Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(grown.At(grown.Width() - 1, grown.Height() / 2), (Pixel{255, 255, 255, 255}));
    stage->DestroyNow();
}

// A flat line keeps its node's up while the node stands, so one whose parent turns after a frame lies as one made
// turned already.
TEST(Drawable, AFlatLineWhoseParentTurnsLiesInItsNewPlaneInTheNextFrame) {
    Screen::SetSize(240, 160);
    const auto stage = [](const char* turn) {
        return Templates::Build(
                   {"Test.xml", std::string(R"(<Node>
          <Camera name="Camera" fieldOfView="40" clear="color" background="000000" position="0 6 -12"
            rotation="25 0 0"/>
          <Node name="Parent" rotation=")") +
                                    turn + R"("><Line name="Line" flat="true" width="3" worldSpace="false"/></Node>
        </Node>)"})
            ->Clone();
    };
    const auto lay = [](const Ref<Node>& at) { at->Child<Line>("Parent/Line")->points = {{-4, 0, 0}, {4, 0, 0}}; };
    const Ref<Node> turning = stage("0 0 0");
    lay(turning);
    Graphics::Capture();
    turning->Child("Parent")->SetLocalRotation(Quat::Euler({90, 0, 0}));
    const Image turned = Graphics::Capture();
    turning->DestroyNow();
    const Ref<Node> made = stage("90 0 0");
    lay(made);
    const Image already = Graphics::Capture();
    made->SetActive(false);
    const Ref<Node> flat = stage("0 0 0");
    lay(flat);
    const Image unturned = Graphics::Capture();
    EXPECT_EQ(Differing(turned, already), 0);
    EXPECT_GT(Differing(turned, unturned), 100) << "the turn shows";
    made->DestroyNow();
    flat->DestroyNow();
}

}  // namespace
}  // namespace engine
