/*
 * Edits an existing guild by reusing the creation window with different data and actions. Name,
 * tag and emblem changes are requested at once from their own pop-ups, each at the same credit
 * price. Announcement, language and the application rule are gathered in m_GuildInfo and sent on
 * confirm, if they differ from the values that InitData remembered. The input pop-up sends its
 * request through GuildManager and waits for the reply, and only a successful reply updates the
 * label and closes it.
 */
#include "client/guild/windows/UIGuildModify.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UIGuildModify);
REGISTER_COMPONENT(UIGuildModifyInputWindow);

namespace {

// Index under which the price is looked up through GetModulusValue; it is not the price itself.
constexpr int kChangePrice = 633;

// One price serves the name, the tag and the emblem. It is read anew on each call, so the button
// and the confirmation dialog both take it from the same source.
int ChangePrice() {
    return static_cast<int>(SysPluginData::GetModulusValue(kChangePrice));
}

}  // namespace

// The pop-up

void UIGuildModifyInputWindow::SetButton() {
    const int credits = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
    m_ConfirmBtn->SetUp(ButtonEnum::GREEN, {this, [this] { OnClickConfirmBtn(); }});
    m_ConfirmBtn->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(ID_STR_CONFIRM_BTN),
                                    std::to_string(ChangePrice()));
    // A balance equal to the price is enough. With a price of 200, 200 credits pass true and 199
    // pass false. The balance is the one read when the button is set up.
    m_ConfirmBtn->IsValueEnough(credits >= ChangePrice());
}

// First step of a rename. Text that has not been verified is ignored silently, and text equal to
// the default value only brings a message, so neither reaches the credit dialog. Agreeing in that
// dialog leads to OnClickDoubleCheckCreateBtn, which sends the request.
void UIGuildModifyInputWindow::OnClickConfirmBtn() {
    if (!m_IsVerified) return;
    if (Text() == m_DefalutValue) return Msg::Show(ID_STR_THE_SAME_NAME);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, ChangePrice(),
                                    {this, [this](int) { OnClickDoubleCheckCreateBtn(); }});
}

void UIGuildModifyInputWindow::OnClickDoubleCheckCreateBtn() {
    // The player may have lost the guild while the credit dialog was open, so membership is
    // checked again just before sending.
    if (!GuildManager::IsSelfGuildInfoExist()) return;
    // The one pop-up serves both texts: GUILD_NAME sends a new name, and any other mode sends a
    // new tag.
    m_CurrMode == GUILD_NAME ? GuildManager::SetGuildChangeName(Text()) : GuildManager::SetGuildChangeCodeName(Text());
}

void UIGuildModifyInputWindow::TakeRenamed(int resultCode) {
    // A refused change leaves the window as it was: the core's message says why.
    if (resultCode != GameResult::BASIC_SUCCESS) return;
    // The label has to take the new text before the pop-up closes, while the input still holds it.
    // UIGuildModify also reads this label for the next default value, so the new name then counts
    // as the unchanged one.
    if (m_ClickLabel) m_ClickLabel->SetText(Text());
    if (m_OnClickConfirmBtn) m_OnClickConfirmBtn();
    OnClickCloseBtn();
}

void UIGuildModifyInputWindow::OnRecvGuildChangeName(int resultCode) {
    TakeRenamed(resultCode);
}

void UIGuildModifyInputWindow::OnRecvGuildChangeShortName(int resultCode) {
    TakeRenamed(resultCode);
}

// Replies are listened for only while the pop-up is enabled. OnDisabled removes the same two
// handlers, so a change to one list needs the same change in the other.
void UIGuildModifyInputWindow::OnEnabled() {
    GuildManager::RegisterOnRecvGuildChangeName({this, &UIGuildModifyInputWindow::OnRecvGuildChangeName});
    GuildManager::RegisterOnRecvGuildChangeCodeName({this, &UIGuildModifyInputWindow::OnRecvGuildChangeShortName});
}

void UIGuildModifyInputWindow::OnDisabled() {
    GuildManager::UnRegisterOnRecvGuildChangeName({this, &UIGuildModifyInputWindow::OnRecvGuildChangeName});
    GuildManager::UnRegisterOnRecvGuildChangeCodeName({this, &UIGuildModifyInputWindow::OnRecvGuildChangeShortName});
}

// The window

void UIGuildModify::SetTitle() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top04");
    title->SetActive(true);
    title->RegisterOnBack({this, &UIGuildModify::OnClickBackBtn});
    title->RegisterOnClose({this, &UIGuildModify::OnClickCloseBtn});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(ID_STR_GUILD_SETTING_TITLE));
}

void UIGuildModify::SetButton() {
    m_CreateBtnCtrl->SetUp();
    m_CreateBtnCtrl->OnClickBtn = {this, &UIGuildModify::OnClickComfirmBtn};
    m_CreateBtnCtrl->ShowText(Format::GetTextData(ID_STR_CONFIRM_BTN));
}

// The confirm button is blue whatever the fields contain. That needs no check here, because the
// send methods behind OnClickComfirmBtn each skip a value that has not changed.
void UIGuildModify::CheckCreateBtnStatus() {
    m_CreateBtnCtrl->SetStatus(ButtonEnum::BLUE);
}

// Fetches the pop-up by its derived type, which alone offers SetInputDefaultValue. SetInputWindow
// must have run before, since it adds that component and fills m_InputWindow.
Ref<UIGuildModifyInputWindow> UIGuildModify::ModifyWindow() const {
    return m_InputWindow->GetNode()->Find<UIGuildModifyInputWindow>(".");
}

void UIGuildModify::SetInputWindow() {
    const Ref<Node> node = Child("InputWindow");
    const Ref<UIGuildModifyInputWindow> window = node->GetOrAddComponent<UIGuildModifyInputWindow>();
    // The node may already carry the creation window's plain component, which is switched off so
    // that two components do not drive the same inputs. The modifying pop-up derives from that
    // type, so this lookup can return the one just added; the pointer comparison keeps it from
    // being disabled.
    if (const Ref<UIGuildCreateInputWindow> plain = node->Find<UIGuildCreateInputWindow>(".");
        plain && plain.Get() != window.Get()) {
        plain->SetEnabled(false);
    }
    window->SetUp();
    window->m_OnClickConfirmBtn = {this, [this] { CheckCreateBtnStatus(); }};
    m_InputWindow = window;
    // The pop-up starts hidden.
    node->SetActive(false);
}

void UIGuildModify::InitData() {
    // The record that the core sends when a player joins or founds a guild is, here, the news of the window's own
    // changes: the window stays open for the next one.
    GuildManager::UnRegisterOnRecvGuildInfo({this, &UIGuildModify::OnRecvGuildInfo});
    const Maybe<GuildInfo> own = GuildManager::GetSelfGuildInfo();
    // Without a guild, the method stops after recording this, and the emblem and confirm handlers
    // check the flag before they send anything.
    m_HasGuild = static_cast<bool>(own);
    if (!own) return;
    m_GuildInfo = *own;
    m_NameLabel->SetText(m_GuildInfo.name.str());
    m_ShortNameLabel->SetText(m_GuildInfo.short_name.str());
    m_LanguageLabel->SetText(GetLangTextByIndex(m_GuildInfo.language));
    m_AnnouncementInput->SetValueQuietly(m_GuildInfo.inner_declaration.str());
    ShowRecruitSetting();
    ShowIcon({m_GuildInfo.icon.begin(), m_GuildInfo.icon.end()});
    GuildManager::RegisterOnRecvGuildChangeLanguage({this, &UIGuildModify::OnRecvGuildChangeLanguage});
    // These three values are the baseline for confirm. They are taken from the record as loaded,
    // before the player edits anything, and a field is sent only when it differs from its
    // baseline.
    m_original_need_application = m_GuildInfo.is_need_application != 0;
    m_original_inner_declaration = m_GuildInfo.inner_declaration.str();
    m_original_language_setting = m_GuildInfo.language;
}

void UIGuildModify::OnClickEditIconBtn() {
    if (!m_HasGuild) return;
    GuildManager::ShowGuildChangeIconWindow(
        m_GuildInfo, Format::GetMaxPanelDepth(GetNode()) + 1, {this, &UIGuildModify::OnClickIconWindowCloseBtn},
        {this, [this](const std::vector<uint16_t>& icon) { OnClickIconWindowConfirmBtn(icon); }}, ChangePrice(), false);
}

// The emblem is requested immediately, without waiting for the window's confirm button; the
// creation window's own handling of the chosen icon follows.
void UIGuildModify::OnClickIconWindowConfirmBtn(const std::vector<uint16_t>& iconArray) {
    Taps::PlayConfirm();
    GuildManager::SetGuildChangeIcon(static_cast<int>(iconArray.size()), iconArray);
    UIGuildCreate::OnClickIconWindowConfirmBtn(iconArray);
}

void UIGuildModify::OnClickShortNameBtn() {
    UIGuildCreate::OnClickShortNameBtn();
    // The text on the label becomes the value that the pop-up refuses as unchanged, so the player
    // is not charged for entering the current tag again.
    ModifyWindow()->SetInputDefaultValue(m_ShortNameLabel->Text());
}

void UIGuildModify::OnClickNameBtn() {
    UIGuildCreate::OnClickNameBtn();
    ModifyWindow()->SetInputDefaultValue(m_NameLabel->Text());
}

// The announcement is copied out of the input here, because SetGuildDeclaration compares the
// record and not the input. The window goes back in every case, even if nothing was sent.
void UIGuildModify::OnClickComfirmBtn() {
    if (m_HasGuild) {
        m_GuildInfo.inner_declaration = m_AnnouncementInput->Value();
        SetGuildChangeLanguage();
        SetNeedApplication();
        SetGuildDeclaration();
    }
    OnClickBackBtn();
}

void UIGuildModify::SetGuildChangeLanguage() {
    if (m_GuildInfo.language == m_original_language_setting) return;
    GuildManager::SetGuildChangeLanguage(m_GuildInfo.language);
    // The baseline moves as soon as the request is sent, without waiting for a reply. After a
    // change from 2 to 5, a second confirm with 5 sends nothing.
    m_original_language_setting = m_GuildInfo.language;
}

void UIGuildModify::SetNeedApplication() {
    // The record's number is reduced to yes or no before the comparison, so two different nonzero
    // values count as the same setting.
    const bool needed = m_GuildInfo.is_need_application != 0;
    if (needed == m_original_need_application) return;
    GuildManager::SetNeedApplication(needed);
    m_original_need_application = needed;
}

void UIGuildModify::SetGuildDeclaration() {
    const std::string text = m_GuildInfo.inner_declaration.str();
    if (text == m_original_inner_declaration) return;
    // Here the baseline moves only if the call returns true. After a false result the text still
    // differs and is sent again at the next confirm.
    if (GuildManager::SetGuildDeclaration(m_GuildInfo.guild_id, true, text)) m_original_inner_declaration = text;
}

void UIGuildModify::OnDisabled() {
    GuildManager::UnRegisterOnRecvGuildChangeLanguage({this, &UIGuildModify::OnRecvGuildChangeLanguage});
}
