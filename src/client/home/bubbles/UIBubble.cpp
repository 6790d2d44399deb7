#include "client/home/bubbles/UIBubble.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/base/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UIBubble);

namespace {

/// Between the bubble and the bar, in interface units, beside the bubble's bobbing.
constexpr float kClearance = 8;
/// A widget this faint is not in the way.
constexpr float kFaint = 0.02f;

void AddShown(const Node& node, std::vector<Rect>& rects) {
    if (!node.IsActive()) return;
    if (const Ref<ui::Widget> widget = node.GetComponent<ui::Widget>()) {
        if (widget->FinalAlpha() < kFaint) return;
        const Rect rect = widget->ScreenRect();
        if (rect.width > 0 && rect.height > 0) rects.push_back(rect);
    }
    for (int i = 0; i < node.ChildCount(); ++i) AddShown(*node.ChildAt(i), rects);
}

/// What the HUD's bottom bar shows, in window pixels, measured once a frame for all the bubbles.
const std::vector<Rect>& BarPieces() {
    static std::vector<Rect> pieces;
    static int measuredIn = -1;
    if (std::exchange(measuredIn, engine::Time::FrameCount()) == engine::Time::FrameCount()) return pieces;
    pieces.clear();
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const Ref<Node> bar = hud ? hud->Find("Main/Bottom") : nullptr;
    if (bar && bar->IsActiveInHierarchy()) AddShown(*bar, pieces);
    return pieces;
}

}  // namespace

void UIBubble::SetUp() {
    m_MeshRender = Child<engine::Drawable>("Mesh");
    m_RestPosition = GetNode()->LocalPosition();
}

void UIBubble::SetMaterial(std::string_view matName) {
    if (matName == m_CurrMatName) return;
    m_CurrMatName = matName;
    const std::string path = engine::Concat(BUBBLE_MATERIAL_DIR_PATH, matName);
    m_MeshRender->SetMaterial(ResourcesLoader::Instance()->GetAssetObject<engine::Material>(path));
}

void UIBubble::OnClickBubble() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    m_ClickEvent();
}

void UIBubble::OnLateFrame() {
    if (!m_Camera) return;
    GetNode()->SetRotation(m_Camera->GetNode()->Rotation());
    KeepAboveTheBar();
}

void UIBubble::KeepAboveTheBar() {
    const Ref<Node> node = GetNode();
    const Vec3 rest = node->Parent() ? node->Parent()->ToWorld(m_RestPosition) : m_RestPosition;
    const Vec3 up = m_Camera->GetNode()->Up();
    const Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    const float radius = collider ? collider->WorldBounds().Size().y / 2 : 0;
    const Vec3 centre = m_Camera->WorldToScreen(rest);
    const float pixels = m_Camera->WorldToScreen(rest + up * radius).y - centre.y;

    // A bubble whose building has left the screen goes with it.
    float lift = 0;
    const Vec2 building = m_Camera->WorldToScreen(node->Parent() ? node->Parent()->Position() : rest).XY();
    if (centre.z > 0 && pixels > 0 && Rect({}, engine::Screen::Size()).Contains(building)) {
        const float margin = kClearance * ui::Root::PixelsPerUnit();
        const Rect bubble{centre.x - pixels, centre.y - pixels, 2 * pixels, 2 * pixels};
        float bottom = bubble.y;
        for (const Rect& piece : BarPieces()) {
            const bool under = piece.x < bubble.XMax() && piece.XMax() > bubble.x && piece.y < bubble.YMax();
            if (under) bottom = std::max(bottom, piece.YMax() + margin);
        }
        lift = (bottom - bubble.y) * radius / pixels;
    }
    const Vec3 wanted = rest + up * lift;
    if (node->Position() != wanted) node->SetPosition(wanted);
}
