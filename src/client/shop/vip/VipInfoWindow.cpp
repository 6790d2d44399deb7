/*
 * Shows the day's free VIP points in a window that fades in and out. SetUp has to run first: it
 * finds the labels, trail and tweens that the other methods use, and leaves the window hidden.
 * PopUp fills the labels and plays the tweens forward; OnClose plays them back, and Close hides
 * the window. Both directions share the alpha tween's finished event, so each sets its own
 * follow-up on it.
 */
#include "client/shop/vip/VipInfoWindow.h"

#include "client/hud/gains/UI_TrailEffect.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(VipInfoWindow);

namespace {

constexpr TextId kTitle{200020010}, kToday{200020011}, kTomorrow{200020012}, kLoginDays{200020013};
constexpr TextId kDescription{200020014};

}  // namespace

void VipInfoWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &VipInfoWindow::OnClose});
    SetTextAt(GetNode(), "Content/Top/Label", Format::GetTextData(kTitle));
    SetTextAt(GetNode(), "Content/Mid/FreePointToday/Title", Format::GetTextData(kToday));
    SetTextAt(GetNode(), "Content/Mid/FreePointTomorrow/Title", Format::GetTextData(kTomorrow));
    SetTextAt(GetNode(), "Content/Mid/LoginDay/Title", Format::GetTextData(kLoginDays));
    SetTextAt(GetNode(), "Content/Mid/Desc", Format::GetTextData(kDescription));
    m_TodayVipPointLabel = Child<ui::Label>("Content/Mid/FreePointToday/Content");
    m_TomorrowVipPointLabel = Child<ui::Label>("Content/Mid/FreePointTomorrow/Content");
    m_LoginDayLabel = Child<ui::Label>("Content/Mid/LoginDay/Content");
    if (const Ref<Node> trail = Find("Content/Mid/FreePointToday/fx_Vip_trail")) {
        trail->SetActive(false);
        m_TrailEffect = trail->GetOrAddComponent<UI_AddResTrailEffect>();
        m_TrailEffect->reusd = true;
        // Read once, before any flight; ShowTrailEffect hands it to every Init, so a repeated
        // flight has the same start.
        m_TrailEffectStartPos = trail->Position();
    }
    m_TweenAlpha = Find<ui::TweenAlpha>("Content");
    m_TweenPosition = Find<ui::TweenPosition>("Content");
    SetActive(false);
}

void VipInfoWindow::PopUp(int loginDays, int curVipPoint, int nextVipPoint, Action<> callback) {
    // Done at each showing, since the depth to clear depends on what is open by then.
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    m_TodayVipPointLabel->SetText(std::to_string(curVipPoint));
    m_TomorrowVipPointLabel->SetText(std::to_string(nextVipPoint));
    m_LoginDayLabel->SetText(std::to_string(loginDays));
    SetActive(true);
    PlayTweenWindow();
    if (m_TweenAlpha) {
        // Runs when the fade-in ends, after PopUp has returned, so the lambda keeps its own copy
        // of the callback, which may be empty.
        m_TweenAlpha->onFinished.Set(Action<>::Ownerless([callback] {
            if (callback) callback();
        }));
        m_TweenAlpha->PlayForward();
    }
    if (m_TweenPosition) m_TweenPosition->PlayForward();
}

void VipInfoWindow::ShowTrailEffect(Ref<UI_AddResEffect> addResEffect) {
    if (!m_TrailEffect || !addResEffect) return;
    // Start and target are set while the trail is still hidden.
    m_TrailEffect->Init(m_TrailEffectStartPos, addResEffect);
    m_TrailEffect->SetActive(true);
}

void VipInfoWindow::OnClose() {
    TweenWindow::OnClose();
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    if (m_TweenPosition) m_TweenPosition->PlayReverse();
    // With no fade there is no finished event to wait for.
    if (!m_TweenAlpha) return Close();
    m_TweenAlpha->PlayReverse();
    // Takes the place of PopUp's follow-up, which would otherwise run again at the end of the
    // fade-out.
    m_TweenAlpha->onFinished.Set({this, &VipInfoWindow::Close});
}

void VipInfoWindow::Close() {
    if (const Action<> callback = std::exchange(_OnCloseCallback, nullptr)) callback();
    SetActive(false);
    TweenWindow::OnClose();
}
