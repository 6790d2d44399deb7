/*
 * Sets the bonuses of two battle reports side by side, with the lord and captains of each. The
 * window does not build the portraits: it borrows the nodes from the report panels it is given,
 * moves them into its two panes and puts them back when it closes. SetPlayerBuffInfo and
 * SetEnemyBuffInfo store the reports and build the bonus rows, so both come before CompareBuff,
 * which fills in values and arrows. Closing without Clear would leave the report panels without
 * their portraits.
 */
#include "client/mail/report_views/UIMailBuffWindow.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/mail/report_views/CaptainSlots.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIMailBuffWindow, {"OnClose", &UIMailBuffWindow::OnClose});
REGISTER_COMPONENT(UIMailBuffInfo);
REGISTER_COMPONENT(UIMailBuffDetailItem);

namespace {

constexpr TextId kTitle = 204002014;
constexpr TextId kDescription = 204002018;
constexpr float kBuildingSize = 1.8518518F;
constexpr int kFirstOwnCaptain = 1001;

// A missing panel or label reads as empty text, which SetBuff takes as the sign to try another
// label.
std::string TextAt(const Ref<Node>& panel, std::string_view path) {
    const Ref<ui::Label> label = panel ? panel->Find<ui::Label>(path) : nullptr;
    return label ? std::string(label->Text()) : std::string();
}

/// The skills of a captain of a report: those it reported, the rest as the player's own captain knows them, unlevelled.
void SlotRule(const BaseWarBattleReportPlayerMail& report, int captainIndex, int captainId, CaptainSlots::Icons& icons,
              CaptainSlots::Levels& levels) {
    std::array<int, 6> baseIds{};
    std::array<int, 6> baseLevels{};
    CaptainSlots::KnownSkills(captainId, baseIds, baseLevels);
    const int reported = report.CaptainSkillCount(captainIndex);
    for (int i = 0; i < 6; ++i) {
        if (i < reported) {
            int skill = report.GetCaptainSkillIDByIndex(captainIndex, i);
            // A reported id of 0 is replaced by one worked out from the known skill, as the ids of
            // a skill's levels follow one another: base id 500 at level 3 gives 500 + 3 - 1 = 502.
            if (skill == 0) skill = baseIds.at(i) + baseLevels.at(i) - 1;
            const Maybe<SkillData> row = SysPluginData::GetSkillData(skill);
            icons.at(i) = row ? std::string(row->m_IconName) : std::string();
            levels.at(i) = row ? row->m_LV : 0;
        } else {
            const Maybe<SkillData> row = SysPluginData::GetSkillData(baseIds.at(i));
            icons.at(i) = row ? std::string(row->m_IconName) : std::string();
            levels.at(i) = 0;
        }
    }
}

}  // namespace

// A bonus

void UIMailBuffDetailItem::SetUp(std::string_view title, float value, int type) {
    SetTextIfPresent(m_title, title);
    SetTextIfPresent(m_value, "+" + Format::Percent(value));
    if (!m_icon) return;
    // Without a difference the arrow is hidden and its sprite left alone. Any type other than NONE
    // and HIGHER gets the red arrow.
    m_icon->SetEnabled(type != NONE);
    if (type != NONE) m_icon->SetSprite(type == HIGHER ? "Icon_ArrowMarkGreen" : "Icon_ArrowMarkRed");
}

// A side

void UIMailBuffInfo::SetUp() {
    m_bShowSkillHint = false;
    // Runs for each report shown, but the rows are made once; a second round would double them.
    // The hint flag above is reset each time.
    if (!m_buffItemPool.empty() || !m_BuffItemObj || !m_Grid) return;
    for (int i = 0; i < MAX_BUFF_COUNT; ++i) {
        const Ref<Node> row = m_BuffItemObj->Clone(m_Grid->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
        const Ref<UIMailBuffDetailItem> item = row->GetComponent<UIMailBuffDetailItem>();
        if (item) item->SetUp(Format::GetTextData(m_BuffNameIDs.at(i)), 0, UIMailBuffDetailItem::NONE);
        // A row without the component is stored as null too, so that a position in the pool stays
        // the number of the bonus in m_BuffNameIDs.
        m_buffItemPool.push_back(item);
    }
    m_Grid->Reposition();
}

void UIMailBuffInfo::SetLordIcon(std::string_view lordName, const Ref<Node>& lordTran, float size) {
    SetTextIfPresent(m_LordNameLabel, lordName);
    if (!lordTran || !m_LordParent) return;
    // Parent and position have to be noted before the move, since afterwards the node would name
    // this pane as its home and Release could not return it.
    m_oriLordObjParent = lordTran->Parent();
    m_oriLordObjPosition = lordTran->LocalPosition();
    PlaceUnder(lordTran, m_LordParent, size);
    lordTran->SetActive(true);
}

void UIMailBuffInfo::SetHeroIcon(const Ref<Node>& parent, const Ref<ui::Label>& label, Ref<Node>& origin, int captainId,
                                 std::string_view heroName, const Ref<Node>& heroTran) {
    if (label) {
        Vec3 at = label->GetNode()->LocalPosition();
        // The name stands at height 12 for a captain and at 0 for an empty slot, whose id is 0;
        // its other coordinates stay.
        at.y = captainId != 0 ? 12.0F : 0.0F;
        label->GetNode()->SetLocalPosition(at);
        label->SetText(heroName);
    }
    if (!heroTran || !parent) return;
    // Written through the reference into the field of the main or second captain, where Release
    // looks for it.
    origin = heroTran->Parent();
    PlaceUnder(heroTran, parent);
}

void UIMailBuffInfo::SetMainHeroIcon(int captainId, std::string_view heroName, const Ref<Node>& heroTran,
                                     int captainStars) {
    SetHeroIcon(m_MainHeroParent, m_MainHeroNameLabel, m_oriMainHeroObjParent, captainId, heroName, heroTran);
    SetStar(0, captainStars);
}

void UIMailBuffInfo::SetSubHeroIcon(int captainId, std::string_view heroName, const Ref<Node>& heroTran,
                                    int captainStars) {
    SetHeroIcon(m_SubHeroParent, m_SubHeroNameLabel, m_oriSubHeroObjParent, captainId, heroName, heroTran);
    SetStar(1, captainStars);
}

void UIMailBuffInfo::SetStar(int heroIdx, int stars) {
    CaptainSlots::SetStars(GetNode(), heroIdx == 0 ? "Hero/MainHero/Stars/Star" : "Hero/SubHero/Stars/Star", stars);
}

void UIMailBuffInfo::SetSkills(int heroIndex, int heroId, const std::array<std::string, 6>& skillIconList,
                               const std::array<int, 6>& skillLvList) {
    const std::string_view prefix = heroIndex == 0 ? "Hero/MainHero/Skill/Skill" : "Hero/SubHero/Skill/Skill";
    CaptainSlots::SetSkills(
        GetNode(), prefix, skillIconList, skillLvList,
        Action<Ref<Node>, int>(this, [this, heroId](Ref<Node> go, int slot) { OnSkillIconClick(go, heroId, slot); }));
}

void UIMailBuffInfo::OnSkillIconClick(const Ref<Node>& go, int heroId, int skillIndex) {
    HeroInfoMgr::Instance().DetectHeroSkillHint(heroId);
    if (PopWindowManager::instance) PopWindowManager::instance->ShowHeroSkillHint(heroId, skillIndex, go, true);
    m_bShowSkillHint = true;
}

void UIMailBuffInfo::SetBuffInfo(int buffIdx, int buffValue, int state) {
    // The pool is empty until SetUp has run, so an earlier call ends here, as does one for a row
    // without its component.
    if (buffIdx < 0 || buffIdx >= engine::Count(m_buffItemPool) || !m_buffItemPool.at(buffIdx)) return;
    m_buffItemPool.at(buffIdx)->SetUp(Format::GetTextData(m_BuffNameIDs.at(buffIdx)), static_cast<float>(buffValue),
                                      state);
}

// Gives the borrowed nodes back to the panels they came from. The lord also gets its old position
// and a scale of 1, which undoes the enlargement of a building. The first child is taken for the
// borrowed node, so nothing else may stand before it. Once the parents are empty, a further call
// does nothing.
void UIMailBuffInfo::Release() {
    if (m_LordParent && m_LordParent->ChildCount() > 0 && m_oriLordObjParent) {
        const Ref<Node> lord = m_LordParent->Children().front();
        lord->SetParent(m_oriLordObjParent, engine::Keep::Local);
        lord->SetLocalPosition(m_oriLordObjPosition);
        lord->SetLocalScale(1);
    }
    for (const auto& [parent, origin] :
         {std::pair{m_MainHeroParent, m_oriMainHeroObjParent}, std::pair{m_SubHeroParent, m_oriSubHeroObjParent}}) {
        if (parent && parent->ChildCount() > 0 && origin) PlaceUnder(parent->Children().front(), origin);
    }
}

// Closes a skill hint at the next press. The flag limits this to hints opened from this pane, so
// that a press does not close one that something else has shown.
void UIMailBuffInfo::OnFrame() {
    if (!m_bShowSkillHint || !CaptainSlots::PointerHeld()) return;
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
    m_bShowSkillHint = false;
}

// The window

void UIMailBuffWindow::SetUp() {
    TweenWindow::SetUp();
    const Ref<Node> mail = UIMailMainMgr2::instance ? UIMailMainMgr2::instance->GetNode() : GetNode();
    // The window's layers are stacked upwards from this depth: if it is 20, the captains get 21,
    // the player's list 22, the enemy's list 23 and the description 24.
    const int depth = CaptainSlots::TopPanelDepth(mail);
    if (const Ref<ui::Panel> panel = GetComponent<ui::Panel>()) panel->SetDepth(depth);
    if (m_TitleCtrl) {
        m_TitleCtrl->SetUp();
        m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
        m_TitleCtrl->RegisterOnClickBackBtnCallback({});
        m_TitleCtrl->RegisterOnClickCloseBtnCallback({this, &UIMailBuffWindow::Close});
    }
    if (m_HeroPanel) m_HeroPanel->SetDepth(depth + 1);
    if (m_PlayerBuffScrollViewPanel) m_PlayerBuffScrollViewPanel->SetDepth(depth + 2);
    if (m_EnemyBuffScrollViewPanel) m_EnemyBuffScrollViewPanel->SetDepth(depth + 3);
    if (m_DescLabel) {
        m_DescLabel->SetText(Format::GetTextData(kDescription));
        m_DescLabel->SetDepth(depth + 4);
    }
}

// The report is kept because CompareBuff reads it later. A null report drops the former one, which
// also stops CompareBuff until a new one is set.
void UIMailBuffWindow::SetPlayerBuffInfo(Shared<BaseWarBattleReportPlayerMail> report, const Ref<Node>& panel) {
    m_PlayerReport = std::move(report);
    if (m_PlayerReport) SetBuff(m_PlayerBuffInfo, *m_PlayerReport, panel);
}

void UIMailBuffWindow::SetEnemyBuffInfo(Shared<BaseWarBattleReportPlayerMail> report, const Ref<Node>& panel) {
    m_EnemyReport = std::move(report);
    if (m_EnemyReport) SetBuff(m_EnemyBuffInfo, *m_EnemyReport, panel);
}

void UIMailBuffWindow::SetBuff(const Ref<UIMailBuffInfo>& pane, const BaseWarBattleReportPlayerMail& report,
                               const Ref<Node>& panel) {
    if (!pane || !panel) return;
    pane->SetUp();
    const int type = report.GetObjType();
    const bool lord = type == ObjectType::TROOP || type == ObjectType::PLAYER_BASE;
    // Troops and player bases show a lord's portrait at its own size; other object types show the
    // building, enlarged. The portrait is looked up by its clone's name, so the panel must have
    // made it already.
    pane->SetLordIcon(TextAt(panel, "Lord/Name"), panel->Find(lord ? "Lord/LordIcon/IconLord(Clone)" : "Lord/Building"),
                      lord ? 1 : kBuildingSize);
    for (int index = 0; index < 2; ++index) {
        const std::string slot = index == 0 ? "Hero/MainHero/" : "Hero/SubHero/";
        uint16_t id = 0;
        uint32_t experience = 0;
        uint32_t star = 0;
        report.GetCaptaionInfo(index, id, experience, star);
        std::string name = TextAt(panel, slot + "LevelName");
        if (name.empty()) name = TextAt(panel, slot + "NoHeroLabel");
        const int stars = id == 0 ? 0 : HeroInfoMgr::Instance().GetStarCountByStarExperience(static_cast<int>(star));
        const Ref<Node> icon = panel->Find(slot + "IconHeroLoc/IconHero");
        if (index == 0) {
            pane->SetMainHeroIcon(id, name, icon, stars);
        } else {
            pane->SetSubHeroIcon(id, name, icon, stars);
        }
        CaptainSlots::Icons icons;
        CaptainSlots::Levels levels{};
        // Three cases. A main captain with an id from 1001 up shows one skill, the first of its
        // type's row. Other captains, such as id 1000 or anyone in the second slot, go through
        // SlotRule. Id 0 keeps the blank icons and zero levels.
        if (id != 0 && index == 0 && id >= kFirstOwnCaptain) {
            const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeData(id);
            const Maybe<SkillData> skill =
                row ? SysPluginData::GetSkillData(row->GetSkillIdByIndex(0)) : Maybe<SkillData>();
            if (skill) {
                icons.at(0) = std::string(skill->m_IconName);
                levels.at(0) = skill->m_LV;
            }
        } else if (id != 0) {
            SlotRule(report, index, id, icons, levels);
        }
        // Also called for an empty slot, so that the pane is handed blanks instead of keeping what
        // an earlier report set.
        pane->SetSkills(index, id, icons, levels);
    }
}

// Needs both reports, as each arrow depends on the other side's value. With 12 against 8 the
// player's row gets HIGHER and the enemy's LOWER; with equal values neither row has an arrow.
void UIMailBuffWindow::CompareBuff() {
    if (!m_PlayerReport || !m_EnemyReport) return;
    for (int i = 0; i < UIMailBuffInfo::MAX_BUFF_COUNT; ++i) {
        const int own = m_PlayerReport->GetBuffValueByIndex(i);
        const int foe = m_EnemyReport->GetBuffValueByIndex(i);
        const int ownArrow = own == foe  ? UIMailBuffDetailItem::NONE
                             : own > foe ? UIMailBuffDetailItem::HIGHER
                                         : UIMailBuffDetailItem::LOWER;
        const int foeArrow = own == foe  ? UIMailBuffDetailItem::NONE
                             : foe > own ? UIMailBuffDetailItem::HIGHER
                                         : UIMailBuffDetailItem::LOWER;
        if (m_PlayerBuffInfo) m_PlayerBuffInfo->SetBuffInfo(i, own, ownArrow);
        if (m_EnemyBuffInfo) m_EnemyBuffInfo->SetBuffInfo(i, foe, foeArrow);
    }
}

void UIMailBuffWindow::Show() {
    // Switching off first makes the node go through activation even if it was active already.
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void UIMailBuffWindow::Clear() {
    if (m_PlayerBuffInfo) m_PlayerBuffInfo->Release();
    if (m_EnemyBuffInfo) m_EnemyBuffInfo->Release();
}

// The borrowed nodes go back before the window is hidden and before the callback runs, so whoever
// is called finds the report panels complete.
void UIMailBuffWindow::Close() {
    Clear();
    GetNode()->SetActive(false);
    if (OnCloseCallback) OnCloseCallback();
    TweenWindow::OnClose();
}

// Leads to Close as the title bar's button does, so the nodes are returned on this way out too.
void UIMailBuffWindow::OnClose() {
    TweenWindow::OnClose();
    Close();
}
