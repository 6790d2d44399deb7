#include "client/startup/system/MessageBoard.h"

#include <algorithm>
#include <utility>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowTitle.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/base/NotBuilt.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"
#include "platform/ui/Events.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(MessageBoard);

namespace {

constexpr TextId kNotAvailable{990000001};
constexpr size_t kMostToasts = 3;
constexpr float kLifeSeconds = 2.4f;
constexpr float kFadeSeconds = 0.2f;
/// Where toasts take turns, how long one stays while the next waits.
constexpr float kTurnSeconds = 1.2f;
constexpr float kGap = 8;
constexpr float kSlideRate = 14;
constexpr Vec2 kPadding{64, 24};
/// A text this faint does not show.
constexpr float kFaint = 0.02f;

/// A page that covers at most this share of the window's width, from one side, is one beside which toasts show.
constexpr float kMostSideShare = 0.7f;
/// A page that reaches this near an edge of the window stands at that side.
constexpr float kSideReach = 64;
/// How deep below a page's backdrops its parts are looked for.
constexpr int kBackdropDepth = 3;

/// Keeps a part once in a list, and forgets those that are gone.
void AddOnce(std::vector<Ref<Node>>& parts, Ref<Node> part) {
    std::erase_if(parts, [](const Ref<Node>& kept) { return !kept; });
    if (part && std::ranges::find(parts, part) == parts.end()) parts.push_back(std::move(part));
}

bool IsTapFrame() {
    return std::ranges::any_of(engine::Input::Touches(), &engine::Touch::IsOver);
}

}  // namespace

void MessageBoard::SayNotAvailable() {
    Msg::Show(kNotAvailable);
}

std::vector<std::function<bool()>>& MessageBoard::Waits() {
    static std::vector<std::function<bool()>> waits;
    return waits;
}

void MessageBoard::WaitWhile(std::function<bool()> busy) {
    Waits().push_back(std::move(busy));
}

bool MessageBoard::Waiting() {
    return std::ranges::any_of(Waits(), [](const std::function<bool()>& busy) { return busy(); });
}

std::vector<std::string>& MessageBoard::HeldForLoading() {
    static std::vector<std::string> texts;
    return texts;
}

bool MessageBoard::Loading() {
    // The first loading screen comes before the flow's own, and a game that has not yet loaded the base is signing in.
    const Ref<FlowMgr> flow = FlowMgr::instance;
    return flow && (!flow->IsBigLoadingComplete() || flow->IsBigLoading());
}

void MessageBoard::ShowOnceLoaded(std::string text) {
    if (!Loading()) return Msg::Show(text);
    HeldForLoading().push_back(std::move(text));
}

std::vector<Ref<Node>>& MessageBoard::KeptOff() {
    static std::vector<Ref<Node>> parts;
    return parts;
}

void MessageBoard::KeepOff(Ref<Node> part) {
    AddOnce(KeptOff(), std::move(part));
}

std::vector<Ref<Node>>& MessageBoard::Bars() {
    static std::vector<Ref<Node>> bars;
    return bars;
}

void MessageBoard::KeepBetween(Ref<Node> bar) {
    AddOnce(Bars(), std::move(bar));
}

MessageBoard::Band MessageBoard::FreeBand(float x) const {
    const float half = ui::Root::ScreenSize().y / 2;
    Band band{-half, half};
    // A window open over the base is what the player reads, and the toasts keep off it alone, but for a bar that it
    // leaves to be seen and touched, as one at a side of the window does.
    const bool windowOpen = static_cast<bool>(TopWindow());
    float widest = 0;
    for (const Toast& toast : m_Toasts) widest = std::max(widest, toast.node->GetComponent<ui::Sprite>()->Width());
    for (const Ref<Node>& bar : Bars()) {
        if (!IsDrawn(bar)) continue;
        if (const Ref<ui::Element> look = bar->GetComponent<ui::Element>(); look && look->FinalAlpha() <= 0) continue;
        const Rect bounds = ui::BoundsOf(bar, GetNode());
        if (bounds.width <= 0 || bounds.XMax() <= x - widest / 2 || bounds.x >= x + widest / 2) continue;
        if (windowOpen && !Bare(bar, bounds)) continue;
        if (bounds.Center().y > 0)
            band.high = std::min(band.high, bounds.y);
        else
            band.low = std::max(band.low, bounds.YMax());
    }
    return band;
}

bool MessageBoard::Bare(const Ref<Node>& bar, const Rect& bounds) const {
    const Ref<Node> top = ui::Events::HitAt(ui::Root::WorldToScreen(GetNode()->ToWorld(Vec3(bounds.Center()))));
    return !top || top->IsWithin(bar);
}

void MessageBoard::OnStarted() {
    SysPlugin::instance->MessageEvent += {this, [this](const std::string& text, int) { Show(text); }};
    NotBuiltReached() += {this, &MessageBoard::OnNotBuilt};
}

void MessageBoard::OnNotBuilt(std::string_view member) {
    if (m_Background.contains(member)) return;
    if (IsTapFrame()) return SayNotAvailable();
    m_Background.emplace(member);
}

void MessageBoard::Show(const std::string& text) {
    if (text.empty()) return;
    ++m_Told;
    if (!m_Toasts.empty() && m_Toasts.back().text == text) {
        m_Toasts.back().age = std::min(m_Toasts.back().age, kFadeSeconds);
        return;
    }
    const Ref<Node> node = m_Template->Clone(GetNode());
    node->SetActive(true);
    const Ref<ui::Label> label = node->Child<ui::Label>("Label");
    label->SetText(text);
    node->GetComponent<ui::Sprite>()->SetSize(label->Size() + kPadding);
    node->GetComponent<ui::Sprite>()->SetAlpha(0);
    m_Toasts.push_back({node, text});
    const Vec3 start = m_Template->LocalPosition();
    const Column column = ColumnOver(TopPage());
    node->SetLocalPosition({column.x, column.base, start.z});
    if (m_Toasts.size() > kMostToasts) m_Toasts[m_Toasts.size() - kMostToasts - 1].age = kLifeSeconds;
}

std::vector<Ref<Node>> MessageBoard::TopPageRoots() {
    std::vector<Ref<Node>> roots;
    UIManager& windows = UIManager::Instance();
    if (const int count = windows.Count(); count > 0) roots.push_back(windows.GetUI(count - 1));
    // The page that the flow opened last, such as the mail, is not on the stack, though its title bar is; a window
    // over it shades it.
    const int page = FlowMgr::GetCurrUIIdx();
    const Ref<engine::Scene> scene = page >= 0 && FlowMgr::instance ? FlowMgr::instance->GetScene(page) : nullptr;
    if (scene) {
        for (const Ref<Node>& root : scene->Roots()) {
            if (root->IsActiveInHierarchy()) roots.push_back(root);
        }
    }
    return roots;
}

Maybe<Rect> MessageBoard::TopWindow() const {
    Maybe<Rect> drawn;
    for (const Ref<Node>& root : TopPageRoots()) {
        if (root) GatherPage(root, 0, drawn);
    }
    return drawn;
}

Maybe<Rect> MessageBoard::TopPage() const {
    Maybe<Rect> drawn = TopWindow();
    // A shared pop-up that goes by itself, as the rewards that fly in after a claim, is on no stack, and leaves the
    // HUD's bars to be read; the toasts that a window before it held back would otherwise come back over its counts.
    if (PopWindowManager::instance) GatherPage(PopWindowManager::instance->GetNode(), 0, drawn);
    // A part that is no window shows only while no page covers it.
    if (drawn) return drawn;
    for (const Ref<Node>& part : KeptOff()) {
        if (!part || !part->IsActiveInHierarchy()) continue;
        if (const Ref<ui::Element> look = part->GetComponent<ui::Element>(); look && look->FinalAlpha() <= 0) continue;
        const Rect bounds = ui::BoundsOf(part, GetNode());
        if (bounds.width > 0) drawn = drawn ? ui::Enclosing(*drawn, bounds) : bounds;
    }
    return drawn;
}

void MessageBoard::GatherPage(const Ref<Node>& branch, int depth, Maybe<Rect>& drawn) const {
    const float width = ui::Root::ScreenSize().x;
    for (const Ref<Node>& part : branch->Children()) {
        if (!part->IsActiveInHierarchy()) continue;
        const Rect bounds = ui::BoundsOf(part, GetNode());
        if (bounds.width <= 0) continue;
        // A backdrop or shade spans the whole window (or comes out a hair narrower); what it holds counts.
        if (bounds.width >= width - 1) {
            if (depth < kBackdropDepth) GatherPage(part, depth + 1, drawn);
            continue;
        }
        drawn = drawn ? ui::Enclosing(*drawn, bounds) : bounds;
    }
}

float MessageBoard::ColumnMiddle(const Maybe<Rect>& page) const {
    if (!page) return 0;
    const float half = ui::Root::ScreenSize().x / 2;
    const float low = page->x, high = page->XMax();
    if (high - low > 2 * half * kMostSideShare) return 0;
    // A dialog in the middle has no side to stand beside.
    if (low > -half + kSideReach && high < half - kSideReach) return 0;
    float widest = 0;
    for (const Toast& toast : m_Toasts) widest = std::max(widest, toast.node->GetComponent<ui::Sprite>()->Width());
    // The free side must be wide enough for the widest toast, or the column stays in the middle.
    const float left = low + half, right = half - high;
    if (left >= right && left >= widest) return (low - half) / 2;
    if (right > left && right >= widest) return (high + half) / 2;
    return 0;
}

MessageBoard::Column MessageBoard::ColumnOver(const Maybe<Rect>& page) const {
    const float x = ColumnMiddle(page);
    const float usual = m_Template->LocalPosition().y;
    if (m_Toasts.empty()) return {x, usual, false};
    const float newest = m_Toasts.back().node->GetComponent<ui::Sprite>()->Height();
    if (!page || x != 0) return {x, std::min(usual, FreeBand(x).high - kGap - ColumnHeight() + newest / 2), false};
    if (const Maybe<float> base = BaseOffThePage(*page, ColumnHeight(), newest)) return {x, *base, false};
    // The newest toast alone, off the page, else in the band along the window's top edge, which holds a page's
    // title bar and none of its content, or just below the HUD's resources while they are drawn.
    if (const Maybe<float> base = BaseOffThePage(*page, newest, newest)) return {x, *base, true};
    const float y = FreeBand(x).high - newest / 2;
    // Alone, the toasts take turns, the oldest first: it is the one that needs room beside the texts there.
    return {BesideTexts(x, y, m_Toasts.front().node->GetComponent<ui::Sprite>()->Width(), newest), y, true};
}

Maybe<float> MessageBoard::BaseOffThePage(const Rect& page, float height, float newest) const {
    // The column grows upwards from the newest toast's middle.
    const Band band = FreeBand(0);
    const float usual = std::min(m_Template->LocalPosition().y, band.high - kGap - height + newest / 2);
    const float bottom = usual - newest / 2;
    if (bottom >= band.low + kGap && (bottom >= page.YMax() + kGap || bottom + height <= page.y - kGap)) return usual;
    if (page.y - kGap - height >= band.low + kGap) return page.y - kGap - height + newest / 2;
    if (page.YMax() + kGap + height <= band.high - kGap) return page.YMax() + kGap + newest / 2;
    return {};
}

float MessageBoard::BesideTexts(float x, float y, float width, float height) const {
    // The texts that the top page draws, and of those the titles that its bar or a dialog's frame holds.
    std::vector<Rect> texts, titles;
    for (const Ref<Node>& root : TopPageRoots()) {
        if (!root) continue;
        for (const Ref<ui::Label>& label : root->FindAllInChildren<ui::Label>()) {
            // A row that a list has scrolled out of its clip is not drawn, though it lies in the band.
            if (!label->GetNode()->IsActiveInHierarchy() || label->Text().empty() || label->FinalAlpha() < kFaint ||
                !label->IsVisible())
                continue;
            const Rect local = label->TextRect();
            const Vec3 a = GetNode()->ToLocal(label->GetNode()->ToWorld(Vec3(local.Min())));
            const Vec3 b = GetNode()->ToLocal(label->GetNode()->ToWorld(Vec3(local.Max())));
            texts.push_back(Rect::MinMax(Vec2::Min(a.XY(), b.XY()), Vec2::Max(a.XY(), b.XY())));
            for (Ref<Node> above = label->GetNode()->Parent(); above;
                 above = above == root ? nullptr : above->Parent()) {
                if (WindowTitle::Of(above) == label->GetNode()) {
                    titles.push_back(texts.back());
                    break;
                }
            }
        }
    }
    if (const Maybe<float> clear = Beside(texts, x, y, width, height)) return *clear;
    // Where the band has no place clear of them all, as a page's bar with the player's credits and stars beside its
    // title, the toast keeps off the title at least, which says what the page is.
    if (const Maybe<float> clear = Beside(titles, x, y, width, height)) return *clear;
    return x;
}

Maybe<float> MessageBoard::Beside(const std::vector<Rect>& texts, float x, float y, float width, float height) {
    const auto clear = [&](float across) {
        const Rect toast{across - width / 2, y - height / 2, width, height};
        return std::ranges::none_of(texts, [&](const Rect& text) { return text.Overlaps(toast); });
    };
    if (clear(x)) return x;
    // Beside what it would cover, such as a dialog's title, where the window has room.
    const Rect toast{x - width / 2, y - height / 2, width, height};
    float low = x, high = x;
    for (const Rect& text : texts) {
        if (!text.Overlaps(toast)) continue;
        low = std::min(low, text.x - kGap - width / 2);
        high = std::max(high, text.XMax() + kGap + width / 2);
    }
    const float half = ui::Root::ScreenSize().x / 2;
    if (high + width / 2 <= half && clear(high)) return high;
    if (low - width / 2 >= -half && clear(low)) return low;
    return {};
}

float MessageBoard::ColumnHeight() const {
    float height = -kGap;
    for (const Toast& toast : m_Toasts) height += toast.node->GetComponent<ui::Sprite>()->Height() + kGap;
    return height;
}

void MessageBoard::OnFrame() {
    if (!HeldForLoading().empty() && !Loading()) {
        for (const std::string& text : std::exchange(HeldForLoading(), {})) Show(text);
    }
    if (Waiting()) {
        for (const Toast& toast : m_Toasts) toast.node->GetComponent<ui::Sprite>()->SetAlpha(0);
        return;
    }
    const float step = Time::UnscaledDelta();
    const Column column = ColumnOver(m_Toasts.empty() ? Maybe<Rect>() : TopPage());
    if (column.alone && m_Toasts.size() > 1 && m_Toasts.front().age >= kTurnSeconds) {
        m_Toasts.front().age = std::max(m_Toasts.front().age, kLifeSeconds - kFadeSeconds);
    }
    const float x = column.x;
    float y = column.base;
    for (auto toast = m_Toasts.rbegin(); toast != m_Toasts.rend(); ++toast) {
        const Ref<ui::Sprite> plate = toast->node->GetComponent<ui::Sprite>();
        // Where only one has room the toasts take turns, the oldest first, so that each is read; the others wait
        // unseen where they will show.
        if (column.alone && &*toast != &m_Toasts.front()) {
            plate->SetAlpha(0);
            toast->node->SetLocalPosition({x, y, 0});
            continue;
        }
        toast->age += step;
        plate->SetAlpha(engine::math::Clamp01(std::min(toast->age, kLifeSeconds - toast->age) / kFadeSeconds));
        toast->node->SetLocalPosition(Vec3::Lerp(toast->node->LocalPosition(), {x, y, 0}, step * kSlideRate));
        y += plate->Height() + kGap;
        if (toast->age >= kLifeSeconds) toast->node->Destroy();
    }
    std::erase_if(m_Toasts, [](const Toast& toast) { return toast.age >= kLifeSeconds; });
}
