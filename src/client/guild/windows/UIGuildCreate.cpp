/*
 * Lets a player found a guild: a window gathers the flag, tag, name, announcement, admission and
 * language, and an entry pop-up checks the tag and name. Flag, language and admission go into the
 * draft m_GuildInfo at once, while the tag and name stay in their labels until the purchase is
 * confirmed. The pop-up writes a verified text into the label it was given and then calls back,
 * which sets the create button's status anew. A green button leads to the credit dialog and from
 * there to GuildManager::CreateGuild; guild information received afterwards closes the interface.
 */
#include "client/guild/windows/UIGuildCreate.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UIGuildCreate);
REGISTER_COMPONENT(UIGuildCreateInputWindow);

namespace {

constexpr TextId kTitle{208000010}, kEditIcon{208000018}, kShortNameTitle{208000011}, kNameTitle{208000012};
constexpr TextId kAnnouncementTitle{208000013}, kRecruitTitle{208000014}, kNeedsApproval{208000015};
constexpr TextId kAnyoneJoins{208000016}, kLanguageTitle{208000017}, kFound{208000007};
constexpr TextId kNameWindowTitle{208000020}, kShortNameWindowTitle{208000019}, kNameRule{208000022};
constexpr TextId kShortNameRule{208000021}, kConfirm{100004001}, kPlaceholder{100004007}, kNoRoom{208114006};
// An index for GetModulusValue rather than the price; the button's figure, the credit check and
// the confirmation dialog all look the price up by it.
constexpr int kFoundingPrice = 629;
constexpr int kIconParts = 6, kIconChoices = 16;
constexpr Color kGrey{0.58f, 0.58f, 0.58f, 1};

void OnButton(const Ref<Node>& root, std::string_view path, Action<> action) {
    if (const Ref<ButtonEvent> button = root->Find<ButtonEvent>(path)) button->RegisterOnClickBtn(std::move(action));
}

struct LanguageOfGame {
    int game = 0;
    uint16_t guild = 0;
};

// Pairs the game's language number with the index in the guild's list. Game language 22, for
// example, becomes guild language 4; each game number appears once, so the order of the rows does
// not matter.
constexpr LanguageOfGame kGuildLanguages[] = {{10, 1},  {41, 2},  {40, 3},  {22, 4},  {23, 5},  {15, 6},
                                              {14, 7},  {34, 8},  {30, 9},  {28, 10}, {36, 11}, {20, 12},
                                              {39, 13}, {37, 14}, {21, 15}, {1, 16}};

}  // namespace

// The entry pop-up

TextId UIGuildCreateInputWindow::Rule() const {
    return m_CurrMode == GUILD_NAME ? kNameRule : kShortNameRule;
}

std::string UIGuildCreateInputWindow::Text() const {
    return m_Input ? m_Input->Value() : std::string();
}

void UIGuildCreateInputWindow::SetUp() {
    m_WindowFrame = Child<WindowFrame>("WindowFrame");
    m_WindowFrame->SetUp();
    m_WindowFrame->RegisterOnClickCloseBtn({this, &UIGuildCreateInputWindow::OnClickCloseBtn});
    m_Input = Child<ui::TextInput>("InputField");
    // Cleared so that another SetUp does not leave VerifyInput attached twice.
    m_Input->onChange.Clear();
    m_Input->onChange += {this, &UIGuildCreateInputWindow::VerifyInput};
    // The kind is asked for at each character, so one filter serves both modes as Pop switches
    // them.
    m_Input->accepts = {this, [this](char32_t c) { return GuildNameRules::MayType(Kind(), c); }};
    m_LengthLabel = Child<ui::Label>("LengthLabel");
    m_VerifyPassIcon = Child<ui::Sprite>("VerifyPassIcon");
    m_VerifyFailedIcon = Child<ui::Sprite>("VerifyFailedIcon");
    m_VerifyPassIcon->SetActive(false);
    m_VerifyFailedIcon->SetActive(false);
    m_MsgLabel = Child<ui::Label>("MsgLabel");
    m_ConfirmBtn = Child<UniversalButton>("ConfirmBtn/UniversalButton");
    SetButton();
}

void UIGuildCreateInputWindow::SetButton() {
    m_ConfirmBtn->SetUp(ButtonEnum::GREEN, {this, [this] { OnClickConfirmBtn(); }});
    m_ConfirmBtn->ShowText(Format::GetTextData(kConfirm));
}

void UIGuildCreateInputWindow::Pop(eMode mode, Ref<ui::Label> clickLabel) {
    GetNode()->SetActive(true);
    FlowMgr::RefreshDepth(GetNode());
    // Pairs with RemoveUI in OnClickCloseBtn; the action handed over is the one that the close
    // button runs.
    UIManager::Instance().AddUI(GetNode(), {this, &UIGuildCreateInputWindow::OnClickCloseBtn});
    m_CurrMode = mode;
    m_ClickLabel = clickLabel;
    m_IsVerified = false;
    const bool name = mode == GUILD_NAME;
    m_WindowFrame->SetTitle(Format::GetTextData(name ? kNameWindowTitle : kShortNameWindowTitle));
    m_Input->limit = Limit();
    m_Input->SetValueQuietly("");
    m_Input->SetPlaceholder(Format::GetTextData(kPlaceholder));
    m_Input->label->SetColor(kGrey);
    m_LengthLabel->SetText(Format::Fill("0/{0}", Limit()));
    m_MsgLabel->SetText(Format::GetTextData(Rule()));
    m_VerifyPassIcon->SetActive(false);
    m_VerifyFailedIcon->SetActive(false);
    SetButton();
    // SetButton has just set the button up as green, so the grey has to come after it: nothing is
    // verified yet.
    m_ConfirmBtn->SetStatus(ButtonEnum::GRAY);
    m_Input->SetFocused(true);
}

void UIGuildCreateInputWindow::VerifyInput() {
    // Signs that a name may not hold go as they are typed. The counter counts the room that the text takes, where a
    // letter beyond A to Z takes two or three: letters that find no room stay as typed, marked and refused with the
    // reason, so that nothing typed is lost unseen.
    constexpr int kAnyRoom = 1 << 20;
    // The huge limit keeps Clean from dropping characters for want of room, so what goes is a sign
    // that the kind refuses or a misplaced space: a name typed as A, two spaces and B keeps just
    // one of the spaces.
    const std::string cleaned = GuildNameRules::Clean(Kind(), Text(), kAnyRoom);
    if (cleaned != Text()) m_Input->SetValueQuietly(cleaned);
    const bool noRoom = GuildNameRules::Room(Text()) > Limit();
    m_MsgLabel->SetText(noRoom ? Format::Text(kNoRoom, Limit()) : Format::GetTextData(Rule()));
    const std::string text = Text();
    const int length = GuildNameRules::Length(text);
    // The minimum counts UTF-16 units, but the limit counts bytes. Three letters of two bytes each
    // have length 3 and room 6, so with a minimum of 3 and a limit of 5 they would be long enough
    // and still be refused by IsAllowed.
    m_IsVerified = length >= Minimum() && GuildNameRules::IsAllowed(Kind(), text, Limit());
    const Color color = text.empty() ? kGrey : m_IsVerified ? Color::White() : Format::GetResRedColor();
    m_Input->label->SetColor(color);
    m_Input->SetTextColor(color);
    m_LengthLabel->SetText(Format::Fill("{0}/{1}", GuildNameRules::Room(text), Limit()));
    m_VerifyPassIcon->SetActive(m_IsVerified);
    m_VerifyFailedIcon->SetActive(!m_IsVerified);
    m_ConfirmBtn->SetStatus(m_IsVerified ? ButtonEnum::GREEN : ButtonEnum::GRAY);
}

void UIGuildCreateInputWindow::OnClickConfirmBtn() {
    // The result of the last VerifyInput decides here, not the button's colour.
    if (!m_IsVerified) return;
    // The label is written before the callback, because CheckCreateBtnStatus reads the labels to
    // decide whether the guild can be founded.
    if (m_ClickLabel) m_ClickLabel->SetText(Text());
    if (m_OnClickConfirmBtn) m_OnClickConfirmBtn();
    OnClickCloseBtn();
}

// Also the last step of a confirmed entry. Closing by itself does not touch the label, so
// cancelling keeps the earlier tag or name.
void UIGuildCreateInputWindow::OnClickCloseBtn() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    GetNode()->SetActive(false);
}

// The window

void UIGuildCreate::SetUp() {
    GuildManager::RegisterOnRecvGuildInfo({this, &UIGuildCreate::OnRecvGuildInfo});
    // The draft starts over on each SetUp, with the default language; the same index gives the
    // language label its text further down.
    m_GuildInfo = GuildInfo{};
    m_GuildInfo.language = GetDefaultLanguageIndex();
    SetTitle();

    const Ref<Node> root = GetNode();
    m_GuildFlag = Child<GuildFlag>("CreateInfo/GuildIconInfo/GuildFlagRoot/GuildFlag");
    m_GuildFlag->SetUp();
    m_TerritorySprite = Child<ui::Sprite>("CreateInfo/GuildIconInfo/TerritorySprite");
    const Ref<UniversalButton> edit = Child<UniversalButton>("CreateInfo/GuildIconInfo/EditBtn/UniversalButton");
    edit->SetUp(ButtonEnum::BLUE, {this, [this] { OnClickEditIconBtn(); }});
    edit->ShowText(Format::GetTextData(kEditIcon));

    SetTextAt(root, "CreateInfo/ShortName/TitleLabel", Format::GetTextData(kShortNameTitle));
    OnButton(root, "CreateInfo/ShortName/Btn", {this, [this] { OnClickShortNameBtn(); }});
    m_ShortNameLabel = Child<ui::Label>("CreateInfo/ShortName/Label");
    SetTextAt(root, "CreateInfo/Name/TitleLabel", Format::GetTextData(kNameTitle));
    OnButton(root, "CreateInfo/Name/Btn", {this, [this] { OnClickNameBtn(); }});
    m_NameLabel = Child<ui::Label>("CreateInfo/Name/Label");
    // Typed text is never markup, so the tag and name that the player types show as they stand.
    m_ShortNameLabel->SetMarkup(false);
    m_NameLabel->SetMarkup(false);

    SetTextAt(root, "CreateInfo/Announcement/TitleLabel", Format::GetTextData(kAnnouncementTitle));
    m_AnnouncementInput = Child<ui::TextInput>("CreateInfo/Announcement/InputField");
    m_AnnouncementInput->limit = ANNOUNCEMENT_CHARACTER_LIMIT;

    SetTextAt(root, "CreateInfo/RecruitSetting/TitleLabel", Format::GetTextData(kRecruitTitle));
    m_RecruitLabel = Child<ui::Label>("CreateInfo/RecruitSetting/Label");
    m_RecruitLabel->SetText(Format::GetTextData(kAnyoneJoins));
    OnButton(root, "CreateInfo/RecruitSetting/LeftBtn", {this, &UIGuildCreate::OnClickChangeRecruitSettingBtn});
    OnButton(root, "CreateInfo/RecruitSetting/RightBtn", {this, &UIGuildCreate::OnClickChangeRecruitSettingBtn});

    SetTextAt(root, "CreateInfo/LanguageSetting/TitleLabel", Format::GetTextData(kLanguageTitle));
    m_LanguageLabel = Child<ui::Label>("CreateInfo/LanguageSetting/Label");
    m_LanguageLabel->SetText(GetLangTextByIndex(m_GuildInfo.language));
    OnButton(root, "CreateInfo/LanguageSetting/SelectBtn", {this, &UIGuildCreate::OnClickSelectLanguageBtn});

    m_CreateBtnCtrl = Child<UniversalButton>("CreateInfo/CreateBtn/UniversalButton");
    // SetButton prepares the control whose status CheckCreateBtnStatus sets, and the check also
    // reads the tag and name labels, so both calls come after those have been found.
    SetButton();
    CheckCreateBtnStatus();
    SetInputWindow();
    RandomGenerateIcon();
    InitData();
}

void UIGuildCreate::SetTitle() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top04");
    title->SetActive(true);
    title->RegisterOnBack({this, &UIGuildCreate::OnClickBackBtn});
    title->RegisterOnClose({this, &UIGuildCreate::OnClickCloseBtn});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));
}

void UIGuildCreate::SetButton() {
    m_CreateBtnCtrl->SetUp();
    m_CreateBtnCtrl->OnClickBtn = {this, &UIGuildCreate::OnClickCreateBtn};
    m_CreateBtnCtrl->ShowIconTextValue(
        ResourceType::CREDIT, Format::GetTextData(kFound),
        std::to_string(static_cast<int>(SysPluginData::GetModulusValue(kFoundingPrice))));
}

void UIGuildCreate::SetInputWindow() {
    m_InputWindow = Child<UIGuildCreateInputWindow>("InputWindow");
    m_InputWindow->SetUp();
    m_InputWindow->m_OnClickConfirmBtn = {this, [this] { CheckCreateBtnStatus(); }};
    m_InputWindow->GetNode()->SetActive(false);
}

void UIGuildCreate::CheckCreateBtnStatus() {
    // The labels have to hold the minimum lengths, in UTF-16 units; the upper limits were checked
    // before the pop-up wrote them. Credits do not enter into the status chosen here, but go to
    // the button separately through IsValueEnough.
    const bool ready = GuildNameRules::Length(m_ShortNameLabel->Text()) >= SHORT_NAME_CHARACTER_MINIMUM &&
                       GuildNameRules::Length(m_NameLabel->Text()) >= NAME_CHARACTER_MINIMUM;
    m_CreateBtnCtrl->SetStatus(ready ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    m_CreateBtnCtrl->IsValueEnough(IsResEnough());
}

bool UIGuildCreate::IsResEnough() {
    return SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >=
           SysPluginData::GetModulusValue(kFoundingPrice);
}

void UIGuildCreate::RandomGenerateIcon() {
    std::vector<uint16_t> icon(kIconParts);
    for (uint16_t& part : icon) part = static_cast<uint16_t>(engine::Random::Global().Range(0, kIconChoices));
    // The drawn icon goes into the draft as well as on screen, so a player who leaves the editor
    // alone founds the guild with the flag shown. The copy checks no size: the draft's icon must
    // have room for all six parts.
    std::ranges::copy(icon, m_GuildInfo.icon.begin());
    ShowIcon(icon);
}

void UIGuildCreate::ShowIcon(const std::vector<uint16_t>& iconArray) {
    m_GuildFlag->SetGuildIconInfo(iconArray);
    // An array too short to hold the colour part falls back to colour 0.
    const uint16_t colour = iconArray.size() > TERRITORY_COLOR_INDEX ? iconArray[TERRITORY_COLOR_INDEX] : 0;
    if (m_TerritorySprite) m_TerritorySprite->SetColor(GalaxyGuildAreaLogicGridList::GenterateColorByIconID(colour));
}

uint16_t UIGuildCreate::GetDefaultLanguageIndex() {
    const int game = SysPlugin::Sys_GetLanguage_EnumVersion();
    for (const LanguageOfGame& language : kGuildLanguages) {
        if (language.game != game) continue;
        // A match without language data gives 0, as does a game language that is not in the table.
        return SysPluginPlayer::GetLanguageData(language.guild) ? language.guild : 0;
    }
    return 0;
}

std::string UIGuildCreate::GetLangTextByIndex(int langIndex) {
    const std::vector<std::string>& texts = SysPlugin::instance->GetGuildLanguageTexts();
    // An empty list has to leave here: the clamp's upper bound would be -1, below its lower one,
    // and there would be nothing to fetch.
    if (texts.empty()) return {};
    // An index outside the list is pulled to its nearest end: with 17 texts, 20 reads text 16 and
    // -1 reads text 0.
    return texts.at(static_cast<size_t>(std::clamp(langIndex, 0, static_cast<int>(texts.size()) - 1)));
}

void UIGuildCreate::OnClickEditIconBtn() {
    GuildManager::ShowGuildChangeIconWindow(
        m_GuildInfo, Format::GetMaxPanelDepth(GetNode()) + 1, {this, &UIGuildCreate::OnClickIconWindowCloseBtn},
        {this, [this](const std::vector<uint16_t>& icon) { OnClickIconWindowConfirmBtn(icon); }}, 0, true);
}

void UIGuildCreate::OnClickIconWindowConfirmBtn(const std::vector<uint16_t>& iconArray) {
    for (size_t i = 0; i < std::min(iconArray.size(), m_GuildInfo.icon.size()); ++i) m_GuildInfo.icon[i] = iconArray[i];
    ShowIcon(iconArray);
}

void UIGuildCreate::OnClickShortNameBtn() {
    m_InputWindow->Pop(UIGuildCreateInputWindow::GUILD_SHORT_NAME, m_ShortNameLabel);
}

void UIGuildCreate::OnClickNameBtn() {
    m_InputWindow->Pop(UIGuildCreateInputWindow::GUILD_NAME, m_NameLabel);
}

void UIGuildCreate::ShowRecruitSetting() {
    m_RecruitLabel->SetText(Format::GetTextData(m_GuildInfo.is_need_application ? kNeedsApproval : kAnyoneJoins));
}

void UIGuildCreate::OnClickChangeRecruitSettingBtn() {
    // Both arrows come here, since with two states either direction is the same flip.
    m_GuildInfo.is_need_application = m_GuildInfo.is_need_application ? 0 : 1;
    ShowRecruitSetting();
}

void UIGuildCreate::OnClickSelectLanguageBtn() {
    LangInfo current;
    PopWindowManager::instance->SetLanguageWindow(
        m_GuildInfo.language, current, {this, &UIGuildCreate::OnClickLangWindowCloseBtn},
        {this, &UIGuildCreate::OnClickLangWindowConfirmBtn}, LanguageWindowType::GUILD, false);
}

void UIGuildCreate::OnClickLangWindowCloseBtn() {
    GetNode()->SetActive(true);
}

void UIGuildCreate::OnClickLangWindowConfirmBtn(const LangInfo& langInfo) {
    m_GuildInfo.language = static_cast<uint16_t>(langInfo.langIndex);
    m_LanguageLabel->SetText(langInfo.langText);
}

void UIGuildCreate::OnClickCreateBtn() {
    // Without this check a tap could open the credit dialog while the tag or name is still too
    // short.
    if (m_CreateBtnCtrl->GetStatus() != ButtonEnum::GREEN) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT,
                                    static_cast<int>(SysPluginData::GetModulusValue(kFoundingPrice)),
                                    {this, [this](int) { OnClickDoubleCheckCreateBtn(); }});
}

void UIGuildCreate::OnClickDoubleCheckCreateBtn() {
    // A name may end in one space, since Accepts judges a space by what stands before it; "Red Fox
    // " is sent as "Red Fox". A tag can hold no space and needs no trimming.
    m_GuildInfo.name = engine::Trim(m_NameLabel->Text());
    m_GuildInfo.short_name = m_ShortNameLabel->Text();
    // The announcement becomes the guild's inner declaration; the outer one stays as the draft had
    // it.
    m_GuildInfo.inner_declaration = m_AnnouncementInput->Value();
    GuildManager::CreateGuild(m_GuildInfo);
}

void UIGuildCreate::OnRecvGuildInfo(int, int) {
    GuildManager::RegisterOnRecvGuildInfo(nullptr);
    FlowMgr::instance->CloseAllUI(true);
}

void UIGuildCreate::OnClickBackBtn() {
    FlowMgr::instance->UnLoadScene(Scene::GuildCreate);
}

void UIGuildCreate::OnClickCloseBtn() {
    FlowMgr::instance->CloseAllUI(true);
}

void UIGuildCreate::OnDestroyed() {
    // Leaving by the back or close button does not itself withdraw the handler, so that happens
    // here; otherwise GuildManager could be left with an action aimed at a destroyed window.
    GuildManager::UnRegisterOnRecvGuildInfo({this, &UIGuildCreate::OnRecvGuildInfo});
}
