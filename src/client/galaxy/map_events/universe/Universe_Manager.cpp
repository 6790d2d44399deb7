/*
 * Runs the 3D universe behind the page: it names the anchors after the worlds, clones a galaxy at
 * the chosen one and flies the camera rig there. Anchor index and world index are the same number
 * throughout. A flight starts in TweenCamToDummyByIndex, which spawns the new galaxy while the old
 * one stays in last_galaxy, and ends in TweenEndCallRing, which removes the old one. Init has to
 * come first, since it fills the anchor list and connects the flight's end. SetChild, ClearChild
 * and RebornChild build or remove the anchors' icons.
 */
#include "client/galaxy/map_events/universe/Universe_Manager.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/map_events/universe/Universe_Dummy.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Universe_Manager, {"TweenEndCallRing", &Universe_Manager::TweenEndCallRing},
                   {"SetChild", &Universe_Manager::SetChild}, {"ClearChild", &Universe_Manager::ClearChild},
                   {"RebornChild", &Universe_Manager::RebornChild}, {"SetBillBoard", &Universe_Manager::SetBillBoard},
                   {"SetUnBillBoard", &Universe_Manager::SetUnBillBoard}, {"TestRot", &Universe_Manager::TestRot});

Ref<UI_Universe_Page> Universe_Manager::Page() {
    return UI_Universe_Page::Instance;
}

Ref<Universe_Dummy> Universe_Manager::Anchor(int index) const {
    return index >= 0 && index < static_cast<int>(Dummy_list.size()) ? Dummy_list.at(static_cast<size_t>(index))
                                                                     : nullptr;
}

// Entry n - 1 belongs to the anchor numbered n, from Dummy001 on. A missing anchor leaves a null
// entry instead of moving the later ones up, and callers test for it. Without a root called
// "universe" the list is empty.
std::vector<Ref<Node>> Universe_Manager::AnchorNodes() const {
    Ref<Node> universe;
    if (const Ref<engine::Scene> scene = GetNode()->GetScene()) {
        for (const Ref<Node>& root : scene->Roots()) {
            if (root->Name() == "universe") universe = root;
        }
    }
    std::vector<Ref<Node>> anchors;
    for (int n = 1; universe && n <= DummyCount; ++n)
        anchors.push_back(universe->Find(engine::Compose("Dummy{0:000}", n)));
    return anchors;
}

void Universe_Manager::Init() {
    Dummy_list.clear();
    for (const Ref<Node>& anchor : AnchorNodes())
        Dummy_list.push_back(anchor ? anchor->GetComponent<Universe_Dummy>() : nullptr);
    ShowWorlds();
    RingScale = Ring ? Ring->GetComponent<ui::TweenScale>() : nullptr;
    // The flight's end gives the page its world taps back; without it they would stay ignored.
    if (cam_tween) {
        cam_tween->onFinished.Set({this, [this] {
                                       TweenEndCallRing();
                                       if (const Ref<UI_Universe_Page> page = Page()) page->SetUntweening();
                                   }});
    }
}

void Universe_Manager::ShowWorlds() {
    const Ref<SysPluginGalaxy> galaxy = SysPlugin::instance ? SysPlugin::instance->Galaxy : nullptr;
    // Without the galaxy plugin the count is 0, which hides all anchors. It also means the loop
    // below gets past its index check only when galaxy is set.
    const int worlds = galaxy ? galaxy->GetWorldCounts() : 0;
    for (int index = 0; index < static_cast<int>(Dummy_list.size()); ++index) {
        const Ref<Universe_Dummy>& anchor = Dummy_list.at(static_cast<size_t>(index));
        if (!anchor) continue;
        // Anchors beyond the worlds stand empty.
        anchor->GetNode()->SetActive(index < worlds);
        if (index >= worlds || !anchor->icon) continue;
        if (const Ref<ui::WorldText> name = anchor->icon->Find<ui::WorldText>("Text")) {
            name->SetText(Format::GetTextData(TextId{galaxy->GetWorldInfo(index).NameID}));
            name->GetNode()->SetLocalPosition(TextMeshOffset);
        }
    }
}

void Universe_Manager::ShowOn(const Ref<ui::Picture>& picture) {
    const Ref<engine::Camera> camera = Universe_Cam ? Universe_Cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !picture) return;
    // The texture is made once, at the screen size of that moment, and reused on later calls. The
    // manager owns it while the camera and the picture get a bare pointer, so it must outlive
    // their use of it.
    if (!m_View) m_View = std::make_unique<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    camera->target = m_View.get();
    picture->SetTexture(m_View.get());
}

// Shifts the camera sideways so that the rig, and with it the galaxy it flies to, appears at the
// same place across the screen as the marker.
void Universe_Manager::AimAt(const Ref<Node>& marker) {
    const Ref<engine::Camera> camera = Universe_Cam ? Universe_Cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !marker || !cam_tween) return;
    // Where the marker stands across the screen, from -1 at the left edge to 1 at the right.
    const Vec2 screen = ui::Root::WorldToScreen(marker->Position());
    const float across = screen.x / static_cast<float>(engine::Screen::Width()) * 2 - 1;
    const Vec2 size = ui::Root::ScreenSize();
    // Half the width of the view at a distance of 1: the tangent gives half the height, and the
    // screen's aspect widens it.
    const float halfWidth = std::tan(camera->fieldOfView * 0.5f * engine::math::kDegToRad) * size.x / size.y;
    const Vec3 rig = Universe_Cam->ToLocal(cam_tween->GetNode()->Position());
    Vec3 at = Universe_Cam->LocalPosition();
    // At depth rig.z the marker's column lies across * halfWidth * rig.z from the centre, and the
    // camera moves by the difference. With across 0.5, halfWidth 1 and a rig at x 0 and z 10, the
    // camera moves by -5, which puts the rig 5 to its right, halfway to the edge.
    at.x += rig.x - across * halfWidth * rig.z;
    Universe_Cam->SetLocalPosition(at);
}

// The opening state has no flight, so what a landing would do for the ring is done here directly,
// and the first world's icon gives way to its galaxy.
void Universe_Manager::FirstInit() {
    SpawnRandomGalaxyAtDummy(0);
    if (RingScale) RingScale->Replay();
    if (const Ref<UI_Universe_Page> page = Page()) page->ServerInfoFadeIn();
    if (const Ref<Universe_Dummy> first = Anchor(0)) first->CloseIcon();
}

void Universe_Manager::SpawnRandomGalaxyAtDummy(int index) {
    // Set before the checks on purpose or not, this order matters: if the method returns early,
    // last_galaxy equals current_galaxy, and TweenEndCallRing then leaves the galaxy on show
    // alone.
    last_galaxy = current_galaxy;
    const Ref<Universe_Dummy> anchor = Anchor(index);
    if (!anchor || !SysPlugin::instance || !SysPlugin::instance->Galaxy) return;
    const Ref<SysPluginGalaxy> galaxy = SysPlugin::instance->Galaxy;
    const std::string model = galaxy->GetWorldModel(galaxy->GetWorldInfo(index).ID);
    const auto source =
        std::ranges::find_if(galaxy_list, [&](const Ref<Node>& it) { return it && it->Name() == model; });
    // A world whose model is not among the templates keeps the galaxy and the ring that are on show.
    if (source == galaxy_list.end()) return;
    current_galaxy = (*source)->Clone(anchor->GetNode());
    current_galaxy->SetLayerRecursively(GetNode()->Layer());
    current_galaxy->SetLocalPosition({});
    current_galaxy->SetLocalScale(1);
    current_galaxy->SetActive(true);
    if (Ring) {
        // The ring moves to the new galaxy before the old one is destroyed at the end of the
        // flight; left as its child, it would go with it.
        Ring->SetParent(current_galaxy, engine::Keep::Local);
        Ring->SetLocalPosition({});
        Ring->SetLocalRotation(Quat::Identity());
    }
}

void Universe_Manager::TweenCamToDummyByIndex(int index) {
    const Ref<Universe_Dummy> anchor = Anchor(index);
    if (!anchor || !cam_tween) {
        // Nowhere to fly: the change of world ends at once.
        if (const Ref<UI_Universe_Page> page = Page()) page->SetUntweening();
        return;
    }
    // last_galaxy has room for one galaxy, so a flight has to end before the next begins. The new
    // galaxy is spawned before the start so that it is in place as the camera approaches.
    SpawnRandomGalaxyAtDummy(index);
    // The rig and the anchors share the universe's root, so the flight is worked out in its space.
    cam_tween->worldSpace = false;
    cam_tween->from = cam_tween->GetNode()->LocalPosition();
    cam_tween->to = cam_tween->GetNode()->Parent()->ToLocal(anchor->GetNode()->Position());
    // The ring already sits on the new galaxy, so it is hidden until TweenEndCallRing shows it on
    // arrival.
    if (Ring) Ring->SetActive(false);
    anchor->CloseIcon();
    cam_tween->SetEnabled(true);
    cam_tween->Replay();
    if (const Ref<UI_Universe_Page> page = Page()) page->FocusReTween();
}

void Universe_Manager::TweenEndCallRing() {
    if (const Ref<UI_Universe_Page> page = Page()) {
        // The icon of the world left behind returns only now, as its galaxy is about to go. An
        // index outside the list gives no anchor and changes nothing.
        if (const Ref<Universe_Dummy> left = Anchor(page->LastWorldIndex())) left->OpenIcon();
    }
    if (Ring) Ring->SetActive(true);
    if (RingScale) RingScale->Replay();
    // The two are the same when no new galaxy was spawned, and destroying it then would empty the
    // view.
    if (last_galaxy && last_galaxy != current_galaxy) last_galaxy->Destroy();
    last_galaxy = nullptr;
}

bool Universe_Manager::IsFlying() const {
    return cam_tween && cam_tween->IsEnabled();
}

// Passing false stops the turning but leaves the icons at their last rotation; ResetUI is what
// straightens them.
void Universe_Manager::SetNeedReset(bool value) {
    for (const Ref<Universe_Dummy>& anchor : Dummy_list) {
        if (anchor) anchor->needreset = value;
    }
}

// Works on the scene's nodes rather than Dummy_list, so it does not depend on Init. It adds
// without looking for an existing icon, so a second call would double them; RebornChild clears
// first.
void Universe_Manager::SetChild() {
    for (const Ref<Node>& anchor : AnchorNodes()) {
        if (anchor) AddTextAndIcon(anchor);
    }
}

void Universe_Manager::ClearChild() {
    for (const Ref<Node>& anchor : AnchorNodes()) {
        if (anchor) DeleteTextAndIcon(anchor);
    }
}

// Replaces the Universe_Dummy components as well, and Dummy_list is not refreshed here; Init fills
// it anew.
void Universe_Manager::RebornChild() {
    ClearChild();
    SetChild();
}

void Universe_Manager::AddTextAndIcon(const Ref<Node>& anchor) {
    if (!Icon || !TextMesh) return;
    const Ref<Universe_Dummy> dummy = anchor->GetOrAddComponent<Universe_Dummy>();
    const Ref<Node> icon = Icon->Clone(anchor);
    // The names "Icon" and "Text" are relied on elsewhere: ShowWorlds finds the label by "Text",
    // and DeleteTextAndIcon finds both by path.
    icon->SetName("Icon");
    icon->SetLocalScale(0.5f);
    icon->SetLocalPosition({});
    icon->SetActive(true);
    // The text hangs under the icon, so it turns to the camera and is hidden together with it.
    const Ref<Node> text = TextMesh->Clone(icon);
    text->SetName("Text");
    text->SetLocalScale(1);
    text->SetLocalPosition(TextMeshOffset);
    text->SetActive(true);
    // Done after the text is attached, so that one call puts both on the manager's layer.
    icon->SetLayerRecursively(GetNode()->Layer());
    dummy->Cam = Universe_Cam;
    dummy->icon = icon;
    dummy->needreset = true;
}

void Universe_Manager::DeleteTextAndIcon(const Ref<Node>& anchor) {
    // Destruction is immediate because RebornChild builds the new parts straight afterwards and
    // must not meet the old icon or component.
    if (const Ref<Node> text = anchor->Find("Icon/Text")) text->DestroyNow();
    if (const Ref<Node> icon = anchor->Find("Icon")) icon->DestroyNow();
    if (const Ref<Universe_Dummy> dummy = anchor->GetComponent<Universe_Dummy>()) dummy->DestroyComponentNow();
}

void Universe_Manager::TestRot() {
    // Multiplying from the left turns the node by -90 degrees about the world's y axis, not its
    // own. Calls add up, so four of them bring it back.
    if (Mouse_Look) Mouse_Look->SetRotation(Quat::Euler({0, -90, 0}) * Mouse_Look->Rotation());
}
