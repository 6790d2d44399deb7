/*
 * Draws the troop part of a scouting report: a captain with stars and skills, a list of ships, and
 * one entry of that list. BlockDetectTroop reads its captain either from the report or, for an NPC
 * building, from the level data, and both ways meet in ShowCaptain and ShowSkills.
 * BlockDetectTroopDetail filters the ships of one kind and gives each to a BlockDetectShipInfo
 * that it keeps for later use. The list's SetUp and Release belong in pairs, since Release
 * restores the saved size and starts the entries again from the first.
 */
#include "client/mail/report_views/BlockDetectTroop.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/IconHeroCreator.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/mail/report_views/CaptainSlots.h"
#include "client/mail/reports/DetectReport.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/IconShipCreater.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(BlockDetectTroop);
REGISTER_COMPONENT(BlockDetectTroopDetail);
REGISTER_COMPONENT(BlockDetectShipInfo);

namespace {

using Level = DetectReport::EDetectTroopLevel;

constexpr TextId kNoCaptain = 204002003;
constexpr TextId kLeader = 100006006;
constexpr TextId kSecond = 100006007;
constexpr TextId kNoShips = 204003004;
constexpr int kShipsARow = 4;
constexpr float kRowHeight = 75;

void Show(const Ref<engine::Component>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// A captain

void BlockDetectTroop::Begin(int index) {
    // The text is prepared but the label hidden, as Begin is used when a captain is expected.
    SetTextIfPresent(m_NoHeroLabel, Format::GetTextData(kNoCaptain));
    Show(m_NoHeroLabel, false);
    Show(m_IconBuilding, false);
    if (m_TitleLabel) {
        m_TitleLabel->SetActive(true);
        // Index 1 is the second captain; any other index gets the leader's title.
        m_TitleLabel->SetText(Format::GetTextData(index == 1 ? kSecond : kLeader));
    }
}

void BlockDetectTroop::ShowCaptain(int captainId, int experience) {
    // Stored before the test below because OnSkillTap needs it to know whose skills to explain.
    m_CaptainId = captainId;
    if (!m_HeroGo) return;
    const Ref<Node> place = m_HeroGo->Find("IconHeroLoc");
    if (place) {
        // An icon left from an earlier use is given the new captain, so that a second one is not
        // stacked on the same place.
        if (const Ref<UITroopInfoIconHero> icon = place->FindInChildren<UITroopInfoIconHero>(true)) {
            IconHeroCreator::SetHeroInfo(icon, captainId, experience);
        } else {
            IconHeroCreator::Create(captainId, place, 1);
        }
    }
    m_HeroGo->SetActive(true);
    if (const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeData(captainId); row && m_HeroNameLabel) {
        m_HeroNameLabel->SetText(Format::GetTextData(row->m_NameID));
        m_HeroNameLabel->SetActive(true);
    }
}

// The captain's id is not needed here: the tap handler takes it from m_CaptainId, which
// ShowCaptain must have set before.
void BlockDetectTroop::ShowSkills(int, const std::array<std::string, 6>& icons, const std::array<int, 6>& levels) {
    if (m_HeroGo)
        CaptainSlots::SetSkills(m_HeroGo, "Skill/Skill", icons, levels, {this, &BlockDetectTroop::OnSkillTap});
    ShowIfPresent(m_SkillGo, true);
}

// To be called after parts are shown or hidden, as that changes what the table has to lay out.
void BlockDetectTroop::Reposition() {
    if (m_Table) m_Table->Reposition();
}

// Shows one of three states: no captain, a captain alone, or a captain with stars and skills. The
// index is not checked against the count; AddDetectOwnTroop and AddDetectRally ask for index 1
// only when there are two.
void BlockDetectTroop::SetUp(const DetectReport& report, int index, bool rally) {
    SetTextIfPresent(m_NoHeroLabel, Format::GetTextData(kNoCaptain));
    const int count = rally ? report.RallyHeroCounts() : report.HeroCounts();
    // Handled before Begin, which would hide the very label that this case needs.
    if (count < 1) {
        Show(m_IconBuilding, false);
        ShowIfPresent(m_HeroGo, false);
        Show(m_NoHeroLabel, true);
        return Reposition();
    }
    Begin(index);
    uint16_t id = 0;
    uint32_t experience = 0;
    uint32_t starExperience = 0;
    if (rally) {
        report.GetRallyHeroInfo(index, id, experience, starExperience);
    } else {
        report.GetHeroInfo(index, id, experience, starExperience);
    }
    ShowCaptain(id, static_cast<int>(experience));
    // Stars and skills need advanced skill 1. They are hidden explicitly, since an earlier use may
    // have left them on.
    if (report.DetectAdvancedSkillLv() < 1) {
        ShowIfPresent(m_SkillGo, false);
        ShowIfPresent(m_StarGO, false);
        return Reposition();
    }
    if (m_HeroGo) {
        const int stars = HeroInfoMgr::Instance().GetStarCountByStarExperience(static_cast<int>(starExperience));
        CaptainSlots::SetStars(m_HeroGo, "Table/Stars/Star", stars);
    }
    ShowIfPresent(m_StarGO, true);
    std::array<int, 6> knownIds{};
    std::array<int, 6> knownLevels{};
    // Fills the captain's own skill ids and levels from the id alone. The loop falls back on them
    // where the report gives no skill.
    CaptainSlots::KnownSkills(id, knownIds, knownLevels);
    const int reported = rally ? report.GetRallyeroSkillCounts(index) : report.GetHeroSkillCounts(index);
    CaptainSlots::Icons icons;
    CaptainSlots::Levels levels{};
    for (int s = 0; s < 6; ++s) {
        // Slots past the reported count show the known skill's icon at level 0. For instance, with
        // 2 reported, slots 2 to 5 are filled this way.
        int skill = knownIds.at(s);
        int level = 0;
        if (s < reported) {
            skill = rally ? report.GetRallyHeroSkillInfo(index, s) : report.GetHeroSkillInfo(index, s);
            // A reported 0 is replaced by the known skill at its known level, with ids counted up
            // from the first level: id 1200 at level 5 gives 1200 + 5 - 1 = 1204, and level 1
            // gives 1200 itself.
            if (skill == 0) skill = knownIds.at(s) + knownLevels.at(s) - 1;
        }
        const Maybe<SkillData> data = SysPluginData::GetSkillData(skill);
        if (!data) {
            // A missing row is an error only for a reported slot; beyond those the slot quietly
            // stays without icon or level.
            if (s < reported) engine::Log::Error("Can't get SkillData (id = {})", skill);
            continue;
        }
        icons.at(s) = std::string(data->m_IconName);
        if (s < reported) level = data->m_LV;
        levels.at(s) = level;
    }
    ShowSkills(id, icons, levels);
    Reposition();
}

// The NPC form: the report only names the building, so the captain is looked up from its level
// row. There is no experience to read, hence the 0 below, a single star and just the captain's
// first skill.
void BlockDetectTroop::SetUp(const DetectReport& report, int index) {
    Begin(index);
    const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(report.ObjectDataID());
    const Maybe<LevelData> level = object ? SysPluginData::GetLevelData(object->m_Variable.at(0)) : Maybe<LevelData>();
    // Without a level row there is no captain to show, and only what Begin set remains.
    if (!level) return;
    const int captain = index == 1 ? level->m_CaptainMinor : level->m_CaptainMajor;
    ShowCaptain(captain, 0);
    if (report.DetectAdvancedSkillLv() < 1) {
        ShowIfPresent(m_SkillGo, false);
        ShowIfPresent(m_StarGO, false);
        return Reposition();
    }
    if (m_HeroGo) CaptainSlots::SetStars(m_HeroGo, "Table/Stars/Star", 1);
    ShowIfPresent(m_StarGO, true);
    CaptainSlots::Icons icons;
    CaptainSlots::Levels levels{};
    // The other five slots keep an empty icon and level 0.
    if (const Maybe<CaptainTypeData> row = SysPluginData::GetCaptainTypeData(captain)) {
        if (const Maybe<SkillData> skill = SysPluginData::GetSkillData(row->GetSkillIdByIndex(0))) {
            icons.at(0) = std::string(skill->m_IconName);
            levels.at(0) = skill->m_LV;
        }
    }
    ShowSkills(captain, icons, levels);
    Reposition();
}

// Chooses the source of the captain; for an NPC the rally flag is dropped.
void BlockDetectTroop::SetUp(const DetectReport& report, int index, bool rally, bool IsNPC) {
    if (IsNPC) return SetUp(report, index);
    SetUp(report, index, rally);
}

void BlockDetectTroop::OnSkillTap(Ref<Node> icon, int slot) {
    HeroInfoMgr::Instance().DetectHeroSkillHint(m_CaptainId);
    if (PopWindowManager::instance) PopWindowManager::instance->ShowHeroSkillHint(m_CaptainId, slot, icon, true);
    // Tells OnFrame that a hint from this block may be open. It is set even without a window
    // manager, and OnFrame clears it in that case too.
    m_bShowSkillHint = true;
}

void BlockDetectTroop::OnFrame() {
    // After a tap has raised the hint, the first frame in which the pointer is held closes it;
    // until then the flag stays set.
    if (!m_bShowSkillHint || !CaptainSlots::PointerHeld()) return;
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
    m_bShowSkillHint = false;
}

// Labels are hidden with their texts left in place, so whoever fills the block again must also
// switch on the labels it uses, as Begin and ShowCaptain do.
void BlockDetectTroop::Release() {
    for (const Ref<ui::Label>& label : {m_NoHeroLabel, m_TitleLabel, m_PlayerNameLabel, m_HeroNameLabel}) {
        if (label) label->SetActive(false);
    }
    Show(m_IconBuilding, false);
    ShowIfPresent(m_HeroGo, false);
    ShowIfPresent(m_SkillGo, false);
    ShowIfPresent(m_StarGO, false);
    // Without this, a block put to a new use could close a hint that it did not open.
    m_bShowSkillHint = false;
}

// A ship list

void BlockDetectTroopDetail::SetUp(const DetectReport& report, int kind) {
    // The size is saved before the list can grow, for Release to restore. A second SetUp without a
    // Release between would save the grown size instead.
    if (BaseWidget) {
        m_oriWidgetWidth = engine::ToInt(BaseWidget->Width());
        m_oriWidgetHeight = engine::ToInt(BaseWidget->Height());
    }
    // This node is the pattern that entries are cloned from, so it stays hidden itself.
    ShowIfPresent(m_ShipInfoGO, false);
    SetTextIfPresent(m_NoShipLabel, "");
    using Read = void (DetectReport::*)(int, uint16_t&, uint32_t&) const;
    uint32_t total = 0;
    int entries = 0;
    // The three kinds differ only in their totals, counts and reader, so a member pointer lets one
    // loop serve them. Own ships are the default.
    Read read = &DetectReport::GetShipInfo;
    if (kind == RALLY) {
        total = report.TotalRallyShipCount();
        entries = report.RallyShipNum();
        read = &DetectReport::GetRallyShipInfo;
    } else if (kind == SUPPORT) {
        total = report.TotalSupportShipCount();
        entries = report.SupportShipNum();
        read = &DetectReport::GetSupportShipInfo;
    } else {
        total = report.TotalShipCount();
        entries = report.ShipNum();
    }
    if (total == 0) SetTextIfPresent(m_NoShipLabel, Format::GetTextData(kNoShips));
    int added = 0;
    for (int i = 0; i < entries; ++i) {
        uint16_t id = 0;
        uint32_t count = 0;
        (report.*read)(i, id, count);
        // The own list takes any id but 0 and 5000 to 5200, so 4999 and 5201 are listed while 5000
        // and 5200 are not. The rally and support lists take 1 to 4999, which leaves 5201 out.
        const bool listed = kind == OWN ? id != 0 && (id < 5000 || id > 5200) : id >= 1 && id <= 4999;
        if (count == 0 || !listed) continue;
        AddshipInfo(id, count);
        // Counts the entries really listed, not those in the report, since the height below
        // depends on what is shown.
        ++added;
    }
    if (m_Table) m_Table->Reposition();
    if (added > kShipsARow && BaseWidget) {
        // Integer division sets the growth: 5 to 7 entries give 1 * 75 - 75 = 0, 8 to 11 give 75
        // and 12 give 150. Up to 4 entries never reach this line, so the height cannot shrink.
        BaseWidget->SetHeight(BaseWidget->Height() + static_cast<float>(added / kShipsARow) * kRowHeight - kRowHeight);
    }
}

void BlockDetectTroopDetail::AddshipInfo(int shipId, uint32_t count) {
    Ref<BlockDetectShipInfo> entry;
    // Entries made for an earlier list are used first and cloning starts only when they run out,
    // so m_ShipList grows to the longest list shown.
    if (m_shipIconIndex < engine::Count(m_ShipList)) {
        entry = m_ShipList.at(m_shipIconIndex);
    } else if (m_ShipInfoGO && m_Table) {
        const Ref<Node> made = m_ShipInfoGO->Clone(m_Table->GetNode());
        PlaceUnder(made, nullptr);
        entry = made->GetComponent<BlockDetectShipInfo>();
        m_ShipList.push_back(entry);
    }
    ++m_shipIconIndex;
    if (!entry) return;
    entry->SetUp(shipId, count, 1);
    // Needed for reused entries, which their Release switched off, and for new ones, whose pattern
    // is hidden.
    entry->SetActive(true);
}

void BlockDetectTroopDetail::Release() {
    // A saved height of 0 means that SetUp has not stored a size, and the widget is then left
    // alone.
    if (BaseWidget && m_oriWidgetHeight > 0) {
        BaseWidget->SetSize(static_cast<float>(m_oriWidgetWidth), static_cast<float>(m_oriWidgetHeight));
    }
    // The next list begins again with the first kept entry.
    m_shipIconIndex = 0;
    SetTextIfPresent(m_NoShipLabel, "");
    for (const Ref<BlockDetectShipInfo>& entry : m_ShipList) {
        if (entry) entry->Release();
    }
}

// One design

void BlockDetectShipInfo::SetUp(int shipId, uint32_t count, float size) {
    // The icon is created once, so size counts only on the first call; later calls change the ship
    // shown on it.
    if (!m_IconShipGO && m_ShipIconParent) m_IconShipGO = IconShipCreater::Create(m_ShipIconParent, size);
    if (m_IconShipGO) {
        IconShipCreater::SetIconShip(shipId, m_IconShipGO);
        m_IconShipGO->SetActive(true);
    }
    ShowIfPresent(m_ShipIconParent, true);
    SetTextIfPresent(m_ShipCountLabel, Format::LongValueFormat(int64_t{count}));
}

void BlockDetectShipInfo::Release() {
    SetTextIfPresent(m_ShipCountLabel, "");
    ShowIfPresent(m_ShipIconParent, false);
    // Switches off the whole entry, so those a shorter list does not need stay hidden until
    // AddshipInfo turns them on.
    SetActive(false);
}
