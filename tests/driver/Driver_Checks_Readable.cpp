#include <algorithm>
#include <limits>
#include <ranges>
#include <typeinfo>

#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowTitle.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/widgets/Parts.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Control.h"
#include "platform/ui/Events.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

using checks::WindowOf;

namespace {

/// Less than this much of a label's alpha is hard to read.
constexpr float kLegible = 0.5f;

bool WithinWindow(const Rect& rect) {
    const Vec2 window = engine::Screen::Size();
    return rect.x >= 0 && rect.y >= 0 && rect.XMax() <= window.x && rect.YMax() <= window.y;
}

/// Whether a part of the HUD belongs to a panel that the player opened over the base, one that takes every touch
/// beside it with a board that draws nothing, to close at a tap there.
bool WithinOpenedPanel(Ref<Node> part) {
    const Vec2 window = engine::Screen::Size();
    for (; part && part != MainUIMgr::instance->GetNode(); part = part->Parent()) {
        for (const Ref<Node>& child : part->Children()) {
            const ui::Widget* board = child->GetComponent<ui::Widget>().Get();
            if (!board || typeid(*board) != typeid(ui::Widget) || !child->IsActive() ||
                !child->GetComponent<ui::HitBox>()) {
                continue;
            }
            const Maybe<Rect> rect = ScreenRectOf(child);
            if (rect && rect->x <= 0 && rect->y <= 0 && rect->XMax() >= window.x && rect->YMax() >= window.y)
                return true;
        }
    }
    return false;
}

/// Whether a part belongs to a window on the window stack. A part of the HUD that is stacked is its own window.
bool OnTheStack(const Ref<Node>& part) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> hud = MainUIMgr::instance ? MainUIMgr::instance->GetNode() : nullptr;
    return std::ranges::any_of(std::views::iota(0, stack.Count()), [&](int i) {
        const Ref<Node> window = stack.GetUI(i);
        return window && part->IsWithin(hud && window->IsWithin(hud) ? window : WindowOf(window));
    });
}

/// Whether a part of the HUD belongs to the testers' menu, which a tester opens over the base from its tab and reads
/// meanwhile, as a window.
bool WithinTestersMenu(const Ref<Node>& part) {
    const Ref<Node> menu =
        engine::FindOptional(MainUIMgr::instance->GetNode(), "Main/Special/SceneObject/Anim/Content/Menu");
    return menu && part->IsWithin(menu);
}

/// Whether what takes the touches at a point of the base is something that the player reads over it meanwhile: a
/// window on the stack, a panel opened from the HUD or the testers' menu. What lies under it is not read.
bool ReadOverTheBase(Vec2 point) {
    const Ref<Node> hit = ui::Events::HitAt(point);
    if (!hit) return false;
    if (OnTheStack(hit)) return true;
    return MainUIMgr::instance && hit->IsWithin(MainUIMgr::instance->GetNode()) &&
           (WithinOpenedPanel(hit) || WithinTestersMenu(hit));
}

/// Whether a label's alpha is in a fade that the game plays, as a bar that turns between two lines fades one out and
/// the other in: a fade that has stopped is not passing.
bool InAFade(Ref<Node> node, const Ref<Node>& top) {
    for (; node; node = node->Parent()) {
        for (const Ref<ui::TweenAlpha>& fade : node->GetComponents<ui::TweenAlpha>())
            if (fade->IsEnabled()) return true;
        if (node == top) break;
    }
    return false;
}

/// Why a building's countdown cannot be read while its building is on the screen, else nothing.
Maybe<std::string> WhyUnreadable(const BuildingOverlay& overlay) {
    const Ref<BuildingData> building = overlay.Building();
    const Ref<Node> point = building ? building->GetBuildingProgressPointObj() : nullptr;
    const Ref<Node> label = engine::FindOptional(overlay.GetNode(), "ProgressBar/TimeLabel");
    if (!point || !label || !IsDrawn(label) || TextOf(label).empty() || !MyHome::instance) return {};
    const Vec3 place = MyHome::instance->GetMainCamera()->WorldToScreen(point->Position());
    if (place.z <= 0 || !Rect({}, engine::Screen::Size()).Contains(place.XY())) return {};
    // A building that the HUD's edges cover is not seen either: its countdown stays with it rather than stand over
    // another building.
    if (BuildingOverlay::UnderTheHudEdges(place.XY())) return {};
    // The layer fades out while the base is dragged, and the bars of one building take turns.
    const Ref<ui::Panel> layer = overlay.GetNode()->FindInParents<ui::Panel>();
    if (!layer || layer->Alpha() < 1) return {};
    const bool alone =
        !dynamic_cast<const BuildingProgress*>(&overlay) || overlay.GetNode()->Parent()->ChildCount() == 1;
    const Maybe<Rect> rect = ScreenRectOf(label);
    // Under a window the base is not what the player reads.
    if (!rect || ReadOverTheBase(rect->Center())) return {};
    const float alpha = label->GetComponent<ui::Label>()->FinalAlpha();
    if (alpha < kLegible) {
        return alone && !InAFade(label, overlay.GetNode()) ? Maybe<std::string>("faded out") : Maybe<std::string>();
    }
    if (!WithinWindow(*rect)) return Maybe<std::string>("over the window's edge");
    // A tutorial's overlay or a page takes the touches over the base, but the HUD is what is drawn over it.
    const Ref<Node> hit = ui::Events::HitAt(rect->Center());
    const bool underTheHud = hit && MainUIMgr::instance && hit->IsWithin(MainUIMgr::instance->GetNode());
    if (underTheHud && IsCovered(label, rect->Center())) return Maybe<std::string>("under " + hit->Path());
    return {};
}

/// Where a label's letters stand, in its node's space: its lines less the room that the first leaves over the font's
/// size, in which its letters are centred, accents and all. The node's space runs upwards.
Rect LettersOf(const ui::Label& label) {
    Rect rect = label.TextRect();
    rect.height -= std::clamp((label.LineHeight() - label.ShownFontSize()) / 2, 0.f, rect.height);
    return rect;
}

/// A part of the screen that toasts keep off, and the widest toast that has room beside it on the screen.
struct KeptClear {
    std::string name;
    Rect rect;
    float roomBeside = std::numeric_limits<float>::max();
};

/// The lowest depth of the panels that a window draws with.
int LowestDepth(const Ref<Node>& window) {
    int lowest = std::numeric_limits<int>::max();
    for (const Ref<ui::Panel>& panel : window->FindAllInChildren<ui::Panel>())
        if (panel->GetNode()->IsActiveInHierarchy()) lowest = std::min(lowest, panel->Depth());
    return lowest;
}

/// The parts of the HUD that a player can touch and that lie over a window on the window stack. A window opened from
/// the HUD stands over it; only a panel opened from the HUD over the window, which takes every touch beside it, and
/// the testers' menu may lie over it.
std::vector<std::string> HudPartsOverWindows(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> over;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return over;
    struct Window {
        Ref<Node> node;
        int depth = 0;
        Rect rect;
    };
    std::vector<Window> windows;
    UIManager& stack = UIManager::Instance();
    for (int i = 0; i < stack.Count(); ++i) {
        Ref<Node> window = stack.GetUI(i);
        if (!window || !window->IsActiveInHierarchy() || window->IsWithin(hud->GetNode())) continue;
        window = WindowOf(window);
        if (const Maybe<Rect> rect = ScreenRectOf(window)) windows.push_back({window, LowestDepth(window), *rect});
    }
    if (windows.empty()) return over;
    for (const Ref<Node>& part : nodes) {
        if (!part->GetComponent<ui::HitBox>() || !part->IsWithin(hud->GetNode()) || !IsShown(part)) continue;
        const Ref<ui::Panel> panel = part->FindInParents<ui::Panel>();
        const Maybe<Rect> rect = ScreenRectOf(part);
        if (!panel || !rect || WithinOpenedPanel(part) || WithinTestersMenu(part)) continue;
        const Vec2 centre = VisiblePart(*rect, part).Center();
        const Ref<Node> hit = ui::Events::HitAt(centre);
        if (!hit || !hit->IsWithin(part)) continue;
        for (const Window& window : windows) {
            if (panel->Depth() > window.depth && window.rect.Contains(centre))
                over.push_back(
                    fmt::format("the HUD's {} has lain over the window {}", part->Path(), window.node->Path()));
        }
    }
    return over;
}

/// The HUD shown where it stays away: over a page that hid it as it opened, or on the hunting ground, whose own panels
/// take its place. It comes back only over the bare base or map.
Maybe<std::string> HudPastItsGate() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!hud || !flow || !hud->IsActiveInHierarchy()) return {};
    const int top = FlowMgr::GetCurrUIIdx();
    const FlowMgr::SceneNameHolder* page = top >= 0 ? flow->GetSceneData(top) : nullptr;
    if (page && page->bCloseMainUI && page->status == FlowMgr::Status::Complete)
        return fmt::format("the HUD has shown over the page {}", page->path);
    if (flow->IsLoadingOrLoaded(Scene::HunterUI)) return std::string("the HUD has shown over the hunt's panels");
    return {};
}

/// The buttons and texts of the window on top of the window stack that a page below it lies over, where the player
/// sees and touches the page in their place, as a question under the cards of the page that asked it. A page covers
/// with the whole of its scene.
std::vector<std::string> TopWindowPartsUnderPagesBelow(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> under;
    UIManager& stack = UIManager::Instance();
    const int open = stack.Count();
    const Ref<Node> stackedTop = open > 0 ? stack.GetUI(open - 1) : nullptr;
    if (!stackedTop || !stackedTop->IsActiveInHierarchy()) return under;
    const Ref<Node> top = WindowOf(stackedTop);
    const Ref<ui::Root> topRoot = top->FindInParents<ui::Root>();
    // The pop-ups share a scene with the veil over a request that is awaited, which covers all: a pop-up below covers
    // only with what it draws of its own.
    const Ref<ui::Root> popUps =
        PopWindowManager::instance ? PopWindowManager::instance->GetNode()->FindInParents<ui::Root>() : nullptr;
    const auto belowAt = [&](const Ref<Node>& hit) -> Ref<Node> {
        for (int i = 0; i < open - 1; ++i) {
            const Ref<Node> stacked = stack.GetUI(i);
            const Ref<ui::Root> root = stacked ? stacked->FindInParents<ui::Root>() : nullptr;
            if (!root || root == topRoot || !stacked->IsActiveInHierarchy()) continue;
            if (hit->IsWithin(root == popUps ? WindowOf(stacked) : root->GetNode())) return WindowOf(stacked);
        }
        return nullptr;
    };
    for (const Ref<Node>& part : nodes) {
        // A button whose touch box is switched off takes no touch that a page below could take from it.
        const bool button = part->GetComponent<ui::Control>() && HitBoxOf(part);
        if (!part->IsWithin(top) || (!button && TextOf(part).empty()) || !IsShown(part)) continue;
        const Maybe<Rect> rect = ScreenRectOf(part);
        const Rect visible = rect ? VisiblePart(*rect, part) : Rect{};
        if (visible.width <= 0 || visible.height <= 0) continue;
        const Ref<Node> hit = ui::Events::HitAt(visible.Center());
        if (!hit || hit->IsWithin(top)) continue;
        if (const Ref<Node> below = belowAt(hit))
            under.push_back(fmt::format("{} of the window {} has lain under {}, of the page below it {}",
                                        button ? "the button " + part->Path() : "the text \"" + TextOf(part) + "\"",
                                        top->Path(), hit->Path(), below->Path()));
    }
    return under;
}

/// What toasts keep off: the HUD's resources and bottom bar while they show, the rewards that fly in, and the titles
/// of windows.
std::vector<KeptClear> KeptClearOfToasts(const std::vector<Ref<Node>>& nodes) {
    std::vector<KeptClear> parts;
    const auto add = [&](const Ref<Node>& part, std::string name) {
        if (!part || !IsShown(part)) return;
        if (const Maybe<Rect> rect = ScreenRectOf(part)) parts.push_back({std::move(name), VisiblePart(*rect, part)});
    };
    // Under a window the HUD is not what the player reads, and a toast may take the band along the top.
    const auto addHud = [&](const Ref<Node>& part, std::string name) {
        const Maybe<Rect> rect = part ? ScreenRectOf(part) : Maybe<Rect>();
        if (rect && !IsCovered(part, VisiblePart(*rect, part).Center())) add(part, std::move(name));
    };
    if (const Ref<MainUIMgr> hud = MainUIMgr::instance) {
        addHud(engine::FindOptional(hud->GetNode(), "Main/Resources/Grid"), "the HUD's resources");
        addHud(engine::FindOptional(hud->GetNode(), "Main/Bottom"), "the HUD's bottom bar");
    }
    // The rewards that fly in after a claim are on no window stack, and go by themselves: the toasts keep off what
    // they count.
    if (const Ref<PopWindowManager> popUps = PopWindowManager::instance; popUps && popUps->ui_GetReward) {
        for (const Ref<ui::Label>& label : popUps->ui_GetReward->GetNode()->FindAllInChildren<ui::Label>()) {
            if (!TextOf(label->GetNode()).empty())
                add(label->GetNode(), fmt::format("the reward \"{}\"", TextOf(label->GetNode())));
        }
    }
    // A window's title that another window lies over is not what the player reads either. Over a window that fills
    // the screen the band of its title is the toasts' last room, and one too wide to stand beside the title takes it.
    for (const Ref<Node>& node : nodes) {
        const Ref<Node> title = WindowTitle::Of(node);
        const Maybe<Rect> rect = title ? ScreenRectOf(title) : Maybe<Rect>();
        if (!rect || TextOf(title).empty() || IsCovered(title, VisiblePart(*rect, title).Center())) continue;
        const size_t before = parts.size();
        add(title, fmt::format("the title \"{}\"", TextOf(title)));
        if (parts.size() == before) continue;
        // A toast that touches only the room over the title's letters leaves them clear.
        if (const Ref<ui::Label> label = title->GetComponent<ui::Label>(); label && !HitBoxOf(title))
            parts.back().rect = VisiblePart(ui::ToScreen(*title, LettersOf(*label)), title);
        const Rect& kept = parts.back().rect;
        parts.back().roomBeside = std::max(kept.x, engine::Screen::Size().x - kept.XMax());
    }
    return parts;
}

}  // namespace

void Driver::ExpectReadable() {
    // A camera that glides to a building passes its countdown under the HUD for a moment, and a toast slides to its
    // place within a few frames.
    constexpr double kLongestUnderTheHud = 2, kLongestOver = 1;
    constexpr float kFadedIn = 0.9f;
    const double now = Time::Real();
    const std::vector<Ref<Node>> nodes = ActiveNodes();
    std::map<std::string, double> outOfReach;
    std::vector<std::string> wrong;
    const auto note = [&](const std::string& what, double longest) {
        const auto before = m_Unreadable.find(what);
        const double since = before != m_Unreadable.end() ? before->second : now;
        outOfReach[what] = since;
        if (now - since > longest) wrong.push_back(fmt::format("{} for {:.1f} s", what, now - since));
    };
    std::vector<KeptClear> kept;
    bool keptFound = false;
    for (const Ref<Node>& node : nodes) {
        if (const Ref<BuildingOverlay> overlay = node->GetComponent<BuildingOverlay>()) {
            if (const Maybe<std::string> why = WhyUnreadable(*overlay))
                note(fmt::format("the countdown {} has stood {}", node->Path(), *why), kLongestUnderTheHud);
        }
        if (!node->GetComponent<MessageBoard>()) continue;
        if (!std::exchange(keptFound, true)) kept = KeptClearOfToasts(nodes);
        for (const Ref<Node>& toast : node->Children()) {
            const Ref<ui::Sprite> plate = toast->GetComponent<ui::Sprite>();
            if (!toast->IsActive() || !plate || plate->FinalAlpha() < kFadedIn) continue;
            const Rect rect = plate->ScreenRect();
            for (const KeptClear& part : kept) {
                if (part.rect.Overlaps(rect) && rect.width <= part.roomBeside)
                    note(fmt::format("the toast \"{}\" has lain over {}", TextOf(toast->Child("Label")), part.name),
                         kLongestOver);
            }
        }
    }
    // A window opens over the HUD a frame or so after it is stacked.
    for (const std::string& part : HudPartsOverWindows(nodes)) note(part, kLongestOver);
    for (const std::string& part : TopWindowPartsUnderPagesBelow(nodes)) note(part, kLongestOver);
    // A page hides the HUD as it has loaded, and the HUD fades out over some frames.
    if (const Maybe<std::string> shown = HudPastItsGate()) note(*shown, kLongestOver);
    m_Unreadable = std::move(outOfReach);
    if (!wrong.empty()) Fail("the player cannot read what is shown: " + engine::Join(wrong, "; "));
}
