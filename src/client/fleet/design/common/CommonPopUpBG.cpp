/*
 * Builds a pop-up from two copied templates: the window frame first, then one page, chosen by
 * kind, as the frame's child. ShowPopPage drives this, and SetAnchorTarget then ties the window's
 * edges to the page through the widget that OnCreated looked up. Since the page lives under the
 * frame, destroying the frame's node on close takes both away.
 */
#include "client/fleet/design/common/CommonPopUpBG.h"

#include <array>

#include "client/shop/PopSpeedup.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(CommonPopUpBG);

namespace {

constexpr std::string_view kFrameTemplate = "prefabs/Info_Window02";
// Indexed by ShowPopPageType, so the order here has to match that enum.
constexpr std::array<std::string_view, 4> kPages{"prefabs/SpeedUp", "prefabs/Info_Ship", "prefabs/Info_ModuleDiy",
                                                 "prefabs/Info_Commander"};

/// A copy of a template under a parent, named after it, where the template puts it.
Ref<Node> CloneNamed(std::string_view path, const Ref<Node>& parent) {
    const Ref<Node> source = LoadPart(path);
    if (!source) return nullptr;
    const Ref<Node> copy = source->Clone(parent);
    // "prefabs/SpeedUp" gives "SpeedUp"; a path without a slash is kept whole, as npos + 1 wraps
    // to 0.
    copy->SetName(std::string(path.substr(path.rfind('/') + 1)));
    copy->SetLocalPosition(source->LocalPosition());
    copy->SetLocalScale(source->LocalScale());
    return copy;
}

}  // namespace

void CommonPopUpBG::OnCreated() {
    windowWidget = Find<ui::Widget>("Window");
    if (const Ref<Node> close = Find("Window/Btn")) ui::Listen(close).click = {this, &CommonPopUpBG::OnClose};
}

Ref<engine::Component> CommonPopUpBG::ShowPopPage(int kind, Ref<Node> parent) {
    const Ref<Node> frameNode = CloneNamed(kFrameTemplate, parent);
    if (!frameNode) return nullptr;
    const Ref<CommonPopUpBG> frame = frameNode->GetOrAddComponent<CommonPopUpBG>();
    frameNode->SetActive(true);
    if (kind < 0 || kind >= std::ssize(kPages)) return nullptr;
    const Ref<Node> page = CloneNamed(kPages.at(static_cast<size_t>(kind)), frameNode);
    if (!page) return nullptr;
    frame->SetAnchorTarget(page);
    page->SetActive(true);
    // The speed-up page opens the game's pop-up when it starts; one that is open already is given at once.
    if (kind == SpeenUp) return PopSpeedup::Instance();
    return page->GetComponent<ui::Widget>();
}

void CommonPopUpBG::SetAnchorTarget(const Ref<Node>& page) {
    m_AnchorTarget = page;
    if (!windowWidget) return;
    const Ref<ui::Anchors> anchors = windowWidget->GetNode()->GetOrAddComponent<ui::Anchors>();
    // The third argument picks the page's near edge (0) or far edge (1), the fourth the offset: a
    // page from 100 to 500 across gives a window from 68 to 532.
    anchors->Set(ui::Edge::Left, page, 0, -32);
    anchors->Set(ui::Edge::Bottom, page, 0, -20);
    anchors->Set(ui::Edge::Right, page, 1, 32);
    anchors->Set(ui::Edge::Top, page, 1, 20);
}

void CommonPopUpBG::OnClose(Ref<Node>) {
    GetNode()->Destroy();
}
