/*
 * Shows the publisher's agreements in a panel that fades in, and reports the player's acceptance.
 * SetUp has to run before OpenUI: it finds the labels, links and button and records where the two
 * links stand, and OpenUI then fills them, places the links and starts the fade. A link's caption
 * and its address come from VYXGameSDK under the same index, 0 or 1. A tapped link hides the panel
 * and opens a web view, which is cloned at first use, kept for later ones and brings the panel
 * back on closing.
 */
#include "client/settings/PrivacyWindow.h"

#include "client/content/UIWebView.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(PrivacyWindow);

namespace {

constexpr float kBuilding = 0.1f, kFaded = 0.01f;

std::string Agreement(VYXGameSDK::PriavcyValueKind kind, int index) {
    return VYXGameSDK::instance ? VYXGameSDK::instance->GetPriavcyValue(kind, index, false) : "";
}

void SetPanelAlpha(const Ref<Node>& panel, float alpha) {
    if (const Ref<ui::Element> element = panel ? panel->GetComponent<ui::Element>() : nullptr) element->SetAlpha(alpha);
}

}  // namespace

void PrivacyWindow::SetUp() {
    TweenWindow::SetUp();
    // The low alpha is set only when the panel is first found, so a repeated SetUp does not dim a
    // panel already in view.
    if (!m_UIPanel && (m_UIPanel = GetNode()->Find("Panel"))) SetPanelAlpha(m_UIPanel, kBuilding);
    FindOnce(m_Lbl_Title, GetNode(), "Panel/SP_BG/Lbl_Title");
    FindOnce(m_Lbl_Content, GetNode(), "Panel/SP_BG/Lbl_Content");
    if (!m_Lbl_URL_Link01 && (m_Lbl_URL_Link01 = Find<ui::Label>("Panel/SP_BG/Lbl_URL_Link01"))) {
        ui::Listen(m_Lbl_URL_Link01->GetNode()).click = {this, &PrivacyWindow::OnURL_Link01Click};
        // Recorded once, before OpenUI can move the link to the middle; a later reading could take
        // the shifted place for the link's own.
        m_URL_Link01Pos = m_Lbl_URL_Link01->GetNode()->Position();
    }
    if (!m_Lbl_URL_Link02 && (m_Lbl_URL_Link02 = Find<ui::Label>("Panel/SP_BG/Lbl_URL_Link02"))) {
        ui::Listen(m_Lbl_URL_Link02->GetNode()).click = {this, &PrivacyWindow::OnURL_Link02Click};
        m_URL_Link02Pos = m_Lbl_URL_Link02->GetNode()->Position();
    }
    if (!m_Btn_Confirm && (m_Btn_Confirm = Find<UniversalButton>("Panel/Btn_Comfirn/UniversalButton")))
        m_Btn_Confirm->SetUp();
}

void PrivacyWindow::SetLink_(const Ref<ui::Label>& link, int index) {
    if (!link) return;
    const std::string caption = Agreement(VYXGameSDK::PriavcyValueKind::LocalizedName, index);
    link->SetText(engine::Compose("[u]{0}", caption));
    // Without an SDK or a caption the link is hidden, and OpenUI reads this active state back to
    // choose the layout.
    link->GetNode()->SetActive(!caption.empty());
}

void PrivacyWindow::OpenUI(const std::string& TitleStr, const std::string& ContentStr, const std::string& AgreeBtnStr,
                           Action<> ConfirmAct, bool bDelayPlus) {
    SetTextIfPresent(m_Lbl_Title, TitleStr);
    SetTextIfPresent(m_Lbl_Content, ContentStr);
    m_TmpOnConfirmAct = std::move(ConfirmAct);
    if (m_Btn_Confirm) {
        m_Btn_Confirm->ShowText(AgreeBtnStr);
        // Set at each opening, because OnConfirm_ clears the handler.
        m_Btn_Confirm->SetUp(ButtonEnum::GREEN, {this, &PrivacyWindow::OnConfirm_});
    }
    SetLink_(m_Lbl_URL_Link01, 0);
    SetLink_(m_Lbl_URL_Link02, 1);
    // A single link stands in the middle of the two places.
    const Vec3 middle = (m_URL_Link01Pos + m_URL_Link02Pos) * 0.5f;
    const bool first = m_Lbl_URL_Link01 && m_Lbl_URL_Link01->GetNode()->IsActive();
    const bool second = m_Lbl_URL_Link02 && m_Lbl_URL_Link02->GetNode()->IsActive();
    if (!first && second) m_Lbl_URL_Link02->GetNode()->SetPosition(middle);
    if (first && !second) m_Lbl_URL_Link01->GetNode()->SetPosition(middle);
    if (!m_UIPanel) return;
    // The panel is dimmed here because the fade waits first: a delay of 1, or 2.5 with bDelayPlus,
    // before the 0.1 that it takes to reach full alpha.
    SetPanelAlpha(m_UIPanel, kFaded);
    const Ref<ui::TweenAlpha> fade = m_UIPanel->GetOrAddComponent<ui::TweenAlpha>();
    fade->from = kFaded;
    fade->to = 1;
    fade->duration = kFadeIn;
    fade->delay = bDelayPlus ? kLongDelay : kShortDelay;
    fade->Replay(true);
}

void PrivacyWindow::OnConfirm_() {
    // The action leaves the member before it runs, so a second confirm finds nothing to call. The
    // action may also open this window again, and the new action and handler are then not wiped
    // out.
    const Action<> accepted = std::exchange(m_TmpOnConfirmAct, nullptr);
    if (m_Btn_Confirm) m_Btn_Confirm->OnClickBtn = nullptr;
    if (accepted) accepted();
}

void PrivacyWindow::OnURL_Link01Click() {
    OpenURL(Agreement(VYXGameSDK::PriavcyValueKind::URL, 0));
}

void PrivacyWindow::OnURL_Link02Click() {
    OpenURL(Agreement(VYXGameSDK::PriavcyValueKind::URL, 1));
}

void PrivacyWindow::OpenURL(const std::string& newURL) {
    if (!UIWebView_) {
        const Ref<Node> prefab = LoadPart("Prefabs/WebViewWindow");
        if (!prefab) return;
        const Ref<ui::Root> root = GetNode()->FindInParents<ui::Root>();
        // The clone hangs under the UI root, or beside this window when no root is found, so it
        // lies outside the panel that SwitchAlpha turns invisible.
        UIWebView_ = prefab->Clone(root ? root->GetNode() : GetNode()->Parent());
        PlaceUnder(UIWebView_, nullptr);
    }
    UIWebView_->SetActive(true);
    SwitchAlpha(false);
    if (const Ref<UIWebView> view = UIWebView_->FindInChildren<UIWebView>(true)) {
        view->StartURL(newURL);
        view->RegisterOnCloseAct({this, [this] { SwitchAlpha(true); }});
    }
}

void PrivacyWindow::SwitchAlpha(bool bVal) {
    // Only the alpha changes and the nodes stay active, so the window still counts as shown while
    // an agreement is being read.
    SetPanelAlpha(m_UIPanel, bVal ? 1 : 0);
}

void PrivacyWindow::OnClose() {
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}
