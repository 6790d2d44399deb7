#include "client/home/bubbles/UIBubble.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/home/BuildingMenu.h"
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
#include "platform/ui/Events.h"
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

/// Whether the HUD draws it: a page over the base stops the HUD's camera and leaves its parts in place.
bool IsDrawn(const Ref<Node>& part) {
    if (!part || !part->IsActiveInHierarchy()) return false;
    const Ref<ui::Root> root = part->FindInParents<ui::Root>();
    return !root || !root->GetCamera() || root->GetCamera()->IsRunning();
}

/// What a part of the HUD shows, in window pixels, measured once a frame for all the bubbles.
struct Shown {
    std::vector<Rect> pieces;
    int frame = -1;

    template <class Find>
    std::vector<Rect>& Measure(Find find) {
        if (std::exchange(frame, engine::Time::FrameCount()) == engine::Time::FrameCount()) return pieces;
        pieces.clear();
        if (const Ref<Node> part = find(); IsDrawn(part)) AddShown(*part, pieces);
        return pieces;
    }
};

/// The HUD's bottom bar.
const std::vector<Rect>& BarPieces() {
    static Shown bar;
    return bar.Measure([] {
        const Ref<MainUIMgr> hud = MainUIMgr::instance;
        return hud ? hud->Find("Main/Bottom") : nullptr;
    });
}

/// The open building menu: its title and its ring of buttons, where no page over the base covers them.
const std::vector<Rect>& MenuPieces() {
    static Shown menu;
    static int checkedIn = -1;
    const Ref<BuildingMenu> open = BuildingMenu::instance;
    std::vector<Rect>& pieces = menu.Measure([&] { return open && open->IsShowMenu() ? open->GetNode() : nullptr; });
    if (std::exchange(checkedIn, engine::Time::FrameCount()) != engine::Time::FrameCount()) {
        std::erase_if(pieces, [&](const Rect& piece) {
            const Ref<Node> top = ui::Events::HitAt(piece.Center());
            return top && !top->IsWithin(open->GetNode());
        });
    }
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
        for (const Rect& piece : BarPieces()) {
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
