/*
 * Runs the guild technology scene. SetUp binds the title bar, the two resource labels, the tree
 * page and the tabs; PageEnter then sets the depths, starts the tree and fills the labels. SetUp
 * has to come first, because PageEnter and RefreshGuildRes use the parts it finds without checking
 * them. A tab click reaches the tree as a gather number. Back and close both stay on the page
 * while IsBusy holds.
 */
#include "client/guild/features/UI_Guild_TechMgr.h"

#include <algorithm>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/guild/views/GuildTexts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(UI_Guild_TechMgr);

namespace {

constexpr TextId kTitle{208070001};
constexpr int kPages[] = {201, 202, 203};
constexpr std::string_view kTabSprites[] = {"Icon_Tab_Development", "Icon_Tab_Territory", "Icon_Tab_War"};

}  // namespace

void UI_Guild_TechMgr::SetUp() {
    panel_ = GetComponent<ui::Panel>();
    // The page's title bar is Top04; an older layout's Top03 is hidden.
    ShowIfPresent(engine::FindOptional(GetNode(), "Top03"), false);
    ui_TitleCtrl_ = Child<UI_TitleController>("Top04");
    ui_TitleCtrl_->SetActive(true);
    ui_TitleCtrl_->RegisterOnBack({this, &UI_Guild_TechMgr::BackPrevPage_});
    ui_TitleCtrl_->RegisterOnClose({this, &UI_Guild_TechMgr::CloseGuildScene_});
    ui_TitleCtrl_->RegisterOnPromit(nullptr);
    ui_TitleCtrl_->SetUp(false);
    ui_TitleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    creditLabel_ = Child<ui::Label>("Res/CreditLabel");
    contributionLabel_ = Child<ui::Label>("Res/ContributionLabel");
    ui_Guild_TechTreePage_ = Child<UI_Guild_TechTreePage>("GuildTechTreePage");
    ui_Guild_TechTreePage_->SetUp();
    std::vector<std::string> titles, sprites;
    // A type without a row still adds an empty title, so titles and sprites keep the same length
    // and tab i keeps standing for kPages[i].
    for (size_t i = 0; i < std::size(kPages); ++i) {
        const Maybe<TechTypeData> type = SysPluginTech::GetTechTypeDataByID(kPages[i]);
        titles.push_back(type ? Format::GetTextData(type->m_NameID) : std::string{});
        sprites.emplace_back(kTabSprites[i]);
    }
    tabs_ = Child<LeftTabController>("Tab/TabLeft");
    tabs_->RegisterOnClickPage({this, &UI_Guild_TechMgr::OnClickTab_});
    tabs_->SetUp(titles, sprites, 0, nullptr, false);
}

void UI_Guild_TechMgr::PageEnter(int depth) {
    // The scene flow stacks each scene's panels above the last; the opener's depth only ever raises them.
    const int base = panel_ ? std::max(depth, panel_->Depth()) : depth;
    if (panel_) panel_->SetDepth(base);
    ui_Guild_TechTreePage_->Init();
    // If the opener passes 5 and the panel is already at 10, base is 10, the tree's scroll view
    // gets 12 and the technology info 13, above the tree.
    ui_Guild_TechTreePage_->SetGuildTechScrollviewDepth(base + 2);
    ui_Guild_TechTreePage_->SetGuildTechInfoDepth(base + 3);
    RefreshGuildRes();
}

void UI_Guild_TechMgr::RefreshGuildRes() {
    creditLabel_->SetText(GuildTexts::Power(SysPluginGuild::GetGuildCredit()));
    contributionLabel_->SetText(GuildTexts::Power(SysPluginGuild::GetGuildDonate()));
}

void UI_Guild_TechMgr::OnClickTab_(int tabIndex, int) {
    // Tabs count from 0, so with a lowest gather of 4, tab 2 spawns gather 6.
    ui_Guild_TechTreePage_->TechTreeSpawnByGather(ui_Guild_TechTreePage_->MinGather() + tabIndex);
}

bool UI_Guild_TechMgr::IsBusy() const {
    return GuildManager::Instance().IsUILock || TimeoutManager::Instance().isCountdown;
}

void UI_Guild_TechMgr::BackPrevPage_() {
    // The title bar decides with IsBusy as its test; without a title bar IsBusy decides alone.
    if (ui_TitleCtrl_ ? ui_TitleCtrl_->StaysWhileBusyOnBack({this, &UI_Guild_TechMgr::IsBusy}) : IsBusy()) return;
    // The opener's action runs before the scene is unloaded. Closing the whole guild scene does
    // not run it.
    OnClickBackBtn();
    UIGuildMain::ReturnToGuildMain();
    FlowMgr::instance->UnLoadScene(Scene::GuildTech);
}

void UI_Guild_TechMgr::CloseGuildScene_() {
    if (ui_TitleCtrl_ ? ui_TitleCtrl_->StaysOpenWhileBusy({this, &UI_Guild_TechMgr::IsBusy}) : IsBusy()) return;
    UIGuildMain::ReturnToGuildMain();
    GuildManager::CloseGuildScene();
}

void UI_Guild_TechMgr::OnDestroyed() {
    // If a newer scene object has already put itself here in OnCreated, it must stay registered.
    if (_instance == this) _instance = nullptr;
}
