/*
 * Shows the player's account and its platform bindings, binds more platforms to it, and signs in
 * with another one. OpenUI asks for the profile, loadUser shows the window when it comes, and
 * UpdateAccount fills both panels and starts a short timer that ends in Reposition. SetUp has to
 * come first, since it finds the nodes and rows that the rest fills. Binding and signing in go
 * through static functions, so they also work without a row or window of their own. Sign-ins share
 * one static wait, started by WaitForSignIn and ended by the answer, the question, closing or a
 * timeout.
 */
#include "client/settings/AccountBindWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDKUtils.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(AccountBindWindow);
REGISTER_COMPONENT(DevicePlatform);
REGISTER_COMPONENT(SwitchLoginPlatform);

namespace {

using enum VYXSDKConstant::VYXLoginType;
using AccountState = VYXSDKConstant::AccountState;
using GuestBindState = VYXSDKConstant::GuestBindState;

// These ids are turned into text at the moment of use. Some have two users: kTakenElsewhere and
// kNoService each serve a failed bind as well as a failed sign-in, so their wording has to suit
// both.
constexpr TextId kTitle{200060002}, kIdLine{200061051}, kLoginLine{200061052}, kSecurity{200061053};
constexpr TextId kBindHint{200061054}, kThisDevice{200061056}, kOtherDevice{200061057}, kNoState{204003006};
constexpr TextId kBindLink{200061058}, kLinkReward{200061059}, kChangeAccount{200061060};
constexpr TextId kNotice{100005001}, kBoundTo{200061064}, kBound{200061065}, kInformation{200061066};
constexpr TextId kAlreadyHere{200061068}, kSwitchTo{200061069}, kAlreadyHerePassport{200061071};
constexpr TextId kBindFailed{200061072}, kBindNoAnswer{200061073}, kTakenElsewhere{200061074};
constexpr TextId kNoGameCenter{200061075}, kLoginFailed{200061076}, kUnreachable{200061077};
constexpr TextId kNoService{200061078}, kCancelled{102003004}, kCreate{200990104};
constexpr TextId kGuestName{200069901}, kGoogleName{200069902}, kGameCenterName{200069903};
constexpr TextId kFacebookName{200069905}, kPassportName{200069917};
// kRelayDelay is in seconds, counted down in OnFixedStep. kFaint is the alpha SetUp gives the
// right-hand panel until Reposition brings it to 1.
constexpr float kRelayDelay = 0.1f, kFaint = 0.1f;
/// How long a sign-in waits for the platform's answer before the rows take taps again.
constexpr double kSignInPatience = 30;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::string Text(TextId id) {
    return Format::GetTextData(id);
}

/// The name of a login type; the guest's only where `withGuest`.
std::string NameOf(int type, bool withGuest) {
    // A type without a case gives an empty string, and UpdateAccount relies on that to put the
    // guest's name in its place.
    switch (static_cast<VYXLoginType>(type)) {
        case GUEST: return withGuest ? Text(kGuestName) : std::string();
        case GOOGLE_PLAY: return Text(kGoogleName);
        case FACEBOOK: return Text(kFacebookName);
        case VYX_PASSPORT: return Text(kPassportName);
        case GAMECENTER: return Text(kGameCenterName);
        default: return {};
    }
}

void SetClientState(ClienGameState state) {
    // Without a SysPlugin the state change is dropped silently. SWITCH_AC is set when a bind or
    // sign-in is sent off, and NONE when its answer comes or the wait for it runs out.
    if (SysPlugin::instance) SysPlugin::instance->SetCurClienGameState(state);
}

/// A dialog of the SDK: OK alone, or YES and NO; closing it answers nothing.
void Dialog(PopWindowType kind, const std::string& text, Action<> onYes = {}, Action<> onNo = {}) {
    // Without the SDK no dialog appears and neither callback runs, so a caller must not count on
    // getting an answer.
    if (!VYXGameSDK::instance) return;
    // An empty onYes becomes an action that does nothing, while onNo is handed on as it came,
    // empty or not.
    if (!onYes) onYes = Action<>::Ownerless([] {});
    VYXGameSDK::instance->ShowSdkPopWindowMsg(kind, Text(kNotice), text, onYes, onNo, false);
}

void Notice(TextId text) {
    Dialog(PopWindowType::OKCheck, Text(text));
}

// The static answer handlers and the switch rows have no window of their own and reach it here.
// The result can be null, so callers check it.
Ref<AccountBindWindow> Window() {
    return PopWindowManager::instance ? PopWindowManager::instance->accountBindWindow : nullptr;
}

// The rows get their places first and the scroll view goes back to its start afterwards, so the
// reset works on the new layout. A null node, or one without the component, just skips its half.
void Relay(const Ref<Node>& panel, const Ref<Node>& table) {
    if (const Ref<ui::Arranger> arranger = table ? table->GetComponent<ui::Arranger>() : nullptr) {
        arranger->Reposition();
    }
    if (const Ref<ui::ScrollView> scroll = panel ? panel->GetComponent<ui::ScrollView>() : nullptr) {
        scroll->ResetPosition();
    }
}

void FadePanel(const Ref<Node>& node, float alpha) {
    if (const Ref<ui::Element> element = node ? node->GetComponent<ui::Element>() : nullptr) element->SetAlpha(alpha);
}

}  // namespace

// A platform row

std::string DevicePlatform::PlatformName(int type) {
    // The guest gives an empty name here, as the device has its own status line in the table
    // instead of a platform row.
    return NameOf(type, false);
}

// Can be called again on the same row: the type is replaced each time, while the link's listener
// and text are set up once.
void DevicePlatform::Setup(int type) {
    m_PlatformType = type;
    FindOnce(m_Lbl_PlatformName, GetNode(), "Lbl_PlatformName");
    SetTextIfPresent(m_Lbl_PlatformName, PlatformName(type));
    FindOnce(m_Lbl_AcName, GetNode(), "Lbl_AcName");
    // The assignment inside the condition keeps the sprite, so the listener is attached only when
    // the link is first found. If it is not found, the next Setup looks again.
    if (!m_Sp_Link && (m_Sp_Link = Find<ui::Sprite>("Sp_Link"))) {
        ui::Listen(m_Sp_Link->GetNode()).click = {this, &DevicePlatform::OnLinkClick};
        if ((m_Lbl_Link = Find<ui::Label>("Sp_Link/Lbl_Link"))) m_Lbl_Link->SetText(Text(kBindLink));
    }
}

// UpdateAccount passes either a name and no link, or an empty name and the link, so a bound
// platform cannot be tapped to bind again.
void DevicePlatform::SetAcNameAndLink(const std::string& name, bool showLink) {
    SetTextIfPresent(m_Lbl_AcName, name);
    if (m_Sp_Link) m_Sp_Link->GetNode()->SetActive(showLink);
}

void DevicePlatform::OnLinkClick(Ref<Node>) {
    engine::Log::Info("OnLinkClick");
    // The answer goes to a static function and not to this row, because the row may belong to the
    // table copy that OnClose destroys before the platform answers.
    BindTo(m_PlatformType, VYXLogin::VYXLoginListener::Listener2::Ownerless(&DevicePlatform::OnBindFinished));
}

void DevicePlatform::BindTo(int type, VYXLogin::VYXLoginListener::Listener2 done) {
    const VYXLogin& login = VYXLogin::shareInstance();
    switch (static_cast<VYXLoginType>(type)) {
        case GOOGLE_PLAY: login.BindToGooglePlay(done); break;
        case FACEBOOK: login.BindToFacebook(done); break;
        case VYX_PASSPORT: login.BindToVYXPassport(done); break;
        case GAMECENTER: login.BindToGameCenter(done); break;
        // The guest and unknown types leave here before the client state changes, as no request
        // was sent whose answer would set it back.
        default: return;
    }
    // OnBindFinished sets this back to NONE. A caller that passes another `done` takes over that
    // duty.
    SetClientState(ClienGameState::SWITCH_AC);
}

void DevicePlatform::OnBindFinished(VYXException error, std::string userId) {
    engine::Log::Info("DevicePlatform OnBindFinished");
    // Done before the outcome is looked at, so every return below leaves the client out of
    // SWITCH_AC.
    SetClientState(ClienGameState::NONE);
    // No exception object at all is a different case from an exception that reports no error:
    // success is read from the latter, further down. Here an empty id means that nothing came
    // back, and the player is told so.
    if (!error.GetObject()) {
        if (userId.empty()) Notice(kBindNoAnswer);
        return;
    }
    // An error that carries an account id is told by that id, whatever its code. This stands
    // before the code checks, so code 111405 with an id shows kBoundTo, and without one
    // kTakenElsewhere.
    if (error.isOccurred() && !userId.empty()) return Dialog(PopWindowType::OKCheck, Format::Text(kBoundTo, userId));
    if (!error.isOccurred()) {
        VYXSDKUtils::shareInstance().ShowToast(Text(kBound));
        // The account page, when it is open, shows the new binding; a bind made elsewhere does not open it.
        if (const Ref<AccountBindWindow> window = Window(); window && window->GetNode()->IsActive()) window->OpenUI();
        return;
    }
    // Codes are compared as strings. 113701 gets a passing message where the two above it get a
    // dialog, and any other code is written into the kBindFailed text, so that the player can
    // report it.
    const std::string code = error.getCode();
    if (code == "111405") return Notice(kTakenElsewhere);
    if (code == "114103") return Notice(kNoService);
    if (code == "113701") return Msg::Show(kCancelled);
    Msg::Show(Format::Text(kBindFailed, code));
}

// A switch row

std::string SwitchLoginPlatform::GetPlatFormName(int type) {
    // The guest is named here because the switch panel has a row for the device itself.
    return NameOf(type, true);
}

// Each call clears the grey, so SetGray has to come after Setup. UpdateAccount does this once the
// profile is there.
void SwitchLoginPlatform::Setup(int type) {
    m_PlatformType = type;
    FindOnce(m_Lbl_Text, GetNode(), "Text");
    FindOnce(m_Icon, GetNode(), "Icon");
    SetTextIfPresent(m_Lbl_Text, GetPlatFormName(type));
    if (const Ref<Node> background = GetNode()->Find("BG")) {
        ui::Listen(background).click = {this, &SwitchLoginPlatform::OnBgClick};
    }
    SetGray(false);
}

// The flag is more than a look: OnBgClick hands it to DoVYXLogin, which answers a greyed guest or
// Game Center row with a notice instead of a sign-in. It is kept even if the row has no icon.
void SwitchLoginPlatform::SetGray(bool gray) {
    bGray = gray;
    if (m_Icon) m_Icon->SetColor(gray ? kGrey : Color::White());
}

void SwitchLoginPlatform::OnBgClick(Ref<Node>) {
    engine::Log::Info("OnBgClick");
    // Without the window manager or its account window the tap does nothing.
    if (const Ref<AccountBindWindow> window = Window()) window->DoVYXLogin(m_PlatformType, bGray);
}

// The window

void AccountBindWindow::SetUp() {
    TweenWindow::SetUp();
    // The title bar is found and wired once, on the first call that finds it. Its back button gets
    // an empty callback and its close button leads to OnClose.
    if (!m_TitleBg && (m_TitleBg = Find<UITitleBgCtrl>("Panel/Content/TitleBg01"))) {
        m_TitleBg->SetUp();
        m_TitleBg->RegisterOnClickBackBtnCallback({});
        m_TitleBg->RegisterOnClickCloseBtnCallback({this, &AccountBindWindow::OnClose});
        m_TitleBg->SetTitleText(Text(kTitle));
    }
    BindAccountPanel();
    // Has to follow BindAccountPanel, which finds the button.
    if (m_Btn_ChangeAc) m_Btn_ChangeAc->ShowText(Text(kChangeAccount));
    BindSwitchPanel();
    // The panel stays nearly transparent until Reposition has arranged the rows, so the player
    // does not see them jump into place.
    FadePanel(m_Panel, kFaint);
    // Starts on the account page again. OnChangeAcClick hides this panel and the change button's
    // parent, and these lines undo that.
    ShowIfPresent(m_Obj_AcSetting, true);
    ShowIfPresent(m_Obj_SwitchAc, false);
    if (m_Btn_ChangeAc) m_Btn_ChangeAc->GetNode()->Parent()->SetActive(true);
}

void AccountBindWindow::BindAccountPanel() {
    // Once the panel is found, later calls stop here, so everything below, the rows' Setup
    // included, runs once per window.
    if (m_Obj_AcSetting) return;
    if (!(m_Obj_AcSetting = GetNode()->Find("Panel/Content/AcSetting"))) return;
    const Ref<Node> panel = m_Obj_AcSetting;
    m_BG_Black01 = panel->Find("Wid_Right/BG_Black01");
    m_BG_Black02 = panel->Find("Wid_Right/BG_Black02");
    m_Lbl_VYX_ID = panel->Find<ui::Label>("Wid_Left/Icon_VYX_ID/Lbl_VYX_ID");
    m_Lbl_LoginType = panel->Find<ui::Label>("Wid_Left/LoginType/Lbl_LoginType");
    m_Panel = panel->Find("Wid_Right/Panel");
    m_Table = panel->Find("Wid_Right/Panel/Table");
    m_Panel02 = panel->Find("Wid_Right/Panel02");
    m_Table02 = panel->Find("Wid_Right/Panel02/Table");
    // This table is only a place marker: UpdateAccount puts the copy of m_Table at its position
    // and never shows the table itself.
    ShowIfPresent(m_Table02, false);
    m_SecurityLevel = panel->Find("Wid_Right/Obj_SecurityLevel");
    m_BindHint = panel->Find("Wid_Right/Obj_BindHint");
    if (m_SecurityLevel) {
        SetTextIfPresent(m_SecurityLevel->Find<ui::Label>("Lbl_SecurityLevel"), Text(kSecurity));
        SetTextIfPresent(m_SecurityLevel->Find<ui::Label>("Obj_LinkReward/Lbl_Txt"), Text(kLinkReward));
        ShowIfPresent(m_SecurityLevel->Find("Obj_LinkReward"), false);
    }
    if (const Ref<ui::Label> hint = m_BindHint ? m_BindHint->FindInChildren<ui::Label>(true) : nullptr) {
        hint->SetText(Text(kBindHint));
    }
    if (m_Table) {
        m_DeviceStatus = m_Table->Find("Obj_DeviceStatus");
        if (m_DeviceStatus) {
            SetTextIfPresent(m_DeviceStatus->Find<ui::Label>("Lbl_LoginPlatform"), Text(kGuestName));
            m_Lbl_LinkStatus = m_DeviceStatus->Find<ui::Label>("Lbl_LinkStatus");
            SetTextIfPresent(m_Lbl_LinkStatus, Text(kThisDevice));
        }
        // Gives a null row where the node is not in the layout. The code that uses the rows checks
        // for that, so a layout may leave a platform out.
        const auto row = [&](const char* name) {
            const Ref<Node> node = m_Table->Find(name);
            return node ? node->GetOrAddComponent<DevicePlatform>() : Ref<DevicePlatform>();
        };
        m_GameCenter = row("Obj_GameCenter");
        m_Google = row("Obj_Google");
        m_Facebook = row("Obj_Facebook");
        m_VyxPassport = row("Obj_VyxPassport");
        m_Wechat = row("Obj_Wechat");
    }
    SetupDP_Btn(m_GameCenter);
    if (m_GameCenter) m_GameCenter->GetNode()->SetActive(false);
    for (const Ref<DevicePlatform>& offered : {m_Google, m_Facebook, m_VyxPassport}) SetupDP_Btn(offered);
    // This row is hidden without a Setup, and SetupDP_Btn knows no type for its name.
    if (m_Wechat) m_Wechat->GetNode()->SetActive(false);
    if ((m_Btn_ChangeAc = panel->Find<UniversalButton>("Wid_Right/Btn_ChangeAc/UniversalButton"))) {
        m_Btn_ChangeAc->SetUp(ButtonEnum::BLUE, {this, &AccountBindWindow::OnChangeAcClick});
    }
}

void AccountBindWindow::BindSwitchPanel() {
    // Only the lookup is done once. The rows below are set up on every call, which also clears
    // their grey.
    if (!m_Obj_SwitchAc && (m_Obj_SwitchAc = GetNode()->Find("Panel/Content/SwitchAc"))) {
        m_Lbl_VYX_ID_SwitchAc = m_Obj_SwitchAc->Find<ui::Label>("Upper/ID/Text_VyxID");
        m_Lbl_LoginType_SwitchAc = m_Obj_SwitchAc->Find<ui::Label>("Upper/LogIn/Text_LogIn");
        m_Lbl_Information_SwitchAc = m_Obj_SwitchAc->Find<ui::Label>("Bottom/Text_Information");
        SetTextIfPresent(m_Lbl_Information_SwitchAc, Text(kInformation));
        m_Panel_SwitchAc = m_Obj_SwitchAc->Find("Bottom/Panel");
        m_Grid_SwitchAc = m_Panel_SwitchAc ? m_Panel_SwitchAc->Find("Grid") : nullptr;
        const auto row = [&](const char* name) {
            const Ref<Node> node = m_Grid_SwitchAc ? m_Grid_SwitchAc->Find(name) : nullptr;
            return node ? node->GetOrAddComponent<SwitchLoginPlatform>() : Ref<SwitchLoginPlatform>();
        };
        m_VyxPassport_SwitchAc = row("VyxPassport");
        m_GameCenter_SwitchAc = row("GameCenter");
        m_Google_SwitchAc = row("Google");
        m_Facebook_SwitchAc = row("FB");
        m_Device_SwitchAc = row("Device");
    }
    // Pairs each row with its login type. Unlike the account rows, which SetupDP_Btn tells apart
    // by node name, these are known by member.
    const std::pair<Ref<SwitchLoginPlatform>, VYXLoginType> rows[] = {{m_VyxPassport_SwitchAc, VYX_PASSPORT},
                                                                      {m_GameCenter_SwitchAc, GAMECENTER},
                                                                      {m_Google_SwitchAc, GOOGLE_PLAY},
                                                                      {m_Facebook_SwitchAc, FACEBOOK},
                                                                      {m_Device_SwitchAc, GUEST}};
    for (const auto& [row, type] : rows) {
        if (row) row->Setup(static_cast<int>(type));
    }
    if (m_GameCenter_SwitchAc) m_GameCenter_SwitchAc->GetNode()->SetActive(false);
}

// Takes the type from the node's name, so it also serves the rows of the cloned table, which no
// member holds. Renaming a node in the layout leaves its row without a type; any other name is
// passed over.
void AccountBindWindow::SetupDP_Btn(const Ref<DevicePlatform>& row) {
    if (!row) return;
    const std::string& name = row->GetNode()->Name();
    if (name == "Obj_GameCenter") row->Setup(static_cast<int>(GAMECENTER));
    if (name == "Obj_Google") row->Setup(static_cast<int>(GOOGLE_PLAY));
    if (name == "Obj_Facebook") row->Setup(static_cast<int>(FACEBOOK));
    if (name == "Obj_VyxPassport") row->Setup(static_cast<int>(VYX_PASSPORT));
}

void AccountBindWindow::OpenUI() {
    // Filled again when a bind comes through, it stays under what was opened over it.
    FlowMgr::RefreshDepthOnShow(GetNode());
    // The window is not shown here but in loadUser, after the profile has come.
    VYXAccountManagementGuideline::shareInstance().loadUserFromServerOrCache({this, &AccountBindWindow::loadUser});
}

void AccountBindWindow::loadUser(VYXException error, VYXUserProfile) {
    // On an error the window stays as it was: closed if it was closed, with its old contents if it
    // was open.
    if (!error.isNone()) return;
    // Read before the node is activated, as it would be true afterwards. The opening animation
    // thus plays when the window appears, but not when a finished bind refreshes it.
    const bool shown = GetNode()->IsActive();
    GetNode()->SetActive(true);
    if (!shown) PlayTweenWindow();
    // The profile passed in is left unused; UpdateAccount reads it from the account service again.
    UpdateAccount();
}

void AccountBindWindow::ShowRow(const Ref<DevicePlatform>& row, VYXLoginType type, const VYXUserProfile& profile,
                                bool& bound) {
    // No binding profile for the type counts the same as one that is not bound: an empty name and
    // a visible link.
    const Maybe<VYXUserBindingProfile> binding = profile.getBindingProfile(type);
    const bool isBound = binding && binding->isHasBound();
    if (row) row->SetAcNameAndLink(isBound ? binding->getDisplayName() : std::string(), !isBound);
    // Adds up over the calls, so the caller starts from false. With Facebook unbound and Google
    // bound it goes false, then true, and stays true. A null row still counts its binding.
    bound |= isBound;
}

void AccountBindWindow::UpdateAccount() {
    const VYXUserProfile profile = VYXAccountManagementGuideline::shareInstance().getUserProfile();
    std::string id = profile.getVYXID();
    // A profile without an id falls back on the current session's.
    if (id.empty()) id = VYXSession::currentSession().getVYXId();
    const std::string idLine = Format::Fill("{0}{1}", Text(kIdLine), id);
    SetTextIfPresent(m_Lbl_VYX_ID, idLine);
    SetTextIfPresent(m_Lbl_VYX_ID_SwitchAc, idLine);

    const VYXLoginType login = profile.getLoginTypeEnum();
    const std::string platform = NameOf(static_cast<int>(login), true);
    // A login type that NameOf does not know is shown as the guest.
    const std::string loginLine =
        Format::Fill("{0}{1}", Text(kLoginLine), platform.empty() ? Text(kGuestName) : platform);
    SetTextIfPresent(m_Lbl_LoginType, loginLine);
    SetTextIfPresent(m_Lbl_LoginType_SwitchAc, loginLine);
    // Greyed when the player is signed in by Game Center; a tap on it would then bring a notice.
    if (m_GameCenter_SwitchAc) m_GameCenter_SwitchAc->SetGray(login == GAMECENTER);

    const std::vector<VYXUserBindingProfile> bindings = profile.getBindingProfiles();
    engine::Log::Info("UpdateAccount:{0}", bindings.size());
    for (const VYXUserBindingProfile& binding : bindings) engine::Log::Info("{}", binding.ToString());

    // A guest state other than these two shows kNoState.
    const GuestBindState guest = profile.getDeviceBindState();
    SetTextIfPresent(m_Lbl_LinkStatus, Text(guest == GuestBindState::BIND_CURRENT_DEVICE      ? kThisDevice
                                            : guest == GuestBindState::BIND_NO_CURRENT_DEVICE ? kOtherDevice
                                                                                              : kNoState));
    // Tells whether at least one of Facebook, Google and the passport is bound. Game Center's row
    // is hidden and does not count.
    bool bound = false;
    ShowRow(m_Facebook, FACEBOOK, profile, bound);
    if (m_GameCenter) m_GameCenter->GetNode()->SetActive(false);
    if (m_GameCenter_SwitchAc) m_GameCenter_SwitchAc->GetNode()->SetActive(false);
    ShowRow(m_Google, GOOGLE_PLAY, profile, bound);
    ShowRow(m_VyxPassport, VYX_PASSPORT, profile, bound);

    // The security level, the hint and the first background are for an account with nothing bound;
    // the second background takes over with the first binding.
    ShowIfPresent(m_SecurityLevel, !bound);
    ShowIfPresent(m_BindHint, !bound);
    ShowIfPresent(m_BG_Black01, !bound);
    ShowIfPresent(m_BG_Black02, bound);
    if (m_Device_SwitchAc) m_Device_SwitchAc->SetGray(login == GUEST);

    // A copy is made at most once between two closings. While it exists, a refresh shows the
    // original table, because ShowRow fills the original rows and not the copied ones.
    if (!bound || m_Table02_Tmp) {
        ShowIfPresent(m_Panel, true);
        ShowIfPresent(m_Panel02, false);
    } else if (m_Panel02 && m_Table02 && m_Table) {
        // The bound list stands higher, where the security hints were.
        m_Panel02->SetActive(true);
        // Cloned after the ShowRow calls, since nothing sets the account names on the copied rows
        // later.
        m_Table02_Tmp = m_Table->Clone(m_Panel02);
        m_Table02_Tmp->SetPosition(m_Table02->Position());
        m_Table02_Tmp->SetActive(true);
        // The copied rows need their own Setup, which gives each its type and looks up its labels
        // and link.
        for (const Ref<DevicePlatform>& row : m_Table02_Tmp->FindAllInChildren<DevicePlatform>(true)) SetupDP_Btn(row);
        ShowIfPresent(m_Panel, false);
    }
    // The layout is redone by OnFixedStep a moment later. A further update before then starts the
    // delay anew.
    m_RePosTimer = kRelayDelay;
}

// Static like the sign-in itself, which SignInWith can start without a window at hand. Each call
// counts the patience from the start again.
void AccountBindWindow::WaitForSignIn() {
    s_SignInUnderWay = true;
    s_SignInAskedAt = Time::Real();
}

void AccountBindWindow::OnFixedStep() {
    // A sign-in asked for at 100 s is given up at 130 s. The flag is cleared at once, so the
    // notice comes a single time.
    if (s_SignInUnderWay && Time::Real() - s_SignInAskedAt >= kSignInPatience) {
        engine::Log::Info("A sign-in got no answer in {} s; the rows take taps again", kSignInPatience);
        s_SignInUnderWay = false;
        SetClientState(ClienGameState::NONE);
        Notice(kNoService);
    }
    // Zero or less means that no layout is due. With a step of 0.04 s, a timer of 0.1 goes to
    // 0.06, 0.02 and -0.02, and Reposition runs once, on the third step.
    if (m_RePosTimer <= 0) return;
    m_RePosTimer -= Time::kFixedStep;
    if (m_RePosTimer <= 0) Reposition();
}

void AccountBindWindow::Reposition() {
    FadePanel(m_Panel, 1);
    Relay(m_Panel, m_Table);
    if (m_Table02_Tmp) Relay(m_Panel02, m_Table02_Tmp);
    Relay(m_Panel_SwitchAc, m_Grid_SwitchAc);
}

void AccountBindWindow::OnClose() {
    // Ends the wait, so the rows take taps when the window opens again.
    s_SignInUnderWay = false;
    // Takes back the question handler that OnChangeAcClick or SignInWith registered.
    VYXLogin::shareInstance().setCheckStateBox({});
    // The copy goes with the window, and clearing the member lets the next UpdateAccount build a
    // new one from freshly filled rows.
    if (m_Table02_Tmp) m_Table02_Tmp->Destroy();
    m_Table02_Tmp = nullptr;
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}

bool AccountBindWindow::IsSwitchPanelShown() const {
    return m_Obj_SwitchAc && m_Obj_SwitchAc->IsActive();
}

// Logging in with another platform

void AccountBindWindow::OnChangeAcClick() {
    engine::Log::Info("OnChangeAcClick");
    // Registered before the switch rows can be tapped, so that CheckStateBox is in place to ask
    // about the account that a sign-in finds.
    VYXLogin::shareInstance().setCheckStateBox(VYXLogin::CheckStateBox::Ownerless(&AccountBindWindow::CheckStateBox));
    ShowIfPresent(m_Obj_AcSetting, false);
    if (m_Btn_ChangeAc) m_Btn_ChangeAc->GetNode()->Parent()->SetActive(false);
    ShowIfPresent(m_Obj_SwitchAc, true);
    // Laid out at once, without the delay that UpdateAccount uses.
    Relay(m_Panel_SwitchAc, m_Grid_SwitchAc);
}

void AccountBindWindow::SignInWith(int type) {
    // Registered here as well, because the switch panel may never have been opened. Passing false
    // for grey means that the request is sent even for the platform in use, and CheckStateBox then
    // tells the player.
    VYXLogin::shareInstance().setCheckStateBox(VYXLogin::CheckStateBox::Ownerless(&AccountBindWindow::CheckStateBox));
    DoVYXLogin(type, false);
}

void AccountBindWindow::DoVYXLogin(int type, bool gray) {
    engine::Log::Info("DoVYXLogin");
    // One sign-in at a time: the wait is a single flag, and a second request would share it with
    // the first.
    if (s_SignInUnderWay) return engine::Log::Info("A sign-in waits for its answer; the tap is ignored");
    VYXLogin& login = VYXLogin::shareInstance();
    const auto done = VYXLogin::VYXLoginListener::Listener::Ownerless(&AccountBindWindow::OnLoginFinished);
    switch (static_cast<VYXLoginType>(type)) {
        case GUEST:
            // Greyed, the row is the device's account that the player is on, which it says as every platform does.
            if (gray) return Dialog(PopWindowType::OKCheck, Text(kAlreadyHere));
            login.GuestLogin(done);
            break;
        case GOOGLE_PLAY: login.SwitchToGooglePlay(done); break;
        case FACEBOOK: login.SwitchToFacebook(done); break;
        case VYX_PASSPORT: login.SwitchToVYXPassport(done); break;
        case GAMECENTER:
            // Greyed, this row explains itself in the game's own check window and not in the SDK's
            // dialog, and no sign-in starts.
            if (gray) {
                if (PopWindowManager::instance) {
                    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Text(kNotice),
                                                                {Text(kNoGameCenter)}, Action<>::Ownerless([] {}), {});
                }
                return;
            }
            login.SwitchToGameCenter(done);
            break;
        // Unknown types leave before the wait begins; otherwise the rows would be blocked until
        // the timeout for a request that was never sent.
        default: return;
    }
    WaitForSignIn();
    SetClientState(ClienGameState::SWITCH_AC);
}

void AccountBindWindow::CheckStateBox(std::string userId, VYXSDKConstant::AccountState state, VYXLoginType type,
                                      VYXLogin::CheckStateReturn answer) {
    engine::Log::Info("AccountBindWindow");
    engine::Log::Info("CheckStateBox accountState = {0}", static_cast<int>(state));
    engine::Log::Info("CheckStateBox loginType = {0}", static_cast<int>(type));
    // The player decides now; a yes signs in, and waits for that answer.
    s_SignInUnderWay = false;
    // `answer` is captured by value, as the player taps long after this call has returned. The
    // wait starts before the answer is given, so an OnLoginFinished that comes at once still ends
    // it.
    const Action<> yes = Action<>::Ownerless([answer] {
        WaitForSignIn();
        answer(true);
    });
    const Action<> no = Action<>::Ownerless([answer] { answer(false); });
    if (state == AccountState::ChangeAccount) {
        const VYXSession session = VYXSession::currentSession();
        // The same account means a valid session with both the same type and the same id. Signed
        // in by Facebook as 5, finding Facebook's 5 gives the notice, while Google's 5 gives the
        // question below.
        if (session.isValid() && session.getLoginType() == type && session.getVYXId() == userId) {
            // `no` stands in the place of onYes here, so tapping OK answers false and the player
            // stays on the current session.
            return Dialog(PopWindowType::OKCheck, Text(type == VYX_PASSPORT ? kAlreadyHerePassport : kAlreadyHere), no);
        }
        return Dialog(PopWindowType::DoubleCheck, Format::Text(kSwitchTo, userId), yes, no);
    }
    if (state == AccountState::CreateAccount) Dialog(PopWindowType::DoubleCheck, Text(kCreate), yes, no);
}

void AccountBindWindow::OnLoginFinished(VYXException error, VYXSession session) {
    engine::Log::Info("AccountBindWindow OnLoginFinished");
    // Cleared first, so the rows take taps again whatever the outcome.
    s_SignInUnderWay = false;
    SetClientState(ClienGameState::NONE);
    // As with binding, success is an exception object that reports no error, not the lack of one.
    // With neither exception nor session the service is taken as silent.
    if (!error.GetObject()) {
        if (!session.GetObject()) Notice(kNoService);
        return;
    }
    engine::Log::Info("exception getCode = {0}", error.getCode());
    if (error.isNone()) {
        // The game starts again instead of refreshing this window, so everything loads for the new
        // account.
        if (LinkSystem::instance) LinkSystem::instance->ReStartApp();
        return;
    }
    const std::string code = error.getCode();
    if (code == "111303") return Notice(kTakenElsewhere);
    // The underlying code is looked at between the outer ones, and the order decides: 114103 over
    // an underlying 911 shows kUnreachable, but 111303 over 911 shows kTakenElsewhere.
    if (error.getUnderlyingException().getCode() == "911") return Notice(kUnreachable);
    if (code == "114103") return Notice(kNoService);
    if (code == "113701") return Msg::Show(kCancelled);
    engine::Log::Info("SwitchLoginPlatform OnLoginFinished exception = {0}", code);
    // A code without a text of its own is put into the message.
    Msg::Show(Format::Text(kLoginFailed, code));
}
