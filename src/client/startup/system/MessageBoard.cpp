#include "client/startup/system/MessageBoard.h"

#include <algorithm>
#include <utility>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/NotBuilt.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MessageBoard);

namespace {

constexpr TextId kNotAvailable{990000001};
constexpr size_t kMostToasts = 3;
constexpr float kLifeSeconds = 2.4f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kGap = 8;
constexpr float kSlideRate = 14;
constexpr Vec2 kPadding{64, 24};

/// A page that covers at most this share of the window's width, from one side, is one beside which toasts show.
constexpr float kMostSideShare = 0.7f;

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
    node->SetLocalPosition({ColumnMiddle(), start.y, start.z});
    if (m_Toasts.size() > kMostToasts) m_Toasts[m_Toasts.size() - kMostToasts - 1].age = kLifeSeconds;
}

float MessageBoard::ColumnMiddle() const {
    UIManager& windows = UIManager::Instance();
    const int count = windows.Count();
    if (count == 0) return 0;
    // What the top page draws across, less any backdrop that spans the whole window.
    const float half = ui::Root::ScreenSize().x / 2;
    float low = half, high = -half;
    for (const Ref<Node>& part : windows.GetUI(count - 1)->Children()) {
        const Rect bounds = ui::BoundsOf(part, GetNode());
        // A backdrop may come out a hair narrower than the window.
        if (bounds.width <= 0 || bounds.width >= 2 * half - 1) continue;
        low = std::min(low, bounds.x);
        high = std::max(high, bounds.XMax());
    }
    if (high <= low || high - low > 2 * half * kMostSideShare) return 0;
    float widest = 0;
    for (const Toast& toast : m_Toasts) widest = std::max(widest, toast.node->GetComponent<ui::Sprite>()->Width());
    // The free side must be wide enough for the widest toast, or the column stays in the middle.
    const float left = low + half, right = half - high;
    if (left >= right && left >= widest) return (low - half) / 2;
    if (right > left && right >= widest) return (high + half) / 2;
    return 0;
}

void MessageBoard::OnFrame() {
    if (Waiting()) {
        for (const Toast& toast : m_Toasts) toast.node->GetComponent<ui::Sprite>()->SetAlpha(0);
        return;
    }
    const float step = Time::UnscaledDelta();
    float y = m_Template->LocalPosition().y;
    const float x = m_Toasts.empty() ? 0 : ColumnMiddle();
    for (auto toast = m_Toasts.rbegin(); toast != m_Toasts.rend(); ++toast) {
        toast->age += step;
        const Ref<ui::Sprite> plate = toast->node->GetComponent<ui::Sprite>();
        plate->SetAlpha(engine::math::Clamp01(std::min(toast->age, kLifeSeconds - toast->age) / kFadeSeconds));
        toast->node->SetLocalPosition(Vec3::Lerp(toast->node->LocalPosition(), {x, y, 0}, step * kSlideRate));
        y += plate->Height() + kGap;
        if (toast->age >= kLifeSeconds) toast->node->Destroy();
    }
    std::erase_if(m_Toasts, [](const Toast& toast) { return toast.age >= kLifeSeconds; });
}
