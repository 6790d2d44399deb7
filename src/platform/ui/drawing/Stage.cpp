#include "platform/ui/drawing/Stage.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/PanelCanvas.h"
#include "platform/ui/text/GlyphCache.h"

namespace ui {
namespace {

/// Null for a panel in the world, and for one whose root has its camera switched off.
UiCamera* RunningCameraOf(const PanelCanvas& canvas) {
    UiCamera* camera = canvas.GetRoot() ? canvas.GetRoot()->GetCamera().Get() : nullptr;
    return camera && camera->IsRunning() ? camera : nullptr;
}

float CameraDepthOf(const PanelCanvas& canvas) {
    const UiCamera* camera = RunningCameraOf(canvas);
    return camera ? camera->depth : -engine::math::kInfinity;
}

}  // namespace

Stage& Stage::Get() {
    static Stage& stage = *new Stage;
    return stage;
}

Stage::Stage() {
    engine::World::On(engine::Phase::Layout) += [] { Get().ChooseCameras(); };
}

void Stage::Enlist(Panel& panel) {
    if (std::ranges::find(m_Panels, Ref<Panel>(&panel)) == m_Panels.end()) m_Panels.emplace_back(&panel);
}

std::span<PanelCanvas* const> Stage::Canvases() {
    if (std::exchange(s_Stale, false)) Survey();
    return m_Canvases;
}

void Stage::Survey() {
    std::erase_if(m_Panels, [](const Ref<Panel>& panel) { return !panel; });
    m_Canvases.clear();
    m_NextOrder = 0;
    for (const Ref<Panel>& panel : m_Panels) {
        const bool isTop = panel->IsRunning() && !panel->ParentPanel() && panel->GetComponent<Panel>() == panel;
        if (isTop) Visit(*panel->GetNode(), {});
    }
    for (PanelCanvas* canvas : m_Canvases) canvas->Close();
    std::ranges::sort(m_Canvases, {}, [](const PanelCanvas* canvas) {
        return std::tuple(canvas->GetRoot() != nullptr, canvas->Owner().m_SortDepth, canvas->Owner().m_SortOrder);
    });
}

void Stage::Visit(const Node& node, Inherited inherited) {
    static std::vector<Layered*> found;
    found.clear();
    for (engine::Component* component : node.AllComponents()) {
        if (auto* layered = engine::CastComponent<Layered>(component)) found.push_back(layered);
    }
    if (found.size() > 1) std::ranges::sort(found, {}, &Layered::m_Kind);
    for (Layered* layered : found) {
        if (layered->IsPanel()) {
            if (!layered->IsRunning()) return;
            EnterPanel(static_cast<Panel&>(*layered), inherited);
        } else {
            AddMember(*layered, inherited);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.ChildAt(i);
        if (child.IsActive()) Visit(child, inherited);
    }
}

void Stage::EnterPanel(Panel& panel, Inherited& inherited) {
    Root* root = dynamic_cast<Root*>(&panel);
    if (!root && inherited.canvas) root = inherited.canvas->GetRoot();
    panel.m_Canvas->Open(inherited.canvas, root);
    panel.m_SortDepth = inherited.panelDepth = panel.m_Depth.Or(inherited.panelDepth);
    panel.m_SortOrder = m_NextOrder++;
    inherited.canvas = panel.m_Canvas.get();
    inherited.widgetDepth = 0;
    inherited.alpha *= panel.Alpha();
    m_Canvases.push_back(inherited.canvas);
}

void Stage::AddMember(Layered& member, Inherited& inherited) {
    Widget* widget = member.m_Kind == Layered::Kind::Widget ? static_cast<Widget*>(&member) : nullptr;
    if (widget) inherited.widgetDepth = widget->m_Depth.Or(inherited.widgetDepth);
    if (!member.IsRunning()) return;

    PanelCanvas& canvas = *inherited.canvas;
    if (widget) {
        inherited.alpha *= widget->Alpha();
        inherited.grey |= widget->IsGrey();
        const bool looksTheSame = member.m_DrawnBy == &canvas.Owner() && member.m_ShownAlpha == inherited.alpha &&
                                  member.m_ShownGrey == inherited.grey;
        if (!looksTheSame) canvas.Invalidate();
        member.m_DrawnBy = &canvas.Owner();
        canvas.Add(*widget);
    } else {
        canvas.Add(static_cast<HitBox&>(member));
    }
    member.m_SortDepth = inherited.widgetDepth;
    member.m_SortOrder = m_NextOrder++;
    member.m_ShownAlpha = inherited.alpha;
    member.m_ShownGrey = inherited.grey;
}

HitBox* Stage::HitAt(Vec2 screenPoint, bool fromMouse) {
    HitBox* top = nullptr;
    float topCameraDepth = 0;
    for (const PanelCanvas* canvas : Canvases() | std::views::reverse) {
        const UiCamera* camera = RunningCameraOf(*canvas);
        if (canvas->GetRoot() && !camera) continue;
        if (fromMouse && camera && !camera->useMouse) continue;
        if (top && CameraDepthOf(*canvas) <= topCameraDepth) continue;
        if (HitBox* box = canvas->HitAt(screenPoint)) {
            top = box;
            topCameraDepth = CameraDepthOf(*canvas);
        }
    }
    return top;
}

void Stage::ChooseCameras() {
    m_Drawing.clear();
    for (const Ref<Panel>& panel : m_Panels) {
        const Root* root = panel.As<Root>().Get();
        UiCamera* camera = root && root->IsRunning() ? root->GetCamera().Get() : nullptr;
        if (!camera || !camera->IsRunning()) continue;
        const auto sameDepth = [&](const Ref<UiCamera>& other) { return other->depth == camera->depth; };
        const bool draws = std::ranges::none_of(m_Drawing, sameDepth);
        if (draws) m_Drawing.emplace_back(camera);
        camera->layerMask = draws ? engine::MaskOf(engine::kUiLayer) : 0;
    }
}

bool Stage::IsDrawnBy(const PanelCanvas& canvas, const engine::Camera& camera) const {
    if (!canvas.GetRoot()) {
        return camera.Sees(canvas.Owner().GetNode()->Layer()) && !dynamic_cast<const UiCamera*>(&camera);
    }
    const auto isIt = [&](const Ref<UiCamera>& drawing) { return drawing.Get() == &camera; };
    return CameraDepthOf(canvas) == camera.depth && std::ranges::any_of(m_Drawing, isIt);
}

void Stage::Collect(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists) {
    if (const int frame = Time::FrameCount(); frame != m_LastDrawnFrame) {
        m_Animating = frame == m_LastDrawnFrame + 1;
        m_LastDrawnFrame = frame;
    }
    // Two retries grow the glyph texture to its largest; a third clears out what is no longer shown.
    constexpr int kMostRetries = 3;
    const size_t before = lists.size();
    for (int retries = 0;; ++retries) {
        lists.resize(before);
        for (PanelCanvas* canvas : Canvases()) {
            if (!IsDrawnBy(*canvas, camera)) continue;
            const engine::DrawList& list = canvas->Refresh(m_Animating);
            if (!list.IsEmpty()) lists.push_back(&list);
        }
        if (retries == kMostRetries || lists.size() == before || !GlyphCache::Get().MakeRoom()) return;
    }
}

}  // namespace ui
