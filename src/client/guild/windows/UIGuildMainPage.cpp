/*
 * Fills a guild page from the player's own guild record and opens the feature scenes behind its
 * buttons. SetUp has to run first: it finds the nodes and labels, wires the buttons and subscribes
 * to the territory manager, and the other methods work on what it stored. ShowPage then reads the
 * record, refreshes the badges and registers for job changes, a registration that HidePage takes
 * back. Four badges are read straight from RedPointManager, while the territory badge waits for
 * the territory manager to report a completed query. Several button handlers hide the main
 * window's root once the new scene has loaded.
 */
#include "client/guild/windows/UIGuildMainPage.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildGiftMain.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "client/guild/features/UI_Guild_TerritoryMgr.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/guild/windows/UI_Guild_Main_SettingPage_New.h"
#include "client/mail/MailManager.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/NormalScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UIGuildMainPage);

namespace {

constexpr TextId kNoGuild{208114003}, kStoreClosed{208090004};

// Ties a button's node path, relative to the page, to its label text and its click handler. The
// handlers have to be public members, because this table stands outside the class and takes their
// addresses.
struct FeatureButton {
    std::string_view path;
    TextId label;
    void (UIGuildMainPage::*handler)();
};

// SetUp walks this table, so a new feature button needs a row here and a node at that path with
// children named "Btn" and "Label". Only the pairing within a row matters, not the order of the
// text ids: the warehouse row has 208010008 and stands before the technology row with 208010005.
constexpr FeatureButton kButtons[] = {
    {"Btns/WarBtn", 208010001, &UIGuildMainPage::OnClickWarBtn},
    {"Btns/StarRingBtn", 208010002, &UIGuildMainPage::OnClickStarRingBtn},
    {"Btns/TerritoryBtn", 208010003, &UIGuildMainPage::OnClickTerritoryBtn},
    {"Btns/HelpBtn", 208010004, &UIGuildMainPage::OnClickHelpBtn},
    {"Btns/WarehouseBtn", 208010008, &UIGuildMainPage::OnClickWarehouseBtn},
    {"Btns/TechnologyBtn", 208010005, &UIGuildMainPage::OnClickTechnologyBtn},
    {"Btns/GiftBtn", 208010006, &UIGuildMainPage::OnClickGiftBtn},
    {"Btns/ShopBtn", 208010007, &UIGuildMainPage::OnClickShopBtn},
};

// Does nothing for a missing node, so an optional button can be absent from the layout. Otherwise
// the button component is added on demand and its click action is set.
void OnTap(const Ref<Node>& node, Action<> action) {
    if (node) node->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
}

// Level flag that decides whether the player's job controls the mail button. SetUp and
// OnRecvGuildJobModify both ask it, and while it is off neither of them changes the button's
// visibility.
bool MailConfirmIsOpen() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::GUILD_MEMBER_MAIL_CONFIRM);
}

// A guild id of 0 stands for having no guild.
bool HasOwnGuild() {
    return GuildManager::GetSelfGuildID() != 0;
}

}  // namespace

void UIGuildMainPage::SetUp(Ref<UI_TitleController> titleCtrl) {
    m_TitleCtrl = titleCtrl;
    m_GuildFlag = Child<GuildFlag>("GuildIconInfo/GuildFlagRoot/GuildFlag");
    m_GuildFlag->SetUp();

    m_MailBtnObj = Child("MailBtn");
    OnTap(m_MailBtnObj, {this, &UIGuildMainPage::OnClickMailBtn});
    // With the flag off, the button keeps the visibility it has in the layout.
    if (MailConfirmIsOpen()) ShowMailButtonByAuthority();

    m_GuildShortNameLabel = Child<ui::Label>("GuildInfo/GuildShortNameLabel");
    m_GuildNameLabel = Child<ui::Label>("GuildInfo/GuildNameLabel");
    m_PowerLabel = Child<ui::Label>("GuildInfo/PowerLabel");
    m_LeaderLabel = Child<ui::Label>("GuildInfo/LeaderLabel");
    m_TerritoryLabel = Child<ui::Label>("GuildInfo/TerritoryLabel");
    m_GiftLabel = Child<ui::Label>("GuildInfo/GiftLabel");
    m_MemberLabel = Child<ui::Label>("GuildInfo/MemberLabel");

    // The announcement is a single list item cloned from a template. Its label is kept because
    // FillGuildInfo writes the text into it and OnClickTranslate hands it to the translator.
    const Ref<Node> item = LoadPart(GUILD_MAIN_ANNOUNCEMENT_ITEM_PATH)->Clone(GetNode());
    m_AnnouncementItemLabel = item->Find<ui::Label>("Label");
    if (!m_TranslateObj) m_TranslateObj = Find("AnnouncementInfo/Btn_Translate (2)");
    // OnClickTranslate takes a node, unlike the other click handlers, so a lambda supplies it and
    // reads m_TranslateObj at the time of the click.
    OnTap(m_TranslateObj, {this, [this] { OnClickTranslate(m_TranslateObj); }});
    m_AnnouncementScrollView = Child<NormalScrollView>("AnnouncementInfo/NormalScrollView");
    m_AnnouncementScrollView->SetUp();
    m_AnnouncementScrollView->AddItem(item);

    for (const FeatureButton& button : kButtons) {
        const Ref<Node> node = Child(button.path);
        OnTap(node->Child("Btn"), {this, button.handler});
        SetTextAt(node, "Label", Format::GetTextData(button.label));
    }
    m_WarRedPoint = Find("Btns/WarBtn/Redpoint");
    m_TerritoryRedPoint = Find("Btns/TerritoryBtn/Redpoint");
    m_HelpRedPoint = Find("Btns/HelpBtn/Redpoint");
    m_TechRedPoint = Find("Btns/TechnologyBtn/Redpoint");
    m_GiftRedPoint = Find("Btns/GiftBtn/Redpoint");
    // The badges start hidden, so none shows a stale or placeholder count before its data has been
    // read. The territory badge stays hidden until QueryTerritoryDataCompleteCallback runs.
    for (const Ref<Node>& badge : {m_WarRedPoint, m_TerritoryRedPoint, m_HelpRedPoint, m_TechRedPoint, m_GiftRedPoint})
        ShowIfPresent(badge, false);

    GuildTerritoryUIManager& territory = GuildTerritoryUIManager::Instance();
    // Removing the handler before adding it keeps the subscription single if SetUp runs again. The
    // manager's own SetUp comes last, when the label and badge that the callback writes to have
    // already been found.
    territory.QueryDataCompleteEvent -= {this, &UIGuildMainPage::QueryTerritoryDataCompleteCallback};
    territory.QueryDataCompleteEvent += {this, &UIGuildMainPage::QueryTerritoryDataCompleteCallback};
    territory.SetUp();
}

void UIGuildMainPage::ShowPage() {
    // The title controller is handed in by the caller of SetUp and may hold a handler from
    // elsewhere, so it is cleared each time this page is shown.
    m_TitleCtrl->RegisterOnPromit(nullptr);
    GetNode()->SetActive(true);
    FillGuildInfo();
    RefreshRedPoint();
    // A pending quest jump is handled once the page is filled. Reference 13 opens the help scene
    // as if its button had been clicked; another reference opens nothing here. The parameters are
    // cleared in both cases, so the same jump is not repeated when the page is next shown.
    if (FlowMgr::QuestGotoType == FlowMgr::GotoUIPage) {
        constexpr int kHelpPage = 13;
        if (FlowMgr::QuestGotoRef == kHelpPage) OnClickHelpBtn();
        FlowMgr::ClearGoToPara();
    }
    // Pairs with the null registration in HidePage; OnDestroyed also unregisters, which covers a
    // page destroyed while it is still shown.
    GuildManager::RegisterOnGuildJobChangeForGuildMainPage({this, &UIGuildMainPage::OnRecvGuildJobModify});
    UI_Guild_Main_SettingPage_New::ResumeDisbandCountdown();
}

void UIGuildMainPage::FillGuildInfo() {
    // Without a guild, an empty record takes the place of the missing one, so the labels are
    // rewritten from default values rather than keeping the last guild's figures. The copy is
    // stored because ShownGuild returns a reference to it.
    m_SelfGuildInfo = GuildManager::GetSelfGuildInfo().Or({});
    const GuildInfo& guild = m_SelfGuildInfo;
    m_GuildFlag->SetGuildIconInfo(guild.icon);
    m_GuildShortNameLabel->SetText(GuildTexts::Tag(guild.short_name));
    m_GuildNameLabel->SetText(GuildTexts::Plain(guild.name));
    m_PowerLabel->SetText(GuildTexts::Power(guild.combat_point));
    m_LeaderLabel->SetText(GuildTexts::Plain(guild.head_name));
    // First value for this label, taken from the guild record. QueryTerritoryDataCompleteCallback
    // later overwrites it with the territory manager's own count.
    m_TerritoryLabel->SetText(std::to_string(guild.satelliteCount));
    m_GiftLabel->SetText(GuildTexts::GiftLevel(guild));
    m_MemberLabel->SetText(GuildTexts::Members(guild));
    m_AnnouncementItemLabel->SetText(GuildTexts::Declaration(guild.inner_declaration));
    // The new text can change the item's height, so the items are arranged again before the scroll
    // view is repositioned.
    m_AnnouncementScrollView->TableReposition();
    m_AnnouncementScrollView->ScrollViewReposition();
}

void UIGuildMainPage::HidePage() {
    GuildManager::RegisterOnGuildJobChangeForGuildMainPage(nullptr);
    GetNode()->SetActive(false);
}

void UIGuildMainPage::ShowMailButtonByAuthority() {
    ShowIfPresent(m_MailBtnObj, GuildManager::CheckJobAuthority(GuildManager::MAIL, GuildManager::GetSelfJob()));
}

// The second argument, left unnamed, is not used: ShowMailButtonByAuthority asks GuildManager for
// the player's current job instead of relying on the event's value.
void UIGuildMainPage::OnRecvGuildJobModify(int64_t playerId, int64_t) {
    if (playerId != SysPluginPlayer::GetUserID() || !MailConfirmIsOpen()) return;
    ShowMailButtonByAuthority();
}

// Red points

void UIGuildMainPage::RefreshRedPoint() {
    RefreshWarRedPoint();
    RefreshTerritoryRedPoint();
    RefreshHelpRedPoint();
    RefreshTechRedPoint();
    RefreshGiftRedPoint();
}

// Copies one red point's state onto a badge. With m_IsShow set and a count of 3 the badge appears
// with "3"; with it unset the badge is hidden and its label keeps the old text, which is rewritten
// before the badge is shown again. The type travels as an int, so the header does not need the
// RedPointType enum.
void UIGuildMainPage::ShowBadge(const Ref<Node>& badge, int redPointType) {
    if (!badge) return;
    const RedPointData& point = RedPointManager::Instance().GetRedPointData(static_cast<RedPointType>(redPointType));
    badge->SetActive(point.m_IsShow);
    if (point.m_IsShow) SetTextAt(badge, "Label", std::to_string(point.m_Count));
}

void UIGuildMainPage::RefreshWarRedPoint() {
    ShowBadge(m_WarRedPoint, static_cast<int>(RedPointType::GUILD_MAIN_UI_WAR));
}

void UIGuildMainPage::RefreshHelpRedPoint() {
    ShowBadge(m_HelpRedPoint, static_cast<int>(RedPointType::GUILD_MAIN_UI_HELP));
}

void UIGuildMainPage::RefreshTechRedPoint() {
    ShowBadge(m_TechRedPoint, static_cast<int>(RedPointType::GUILD_MAIN_UI_TECH));
}

void UIGuildMainPage::RefreshGiftRedPoint() {
    ShowBadge(m_GiftRedPoint, static_cast<int>(RedPointType::GUILD_MAIN_UI_GIFT));
}

// Unlike its siblings, this one does not touch the badge. It asks the territory manager to
// refresh, and the badge is updated in QueryTerritoryDataCompleteCallback.
void UIGuildMainPage::RefreshTerritoryRedPoint() {
    GuildTerritoryUIManager::Instance().RefreshGuildTerritoryInfo();
}

// Subscribed from SetUp until OnDestroyed, so it can also run while the page is hidden. It updates
// the satellite count and the badge independently, each only if its node was found.
void UIGuildMainPage::QueryTerritoryDataCompleteCallback() {
    if (m_TerritoryLabel) {
        m_TerritoryLabel->SetText(std::to_string(GuildTerritoryUIManager::Instance().GetOwnedSatelliteCount()));
    }
    if (!m_TerritoryRedPoint) return;
    const RedPointData& point = RedPointManager::Instance().GetRedPointData(RedPointType::GUILD_MAIN_UI_TERRITORY);
    m_TerritoryRedPoint->SetActive(point.m_IsShow);
    // The territory badge is a plain mark: its label is emptied, so no count is shown even though
    // the red point data has one.
    SetTextAt(m_TerritoryRedPoint, "Label", "");
}

// The feature buttons

Ref<Node> UIGuildMainPage::MainRoot() const {
    Ref<Node> root = GetNode();
    while (root->Parent()) root = root->Parent();
    return root;
}

// One more than the highest panel depth under this page, so that a panel opened at this depth
// draws above it. With a highest depth of 20 the result is 21.
int UIGuildMainPage::DepthAbove() const {
    return Format::GetMaxPanelDepth(GetNode()) + 1;
}

void UIGuildMainPage::OnClickWarBtn() {
    // The red points are passed along as a callback, since the counts may have changed by the time
    // the player comes back.
    FlowMgr::instance->ShowRallyInfoScene({this, &UIGuildMainPage::RefreshRedPoint});
}

void UIGuildMainPage::OnClickStarRingBtn() {
    PopWindowManager::instance->ShowStellarListWindow();
}

void UIGuildMainPage::OnClickTerritoryBtn() {
    FlowMgr::instance->ShowScene<UI_Guild_TerritoryMgr>(
        Scene::GuildTerritory, {this, [this](Ref<UI_Guild_TerritoryMgr> territory) {
                                    // Set before the scene's SetUp, so the back action is in place
                                    // when the scene starts. The main window is not hidden on this
                                    // path.
                                    territory->OnClickBackBtn = {this, &UIGuildMainPage::RefreshRedPoint};
                                    territory->SetUp();
                                }});
}

void UIGuildMainPage::OnClickHelpBtn() {
    FlowMgr::instance->ShowScene<UI_Guild_HelpMgr>(Scene::GuildHelp, {this, [this](Ref<UI_Guild_HelpMgr> help) {
                                                                          help->SetUp();
                                                                          help->PageEnter(UI_Guild_HelpMgr::SPEED_UP,
                                                                                          true);
                                                                          // The root is hidden only in the callback, after the
                                                                          // help page has been set up and entered, so the main
                                                                          // window stays visible while the scene loads.
                                                                          MainRoot()->SetActive(false);
                                                                      }});
}

void UIGuildMainPage::OnClickWarehouseBtn() {
    FlowMgr::instance->LoadScene(Scene::GuildDepository, nullptr,
                                 {this, [this](Ref<engine::Scene>) { MainRoot()->SetActive(false); }});
}

void UIGuildMainPage::OnClickTechnologyBtn() {
    FlowMgr::instance->ShowScene<UI_Guild_TechMgr>(Scene::GuildTech, {this, [this](Ref<UI_Guild_TechMgr> tech) {
                                                                          tech->SetUp();
                                                                          // DepthAbove has to be measured before the next line
                                                                          // hides the root that contains this page.
                                                                          tech->PageEnter(DepthAbove());
                                                                          MainRoot()->SetActive(false);
                                                                      }});
}

void UIGuildMainPage::OnClickGiftBtn() {
    Taps::PlayConfirm();
    if (!HasOwnGuild()) return Msg::Show(kNoGuild);
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowGuildGiftScene();
}

void UIGuildMainPage::OnClickShopBtn() {
    Taps::PlayConfirm();
    // The store switch is checked before the guild, so a player who has no guild while the store
    // is closed sees the store message.
    if (!GuildManager::Instance().mIsGuildStoreSysOpen) return Msg::Show(kStoreClosed);
    if (!HasOwnGuild()) return Msg::Show(kNoGuild);
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->LoadScene(Scene::GuildStore, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene>) {
                                     const Ref<engine::Scene> main = FlowMgr::instance->GetScene(Scene::GuildMain);
                                     if (!main) return;
                                     for (const Ref<Node>& root : main->Roots()) {
                                         if (root->Name() != "UI Root") continue;
                                         root->SetActive(false);
                                         return;
                                     }
                                 }));
}

void UIGuildMainPage::OnClickMailBtn() {
    MailManager::Instance().OpenGuildSendMailScene(DepthAbove());
}

void UIGuildMainPage::OnClickTranslate(Ref<Node>) {
    Taps::PlayConfirm();
    // Without an SDK instance, the tap only plays its sound.
    if (VYXGameSDK::instance) VYXGameSDK::instance->Translator({m_AnnouncementItemLabel});
}

void UIGuildMainPage::OnDestroyed() {
    // The territory manager is reached through a global instance and can outlive the page, so the
    // subscription from SetUp has to be removed here, or the event would still refer to a
    // destroyed page.
    GuildTerritoryUIManager::Instance().QueryDataCompleteEvent -=
        {this, &UIGuildMainPage::QueryTerritoryDataCompleteCallback};
    GuildManager::UnRegisterOnGuildJobChangeForGuildMainPage({this, &UIGuildMainPage::OnRecvGuildJobModify});
}
