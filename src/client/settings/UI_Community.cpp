/*
 * Binds the community page's window frame, grid and buttons, then opens the page only after the
 * community service has reported its state. Setup has to run first, because the later steps work
 * on the handles it stores and skip the ones it did not find. Open sends the query; its first
 * callback sets the service button's visibility and continues into Open_Step02, which activates
 * the page, hides the other buttons and lays out the grid. Activation and deactivation of the
 * component put the page on the UIManager's stack and take it off again.
 */
#include "client/settings/UI_Community.h"

#include <array>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/TavrinSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_Community);
REGISTER_COMPONENT(UI_CommunityBtn);

namespace {

constexpr TextId kTitle{200060012};
constexpr TextId kOpensInBrowser{990400003}, kPageUnavailable{990400002};
/// Heights of the window: a row of buttons, and four.
constexpr float kLeast = 240, kMost = 440;
// Indexed by the numeric value of LinkTo, so the order must follow that enum and not the order in
// which Setup binds the buttons. Blog is 3 and takes 200069915; Bahamut is 5 and takes 200069911.
constexpr std::array<TextId, 7> kCaptions{200069914, 200069916, 200069912, 200069915, 200069908, 200069911, 200069913};

}  // namespace

void UI_CommunityBtn::Setup(LinkTo linkTo) {
    CurLinkTo = linkTo;
    if (const Ref<Node> bg = GetNode()->Find("BtnBg")) ui::Listen(bg).click = {this, &UI_CommunityBtn::OnBgClick};
    // The range check keeps a kind without a table entry from reaching at(); such a button gets an
    // empty caption.
    const int kind = static_cast<int>(linkTo);
    SetTextAt(
        GetNode(), "Text",
        kind >= 0 && kind < static_cast<int>(kCaptions.size()) ? SysPlugin::Sys_GetTextData(kCaptions.at(kind)) : "");
}

void UI_CommunityBtn::SetRedPoint(bool shown) {
    ShowAt(GetNode(), "RedPoint", shown);
}

void UI_CommunityBtn::OnBgClick() {
    // The game itself shows nothing of the community's pages, so the player is told where they went.
    if (CurLinkTo == LinkTo::Tavrin)
        return Msg::Show(TavrinSDK::shareInstance()->startBrowser() ? kOpensInBrowser : kPageUnavailable);
    VYXGameSDK::OpenUrl("");
}

void UI_Community::Setup() {
    // The assignment inside the condition means the frame is wired once, on the first call that
    // finds it. Later calls skip the block, while the panel and grid below are looked up again
    // each time.
    if (!m_WindowFrame && (m_WindowFrame = Find<WindowFrame>("Content/WindowFrame"))) {
        m_WindowFrame->SetUp();
        m_WindowFrame->SetTitle(SysPlugin::Sys_GetTextData(kTitle));
        m_WindowFrame->RegisterOnClickCloseBtn({this, &UI_Community::Close});
    }
    m_Panel_PerformanceInfo = GetNode()->Find("Content/Panel_PerformanceInfo");
    m_Grid = m_Panel_PerformanceInfo ? m_Panel_PerformanceInfo->Find<ui::Table>("Grid") : nullptr;
    const auto bind = [this](Ref<UI_CommunityBtn>& button, std::string_view name, UI_CommunityBtn::LinkTo kind) {
        const Ref<Node> node = m_Grid ? m_Grid->GetNode()->Find(name) : nullptr;
        // A button that is already bound is kept, so a repeated Setup does not wire it twice. A
        // missing node leaves the handle null, which the users of the handle check for.
        if (!node || button) return;
        button = node->GetOrAddComponent<UI_CommunityBtn>();
        button->Setup(kind);
    };
    using enum UI_CommunityBtn::LinkTo;
    bind(m_Tavrin, "BtnTavrin", Tavrin);
    bind(m_HomePage, "BtnHomePage", HomePage);
    bind(m_Twitter, "BtnTwitter", Twitter);
    bind(m_Bahamut, "BtnBahamut", Bahamut);
    bind(m_Blog, "BtnBlog", Blog);
    bind(m_Lobi, "BtnLobi", Lobi);
    bind(m_YouTube, "BtnYouTube", YouTube);
}

// Nothing is activated here: the page stays as it was until the first callback arrives. The
// account id is passed for both of the first two arguments.
void UI_Community::Open() {
    engine::Log::Info("SetupTavrinSDK");
    const std::string account = VYXSession::currentSession().getVYXId();
    const PublisherSettings& settings = PublisherSettings::Get();
    TavrinSDK::shareInstance()->CheckState(account, account, settings.communitySdkId, settings.communitySessionKey,
                                           TavrinSDK::SkinType::Dark,
                                           {this,
                                            [this](bool show) {
                                                engine::Log::Info("SetupTavrinSDK Callback");
                                                // Set before Open_Step02 so that the button's
                                                // visibility is settled when the grid is laid out.
                                                // The page opens for either answer; a false one only
                                                // hides this button.
                                                if (m_Tavrin) m_Tavrin->GetNode()->SetActive(show);
                                                Open_Step02();
                                            }},
                                           {this, [this](bool dot) {
                                                // The red dot has a callback of its own and touches
                                                // nothing but the button, so it does not depend on
                                                // the page being open.
                                                if (m_Tavrin) m_Tavrin->SetRedPoint(dot);
                                            }});
}

void UI_Community::Open_Step02() {
    GetNode()->SetActive(true);
    RefreshBtn();
    // Runs after RefreshBtn so that the layout sees the final set of buttons; the window is fitted
    // to the scroll view after that, within kLeast and kMost.
    if (m_Grid) m_Grid->Reposition();
    if (m_Panel_PerformanceInfo)
        WindowFit::ToScroll(GetNode()->Find<ui::Widget>("Content"),
                            m_Panel_PerformanceInfo->GetComponent<ui::ScrollView>(), kLeast, kMost);
}

// m_Tavrin is left out on purpose: its visibility comes from the service's answer in Open, and
// hiding it here would undo that answer.
void UI_Community::RefreshBtn() {
    for (const Ref<UI_CommunityBtn>& button : {m_HomePage, m_Twitter, m_Bahamut, m_Blog, m_Lobi, m_YouTube})
        ShowIfPresent(button, false);
}

void UI_Community::Close() {
    GetNode()->SetActive(false);
}

void UI_Community::OnEnabled() {
    // Close is handed over as the stack's way to shut this page; it deactivates the node, which in
    // turn leads to OnDisabled and the removal from the stack.
    UIManager::Instance().AddUI(GetNode(), {this, &UI_Community::Close});
}

void UI_Community::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}
