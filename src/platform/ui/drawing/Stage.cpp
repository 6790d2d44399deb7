#include "platform/ui/drawing/Stage.h"

#include <algorithm>
#include <ranges>

#include "platform/render/DrawPhases.h"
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

/// The first member of a node, which names it as an item.
Layered* FirstMember(const Node& node) {
    for (engine::Component* component : node.AllComponents()) {
        if (auto* layered = engine::CastComponent<Layered>(component)) return layered;
    }
    return nullptr;
}

bool HasPanel(const Node& node) {
    return std::ranges::any_of(node.AllComponents(), [](engine::Component* component) {
        return engine::CastComponent<Panel>(component) != nullptr;
    });
}

}  // namespace

Stage& Stage::Get() {
    static Stage& stage = *new Stage;
    return stage;
}

Stage::Stage() {
    engine::World::On(engine::Phase::Layout) += [] { Get().ChooseCameras(); };
}

void Stage::Invalidate(const Layered& changed) {
    s_Stale = true;
    Get().Forget(changed);
}

void Stage::Enlist(Panel& panel) {
    if (std::ranges::find(m_Panels, Ref<Panel>(&panel)) == m_Panels.end()) m_Panels.emplace_back(&panel);
}

std::span<PanelCanvas* const> Stage::Canvases() {
    if (std::exchange(s_Stale, false)) Survey();
    return m_Canvases;
}

void Stage::Survey() {
    const engine::DrawPhases::Scope timed(engine::DrawPhases::Phase::Survey);
    // What changes while the survey runs is for the next one.
    std::swap(m_Surveying, m_Changed);
    m_Changed.clear();
    std::ranges::sort(m_Surveying);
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
    // The items of a panel that was not walked may be anywhere by the next survey.
    std::erase_if(m_Items, [&](const auto& entry) { return entry.second.survey != m_Surveys; });
    Prune();
    ++m_Surveys;
}

std::span<Layered* const> Stage::MembersOf(const Node& node) {
    static std::vector<Layered*> found;
    found.clear();
    for (engine::Component* component : node.AllComponents()) {
        if (auto* layered = engine::CastComponent<Layered>(component)) found.push_back(layered);
    }
    if (found.size() > 1) std::ranges::sort(found, {}, &Layered::m_Kind);
    return found;
}

void Stage::Visit(const Node& node, Inherited inherited) {
    bool entered = false;
    // Done with before the walk below, which fills the same list.
    const std::span<Layered* const> found = MembersOf(node);
    for (Layered* layered : found) {
        if (layered->IsPanel()) {
            if (!layered->IsRunning()) return;
            EnterPanel(static_cast<Panel&>(*layered), inherited);
            entered = true;
        } else {
            AddMember(*layered, inherited);
        }
    }
    if (entered) return VisitItems(node, inherited);
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.ChildAt(i);
        if (child.IsActive()) Visit(child, inherited);
    }
}

bool Stage::ChangedSince(const Node& item) const {
    return std::ranges::binary_search(m_Surveying, &item);
}

void Stage::VisitItems(const Node& node, const Inherited& inherited) {
    Items& last = m_Items[inherited.canvas];
    // The items are looked for in the last survey's order. Those passed over have left the panel or moved; a child
    // not found further on is new, or moved back, and is walked. The search is bounded, so that a panel whose
    // children were shuffled costs no more than a walk of them all.
    const bool follows = last.survey == m_Surveys - 1 && last.node == &node && last.passed == inherited;
    const std::span<const Items::Item> before =
        follows ? std::span<const Items::Item>(last.items) : std::span<const Items::Item>();
    size_t next = 0, searched = 0;
    const size_t mostSearched = 4 * before.size() + 64;
    std::vector<Items::Item>& items = last.nextItems;
    std::vector<Kept::Member>& members = last.nextMembers;
    items.clear();
    members.clear();
    for (const Node* child : node.AllChildren()) {
        const Items::Item* was = nullptr;
        if (next < before.size() && before[next].node == child) {
            was = &before[next++];
        } else {
            for (size_t at = next + 1; at < before.size() && searched < mostSearched; ++at, ++searched) {
                if (before[at].node != child) continue;
                was = &before[at];
                next = at + 1;
                break;
            }
        }
        Items::Item& item =
            items.emplace_back(Items::Item{.node = child, .first = static_cast<uint32_t>(members.size())});
        if (was && was->clean && !ChangedSince(*child) && (!was->kept || was->kept->valid)) {
            // What a walk would find again: hidden still, or the same members, looking the same, in the same order.
            item = *was;
            item.first = static_cast<uint32_t>(members.size());
            for (const Kept::Member& found : std::span(last.members).subspan(was->first, was->count)) {
                AddKept(found, *inherited.canvas);
                members.push_back(found);
            }
            continue;
        }
        if (!child->IsActive()) {
            item.clean = true;
            continue;
        }
        item.active = true;
        item.kept = VisitItem(*child, inherited);
        if (!item.kept || !item.kept->valid) continue;
        item.clean = true;
        item.count = static_cast<uint32_t>(item.kept->members.size());
        members.insert(members.end(), item.kept->members.begin(), item.kept->members.end());
    }
    std::swap(last.items, items);
    std::swap(last.members, members);
    last.node = const_cast<Node*>(&node);
    last.passed = inherited;
    last.survey = m_Surveys;
}

void Stage::AddKept(const Kept::Member& found, PanelCanvas& canvas) {
    if (found.isWidget) {
        canvas.Add(static_cast<Widget&>(*found.member), found.depth, m_NextOrder++);
    } else {
        canvas.Add(static_cast<HitBox&>(*found.member), found.depth, m_NextOrder++);
    }
}

Stage::Kept* Stage::VisitItem(const Node& node, const Inherited& inherited) {
    Layered* item = FirstMember(node);
    if (!item) {
        Visit(node, inherited);
        return nullptr;
    }
    Kept& kept = m_Kept[item];
    kept.survey = m_Surveys;
    if (kept.valid && kept.passed == inherited) {
        // What a walk would find again: the same members, looking the same, in the same order.
        for (const Kept::Member& found : kept.members) AddKept(found, *inherited.canvas);
        return &kept;
    }
    kept.passed = inherited;
    m_KeptMembers -= kept.members.size();
    kept.members.clear();
    kept.valid = true;
    const Recording outer = std::exchange(m_Recording, {&kept, item});
    Visit(node, inherited);
    m_Recording = outer;
    return &kept;
}

Maybe<float> Stage::AlphaAbove(const Node& node) {
    // The survey multiplies from the top panel down, so the alphas are gathered going up and multiplied going down.
    static std::vector<float> alphas;
    alphas.clear();
    for (const Node* above = node.Parent().Get(); above; above = above->Parent().Get()) {
        bool topPanel = false;
        const std::span<Layered* const> members = MembersOf(*above);
        for (Layered* member : members | std::views::reverse) {
            if (!member->IsRunning()) continue;
            if (member->m_Kind == Layered::Kind::Widget) alphas.push_back(static_cast<Widget&>(*member).Alpha());
            if (member->IsPanel()) {
                const auto& panel = static_cast<const Panel&>(*member);
                alphas.push_back(panel.Alpha());
                topPanel = !panel.ParentPanel();
            }
        }
        if (topPanel) {
            float alpha = 1;
            for (const float each : alphas | std::views::reverse) alpha *= each;
            return alpha;
        }
    }
    return {};
}

void Stage::Fade(const Layered& changed) {
    const Node* node = changed.GetNode().Get();
    Panel* panel = changed.m_DrawnBy.Get();
    const bool alone = node && MembersOf(*node).size() == 1;
    const Maybe<float> above = alone && !s_Stale ? AlphaAbove(*node) : Maybe<float>();
    if (s_Stale || changed.m_Kind != Layered::Kind::Widget || !panel || !above ||
        !Get().FadeBranch(*node, *above, *panel->m_Canvas)) {
        // What the branch was given may be half done: the survey finds it as it is now, so the panel is made afresh.
        if (panel) panel->m_Canvas->Invalidate();
        Invalidate(changed);
    }
}

bool Stage::FadeBranch(const Node& node, float alpha, PanelCanvas& canvas) {
    for (Layered* member : MembersOf(node)) {
        if (member->m_Kind == Layered::Kind::Panel) return false;
        if (!member->IsRunning()) continue;
        if (member->m_Kind == Layered::Kind::Widget) {
            auto& widget = static_cast<Widget&>(*member);
            if (member->m_DrawnBy.Get() != &canvas.Owner()) return false;
            alpha *= widget.Alpha();
            if (member->m_ShownAlpha != alpha) canvas.Fade(widget);
        }
        member->m_ShownAlpha = alpha;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.ChildAt(i);
        if (child.IsActive() && !FadeBranch(child, alpha, canvas)) return false;
    }
    return true;
}

void Stage::Forget(const Layered& changed) {
    if (m_Kept.empty() && m_Items.empty()) return;
    // Past this many, what the panels' items were is forgotten whole, as when nobody draws for long.
    constexpr size_t kMostChanged = 1 << 16;
    if (m_Changed.size() >= kMostChanged) {
        m_Changed.clear();
        for (auto& [canvas, items] : m_Items) items.survey = -2;
    }
    if (const Ref<Layered>* by = m_KeptBy.Find(changed)) {
        if (const Layered* item = by->Get()) {
            if (const Node* node = item->GetNode().Get()) m_Changed.push_back(node);
        }
        ForgetItem(by->Get());
    }
    // The item it is in now, which is the node straight under the nearest panel's.
    const Node* at = changed.GetNode().Get();
    if (!at) return;
    for (const Node* parent = at->Parent().Get(); parent; at = parent, parent = parent->Parent().Get()) {
        if (HasPanel(*parent)) {
            m_Changed.push_back(at);
            ForgetItem(FirstMember(*at));
            break;
        }
    }
    // What a panel passes down to its items has changed, or another panel took the place of one.
    if (changed.IsPanel()) {
        if (const auto items = m_Items.find(static_cast<const Panel&>(changed).m_Canvas.get()); items != m_Items.end())
            items->second.survey = -2;
        const Node& node = *changed.GetNode();
        for (int i = 0; i < node.ChildCount(); ++i) ForgetItem(FirstMember(*node.ChildAt(i)));
    }
}

void Stage::ForgetItem(const Layered* item) {
    if (!item) return;
    if (const auto kept = m_Kept.find(Ref<Layered>(const_cast<Layered*>(item))); kept != m_Kept.end()) {
        kept->second.valid = false;
    }
}

void Stage::Prune() {
    // Items that were not surveyed may have died or left their panels; their members may be anywhere by now.
    constexpr size_t kSlack = 256;
    // Every item surveyed is among the panels' items, taken as it was or walked.
    size_t surveyed = 0;
    for (const auto& [canvas, items] : m_Items) {
        for (const Items::Item& item : items.items) surveyed += item.kept != nullptr;
    }
    const size_t members = m_KeptMembers;
    if (m_Kept.size() > 2 * surveyed + kSlack) {
        for (auto& [canvas, items] : m_Items) {
            for (const Items::Item& item : items.items) {
                if (item.kept) item.kept->survey = m_Surveys;
            }
        }
        std::erase_if(m_Kept, [&](const auto& entry) {
            if (entry.second.survey == m_Surveys) return false;
            m_KeptMembers -= entry.second.members.size();
            return true;
        });
    }
    if (m_KeptBy.Size() > 2 * members + kSlack) {
        m_KeptBy.KeepIf(
            [&](const Ref<Layered>& member, const Ref<Layered>& item) { return member && m_Kept.contains(item); });
    }
}

void Stage::EnterPanel(Panel& panel, Inherited& inherited) {
    Root* root = dynamic_cast<Root*>(&panel);
    if (!root && inherited.canvas) root = inherited.canvas->GetRoot();
    // An item that holds a panel is walked every time.
    if (m_Recording.kept) m_Recording.kept->valid = false;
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
        // A change of alpha alone, such as a tween's, fades the vertices that the canvas has.
        if (member.m_DrawnBy != &canvas.Owner() || member.m_ShownGrey != inherited.grey) {
            canvas.Invalidate();
        } else if (member.m_ShownAlpha != inherited.alpha) {
            canvas.Fade(*widget);
        }
        member.m_DrawnBy = &canvas.Owner();
        canvas.Add(*widget, inherited.widgetDepth, m_NextOrder++);
    } else {
        canvas.Add(static_cast<HitBox&>(member), inherited.widgetDepth, m_NextOrder++);
    }
    member.m_ShownAlpha = inherited.alpha;
    member.m_ShownGrey = inherited.grey;
    if (m_Recording.kept) {
        m_Recording.kept->members.push_back({&member, inherited.widgetDepth, widget != nullptr});
        ++m_KeptMembers;
        m_KeptBy.Set(member, m_Recording.item);
    }
}

size_t Stage::KeptBy::SlotOf(const Ref<Layered>& member) const {
    // Slots are a power of two; the multiplier spreads addresses that differ only in their low bits.
    const size_t mask = m_Slots.size() - 1;
    size_t slot = (member.Hash() * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (m_Slots[slot].member.WasSet() && !(m_Slots[slot].member == member)) slot = (slot + 1) & mask;
    return slot;
}

void Stage::KeptBy::Grow() {
    const size_t slots = std::max<size_t>(64, m_Slots.size() * 2);
    std::vector<Entry> old = std::exchange(m_Slots, std::vector<Entry>(slots));
    m_Count = 0;
    for (Entry& entry : old) {
        if (entry.member.WasSet()) {
            m_Slots[SlotOf(entry.member)] = std::move(entry);
            ++m_Count;
        }
    }
}

void Stage::KeptBy::Set(const Layered& member, const Ref<Layered>& item) {
    if (2 * (m_Count + 1) > m_Slots.size()) Grow();
    const Ref<Layered> key(const_cast<Layered*>(&member));
    Entry& entry = m_Slots[SlotOf(key)];
    if (!entry.member.WasSet()) {
        entry.member = key;
        ++m_Count;
    }
    entry.item = item;
}

const Ref<Layered>* Stage::KeptBy::Find(const Layered& member) const {
    if (m_Slots.empty()) return nullptr;
    const Entry& entry = m_Slots[SlotOf(Ref<Layered>(const_cast<Layered*>(&member)))];
    return entry.member.WasSet() ? &entry.item : nullptr;
}

void Stage::KeptBy::KeepIf(const std::function<bool(const Ref<Layered>&, const Ref<Layered>&)>& keep) {
    // As many slots as before: the rows that went are mostly followed by as many new ones.
    std::vector<Entry> old = std::exchange(m_Slots, std::vector<Entry>(m_Slots.size()));
    m_Count = 0;
    for (Entry& entry : old) {
        if (!entry.member.WasSet() || !keep(entry.member, entry.item)) continue;
        m_Slots[SlotOf(entry.member)] = std::move(entry);
        ++m_Count;
    }
}

HitBox* Stage::HitAt(Vec2 screenPoint, bool fromMouse) {
    HitBox* top = nullptr;
    float topCameraDepth = 0;
    for (const PanelCanvas* canvas : Canvases() | std::views::reverse) {
        const UiCamera* camera = RunningCameraOf(*canvas);
        if (canvas->GetRoot() && (!camera || !canvas->GetRoot()->takesTouches)) continue;
        if (fromMouse && camera && !camera->useMouse) continue;
        if (top && CameraDepthOf(*canvas) <= topCameraDepth) continue;
        if (HitBox* box = canvas->HitAt(screenPoint)) {
            top = box;
            topCameraDepth = CameraDepthOf(*canvas);
        }
    }
    return top;
}

std::vector<std::pair<HitBox*, Rect>> Stage::Touchables() {
    std::vector<const PanelCanvas*> canvases;
    for (const PanelCanvas* canvas : Canvases() | std::views::reverse) {
        if (canvas->GetRoot() && (!RunningCameraOf(*canvas) || !canvas->GetRoot()->takesTouches)) continue;
        canvases.push_back(canvas);
    }
    // A canvas of a deeper camera comes over those before it, whatever their order.
    std::ranges::stable_sort(canvases, std::ranges::greater(),
                             [](const PanelCanvas* canvas) { return CameraDepthOf(*canvas); });
    std::vector<std::pair<HitBox*, Rect>> touchables;
    for (const PanelCanvas* canvas : canvases) canvas->AddTouchables(touchables);
    return touchables;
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
    // Two retries grow the glyph texture to its largest; a third clears out what is no longer shown.
    constexpr int kMostRetries = 3;
    const size_t before = lists.size();
    for (int retries = 0;; ++retries) {
        CollectOnce(camera, lists);
        if (retries == kMostRetries || lists.size() == before || !GlyphCache::Get().MakeRoom()) return;
        lists.resize(before);
    }
}

bool Stage::CollectAhead(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists) {
    const size_t before = lists.size();
    CollectOnce(camera, lists);
    if (lists.size() == before || !GlyphCache::Get().IsFull()) return true;
    lists.resize(before);
    return false;
}

void Stage::CollectOnce(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists) {
    if (const int frame = Time::FrameCount(); frame != m_LastDrawnFrame) {
        m_Animating = frame == m_LastDrawnFrame + 1;
        m_LastDrawnFrame = frame;
    }
    for (PanelCanvas* canvas : Canvases()) {
        if (!IsDrawnBy(*canvas, camera)) continue;
        const engine::DrawList& list = canvas->Refresh(m_Animating);
        if (!list.IsEmpty()) lists.push_back(&list);
    }
}

}  // namespace ui
