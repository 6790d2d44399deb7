#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace {

constexpr std::string_view kPanels[] = {"TroopInfoPanel", "PlayerInfoPanel", "BuildingInfoPanel"};

/// What a frame left of the map's plates.
struct Plates {
    std::set<const Node*> held;
    std::set<const Node*> shown;
    /// The first plate that breaks a rule, with the rule.
    std::string fault;
};

/// A plate of a still object that can be seen stands where its anchor puts it now; one that is held cannot be seen and
/// keeps the very place where its anchor would put it now, so that it can show there the moment it is let go.
Plates Look(const Ref<GalaxyMain>& galaxy) {
    Plates plates;
    for (const std::string_view name : kPanels) {
        const Ref<Node> panel = galaxy->GetNode()->FindDescendant(name);
        if (!panel) continue;
        for (const Ref<Node>& plate : panel->Children()) {
            const Ref<UI_3DAnchor> anchor = plate->GetComponent<UI_3DAnchor>();
            const Ref<ui::Widget> root = plate->GetComponent<ui::Widget>();
            if (!anchor || !root || !anchor->Target || !plate->IsActiveInHierarchy()) continue;
            // A fleet may move after its plate has followed it in the frame, so only the plates of still objects are
            // where their anchors would put them once the frame is over.
            const Ref<GalaxyUIObjectInfo> info = plate->GetComponent<GalaxyUIObjectInfo>();
            if (!info || info->March()) continue;
            const auto fault = [&](std::string_view rule) {
                if (plates.fault.empty()) plates.fault = fmt::format("{}: {}", plate->Path(), rule);
            };
            if (anchor->IsHeld()) {
                plates.held.insert(plate.Get());
                if (root->Alpha() != 0) fault("held, yet it can be seen");
                // Held in this frame, it keeps the place it stands at; from the next on, the one its anchor works out.
                const bool justHeld = anchor->HeldPlace() == plate->Position() &&
                                      Vec3::Distance(plate->Position(), anchor->Place()) <= 1e-4f;
                if (anchor->HeldPlace() != anchor->Place() && !justHeld) fault("held away from its anchor's place");
            } else if (root->Alpha() > 0) {
                plates.shown.insert(plate.Get());
                if (Vec3::Distance(plate->Position(), anchor->Place()) > 1e-4f) fault("seen away from its anchor");
            }
        }
    }
    return plates;
}

// Over a crowd panned frame by frame, the plates that no one sees rest where they are, and each shows again exactly at
// its place; a zoom scales the parts of every plate, resting or not.
TEST(PlateRest, PlatesOutOfSightRestAndShowAgainExactlyWhereTheirObjectsAre) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, 1136, 640, 2);
    const Ref<Node> rig = galaxy->galaxyCamera;
    std::set<const Node*> everHeld, shownAfterHeld;
    for (int frame = 0; frame < 120; ++frame) {
        const float direction = frame < 60 ? 1.0f : -1.0f;
        rig->SetPosition(rig->Position() + Vec3{1.5f * direction, 0, 0.5f * direction});
        driver.Frames(1);
        const Plates plates = Look(galaxy);
        ASSERT_EQ(plates.fault, "") << "after " << frame + 1 << " frames of the pan";
        for (const Node* plate : plates.shown)
            if (everHeld.contains(plate)) shownAfterHeld.insert(plate);
        everHeld.insert(plates.held.begin(), plates.held.end());
    }
    EXPECT_GT(everHeld.size(), 100u) << "most plates of a crowd rest";
    EXPECT_FALSE(shownAfterHeld.empty()) << "and some show again";

    // Zooms, and then a camera drawn a little nearer within the same zoom level, which scales the parts as well.
    const Ref<Node> camera = galaxy->GetGalaxyCamera()->GetNode();
    for (const int zoom : {3, 1, 0}) {
        if (zoom > 0) galaxy->SetCamToZoomLevel(zoom);
        if (zoom == 0) camera->SetLocalPosition(camera->LocalPosition() + Vec3{0, 0, -12});
        driver.Wait(2);
        const float scale = galaxy->GetMapObjZoomValue(1, 0.6f, 0, 3);
        for (const auto& [key, plate] : galaxy->GetMapObjCreater()->GetMapUIObjectInfoDict()) {
            if (!plate || !plate->IsActiveInHierarchy()) continue;
            ASSERT_EQ(plate->Child("Info")->LocalScale(), (Vec3{scale, scale, scale}))
                << plate->GetNode()->Path() << " at zoom " << zoom;
        }
        ASSERT_EQ(Look(galaxy).fault, "") << "at zoom " << zoom;
    }
}

// A held anchor keeps its target's place and reads the node again only once it has moved; whatever moves it (itself,
// its parent, a new parent), or takes it off the screen and back, or destroys it, the place held is the one that the
// anchor works out afresh.
class HeldAnchor : public GalaxyScene {};

TEST_F(HeldAnchor, KeepsItsTargetsPlaceOnlyUntilTheTargetMovesOrGoes) {
    const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
    const Vec3 middle = camera->GetNode()->Position() + camera->GetNode()->Rotation() * Vec3{0, 0, 60};
    const Ref<Node> parent = Node::Create("Parent", galaxy->GetNode());
    const Ref<Node> otherParent = Node::Create("OtherParent", galaxy->GetNode());
    otherParent->SetPosition(Vec3{7, 0, -5});
    const Ref<Node> target = Node::Create("Target", parent);
    target->SetPosition(middle);
    const Ref<Node> plate = Node::Create("Plate", galaxy->GetNode());
    const Ref<UI_3DAnchor> anchor = plate->AddComponent<UI_3DAnchor>();
    anchor->SetAnchor(target, camera, galaxy->GetGalaxyUICamera());
    anchor->Hold();
    driver.Frames(1);

    struct Step {
        std::string_view what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the camera pans",
         [&] { galaxy->galaxyCamera->SetPosition(galaxy->galaxyCamera->Position() + Vec3{2, 0, 1}); }},
        {"the target moves", [&] { target->SetPosition(target->Position() + Vec3{3, 0, 0}); }},
        {"its parent moves", [&] { parent->SetPosition(parent->Position() + Vec3{0, 0, 4}); }},
        {"it gets another parent", [&] { target->SetParent(otherParent, engine::Keep::Local); }},
        {"it leaves the screen", [&] { target->SetPosition(middle + Vec3{5000, 0, 0}); }},
        {"it comes back", [&] { target->SetPosition(middle + Vec3{-2, 0, 2}); }},
    };
    Vec3 before = anchor->HeldPlace();
    for (const Step& step : steps) {
        step.change();
        driver.Frames(1);
        ASSERT_TRUE(anchor->IsHeld()) << step.what;
        EXPECT_EQ(anchor->HeldPlace(), anchor->Place()) << step.what;
        EXPECT_NE(anchor->HeldPlace(), before) << step.what << ": the place held changed with it";
        before = anchor->HeldPlace();
    }
    // A target that goes leaves the place held as it last was, as it did before the place was kept.
    target->Destroy();
    driver.Frames(2);
    EXPECT_EQ(anchor->HeldPlace(), before);
    // Aimed anew, it follows the new target.
    const Ref<Node> next = Node::Create("Next", otherParent);
    next->SetPosition(middle);
    anchor->SetAnchor(next, camera, galaxy->GetGalaxyUICamera());
    anchor->Hold();
    driver.Frames(1);
    next->SetPosition(middle + Vec3{1, 0, 1});
    driver.Frames(1);
    EXPECT_EQ(anchor->HeldPlace(), anchor->Place());
}

// The layout hears of no change while the map's interface is hidden, as a page over the map hides it: a plate hidden
// before and shown meanwhile is looked at again when the interface comes back. Dev builds check the layout's slots
// against every child and log an error for one taken as hidden that shows.
TEST(PlateRest, APlateShownWhileTheMapsInterfaceWasHiddenIsLaidOutWhenItComesBack) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, 1136, 640, 2);
    const Ref<Node> panel = galaxy->GetNode()->FindDescendant("PlayerInfoPanel");
    ASSERT_TRUE(panel);
    const std::vector<Ref<Node>> plates = panel->Children();
    const auto shown = std::ranges::find_if(plates, [](const Ref<Node>& plate) { return plate->IsActive(); });
    ASSERT_NE(shown, plates.end());
    const Ref<Node> plate = *shown;
    plate->SetActive(false);
    driver.Frames(2);
    const Ref<Node> interface = galaxy->GetNode()->Child("UI");
    interface->SetActive(false);
    driver.Frames(1);
    plate->SetActive(true);
    driver.Frames(1);
    interface->SetActive(true);
    driver.Frames(2);
    EXPECT_TRUE(plate->IsActiveInHierarchy());
}

}  // namespace
