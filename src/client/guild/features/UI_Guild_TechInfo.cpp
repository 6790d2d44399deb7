/*
 * Shows one guild technology in one of two windows under a common host: one with the donation pane
 * while the technology can be worked on, the other with the prerequisites or a top-level note. The
 * host's Show stores the info and picks the window, which passes the info on to its own head with
 * icon, levels and effects. Refresh goes through Show again with the core's latest row, and Hide
 * closes both windows and the host. SetUp runs from the host downwards and has to come before a
 * Show, since it finds the child nodes.
 */
#include "client/guild/features/UI_Guild_TechInfo.h"

#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/guild/features/UI_Guild_TechDonateInfo.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/layout/AtlasManager.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelOrder.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_Guild_TechInfo);
REGISTER_COMPONENT(UI_Guild_TechLock);
REGISTER_COMPONENT(UI_Guild_TechUnLock);
REGISTER_COMPONENT(UI_Guild_TechConditionInfo);
REGISTER_COMPONENT(UI_Guild_TechDetial);
REGISTER_COMPONENT(UI_Guild_TechIcon);

namespace {

constexpr TextId kLevelName{782}, kCurrent{203030002}, kNext{994070004}, kNoneYet{208070004}, kLevel{100006008},
    kRequirements{100006031}, kTopReached{208070014}, kGo{100004003}, kNow{900721}, kLater{900722}, kNothingYet{900725},
    kTop{780};
constexpr int kCancelSound = 1004;
constexpr int kFrameWidth = 650, kFrameHeight = 340, kHeightPerCondition = 100, kFrameBase = 240;

// Gives an empty text when the group has no first-level row, so callers can set their label
// without a test.
std::string DescriptionOf(int group) {
    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group);
    return first ? Format::GetTextData(first->m_DescriptionID) : std::string{};
}

// Reads techData without testing it, so a caller has to return on a missing one first, as both
// windows' Show methods do.
std::string FrameTitle(const GuildTechInfo& info) {
    return Format::Text(kLevelName, info.currLV) + " " + Format::GetTextData(info.techData->m_NameID);
}

// The core's row of a group is the level that the guild works on; the level it holds is `currLV`.
bool IsAtTop(const GuildTechInfo& info) {
    // With a maxLV of 0 no level counts as the top: 0 of 0 is not topped, while 10 of 10 is.
    return info.maxLV > 0 && info.currLV >= info.maxLV;
}

/// The row of the level that the guild holds, none at level 0.
Maybe<TechData> HeldRow(const GuildTechInfo& info) {
    if (!info.techData || info.currLV < 1) return {};
    // Looked up by level because techData is the row being worked on: with currLV 3 this asks for
    // level 3, whatever level techData has.
    return TechnologyManager::GetDataByGroupAndLv(info.techData->m_Group, info.currLV);
}

/// The row of the level after the one held.
Maybe<TechData> NextRow(const GuildTechInfo& info) {
    if (!info.techData || IsAtTop(info)) return {};
    // At level 0 this asks for level 1, so a technology that has not been started still has a next
    // effect to show.
    return TechnologyManager::GetDataByGroupAndLv(info.techData->m_Group, info.currLV + 1);
}

void BindInfoButton(const Ref<Node>& button, const Action<>& action) {
    // A layout without the button is passed over. A node without a Button component gets one
    // below, so the layout need not carry it.
    if (!button) return;
    Taps::BindWithSound(button->GetOrAddComponent<ui::Button>(), action);
}

}  // namespace

// Gives the text of the row's first buff, so the row needs at least one entry in m_TechBuff.
// Nothing comes back when that buff has no data, and the callers then leave their label as it
// stands.
Maybe<std::string> GuildTechEffect(const TechData& row) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(row.m_TechBuff.at(0));
    if (!buff) return {};
    return TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID);
}

// The icon and the head

void UI_Guild_TechIcon::SetUp() {
    icon_ = Child<ui::Sprite>("Icon");
    mask_ = Find("Mask");
    lock_ = Find("Lock");
}

void UI_Guild_TechIcon::SetLock(bool isLock) {
    ShowIfPresent(mask_, isLock);
    ShowIfPresent(lock_, isLock);
}

void UI_Guild_TechIcon::SetIcon(std::string_view atlasName, std::string_view spriteName) {
    // The atlas goes in ahead of the sprite name, which belongs to it. When no atlas is found, the
    // icon keeps the one it has and still takes the name.
    if (const Ref<ui::Atlas> atlas = AtlasManager::Instance().GetAtlas(std::string(atlasName))) icon_->SetAtlas(atlas);
    icon_->SetSprite(spriteName);
}

void UI_Guild_TechDetial::SetUp() {
    guildTechIcon_ = Child<UI_Guild_TechIcon>("GuildTechIcon");
    guildTechIcon_->SetUp();
    description_ = Child<ui::Label>("Description");
    currentEffect_ = Child<ui::Label>("CurrentEffect");
    nextEffect_ = Child<ui::Label>("NextEffect");
    arrow_ = Find("Arrow");
    ShowIfPresent(arrow_, false);
}

// The isLock argument decides only the lock over the icon; levels and effects follow from the info
// alone.
void UI_Guild_TechDetial::SetData(const GuildTechInfo& info, bool isLock) {
    if (!info.techData) return;
    const TechData& tech = *info.techData;
    SetTextAt(GetNode(), "Tech_Name", Format::GetTextData(tech.m_NameID));
    int lowest = 0, highest = 0;
    // Both ends start at 0 and are filled in by this call; only the upper one is used. Level 3 in
    // a group that goes up to 10 reads 3/10, and the bar gets the share of 3 in 10.
    TechnologyManager::GetTechGroupLv(tech.m_Group, lowest, highest);
    SetTextAt(GetNode(), "LV", std::to_string(info.currLV) + "/" + std::to_string(highest));
    if (const Ref<ui::ProgressBar> bar = Find<ui::ProgressBar>("Progress")) {
        bar->SetValue(engine::Share(info.currLV, highest));
    }
    guildTechIcon_->SetLock(isLock);
    guildTechIcon_->SetIcon(tech.m_AtlasName.view(), tech.m_IconName.view());
    description_->SetText(DescriptionOf(tech.m_Group));
    const Maybe<TechData> held = HeldRow(info);
    // Level 0 has no held row, so the head says that there is nothing yet instead of showing an
    // effect that the guild has still to earn.
    if (!held) {
        currentEffect_->SetText(Format::Captioned(Format::GetTextData(kNow), Format::GetTextData(kNothingYet)));
    } else if (const Maybe<std::string> effect = GuildTechEffect(*held)) {
        currentEffect_->SetText(Format::Captioned(Format::GetTextData(kNow), *effect));
    }
    // The top is judged by info.maxLV, whereas the level label above takes the highest level of
    // the group from TechnologyManager.
    if (IsAtTop(info)) {
        ShowIfPresent(arrow_, false);
        nextEffect_->SetText(Format::Captioned(Format::GetTextData(kLater), Format::GetTextData(kTop)));
    } else if (const Maybe<TechData> next = NextRow(info)) {
        if (const Maybe<std::string> effect = GuildTechEffect(*next)) {
            nextEffect_->SetText(Format::Captioned(Format::GetTextData(kLater), *effect));
        }
    }
}

// A prerequisite

void UI_Guild_TechConditionInfo::SetUp() {
    ShowAt(GetNode(), "Icon", false);
    ShowAt(GetNode(), "Tech/Frame", false);
    titleLabel_ = Child<ui::Label>("TitleLabel");
    techLabel_ = Child<ui::Label>("TechLabel");
    preTechSprite = Child<ui::Sprite>("Tech/Tech_img");
    goButtonCtrl_ = Child("GoButton");
    SetTextAt(goButtonCtrl_, "Label", Format::GetTextData(kGo));
    Taps::BindWithSound(goButtonCtrl_->GetOrAddComponent<ui::Button>(),
                        {this, &UI_Guild_TechConditionInfo::ClickGoBtn_});
    // A slot stays hidden until SetConditionInfo gives it a technology, so slots without a
    // prerequisite take no part in the window.
    GetNode()->SetActive(false);
}

void UI_Guild_TechConditionInfo::SetConditionInfo(const Maybe<TechData>& techData) {
    // Stored even when empty, so that a hidden slot keeps no earlier technology for its Go button
    // to open.
    techData_ = techData;
    if (!techData) return GetNode()->SetActive(false);
    const std::string name = Format::GetTextData(techData->m_NameID);
    titleLabel_->SetText(name);
    // Level 0 gets the bare name; a row of level 3 gets the name followed by LV3.
    techLabel_->SetText(techData->m_LV != 0 ? name + " " + Format::Fill("LV{0}", techData->m_LV) : name);
    if (const Ref<ui::Atlas> atlas = AtlasManager::Instance().GetAtlas(techData->m_AtlasName.str())) {
        preTechSprite->SetAtlas(atlas);
    }
    preTechSprite->SetSprite(techData->m_IconName.view());
    // Go leads to a prerequisite that is still unfinished; a finished one shows without the
    // button.
    SetGoButton(!GuildManager::CheckGuildTechFinished(techData));
    GetNode()->SetActive(true);
}

void UI_Guild_TechConditionInfo::SetGoButton(bool shown) {
    goButtonCtrl_->SetActive(shown);
}

bool UI_Guild_TechConditionInfo::HasGoButton() const {
    return goButtonCtrl_->IsActive();
}

void UI_Guild_TechConditionInfo::ClickGoBtn_() {
    // Without a technology in the slot or a tree page to open it on, the tap does nothing.
    if (techData_ && UI_Guild_TechTreePage::instance)
        UI_Guild_TechTreePage::instance->PopUpTechTreeSpawnByGather(*techData_);
}

// The locked window

void UI_Guild_TechLock::SetUp() {
    TweenWindow::SetUp();
    windowFrame_ = Child<WindowFrame>("Content/WindowFrame");
    windowFrame_->RegisterOnClickCloseBtn({this, &UI_Guild_TechLock::Hide});
    windowFrame_->SetUp();
    guildTechDetial_ = Child<UI_Guild_TechDetial>("Content/ContentTable/GuildTechDetial");
    guildTechDetial_->SetUp();
    SetTextAt(GetNode(), "Content/ContentTable/ConditionTitle/Label", Format::GetTextData(kRequirements));
    conditionTitleObj_ = Child("Content/ContentTable/ConditionTitle");
    conditionTableObj_ = Child("Content/ContentTable/ScrollView/ConditionTable");
    conditionMaxObj_ = Child("Content/ContentTable/ConditionMax");
    SetTextAt(conditionMaxObj_, "MaxLevel", Format::GetTextData(kTopReached));
    // The layout numbers its slots from 1 and the array from 0, so index 0 takes ConditionInfo1.
    // The layout has to hold MAX_TECH_INFO_COUNT of them, since Show goes through the whole array.
    for (int i = 0; i < MAX_TECH_INFO_COUNT; ++i) {
        guildTechConInfoArray_.at(i) =
            conditionTableObj_->Child<UI_Guild_TechConditionInfo>("ConditionInfo" + std::to_string(i + 1));
        guildTechConInfoArray_.at(i)->SetUp();
    }
    infoBtn_ = Child("Content/ContentTable/GuildTechDetial/BtnInfo/BtnInfo");
    // The lambda turns to OnClickInfoBtn_ at the tap and not now, because the host registers its
    // handler only after this SetUp has run.
    BindInfoButton(infoBtn_, {this, [this] { OnClickInfoBtn_(); }});
    GetNode()->SetActive(false);
}

std::pair<int, int> UI_Guild_TechLock::FrameSize(int prerequisites) {
    // The frame height has a floor of 340, which is also what one prerequisite would need (100 +
    // 240). Without any it stays 340 instead of shrinking to 240; two give 440 and three give 540.
    return {kFrameWidth, prerequisites < 2 ? kFrameHeight : kHeightPerCondition * prerequisites + kFrameBase};
}

void UI_Guild_TechLock::Show(const GuildTechInfo& info, bool isLevelMax) {
    if (!info.techData) return;
    const TechData& tech = *info.techData;
    std::vector<int> fronts;
    for (const int id : tech.m_FrontTechID) {
        // Entries of 0 are dropped, so the slots fill from the first one without gaps: 0, 12, 0, 7
        // puts 12 in the first slot and 7 in the second.
        if (id != 0) fronts.push_back(id);
    }
    // Goes through all the slots and not just the prerequisites: those past the last one get an
    // empty value and so hide what an earlier technology left in them.
    for (int k = 0; k < MAX_TECH_INFO_COUNT; ++k) {
        guildTechConInfoArray_.at(k)->SetConditionInfo(
            k < static_cast<int>(fronts.size()) ? SysPluginTech::GetTechDataByID(fronts.at(k)) : Maybe<TechData>{});
    }
    windowFrame_->SetTitle(FrameTitle(info));
    const auto [width, height] = FrameSize(static_cast<int>(fronts.size()));
    windowFrame_->SetSize(width, height);
    // A technology at its top is shown by this window too, but then without the lock over its
    // icon.
    guildTechDetial_->SetData(info, !isLevelMax);
    SetInfo(info);
    // Either the prerequisites with their title or the top-level note is on; the three lines have
    // to change together.
    conditionTitleObj_->SetActive(!isLevelMax);
    conditionTableObj_->SetActive(!isLevelMax);
    conditionMaxObj_->SetActive(isLevelMax);
    // Read before the node is switched on, as afterwards it could no longer tell. A Show on a
    // window that is already open, as Refresh does, changes the contents without playing the
    // opening again.
    const bool opening = !GetNode()->IsActiveInHierarchy();
    GetNode()->SetActive(true);
    if (opening) PlayTweenWindow();
}

void UI_Guild_TechLock::SetInfo(const GuildTechInfo& info) {
    // Only texts are written to this block; donating takes the unlocked window, whose block
    // carries UI_Guild_TechDonateInfo.
    const Ref<Node> block = Child("Content/ContentTable/DonateInfo");
    ShowAt(block, "Labels/ArrowImg", false);
    // Switched off first and on again only at the top, since the block keeps what the last
    // technology left on it.
    ShowAt(block, "Labels/MAXLV", false);
    if (!info.techData) return;
    SetTextAt(block, "Description", DescriptionOf(info.techData->m_Group));
    SetTextAt(block, "Effect/CurrentEffect", Format::GetTextData(kCurrent) + Format::GetTextData(kNoneYet));
    // At the top the effect of the held level replaces the text set above; when its row or its
    // buff is missing, that text remains.
    if (IsAtTop(info)) {
        if (const Maybe<TechData> held = HeldRow(info)) {
            if (const Maybe<std::string> effect = GuildTechEffect(*held)) {
                SetTextAt(block, "Effect/CurrentEffect", Format::GetTextData(kCurrent) + *effect);
            }
        }
        SetTextAt(block, "Labels/MAXLV", Format::Fill("{0} {1}", Format::GetTextData(kLevel), info.currLV));
        SetTextColorAt(block, "Labels/MAXLV", Color::White());
        ShowAt(block, "Labels/MAXLV", true);
    }
    if (const Maybe<TechData> next = NextRow(info)) {
        if (const Maybe<std::string> effect = GuildTechEffect(*next)) {
            SetTextAt(block, "Effect/NextEffect", Format::GetTextData(kNext) + *effect);
        }
    }
}

void UI_Guild_TechLock::Hide() {
    GetNode()->SetActive(false);
}

void UI_Guild_TechLock::OnClose() {
    // The base class closes first, then the node goes off. The next Show looks at that node to
    // decide whether to play the opening.
    TweenWindow::OnClose();
    Hide();
}

// The unlocked window

void UI_Guild_TechUnLock::SetUp() {
    TweenWindow::SetUp();
    windowFrame_ = Child<WindowFrame>("Content/WindowFrame");
    windowFrame_->RegisterOnClickCloseBtn({this, &UI_Guild_TechUnLock::Hide});
    windowFrame_->SetUp();
    guildTechDetial_ = Child<UI_Guild_TechDetial>("Content/GuildTechDetial");
    guildTechDetial_->SetUp();
    guildTechDonateInfo_ = Child<UI_Guild_TechDonateInfo>("Content/DonateInfo");
    guildTechDonateInfo_->SetUp();
    infoBtn_ = Child("Content/GuildTechDetial/BtnInfo/BtnInfo");
    BindInfoButton(infoBtn_, {this, [this] { OnClickInfoBtn_(); }});
    GetNode()->SetActive(false);
}

void UI_Guild_TechUnLock::Show(const GuildTechInfo& info) {
    if (!info.techData) return;
    windowFrame_->SetTitle(FrameTitle(info));
    // No lock over the icon, since the host opens this window only for a technology that can be
    // researched.
    guildTechDetial_->SetData(info, false);
    // Fills the pane while the window may still be hidden. Switching the node on then wakes the
    // pane, which reads the core again in its next frame.
    guildTechDonateInfo_->SetData(info);
    const bool opening = !GetNode()->IsActiveInHierarchy();
    GetNode()->SetActive(true);
    if (opening) PlayTweenWindow();
}

void UI_Guild_TechUnLock::Hide() {
    GetNode()->SetActive(false);
}

void UI_Guild_TechUnLock::OnClose() {
    TweenWindow::OnClose();
    Hide();
}

// The host

void UI_Guild_TechInfo::SetUp() {
    guildTechLock_ = Child<UI_Guild_TechLock>("Lock");
    guildTechUnLock_ = Child<UI_Guild_TechUnLock>("UnLock");
    guildTechLock_->SetUp();
    guildTechUnLock_->SetUp();
    // Both windows hand their info button to the host, which keeps the info that the detail window
    // is opened with.
    guildTechLock_->RegisterOnClickInfoBtn({this, &UI_Guild_TechInfo::ShowTechInfoWindow_});
    guildTechUnLock_->RegisterOnClickInfoBtn({this, &UI_Guild_TechInfo::ShowTechInfoWindow_});
    Hide();
}

void UI_Guild_TechInfo::Show(const GuildTechInfo& info) {
    if (!info.techData) return;
    guildTechInfo_ = info;
    // Shown first, so that the window that opens goes on the window stack, over the technology page.
    GetNode()->SetActive(true);
    const bool open = GuildManager::CheckGuildTechCanResearch(info.techData->m_ID);
    // The second half is IsAtTop turned round, with a maxLV of 0 again meaning no top. An open
    // technology at 4 of 10 gets the donation window; at 10 of 10, or while it is not open, it
    // gets the other one.
    if (open && (info.maxLV < 1 || info.currLV < info.maxLV)) {
        guildTechUnLock_->Show(info);
        guildTechLock_->Hide();
    } else {
        guildTechUnLock_->Hide();
        // With open true this branch is reached only at the top, so open can serve as isLevelMax:
        // true brings the top-level note, false the prerequisites.
        guildTechLock_->Show(info, open);
    }
}

// Counts the parents as well, so the answer is false while the host is hidden.
bool UI_Guild_TechInfo::ShowsUnlocked() const {
    return guildTechUnLock_->IsActiveInHierarchy();
}

bool UI_Guild_TechInfo::ShowsLocked() const {
    return guildTechLock_->IsActiveInHierarchy();
}

void UI_Guild_TechInfo::Refresh(const std::vector<TechData>& curTechData) {
    // With both windows hidden nothing happens, so fresh data does not open a window that was
    // closed.
    if (!guildTechInfo_ || !guildTechInfo_->techData || (!ShowsUnlocked() && !ShowsLocked())) return;
    TechData row = *guildTechInfo_->techData;
    for (const TechData& current : curTechData) {
        // Matched by group and not by id, because the core's row of a group moves on with the
        // level. Without a match the row already held is used.
        if (current.m_Group == row.m_Group) {
            row = current;
            break;
        }
    }
    // Makes the whole choice again, so a technology that has just reached its top changes from the
    // donation window to the one with the top-level note.
    Show(GuildManager::GetGuildTechInfo(row));
}

void UI_Guild_TechInfo::Hide() {
    // Each window plays its opening, and so goes on the window stack, only when it was hidden itself.
    if (guildTechUnLock_) guildTechUnLock_->Hide();
    // The null tests let Hide run even when SetUp has not found the windows yet.
    if (guildTechLock_) guildTechLock_->Hide();
    GetNode()->SetActive(false);
}

void UI_Guild_TechInfo::SetDepth(int depth) {
    // Its windows and their lists are panels of their own, which the scene stacked as it loaded: they go with it, or
    // the tree, set above them for a page entered high, would cover them.
    ui::RestackPanels(GetNode(), depth);
}

void UI_Guild_TechInfo::ShowTechInfoWindow_() {
    if (!guildTechInfo_ || !guildTechInfo_->techData || !PopWindowManager::instance) return;
    const Ref<BuffDetailInfoWindow> window = PopWindowManager::instance->buffDetailInfoWindow;
    if (!window) return;
    const TechData& tech = *guildTechInfo_->techData;
    // The detail window is shared through PopWindowManager, so the guild mode is set at each
    // opening, ahead of PopUp.
    window->SetGuild(true);
    window->PopUp(tech.m_Group, tech.m_ID, Format::GetTextData(tech.m_NameID), "");
    // Registered at each opening, so that cancelling comes back to this host; it switches on only
    // the host's node and leaves the choice between the two windows as it was.
    window->RegisterOnClickCancelBtn({this, [this] {
                                          SoundMgr::SoundPlay(kCancelSound);
                                          GetNode()->SetActive(true);
                                      }});
}
