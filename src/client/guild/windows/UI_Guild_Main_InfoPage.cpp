/*
 * Wires the buttons and texts of the guild's summary page to their handlers and keeps the summary
 * in step with the player's own guild. SetUp must come first, since PageEnter fills items that
 * SetUp looks up. From PageEnter on, news of the guild makes the page read the whole record again
 * from GuildManager rather than patch single fields. A tapped button either opens a scene or
 * window here, or runs an action that the owner registered. Callbacks that outlast a tap are tied
 * to the page by an owner, or are ownerless and capture nothing of it.
 */
#include "client/guild/windows/UI_Guild_Main_InfoPage.h"

#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "client/guild/views/GuildInfoItem.h"
#include "client/guild/views/UI_StatementWindow.h"
#include "client/home/services/exchange/ChangeHousePanel.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Guild_Main_InfoPage);

namespace {

constexpr TextId kDeclarationTitle{208000013}, kNotForMembers{199000005};
constexpr TextId kMessageBoard{849}, kPendingList{208110004};
constexpr int kTechDepth = 600, kChatDepth = 800;
constexpr TextId kComingSoon{100000036};

struct PageButton {
    std::string_view path;
    TextId label;
    void (UI_Guild_Main_InfoPage::*handler)();
};

// One row binds one button: SetUpPage_ looks up the path, sets the handler and writes the label.
// The handlers are public members because this table, outside the class, has to take their
// addresses.
constexpr PageButton kButtons[] = {
    {"GuildDetail/BtnTable/TechnologyButton", 208010005, &UI_Guild_Main_InfoPage::TransferToTechnologyScene_},
    // Named after what they open: the exchange house, and the reactor that the guild's cores charge, which the guild
    // page's "Store" and "Gifts" are not.
    {"GuildDetail/BtnTable/ShopButton", 900673, &UI_Guild_Main_InfoPage::TransferToShopScene_},
    {"GuildDetail/BtnTable/MailButton", 846, &UI_Guild_Main_InfoPage::TransferToMailScene_},
    {"GuildDetail/BtnTable/WarButton", 208010001, &UI_Guild_Main_InfoPage::TransferToWarScene_},
    {"GuildDetail/BtnTable/HelpButton", 208010004, &UI_Guild_Main_InfoPage::TransferToHelpScene_},
    {"GuildDetail/BtnTable/StellarButton", 208010002, &UI_Guild_Main_InfoPage::TransferToStellarListScene_},
    {"GuildDetail/BtnTable/ReactorButton", 208010010, &UI_Guild_Main_InfoPage::TransferToReactorScene_},
};

/// Made once for the process: a declaration is translated by no service yet.
const Action<>& TranslationAction() {
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid for whoever holds it.
    static const Action<> action = Action<>::Ownerless([] { Msg::Show(kComingSoon); });
    return action;
}

// Looks at the button's direct children only and takes the first that carries a label. Null means
// there is none, and SetUpPage_ then leaves the button's text as the scene has it.
Ref<ui::Label> FirstLabel(const Ref<Node>& button) {
    for (const Ref<Node>& child : button->Children()) {
        if (const Ref<ui::Label> label = child->Find<ui::Label>(".")) return label;
    }
    return nullptr;
}

// Dresses a SingleLineButton as a small blue text button. The component found is used without a
// test, so the path must exist under the node.
void SetUpTextButton(const Ref<Node>& under, std::string_view path, TextId text, Action<> tap) {
    const Ref<SingleLineButton> button = under->Child<SingleLineButton>(path);
    button->SetUp();
    button->SetStatus(ButtonEnum::BLUE_S);
    button->SetMode(ButtonEnum::TEXT);
    button->SetCenterText(Format::GetTextData(text));
    button->OnClickBtn = std::move(tap);
}

}  // namespace

// Leaves the page hidden; PageEnter is what shows it.
void UI_Guild_Main_InfoPage::SetUp(Ref<UI_TitleController> titleCtrl) {
    titleCtrl_ = titleCtrl;
    SetUpPage_();
    GetNode()->SetActive(false);
}

void UI_Guild_Main_InfoPage::SetUpPage_() {
    guildInfoItem2_ = Child<GuildInfoItem2>("GuildDetail/GuildInfo");
    guildInfoItem2_->SetUp();
    declarationItem_ = Child<DeclarationItem>("GuildDetail/Declaration");
    declarationItem_->SetUp();
    declarationItem_->RegisterOnClickTranslationBtn(TranslationAction());
    declarationItem_->SetTitleText(Format::GetTextData(kDeclarationTitle));
    for (const PageButton& entry : kButtons) {
        // The reactor's button comes with the reactor's scene.
        const Ref<Node> button = Find(entry.path);
        // An absent button is passed over, so one table serves scenes with and without it.
        if (!button) continue;
        button->GetOrAddComponent<ui::Button>()->onClick.Set({this, entry.handler});
        if (const Ref<ui::Label> label = FirstLabel(button)) label->SetText(Format::GetTextData(entry.label));
    }
    // Looked up with Find, as in the loop above, because this button may be absent; the field then
    // stays empty.
    reactorBtn_ = Find("GuildDetail/BtnTable/ReactorButton");
    technologyBtn_ = Child("GuildDetail/BtnTable/TechnologyButton");
    shopBtn_ = Child("GuildDetail/BtnTable/ShopButton");
    mailBtn_ = Child("GuildDetail/BtnTable/MailButton");
    warBtn_ = Child("GuildDetail/BtnTable/WarButton");
    helpBtn_ = Child("GuildDetail/BtnTable/HelpButton");
    stellarListBtn_ = Child("GuildDetail/BtnTable/StellarButton");
    helpBtnRedPoint_ = Child<ui::Sprite>("GuildDetail/BtnTable/HelpButton/Hint");
    // The red point starts hidden, whatever the scene has saved, until the owner calls
    // SetHelpBtnRedPoint.
    SetHelpBtnRedPoint(false);
    SetUpTextButton(GetNode(), "GuildDetail/MessageBoardButton/SingleLineButton", kMessageBoard,
                    {this, &UI_Guild_Main_InfoPage::TransferToMessageBoardScene_});
    SetUpTextButton(GetNode(), "GuildDetail/PendingListButton/SingleLineButton", kPendingList,
                    {this, &UI_Guild_Main_InfoPage::TransferToPendingListScene_});
}

// May run again without a PageLeave between, as happens when the technology page's back button
// calls it. Each run reads the guild and the job afresh.
void UI_Guild_Main_InfoPage::PageEnter() {
    GuildManager::RegisterOnRecvGuildChangeName({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeName_});
    GuildManager::RegisterOnRecvGuildChangeCodeName({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeCodeName_});
    GuildManager::RegisterOnRecvGuildChangeLanguage({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeLanguage_});
    GuildManager::RegisterOnRecvGuildChangeIcon({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeIcon_});
    GuildManager::RegisterOnRecvDismissGuild({this, &UI_Guild_Main_InfoPage::OnRecvDismissGuild_});
    GuildManager::RegisterOnRecvGuildDeclaration({this, &UI_Guild_Main_InfoPage::OnRecvGuildDeclaration_});
    LordInfoMgr::Instance().RegisterOnRecvPlayerNameChanged(
        {this, &UI_Guild_Main_InfoPage::OnRecvGuildLeaderChangeName_});
    if (titleCtrl_) titleCtrl_->RegisterOnClose({this, &UI_Guild_Main_InfoPage::ClickColseBtn_});
    // Without a guild of one's own an empty record is shown in place of the last one.
    const GuildInfo guild = GuildManager::GetSelfGuildInfo().Or({});
    SetGuildInfo_(guild);
    // Asked for only after the handlers are registered, because the text comes back through
    // OnRecvGuildDeclaration_ and not as a result here.
    GuildManager::GetGuildDeclaration(guild.guild_id, true);
    // A copy taken at entry. TransferToPendingListScene_ tests this copy and not the job of the
    // moment.
    isMemberJob_ = GuildManager::IsJobMember(GuildManager::GetSelfJob());
    GetNode()->SetActive(true);
}

// Gives up the guild news by registering null in the six GuildManager slots that PageEnter took,
// then hides the page. The nodes and the owner's actions are kept, so PageEnter can follow without
// another SetUp.
void UI_Guild_Main_InfoPage::PageLeave() {
    GuildManager::RegisterOnRecvGuildChangeName(nullptr);
    GuildManager::RegisterOnRecvGuildChangeCodeName(nullptr);
    GuildManager::RegisterOnRecvGuildChangeLanguage(nullptr);
    GuildManager::RegisterOnRecvGuildChangeIcon(nullptr);
    GuildManager::RegisterOnRecvDismissGuild(nullptr);
    GuildManager::RegisterOnRecvGuildDeclaration(nullptr);
    GetNode()->SetActive(false);
}

// Covers a page destroyed without PageLeave. It names the page's own handlers, where PageLeave
// registers null.
void UI_Guild_Main_InfoPage::OnDestroyed() {
    GuildManager::UnRegisterOnRecvGuildChangeName({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeName_});
    GuildManager::UnRegisterOnRecvGuildChangeCodeName({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeCodeName_});
    GuildManager::UnRegisterOnRecvGuildChangeLanguage({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeLanguage_});
    GuildManager::UnRegisterOnRecvGuildChangeIcon({this, &UI_Guild_Main_InfoPage::OnRecvGuildChangeIcon_});
    GuildManager::UnRegisterOnRecvDismissGuild({this, &UI_Guild_Main_InfoPage::OnRecvDismissGuild_});
    GuildManager::UnRegisterOnRecvGuildDeclaration({this, &UI_Guild_Main_InfoPage::OnRecvGuildDeclaration_});
}

// The page gives up its news and the page list is reset before the scene that holds them is
// closed.
void UI_Guild_Main_InfoPage::ClickColseBtn_() {
    PageLeave();
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_Main_InfoPage::SetGuildInfo_(const GuildInfo& guildInfo) {
    guildInfoItem2_->SetGuildInfo(guildInfo);
}

// Shared by the news of name, code name, language, icon and leader's name. Their arguments are not
// used: the record is fetched again, so it must already hold the change when the news is told. The
// declaration is not part of this and has its own handler.
void UI_Guild_Main_InfoPage::RefillFromOwnGuild_() {
    SetGuildInfo_(GuildManager::GetSelfGuildInfo().Or({}));
}

void UI_Guild_Main_InfoPage::OnRecvGuildDeclaration_(uint32_t, bool, const std::string& pDeclaration) {
    declarationItem_->SetDeclarationText(pDeclaration);
}

void UI_Guild_Main_InfoPage::SetHelpBtnRedPoint(bool isHint) {
    helpBtnRedPoint_->GetNode()->SetActive(isHint);
}

// The node's active state is the only record of the hint; no separate flag has to be kept equal to
// it.
bool UI_Guild_Main_InfoPage::HelpBtnRedPointShown() const {
    return helpBtnRedPoint_->GetNode()->IsActive();
}

// The test stands before the sound, so a button without an action neither clicks nor acts. With an
// action, the confirm sound comes first.
void UI_Guild_Main_InfoPage::RunIfSet_(const Action<>& action) {
    if (!action) return;
    Taps::PlayConfirm();
    action();
}

void UI_Guild_Main_InfoPage::TransferToReactorScene_() {
    RunIfSet_(OnTransferToReactorScene_);
}

void UI_Guild_Main_InfoPage::TransferToMailScene_() {
    RunIfSet_(OnTransferToMailScene_);
}

void UI_Guild_Main_InfoPage::TransferToWarScene_() {
    RunIfSet_(OnTransferToWarScene_);
}

void UI_Guild_Main_InfoPage::TransferToHelpScene_() {
    RunIfSet_(OnTransferToHelpScene_);
}

// Needs nothing from the owner. The callback carries this page as its owner because it hands the
// technology page a way back into PageEnter.
void UI_Guild_Main_InfoPage::TransferToTechnologyScene_() {
    Taps::PlayConfirm();
    FlowMgr::instance->ShowScene<UI_Guild_TechMgr>(Scene::GuildTech, {this, [this](Ref<UI_Guild_TechMgr> tech) {
                                                                          // Set before SetUp and PageEnter, so the way back is
                                                                          // in place when the technology page opens.
                                                                          tech->OnClickBackBtn = {
                                                                              this, &UI_Guild_Main_InfoPage::PageEnter};
                                                                          tech->SetUp();
                                                                          tech->PageEnter(kTechDepth);
                                                                      }});
}

void UI_Guild_Main_InfoPage::TransferToShopScene_() {
    Taps::PlayConfirm();
    FlowMgr::instance->LoadScene(Scene::ExchangeHouse, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
                                     // The panel's place in the scene is not fixed, so the roots
                                     // are searched in turn. The first panel found gets its back
                                     // button and ends the search; if no root has one, nothing is
                                     // done.
                                     for (const Ref<Node>& root : scene->Roots()) {
                                         const Ref<ChangeHousePanel> panel = root->FindInChildren<ChangeHousePanel>();
                                         if (!panel) continue;
                                         panel->ActiveBackBtn();
                                         return;
                                     }
                                 }));
}

void UI_Guild_Main_InfoPage::TransferToMessageBoardScene_() {
    Taps::PlayConfirm();
    // Read at the tap and captured by value, so the callback needs neither the page nor the guild
    // of a later moment.
    const uint32_t guild = GuildManager::GetSelfGuildID();
    FlowMgr::instance->ShowScene<UI_ChatMgr>(
        Scene::Chat, Action<Ref<UI_ChatMgr>>::Ownerless(
                         [guild](Ref<UI_ChatMgr> chat) { chat->ShowDiplomaticPage(guild, kChatDepth); }));
}

// The sound comes before the job test, so even a refused tap is heard. A plain member gets the
// message and the owner's action is not run; for other jobs it runs if it was given. This is why
// RunIfSet_ is not used: it would stay silent without an action.
void UI_Guild_Main_InfoPage::TransferToPendingListScene_() {
    Taps::PlayConfirm();
    if (isMemberJob_) return Msg::Show(kNotForMembers);
    if (OnTransferToPendingListScene_) OnTransferToPendingListScene_();
}

void UI_Guild_Main_InfoPage::TransferToStellarListScene_() {
    Taps::PlayConfirm();
    PopWindowManager::instance->ShowStellarListWindow();
}
