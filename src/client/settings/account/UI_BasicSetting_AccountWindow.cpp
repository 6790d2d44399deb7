/*
 * Runs the account window: a main page and a platform page take turns inside one frame and share
 * the account record, the current window and the page history that SysSettingAccountMgr keeps.
 * InitObj fills the record, sizes the history and wires the pages; SetUp then opens the main page.
 * A tap on bind, cross-device or change account hides the main page and asks ShowWindow for
 * another, which picks the groups to show and notes where the player came from. The close button,
 * the background and the back key follow those notes back. A successful bind rebuilds the record
 * and returns to the main page.
 */
#include "client/settings/account/UI_BasicSetting_AccountWindow.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/wrappers/VYXLogin.h"
#include "client/settings/AccountBindWindow.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_BasicSetting_AccountWindow);
REGISTER_COMPONENT(UI_BasicSetting_AccountWindow_MainInfo);
REGISTER_COMPONENT(UI_BasicSetting_AccountWindow_PlatformInfo);

namespace {

using Window = SysSettingEnum::PlatformWindow;
using MainBtn = SysSettingEnum::MainInfoBtn;
using PlatformBtn = SysSettingEnum::PlatformInfoBtn;
using Platform = SysSettingEnum::AccountBindPlatform;
using Status = SysSettingEnum::AccountBindStatus;
using Area = SysSettingEnum::ReleaseArea;
using OS = SysSettingEnum::OperatingSystem;

constexpr TextId kTitle{200060002}, kIdLine{200061001}, kUnbound{200061002}, kBind{200061003};
constexpr TextId kCrossDevice{200061005}, kChangeAccount{200061006}, kBound{200061007}, kRealName{200061009};
constexpr TextId kLogout{200061029}, kYes{100004001}, kNo{100004002}, kNotOpen{199000099};
constexpr int kWidth = 700, kHeight = 420;

SysSettingAccountMgr& Manager() {
    return SysSettingAccountMgr::Instance();
}

void Confirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

// "What was asked: this is not open yet"; a colon of the Latin scripts is followed by a space, whatever the text
// table kept of it.
std::string NotOpenMessage(TextId offer) {
    // Trailing spaces go first, so that a text ending in a colon gets exactly one space whether
    // the table kept none or several. The loop tests for empty before back(), which must not be
    // called on an empty string.
    std::string text = Format::GetTextData(offer);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // This looks at a single byte, so a full-width colon, several bytes long in UTF-8, does not
    // match and the message follows it directly.
    if (!text.empty() && text.back() == ':') text += ' ';
    return text + Format::GetTextData(kNotOpen);
}

void Message(TextId offer) {
    Msg::Show(NotOpenMessage(offer));
}

// Called after the texts and icons of a row have changed, so that the table lays them out at their
// new sizes. A page without the table is left as it is.
void Relay(const Ref<ui::Table>& table) {
    if (table) table->Reposition();
}

// Turns an enumerator into its array slot. This holds because the enums count from 0 and end in
// MAX, so MAX is both the array length and the loop limit; an enumerator added after MAX would
// fall outside.
int Index(auto value) {
    return static_cast<int>(value);
}

}  // namespace

// The main page

void UI_BasicSetting_AccountWindow_MainInfo::InitObj() {
    // The platform page's static BackToMainInfo finds this page through Instance. There is one
    // slot, so a second page initialised later would take it over.
    Instance = this;
    InitAccountInfo_();
    InitButtons_();
}

void UI_BasicSetting_AccountWindow_MainInfo::InitAccountInfo_() {
    // A part the scene lacks stays null here, and the steps that use these refs test them first.
    // The paths are relative to this page's node and must follow the scene's names.
    vyxIDObj_ = GetNode()->Find("Info/VYXID");
    vyxIDTable_ = Find<ui::Table>("Info/VYXID");
    playerVYXIDLabel_ = Find<ui::Label>("Info/VYXID/PlayerVYXIDLabel");
    vyxIDStatusLabel_ = Find<ui::Label>("Info/VYXID/StatusLabel");
    defBindInfoObj_ = GetNode()->Find("Info/DefaultBindInfo");
    defBindInfoTable_ = Find<ui::Table>("Info/DefaultBindInfo");
    buttonsTable_ = Find<ui::Table>("Buttons");
    defBindInfoIcon_ = Find<ui::Sprite>("Info/DefaultBindInfo/Icon");
    defBindInfoUIDLabel_ = Find<ui::Label>("Info/DefaultBindInfo/UIDLabel");
    defBindInfoStatusLabel_ = Find<ui::Label>("Info/DefaultBindInfo/StatusLabel");
    moreBindInfoObj_ = GetNode()->Find("Info/MoreBindInfo");
    moreBindInfoTable_ = Find<ui::Table>("Info/MoreBindInfo");
    moreBindInfoIcon_ = Find<ui::Sprite>("Info/MoreBindInfo/Icon");
    moreBindInfoUIDLabel_ = Find<ui::Label>("Info/MoreBindInfo/UIDLabel");
    moreBindInfoStatusLabel_ = Find<ui::Label>("Info/MoreBindInfo/StatusLabel");
    rewardObj_ = GetNode()->Find("Info/Reward");
    rewardTable_ = Find<ui::Table>("Info/Reward");
    rewardHintLabel_ = Find<ui::Label>("Info/Reward/HintLabel");
    rewardIcon_ = Find<ui::Sprite>("Info/Reward/Icon");
    rewardNumLabel_ = Find<ui::Label>("Info/Reward/NumLabel");
}

void UI_BasicSetting_AccountWindow_MainInfo::InitButtons_() {
    using M = UI_BasicSetting_AccountWindow_MainInfo;
    // The bind button is set up by hand and not through the table below, because it carries an
    // icon that changes with the platform. Its root and its button are the same node, unlike the
    // groups of the platform page.
    SysSettingAccountMgr::ButtonGroup& bind = btnGroup.at(Index(MainBtn::DEFAULT_BIND));
    bind.rootObj = bind.btnObj = GetNode()->Find("Buttons/DefaultBindBtn");
    if (bind.btnObj) {
        bind.btnImg = bind.btnObj->Find<ui::Sprite>("Img");
        bind.btnIcon = bind.btnObj->Find<ui::Sprite>("Icon");
        bind.btnLabel = bind.btnObj->Find<ui::Label>("Label");
        SetTextIfPresent(bind.btnLabel, Format::GetTextData(kBind));
        ui::Listen(bind.btnObj).click = {this, &M::OnClickDefaultBindBtn_};
        bind.btnObj->SetActive(false);
    }
    // One row for each plain text button: its slot, its node, its look, its caption and its
    // handler. A new button needs a MainInfoBtn value before MAX, a row here and a place in
    // SetUpAccountButtons_, since it starts hidden.
    const struct {
        MainBtn button;
        const char* object;
        ButtonEnum::eStatus look;
        TextId caption;
        void (M::*tap)();
    } buttons[] = {
        {MainBtn::CROSS_DEVICE, "Buttons/CrossDeviceButton", ButtonEnum::BLACK, kCrossDevice,
         &M::OnClickCrossDeviceButton_},
        {MainBtn::CHANGE_ACCOUNT, "Buttons/ChangeAccountButton", ButtonEnum::BLACK, kChangeAccount,
         &M::OnChangeAccountButton_},
        {MainBtn::REAL_NAME_AUTH, "Buttons/RealNameAuthButton", ButtonEnum::BLUE_S, kRealName,
         &M::OnClickRealNameAuthButton_},
        {MainBtn::LOGOUT, "Buttons/LogoutButton", ButtonEnum::RED_S, kLogout, &M::OnClickLogoutButton_},
    };
    for (const auto& entry : buttons) {
        SysSettingAccountMgr::ButtonGroup& group = btnGroup.at(Index(entry.button));
        group.rootObj = group.btnObj = GetNode()->Find(entry.object);
        group.btnCS = BindTextButton(group.btnObj, entry.look, entry.caption, {this, entry.tap});
        ShowIfPresent(group.btnObj, false);
    }
}

// Needed because SetUpDefaultBind_ writes nothing into a row it hides: without this, an account's
// id and icon would stay in the labels after the record changed to an unbound one.
void UI_BasicSetting_AccountWindow_MainInfo::ClearMainInfo() {
    for (const Ref<ui::Label>& label :
         {playerVYXIDLabel_, vyxIDStatusLabel_, defBindInfoUIDLabel_, defBindInfoStatusLabel_, rewardHintLabel_,
          rewardNumLabel_, moreBindInfoUIDLabel_, moreBindInfoStatusLabel_}) {
        SetTextIfPresent(label, "");
    }
    for (const Ref<ui::Sprite>& sprite : {defBindInfoIcon_, rewardIcon_, moreBindInfoIcon_}) {
        if (sprite) sprite->SetSprite("");
    }
}

void UI_BasicSetting_AccountWindow_MainInfo::DisableAccountButtons_() {
    // Passing NULL_ also blanks the bind button's icon, because ShowButton sets that icon even
    // while it hides the button.
    for (int button = 0; button < Index(MainBtn::MAX); ++button) ShowButton(button, false, Platform::NULL_);
}

// Rebuilds the page from the current record, from a blank state each time. Without a record it
// stops after the clearing, with the buttons hidden and the node's active state as it was. It does
// not set the current window; ShowMainInfo or the window's own SetUp does that.
void UI_BasicSetting_AccountWindow_MainInfo::SetUp() {
    ClearMainInfo();
    DisableAccountButtons_();
    if (!Manager().currAccount) return;
    const SysSettingAccountInfo& account = *Manager().currAccount;
    SetUpVYXID_(account);
    SetUpDefaultBind_(account);
    SetUpReward_();
    SetUpAccountButtons_(account);
    // Comes after both steps that choose buttons: SetUpDefaultBind_ for the bind button and
    // SetUpAccountButtons_ for the others.
    Relay(buttonsTable_);
    GetNode()->SetActive(true);
}

// The status is written for an unbound account and left blank for a bound one, whose bind rows
// carry the word instead.
void UI_BasicSetting_AccountWindow_MainInfo::SetUpVYXID_(const SysSettingAccountInfo& account) {
    SetTextIfPresent(playerVYXIDLabel_, Format::Text(kIdLine, account.VYXID));
    SetTextIfPresent(vyxIDStatusLabel_,
                     account.bindStatus == Status::NON_BINDING ? Format::GetTextData(kUnbound) : std::string());
    Relay(vyxIDTable_);
}

void UI_BasicSetting_AccountWindow_MainInfo::SetUpDefaultBind_(const SysSettingAccountInfo& account) {
    const bool bound = account.bindStatus == Status::BINDING;
    ShowIfPresent(defBindInfoObj_, bound);
    if (bound) {
        if (defBindInfoIcon_)
            defBindInfoIcon_->SetSprite(SysSettingAccountMgr::GetBindAccountPlatformSpriteName(account.bindPlatform));
        SetTextIfPresent(defBindInfoUIDLabel_, account.UID);
        SetTextIfPresent(defBindInfoStatusLabel_, Format::GetTextData(kBound));
        Relay(defBindInfoTable_);
    }
    // A second platform bound later is listed under the first.
    const bool more = bound && !account.moreBindings.empty();
    ShowIfPresent(moreBindInfoObj_, more);
    if (more) {
        // This row has room for one more platform. With Google, Facebook and WeChat bound in that
        // order, Google takes the row above, Facebook this one, and WeChat stays in the record
        // without a row.
        const auto& [platform, uid] = account.moreBindings.front();
        if (moreBindInfoIcon_)
            moreBindInfoIcon_->SetSprite(SysSettingAccountMgr::GetBindAccountPlatformSpriteName(platform));
        SetTextIfPresent(moreBindInfoUIDLabel_, uid);
        SetTextIfPresent(moreBindInfoStatusLabel_, Format::GetTextData(kBound));
        Relay(moreBindInfoTable_);
    }
    // The bind button and the bind rows exclude each other. For a record from GetAccountInfo the
    // icon is Google's whenever the button shows, since that is the platform an unbound account is
    // given.
    ShowButton(Index(MainBtn::DEFAULT_BIND), !bound, account.bindPlatform);
}

// No bind gives anything, in this window or the settings' own account page, so the page promises nothing: the reward
// row stays hidden.
void UI_BasicSetting_AccountWindow_MainInfo::SetUpReward_() {
    ShowIfPresent(rewardObj_, false);
}

// An account bound to Facebook or WeChat but played through the device's own login has no platform session to log
// out of: it is offered the device account's ways to another account instead of a log out that could only lead back
// to itself.
void UI_BasicSetting_AccountWindow_MainInfo::SetUpAccountButtons_(const SysSettingAccountInfo& account) {
    // Both conditions are needed: a guest whose profile lists Facebook has the status BINDING and
    // deviceLogin true, so this is false and the logout button stays hidden.
    const bool platformSession = account.bindStatus == Status::BINDING && !account.deviceLogin;
    const auto show = [&](MainBtn button) { ShowButton(Index(button), true, account.bindPlatform); };
    switch (account.bindPlatform) {
        // Unbound accounts arrive here too, as GetAccountInfo gives them Google. They get the same
        // two buttons as a bound Google account, next to the bind button that SetUpDefaultBind_
        // has shown.
        case Platform::GOOGLE:
            show(MainBtn::CROSS_DEVICE);
            show(MainBtn::CHANGE_ACCOUNT);
            break;
        case Platform::FACEBOOK:
            if (platformSession) {
                show(MainBtn::LOGOUT);
            } else if (account.deviceLogin) {
                show(MainBtn::CROSS_DEVICE);
                show(MainBtn::CHANGE_ACCOUNT);
            }
            break;
        case Platform::WECHAT:
            // Real-name authentication is offered either way; the platform session decides whether
            // logout or the cross-device button goes with it.
            if (platformSession) {
                show(MainBtn::REAL_NAME_AUTH);
                show(MainBtn::LOGOUT);
            } else {
                show(MainBtn::CROSS_DEVICE);
                show(MainBtn::REAL_NAME_AUTH);
            }
            break;
        case Platform::GAMECENTER:
            show(MainBtn::CROSS_DEVICE);
            if (account.releaseArea == Area::CHINA) show(MainBtn::REAL_NAME_AUTH);
            break;
        default: break;
    }
}

// Numbers outside the enum and buttons missing from the scene are ignored, so callers can loop
// over every slot. The platform matters for the bind button alone, whose icon follows it; for the
// others the argument has no effect.
void UI_BasicSetting_AccountWindow_MainInfo::ShowButton(int number, bool shown, Platform platform) {
    if (number < 0 || number >= Index(MainBtn::MAX)) return;
    SysSettingAccountMgr::ButtonGroup& group = btnGroup.at(number);
    if (!group.btnObj) return;
    if (number == Index(MainBtn::DEFAULT_BIND) && group.btnIcon) {
        group.btnIcon->SetSprite(
            Index(platform) < 1 ? std::string() : SysSettingAccountMgr::GetBindAccountPlatformSpriteName(platform));
    }
    group.btnObj->SetActive(shown);
}

// The current window changes on showing and not on hiding. While the page is hidden the value
// remains MAIN_INFO, which ShowWindow then reads as the window the player came from.
void UI_BasicSetting_AccountWindow_MainInfo::ShowMainInfo(bool shown) {
    GetNode()->SetActive(shown);
    if (shown) SetUpCurrWindow(Window::MAIN_INFO);
}

void UI_BasicSetting_AccountWindow_MainInfo::SetUpCurrWindow(Window window) {
    Manager().currWindow = window;
}

void UI_BasicSetting_AccountWindow_MainInfo::OnClickDefaultBindBtn_() {
    Confirm();
    // Hides the node directly and leaves the current window at MAIN_INFO, so GOOGLE_BIND_CHECK is
    // noted as reached from the main page.
    GetNode()->SetActive(false);
    if (!Manager().currAccount) return;
    if (Manager().currAccount->gameOS == OS::IOS) return Message(955000150);
    // The Google bind is open: the page asks about it at once, with no word that it is not.
    if (OnClickDefaultBind_) OnClickDefaultBind_(Window::GOOGLE_BIND_CHECK, false);
}

void UI_BasicSetting_AccountWindow_MainInfo::OnClickCrossDeviceButton_() {
    Confirm();
    GetNode()->SetActive(false);
    if (!Manager().currAccount || !OnClickCrossDevice_) return;
    // In China the player first chooses between Facebook and WeChat; elsewhere Facebook is the one
    // choice, so that step is skipped and FACEBOOK_SWITCH opens at once. OnClickCloseBtn_ has a
    // way back for both routes.
    OnClickCrossDevice_(
        Manager().currAccount->releaseArea == Area::CHINA ? Window::PLATFORM_SWITCH : Window::FACEBOOK_SWITCH, false);
}

void UI_BasicSetting_AccountWindow_MainInfo::OnChangeAccountButton_() {
    Confirm();
    GetNode()->SetActive(false);
    // The false marks a step forward, so ShowWindow notes the main page as the previous one.
    // GOOGLE_SWITCH offers the device login and the Google login.
    if (OnChangeAccount_) OnChangeAccount_(Window::GOOGLE_SWITCH, false);
}

void UI_BasicSetting_AccountWindow_MainInfo::OnClickRealNameAuthButton_() {
    Confirm();
    Message(955000152);
}

// Logging out of the platform's account plays this device's own account again, once the player agrees.
void UI_BasicSetting_AccountWindow_MainInfo::OnClickLogoutButton_() {
    Confirm();
    // Uses the same call as the platform page's sign-in buttons, with GUEST as the login type; it
    // takes the type as an int, hence Index.
    AccountBindWindow::SignInWith(Index(VYXLoginType::GUEST));
}

// The platform page

void UI_BasicSetting_AccountWindow_PlatformInfo::InitObj() {
    // OnBound and BackToMainInfo are static and run from callbacks that hold no page, so they
    // reach this one through Instance.
    Instance = this;
    InitPlatformInfo_();
    InitButtons_();
}

void UI_BasicSetting_AccountWindow_PlatformInfo::InitPlatformInfo_() {
    platformInfoTable_ = GetComponent<ui::Table>();
}

void UI_BasicSetting_AccountWindow_PlatformInfo::InitButtons_() {
    using P = UI_BasicSetting_AccountWindow_PlatformInfo;
    // This action names the page as its owner because its lambda uses `this`. The three helpers
    // below capture plain values and need no owner, so they are made ownerless.
    const auto forward = [this](Window window) { return Action<>(this, [this, window] { Forward(window); }); };
    const auto message = [](TextId offer) {
        return Action<>::Ownerless([offer] {
            Confirm();
            Message(offer);
        });
    };
    const auto signIn = [](VYXLoginType type) {
        return Action<>::Ownerless([type] {
            Confirm();
            AccountBindWindow::SignInWith(Index(type));
        });
    };
    // The result arrives later in OnBound, which is static: the request itself holds no pointer to
    // this page.
    const auto bindTo = [](VYXLoginType type) {
        return Action<>::Ownerless([type] {
            Confirm();
            DevicePlatform::BindTo(Index(type), VYXLogin::VYXLoginListener::Listener2::Ownerless(&P::OnBound));
        });
    };
    // One row for each group. `tap` serves the group's button or, where the group asks a question,
    // its yes button; `no` serves the no button. A description of 0 leaves the scene's own text,
    // and a platform other than NULL_ puts its mark on the button. For example,
    // FACEBOOK_LOGIN_CHECK has no button: yes signs in with Facebook, no leads to FACEBOOK_SWITCH.
    const struct {
        PlatformBtn group;
        const char* root;
        TextId label, description;
        Action<> tap, no;
        Platform platform = Platform::NULL_;
    } groups[] = {
        {PlatformBtn::DEVICE_LOGIN, "DeviceLogin", 200061008, 0, signIn(VYXLoginType::GUEST), {}},
        {PlatformBtn::GOOGLE_LOGIN,
         "GoogleLogin",
         200061027,
         0,
         signIn(VYXLoginType::GOOGLE_PLAY),
         {},
         Platform::GOOGLE},
        // No to the bind's question is an answer: the account page comes back, unbound.
        {PlatformBtn::GOOGLE_BIND_CHECK, "GoogleBindCheck", 0, 200061019, bindTo(VYXLoginType::GOOGLE_PLAY),
         Action<>::Ownerless([] {
             Confirm();
             BackToMainInfo();
         })},
        {PlatformBtn::GOOGLE_LOGIN_CHECK, "GoogleLoginCheck", 0, 0, forward(Window::SUCCESS_SWITCH),
         message(955000154)},
        {PlatformBtn::FACEBOOK, "Facebook", 200061011, 0, forward(Window::FACEBOOK_SWITCH), {}, Platform::FACEBOOK},
        {PlatformBtn::FACEBOOK_BINDING,
         "FacebookBinding",
         200061013,
         200061017,
         forward(Window::FACEBOOK_BIND),
         {},
         Platform::FACEBOOK},
        {PlatformBtn::FACEBOOK_LOGINING,
         "FacebookLogining",
         200061014,
         200061018,
         forward(Window::FACEBOOK_LOGIN),
         {},
         Platform::FACEBOOK},
        {PlatformBtn::FACEBOOK_BIND,
         "FacebookBind",
         200061003,
         200061020,
         bindTo(VYXLoginType::FACEBOOK),
         {},
         Platform::FACEBOOK},
        {PlatformBtn::FACEBOOK_LOGIN,
         "FacebookLogin",
         200061014,
         200061028,
         forward(Window::FACEBOOK_LOGIN_CHECK),
         {},
         Platform::FACEBOOK},
        {PlatformBtn::FACEBOOK_LOGIN_CHECK, "FacebookLoginCheck", 0, 200061024, signIn(VYXLoginType::FACEBOOK),
         forward(Window::FACEBOOK_SWITCH)},
        {PlatformBtn::WECHAT, "WeChat", 200061012, 0, forward(Window::WECHAT_SWITCH), {}, Platform::WECHAT},
        {PlatformBtn::WECHAT_BINDING,
         "WeChatBinding",
         200061015,
         200061017,
         forward(Window::WECHAT_BIND),
         {},
         Platform::WECHAT},
        {PlatformBtn::WECHAT_LOGINING,
         "WeChatLogining",
         200061016,
         200061018,
         forward(Window::WECHAT_LOGIN),
         {},
         Platform::WECHAT},
        {PlatformBtn::WECHAT_BIND, "WeChatBind", 200061003, 200061021, message(955000155), {}, Platform::WECHAT},
        {PlatformBtn::WECHAT_LOGIN,
         "WeChatLogin",
         200061016,
         901161,
         forward(Window::WECHAT_LOGIN_CHECK),
         {},
         Platform::WECHAT},
        {PlatformBtn::WECHAT_LOGIN_CHECK, "WeChatLoginCheck", 0, 0, forward(Window::SUCCESS_SWITCH),
         message(955000156)},
        {PlatformBtn::SUCCESS_SWITCH, "SuccessSwitch", 0, 200061025, {this, &P::OnClickSuccessSwitchBtn}, {}},
    };
    // The user id block and the bind block show information and have nothing to tap, so they are
    // set up here and not in the table. SetUpVYXID_ and SetUpBindInfo_ fill them when a window
    // shows them.
    SysSettingAccountMgr::ButtonGroup& id = btnGroup.at(Index(PlatformBtn::VYXID_INFO));
    if ((id.rootObj = GetNode()->Find("VYXID"))) {
        id.vyxIDTable = id.rootObj->GetComponent<ui::Table>();
        id.vyxIDLabel = id.rootObj->Find<ui::Label>("PlayerVYXIDLabel");
        id.bindStatusLabel = id.rootObj->Find<ui::Label>("StatusLabel");
        id.rootObj->SetActive(false);
    }
    SysSettingAccountMgr::ButtonGroup& bind = btnGroup.at(Index(PlatformBtn::BIND_INFO));
    if ((bind.rootObj = GetNode()->Find("BindInfo"))) {
        bind.bindInfoTable = bind.rootObj->GetComponent<ui::Table>();
        bind.bindInfoIcon = bind.rootObj->Find<ui::Sprite>("Icon");
        bind.uidLabel = bind.rootObj->Find<ui::Label>("UIDLabel");
    }
    for (const auto& entry : groups) {
        SysSettingAccountMgr::ButtonGroup& group = btnGroup.at(Index(entry.group));
        // A group the scene lacks keeps a null root, which ShowButton and DisableAccountButtons_
        // both skip; the remaining groups are still set up.
        if (!(group.rootObj = GetNode()->Find(entry.root))) continue;
        // Each group has the parts its kind uses: a button, or a text with a yes and a no.
        const engine::OptionalParts optional;
        if ((group.btnObj = group.rootObj->Find("Btn"))) {
            group.btnImg = group.btnObj->Find<ui::Sprite>("Img");
            group.btnIcon = group.btnObj->Find<ui::Sprite>("Icon");
            group.btnLabel = group.btnObj->Find<ui::Label>("Label");
            SetTextIfPresent(group.btnLabel, Format::GetTextData(entry.label));
            // Each platform's button carries that platform's own mark.
            if (group.btnIcon && entry.platform != Platform::NULL_) {
                group.btnIcon->SetSprite(SysSettingAccountMgr::GetBindAccountPlatformSpriteName(entry.platform));
            }
            // The action is copied into the listener because `groups` is a local array that ends
            // with this method, while the taps come later. The wrapper drops the node that the
            // listener passes.
            ui::Listen(group.btnObj).click = Action<Ref<Node>>::Ownerless([tap = entry.tap](Ref<Node>) { tap(); });
        }
        // The label is kept even when no text is given; the 0 is tested so that no text is looked
        // up for it.
        if ((group.descriptionLabel = group.rootObj->Find<ui::Label>("Description")) && entry.description != 0) {
            group.descriptionLabel->SetText(Format::GetTextData(entry.description));
        }
        if ((group.yesBtnObj = group.rootObj->Find("YesBtn"))) {
            group.yesBtnLabel = group.yesBtnObj->Find<ui::Label>("Label");
            SetTextIfPresent(group.yesBtnLabel, Format::GetTextData(kYes));
            ui::Listen(group.yesBtnObj).click = Action<Ref<Node>>::Ownerless([tap = entry.tap](Ref<Node>) { tap(); });
        }
        if ((group.noBtnObj = group.rootObj->Find("NoBtn"))) {
            group.noBtnLabel = group.noBtnObj->Find<ui::Label>("Label");
            SetTextIfPresent(group.noBtnLabel, Format::GetTextData(kNo));
            ui::Listen(group.noBtnObj).click = Action<Ref<Node>>::Ownerless([no = entry.no](Ref<Node>) { no(); });
        }
        // The groups start hidden, and ShowWindow turns on those its window needs.
        group.rootObj->SetActive(false);
    }
}

// Covers every slot of the page, the user id and bind blocks as well as the groups with buttons,
// so ShowWindow can start from an empty page.
void UI_BasicSetting_AccountWindow_PlatformInfo::DisableAccountButtons_() {
    for (int group = 0; group < Index(PlatformBtn::MAX); ++group) ShowIfPresent(btnGroup.at(group).rootObj, false);
}

void UI_BasicSetting_AccountWindow_PlatformInfo::ShowButton(int number, bool shown) {
    if (number < 0 || number >= Index(PlatformBtn::MAX)) return;
    const Ref<Node>& root = btnGroup.at(number).rootObj;
    if (!root) return;
    // Puts the group back at the origin, dropping the place an earlier window gave it. The table
    // at the end of ShowWindow then arranges the groups now shown.
    root->SetLocalPosition({});
    root->SetActive(shown);
}

// Shows one window of the platform page and records how to leave it. `back` is false for a step
// forward, when the window being left becomes the previous one, and true for a return, when the
// window keeps the previous one it already had. A caller on the main page must hide that page
// itself.
void UI_BasicSetting_AccountWindow_PlatformInfo::ShowWindow(Window window, bool back) {
    DisableAccountButtons_();
    using B = PlatformBtn;
    std::vector<B> shown;
    // Maps each window to its groups. A window listed with BIND_INFO or VYXID_INFO also needs its
    // place in the two conditions near the end of this method, which fill those blocks; otherwise
    // the block would show old or blank text.
    switch (window) {
        case Window::GOOGLE_SWITCH: shown = {B::DEVICE_LOGIN, B::GOOGLE_LOGIN}; break;
        case Window::GOOGLE_BIND_CHECK: shown = {B::BIND_INFO, B::GOOGLE_BIND_CHECK}; break;
        case Window::GOOGLE_LOGIN_CHECK: shown = {B::BIND_INFO, B::GOOGLE_LOGIN_CHECK}; break;
        case Window::FACEBOOK_SWITCH: shown = {B::FACEBOOK_BINDING, B::FACEBOOK_LOGINING}; break;
        case Window::FACEBOOK_BIND: shown = {B::VYXID_INFO, B::FACEBOOK_BIND}; break;
        case Window::FACEBOOK_LOGIN: shown = {B::FACEBOOK_LOGIN}; break;
        case Window::FACEBOOK_LOGIN_CHECK: shown = {B::FACEBOOK_LOGIN_CHECK}; break;
        case Window::PLATFORM_SWITCH: shown = {B::FACEBOOK, B::WECHAT}; break;
        case Window::WECHAT_SWITCH: shown = {B::WECHAT_BINDING, B::WECHAT_LOGINING}; break;
        case Window::WECHAT_BIND: shown = {B::VYXID_INFO, B::WECHAT_BIND}; break;
        case Window::WECHAT_LOGIN: shown = {B::WECHAT_LOGIN}; break;
        case Window::WECHAT_LOGIN_CHECK: shown = {B::WECHAT_LOGIN_CHECK}; break;
        case Window::SUCCESS_SWITCH: shown = {B::SUCCESS_SWITCH}; break;
        default: break;
    }
    // An account already bound to the platform is offered only its login there, not a second bind.
    if (Manager().currAccount) {
        const SysSettingAccountInfo& account = *Manager().currAccount;
        // For an account bound to Facebook, FACEBOOK_SWITCH goes from two groups to one,
        // FACEBOOK_LOGINING. BoundTo also counts platforms bound later, and erasing a group that
        // is not in the list does nothing.
        if (account.BoundTo(Platform::FACEBOOK)) std::erase(shown, B::FACEBOOK_BINDING);
        if (account.BoundTo(Platform::WECHAT)) std::erase(shown, B::WECHAT_BINDING);
    }
    for (const B group : shown) ShowButton(Index(group), true);
    const int slot = Index(window);
    const bool known = slot >= 0 && slot < static_cast<int>(Manager().windows.size());
    // Must be read before SetUpCurrWindow replaces the current window. Going from WECHAT_SWITCH to
    // WECHAT_LOGIN notes the switch as previous; closing returns to WECHAT_SWITCH with `back`
    // true, which keeps its own previous window, PLATFORM_SWITCH. If a return noted the current
    // window instead, the close button would swing between those two pages for good.
    const Window previous =
        back ? (known && Manager().windows.at(slot) ? Manager().windows.at(slot)->preWindow : Window::NULL_)
             : Manager().currWindow;
    SetUpWindowCtrl(previous, window);
    SetUpCurrWindow(window);
    ShowPlatformInfo(true);
    // The blocks are filled from the record on each showing, since the record may have changed
    // since the last one.
    if (window == Window::GOOGLE_BIND_CHECK || window == Window::GOOGLE_LOGIN_CHECK) SetUpBindInfo_();
    if (window == Window::FACEBOOK_BIND || window == Window::WECHAT_BIND) SetUpVYXID_();
    // Last, so that the table sees the chosen groups with their final texts.
    if (platformInfoTable_) platformInfoTable_->Reposition();
}

// Writes a window's slot in the history, making it on the first visit. The bounds test covers a
// history that InitWindowCtrl_ has not sized yet: nothing is noted then.
void UI_BasicSetting_AccountWindow_PlatformInfo::SetUpWindowCtrl(Window previous, Window window) {
    const int slot = Index(window);
    if (slot < 0 || slot >= static_cast<int>(Manager().windows.size())) return;
    Maybe<SysSettingAccountMgr::WindowCtrl>& entry = Manager().windows.at(slot);
    if (!entry) entry = SysSettingAccountMgr::WindowCtrl{};
    entry->preWindow = previous;
    entry->currWindow = window;
}

void UI_BasicSetting_AccountWindow_PlatformInfo::SetUpCurrWindow(Window window) {
    Manager().currWindow = window;
}

// Leaves the current window alone, unlike the main page's ShowMainInfo, so whoever hides this page
// must also say which window is now current.
void UI_BasicSetting_AccountWindow_PlatformInfo::ShowPlatformInfo(bool shown) {
    GetNode()->SetActive(shown);
}

void UI_BasicSetting_AccountWindow_PlatformInfo::SetUpVYXID_() {
    if (!Manager().currAccount) return;
    const SysSettingAccountMgr::ButtonGroup& id = btnGroup.at(Index(PlatformBtn::VYXID_INFO));
    SetTextIfPresent(id.vyxIDLabel, Format::Text(kIdLine, Manager().currAccount->VYXID));
    SetTextIfPresent(id.bindStatusLabel, Manager().currAccount->bindStatus == Status::NON_BINDING
                                             ? Format::GetTextData(kUnbound)
                                             : std::string());
    Relay(id.vyxIDTable);
}

// In GOOGLE_BIND_CHECK an unbound account shows Google's icon and a blank id, because
// GetAccountInfo gives it that platform and leaves UID unset.
void UI_BasicSetting_AccountWindow_PlatformInfo::SetUpBindInfo_() {
    if (!Manager().currAccount) return;
    const SysSettingAccountMgr::ButtonGroup& bind = btnGroup.at(Index(PlatformBtn::BIND_INFO));
    if (bind.bindInfoIcon) {
        bind.bindInfoIcon->SetSprite(
            SysSettingAccountMgr::GetBindAccountPlatformSpriteName(Manager().currAccount->bindPlatform));
    }
    SetTextIfPresent(bind.uidLabel, Manager().currAccount->UID);
    Relay(bind.bindInfoTable);
}

// The step behind the group buttons that lead on to another window: the window on show becomes the
// previous one of the next.
void UI_BasicSetting_AccountWindow_PlatformInfo::Forward(Window window) {
    Confirm();
    ShowWindow(window, false);
}

// A bind made here is told as on the account page, and the main page then shows the account as bound.
void UI_BasicSetting_AccountWindow_PlatformInfo::OnBound(VYXException error, std::string userId) {
    // Taken before the next line, which moves the error away. A bind counts as made when the
    // result holds an object and reports no error; otherwise the player stays on the bind page
    // once OnBindFinished has had the result.
    const bool bound = error.GetObject() && !error.isOccurred();
    DevicePlatform::OnBindFinished(std::move(error), std::move(userId));
    if (!bound) return;
    // Has to come before BackToMainInfo: the main page reads the stored record, and would show the
    // account as still unbound without a new one.
    Manager().GetAccountInfo();
    BackToMainInfo();
}

// Swaps the pages through their Instance refs and copes with either being absent. SetUp refreshes
// the texts and buttons, and ShowMainInfo makes MAIN_INFO current, so that the next close shuts
// the window and does not step back through the history.
void UI_BasicSetting_AccountWindow_PlatformInfo::BackToMainInfo() {
    if (Instance) Instance->ShowPlatformInfo(false);
    if (const Ref<UI_BasicSetting_AccountWindow_MainInfo> main = UI_BasicSetting_AccountWindow_MainInfo::Instance) {
        main->SetUp();
        main->ShowMainInfo(true);
    }
}

void UI_BasicSetting_AccountWindow_PlatformInfo::OnClickSuccessSwitchBtn() {
    Confirm();
    SysPlugin::Quit();
}

// The window

void UI_BasicSetting_AccountWindow::InitObj() {
    // The qualified name calls the base's SetUp. A plain SetUp() would call this class's own,
    // which opens the window before its pages are found.
    TweenWindow::SetUp();
    // A tap on the background goes through the close handler, so on an inner page it steps back
    // and does not shut the window.
    AddClickBackgroundEvent({this, &UI_BasicSetting_AccountWindow::OnClickCloseBtn_});
    InitSysSettingAccountMgr_();
    InitWindowCtrl_();
    InitWindowFrame_();
    InitInfo_();
}

void UI_BasicSetting_AccountWindow::InitSysSettingAccountMgr_() {
    Manager().GetAccountInfo();
}

void UI_BasicSetting_AccountWindow::InitWindowCtrl_() {
    // One empty slot for each window value, 15 in all, indexed 0 to 14 by the enum. SetUp does not
    // clear them on a later opening; it need not, since a step forward overwrites the slot of the
    // window it shows.
    Manager().windows.assign(static_cast<size_t>(Window::MAX), {});
}

void UI_BasicSetting_AccountWindow::InitWindowFrame_() {
    // A frame already found is left alone, so running InitObj again does not register the close
    // handler on it twice. The assignment inside the condition does the lookup and its test at
    // once.
    if (frame_ || !(frame_ = Find<WindowFrame>("Content/WindowFrame"))) return;
    frame_->RegisterOnClickCloseBtn({this, &UI_BasicSetting_AccountWindow::OnClickCloseBtn_});
    frame_->SetUp();
    frame_->SetSize(kWidth, kHeight);
    frame_->SetTitle(Format::GetTextData(kTitle));
}

void UI_BasicSetting_AccountWindow::InitInfo_() {
    if ((mainInfo_ = Find<UI_BasicSetting_AccountWindow_MainInfo>("Content/MainInfo"))) mainInfo_->InitObj();
    if ((platformInfo_ = Find<UI_BasicSetting_AccountWindow_PlatformInfo>("Content/PlatformInfo"))) {
        platformInfo_->InitObj();
    }
    // The link needs both pages. With one missing the requests stay unset, and the main page's
    // handlers test them before calling.
    if (!mainInfo_ || !platformInfo_) return;
    // Pairs the platform page with ShowWindow, so the main page can ask for a window and a
    // direction without knowing the other page's type.
    const UI_BasicSetting_AccountWindow_MainInfo::Request show{platformInfo_,
                                                               &UI_BasicSetting_AccountWindow_PlatformInfo::ShowWindow};
    mainInfo_->RegisterOnClickCrossDevice(show);
    mainInfo_->RegisterOnChangeAccount(show);
    mainInfo_->RegisterOnClickLogout(show);
    mainInfo_->RegisterOnClickDefaultBind(show);
}

// Opens the window at the main page, whatever page it was left on. It shows the record as it
// stands and does not rebuild it, so InitObj must have run first to fill the record and find the
// pages.
void UI_BasicSetting_AccountWindow::SetUp() {
    if (frame_) frame_->GetNode()->SetActive(true);
    if (mainInfo_) mainInfo_->SetUp();
    if (platformInfo_) platformInfo_->ShowPlatformInfo(false);
    // The main page's SetUp does not set this. Left at an inner window from an earlier opening, it
    // would make the first close step back and not shut the window.
    Manager().currWindow = Window::MAIN_INFO;
    GetNode()->SetActive(true);
    PlayTweenWindow();
    StackBackKey_();
}

void UI_BasicSetting_AccountWindow::StackBackKey_() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_BasicSetting_AccountWindow::OnBackKey_});
}

void UI_BasicSetting_AccountWindow::OnBackKey_() {
    // Read before the close handler, which changes the current window. From GOOGLE_SWITCH the
    // first press returns to the main page, `last` is false and the handler is stacked again; the
    // second press finds MAIN_INFO and closes for good. Read afterwards, the first press would
    // look like the last one, and the second would have no handler.
    const bool last = Manager().currWindow == Window::MAIN_INFO;
    OnClickCloseBtn_();
    if (!last && GetNode()->IsActive()) StackBackKey_();
}

void UI_BasicSetting_AccountWindow::OnClose() {
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}

void UI_BasicSetting_AccountWindow::OnClickCloseBtn_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    if (!mainInfo_ || !platformInfo_) return;
    const Window current = Manager().currWindow;
    const int slot = Index(current);
    const Window previous = slot >= 0 && slot < static_cast<int>(Manager().windows.size()) && Manager().windows.at(slot)
                                ? Manager().windows.at(slot)->preWindow
                                : Window::NULL_;
    // Does not run the main page's SetUp: stepping back leaves the record as it was, and a bind,
    // which changes it, returns through BackToMainInfo instead. ShowMainInfo makes MAIN_INFO
    // current.
    const auto toMain = [&] {
        platformInfo_->ShowPlatformInfo(false);
        mainInfo_->ShowMainInfo(true);
    };
    switch (current) {
        // Hides both pages before the window itself, so the next SetUp starts with neither on
        // show.
        case Window::MAIN_INFO:
            mainInfo_->GetNode()->SetActive(false);
            platformInfo_->ShowPlatformInfo(false);
            OnClose();
            break;
        // The main page opens these three windows directly, so they return to it without asking
        // the history.
        case Window::GOOGLE_SWITCH:
        case Window::GOOGLE_BIND_CHECK:
        case Window::PLATFORM_SWITCH: toMain(); break;
        case Window::FACEBOOK_SWITCH:
            // FACEBOOK_LOGIN_CHECK is the previous window when the player answered no there, which
            // is a step forward to this one. Following the history would lead to the check, then
            // to FACEBOOK_LOGIN, then here again, without ever reaching the main page; so this
            // goes straight to it.
            if (previous == Window::MAIN_INFO || previous == Window::FACEBOOK_LOGIN_CHECK) {
                toMain();
            } else if (previous == Window::PLATFORM_SWITCH) {
                platformInfo_->ShowWindow(Window::PLATFORM_SWITCH, true);
            }
            break;
        // The deeper windows go back one step at a time: FACEBOOK_LOGIN_CHECK to FACEBOOK_LOGIN,
        // then to FACEBOOK_SWITCH, whose own case takes over.
        default: platformInfo_->ShowWindow(previous, true); break;
    }
}

// Makes a sample record from a number counted from 1. The fields a row does not name keep their
// defaults, so deviceLogin is false and there are no further bindings. Number 8, for instance, is
// bound to Facebook and so gives the main page a logout button.
SysSettingAccountInfo UI_BasicSetting_AccountWindow::TestAccountInfo(int number) {
    struct Row {
        OS os;
        Area area;
        const char* id;
        Status status;
        Platform platform;
    };
    static constexpr Row kRows[] = {
        {OS::ANDROID, Area::GLOBAL, "1 ANDROID GLOBAL NON GOOGLE", Status::NON_BINDING, Platform::GOOGLE},
        {OS::ANDROID, Area::GLOBAL, "2 ANDROID GLOBAL BIND GOOGLE", Status::BINDING, Platform::GOOGLE},
        {OS::ANDROID, Area::CHINA, "3 ANDROID CHINA NON GOOGLE", Status::NON_BINDING, Platform::GOOGLE},
        {OS::ANDROID, Area::CHINA, "4 ANDROID CHINA BIND GOOGLE", Status::BINDING, Platform::GOOGLE},
        {OS::ANDROID, Area::GLOBAL, "5 ANDROID GLOBAL BIND FB", Status::BINDING, Platform::FACEBOOK},
        {OS::ANDROID, Area::CHINA, "6 ANDROID CHINA BIND WC", Status::BINDING, Platform::WECHAT},
        {OS::IOS, Area::GLOBAL, "7 IOS GLOBAAL BIND GAMECENTER", Status::BINDING, Platform::GAMECENTER},
        {OS::IOS, Area::CHINA, "8 IOS CHINA BIND FB", Status::BINDING, Platform::FACEBOOK},
        {OS::IOS, Area::CHINA, "9 IOS CHINA BIND WC", Status::BINDING, Platform::WECHAT},
    };
    // Numbers outside the table are drawn to its ends: 0 gives row 1 and 12 gives row 9. The limit
    // 9 must follow the number of rows.
    const Row& row = kRows[std::clamp(number, 1, 9) - 1];
    return {.gameOS = row.os,
            .releaseArea = row.area,
            .VYXID = row.id,
            .bindStatus = row.status,
            .bindPlatform = row.platform,
            .UID = "tester@example.org"};
}

void UI_BasicSetting_AccountWindow::OnFrame() {
    // The digit keys act while the main page is the current window; on an inner page the record
    // stays as it was.
    if (Manager().currWindow != Window::MAIN_INFO || !mainInfo_) return;
    static constexpr engine::Key kDigits[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                              engine::Key::Digit4, engine::Key::Digit5, engine::Key::Digit6,
                                              engine::Key::Digit7, engine::Key::Digit8, engine::Key::Digit9};
    for (int i = 0; i < 9; ++i) {
        // The first held key in the order 1 to 9 wins, because the loop returns on it. Index 0 is
        // the key 1, hence the i + 1 below.
        if (!engine::Input::Held(kDigits[i])) continue;
        // Replaces the shared record, which the platform page reads as well, until GetAccountInfo
        // next builds one from the SDK. SetUp must follow for the page to show it.
        Manager().currAccount = TestAccountInfo(i + 1);
        mainInfo_->SetUp();
        return;
    }
}
