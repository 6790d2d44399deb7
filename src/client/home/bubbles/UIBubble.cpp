#include "client/home/bubbles/UIBubble.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/home/BuildingMenu.h"
#include "client/home/HudPieces.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UIBubble);

namespace {

/// Between the bubble and the bar, in interface units, beside the bubble's bobbing.
constexpr float kClearance = 8;
/// The open building menu: its title and its ring of buttons, where no page over the base covers them; measured once
/// a frame for all the bubbles.
const std::vector<Rect>& MenuPieces() {
    static std::vector<Rect> pieces;
    static int measuredIn = -1;
    if (std::exchange(measuredIn, engine::Time::FrameCount()) == engine::Time::FrameCount()) return pieces;
    pieces.clear();
    const Ref<BuildingMenu> open = BuildingMenu::instance;
    if (!open || !open->IsShowMenu() || !IsDrawn(open->GetNode())) return pieces;
    HudPieces::AddShown(*open->GetNode(), pieces);
    std::erase_if(pieces, [&](const Rect& piece) {
        const Ref<Node> top = ui::Events::HitAt(piece.Center());
        return top && !top->IsWithin(open->GetNode());
    });
    return pieces;
}

bool Overlaps(const Rect& rect, const std::vector<Rect>& pieces) {
    return std::ranges::any_of(pieces, [&](const Rect& piece) {
        return piece.x < rect.XMax() && piece.XMax() > rect.x && piece.y < rect.YMax() && piece.YMax() > rect.y;
    });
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
    bool underTheMenu = false;
    const Vec2 building = m_Camera->WorldToScreen(node->Parent() ? node->Parent()->Position() : rest).XY();
    if (centre.z > 0 && pixels > 0 && Rect({}, engine::Screen::Size()).Contains(building)) {
        const float margin = kClearance * ui::Root::PixelsPerUnit();
        Rect bubble{centre.x - pixels, centre.y - pixels, 2 * pixels, 2 * pixels};
        float bottom = bubble.y;
        for (const Rect& piece : HudPieces::Of("Main/Bottom")) {
            const bool under = piece.x < bubble.XMax() && piece.XMax() > bubble.x && piece.y < bubble.YMax();
            if (under) bottom = std::max(bottom, piece.YMax() + margin);
        }
        lift = (bottom - bubble.y) * radius / pixels;
        bubble.y = bottom;
        underTheMenu = Overlaps(bubble, MenuPieces());
    }
    const Vec3 wanted = rest + up * lift;
    if (node->Position() != wanted) node->SetPosition(wanted);
    ShowUnlessCovered(underTheMenu);
}

void UIBubble::ShowUnlessCovered(bool covered) {
    // An open building menu is what the player looks at: a bubble of another building that its buttons or title
    // would cover waits, unseen and untouchable, until the menu closes, rather than crowd a button.
    if (m_MeshRender->GetNode()->IsActive() == !covered) return;
    m_MeshRender->GetNode()->SetActive(!covered);
    if (const Ref<engine::Collider> collider = GetComponent<engine::Collider>()) collider->SetEnabled(!covered);
}
