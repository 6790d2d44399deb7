#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class UI_Universe_Page;
class Universe_Dummy;

namespace engine {
class Camera;
}

namespace ui {
class Picture;
class TweenPosition;
class TweenScale;
}  // namespace ui

/// The 3D universe beside the browser's list: each world is a galaxy at an anchor of its own, and choosing another
/// world flies the camera there. The flight's end shows the ring round the new galaxy, brings back the icon of the
/// world left behind and lets the page take world taps again.
class Universe_Manager : public engine::Component {
public:
    /// Finds the anchors "universe/Dummy001" and on; anchor k + 1 stands for the world at list index k.
    void Init();
    /// The galaxy of the first world, with its ring, where the camera starts.
    void FirstInit();
    void SpawnRandomGalaxyAtDummy(int index);
    /// Flies the camera to the anchor of world `index`, putting its galaxy there first.
    void TweenCamToDummyByIndex(int index);
    void TweenEndCallRing();
    /// The universe is drawn into this picture, under the page, so that it covers whatever lies behind the page.
    void ShowOn(const Ref<ui::Picture>& picture);
    /// Moves the camera sideways in its rig so that the galaxy on show stands behind this widget, whatever the
    /// screen's width.
    void AimAt(const Ref<Node>& marker);
    /// Scene-building helpers for the universe's author: give every anchor its icon and name from the templates
    /// `Icon` and `TextMesh`, take them away, or both.
    void SetChild();
    void ClearChild();
    void RebornChild();
    void AddTextAndIcon(const Ref<Node>& anchor);
    void DeleteTextAndIcon(const Ref<Node>& anchor);
    void SetBillBoard() { SetNeedReset(true); }
    void SetUnBillBoard() { SetNeedReset(false); }
    void TestRot();

    Ref<Node> CurrentGalaxy() const { return current_galaxy; }
    bool IsFlying() const;
    int AnchorCount() const { return static_cast<int>(Dummy_list.size()); }

    Ref<Node> Universe_Cam;
    Ref<Node> Mouse_Look;
    Ref<Node> TextMesh;
    Ref<Node> Icon;
    Ref<Node> Ring;
    Ref<ui::TweenPosition> cam_tween;
    int DummyCount = 0;
    std::vector<Ref<Node>> galaxy_list;
    Vec3 TextMeshOffset{0, -1.4f, 0};

private:
    /// Names the anchors of the worlds and empties the rest.
    void ShowWorlds();
    std::vector<Ref<Node>> AnchorNodes() const;
    void SetNeedReset(bool value);
    Ref<Universe_Dummy> Anchor(int index) const;
    static Ref<UI_Universe_Page> Page();

    Ref<ui::TweenScale> RingScale;
    std::vector<Ref<Universe_Dummy>> Dummy_list;
    Ref<Node> current_galaxy;
    Ref<Node> last_galaxy;
    std::unique_ptr<engine::RenderTexture> m_View;
    FIELDS(Universe_Cam, Mouse_Look, TextMesh, Icon, Ring, cam_tween, DummyCount, galaxy_list, TextMeshOffset);
};
