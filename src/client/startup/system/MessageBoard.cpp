#include "client/startup/system/MessageBoard.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/NotBuilt.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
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

bool IsTapFrame() {
    return std::ranges::any_of(engine::Input::Touches(), &engine::Touch::IsOver);
}

}  // namespace

void MessageBoard::SayNotAvailable() {
    Msg::Show(kNotAvailable);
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
    if (m_Toasts.size() > kMostToasts) m_Toasts[m_Toasts.size() - kMostToasts - 1].age = kLifeSeconds;
}

void MessageBoard::OnFrame() {
    const float step = Time::UnscaledDelta();
    float y = m_Template->LocalPosition().y;
    for (auto toast = m_Toasts.rbegin(); toast != m_Toasts.rend(); ++toast) {
        toast->age += step;
        const Ref<ui::Sprite> plate = toast->node->GetComponent<ui::Sprite>();
        plate->SetAlpha(engine::math::Clamp01(std::min(toast->age, kLifeSeconds - toast->age) / kFadeSeconds));
        toast->node->SetLocalPosition(Vec3::Lerp(toast->node->LocalPosition(), {0, y, 0}, step * kSlideRate));
        y += plate->Height() + kGap;
        if (toast->age >= kLifeSeconds) toast->node->Destroy();
    }
    std::erase_if(m_Toasts, [](const Toast& toast) { return toast.age >= kLifeSeconds; });
}
