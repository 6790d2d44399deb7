/*
 * Fills a scroll list with one row per skill slot of the chosen tab. Init selects the battle tab,
 * and a tab click stores the choice, recolours both tabs and rebuilds the list. Both tabs go
 * through BuildTab, which clears the list, clones the rows through SkillSpawn and schedules a
 * reposition. ObjInit has to run before Init, and the captain record and the info callback should
 * be stored before the first build, because rows take both while they are made.
 */
#include "client/captains/legacy_window/UI_Hero_SkillTable.h"

#include "client/captains/legacy_window/SkillInfoMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_Hero_SkillTable);

namespace {

constexpr std::string_view kRowPath = "prefabs/Hero/HeroSkillTable_Row";
constexpr TextId kBattleTab{902967};
constexpr TextId kPermanentTab{900356};
constexpr TextId kUnlockAtLevel{902962};
constexpr TextId kUnlockAtRank{902961};
constexpr TextId kUnlockAtLaterRank{902968};
constexpr float kResetDelay = 0.005f;

/// The designer constant that says when each slot opens.
int UnlockConstant(int type) {
    // The constants follow no sequence, so each slot is listed by hand. The default of 0 stands
    // for a slot without a constant, for which GetSkillUnLockText gives an empty text.
    switch (type) {
        case CaptainData::MODULE: return 284;
        case CaptainData::SUPPORT: return 285;
        case CaptainData::SKILL3: return 286;
        case CaptainData::MASTERY1: return 100004003;
        case CaptainData::MASTERY2: return 100002003;
        case CaptainData::MASTERY3: return 283;
        default: return 0;
    }
}

// Wraps the text in the label's colour markup: "5" becomes "[FFAE00]5[-]", where the closing mark
// returns to the former colour.
std::string Highlighted(std::string_view text) {
    return Format::Fill("[FFAE00]{0}[-]", std::string(text));
}

// Text that does not parse gives Color::Clear() instead of an error, so a mistyped colour constant
// shows up just as a wrong colour on the tab.
Color ParseHtml(std::string_view html) {
    return Color::Parse(html).value_or(Color::Clear());
}

}  // namespace

void UI_Hero_SkillTable::ObjInit() {
    Btn_BattleSkill = Child<ui::Sprite>("Tab0/BG");
    Btn_PermanentSkill = Child<ui::Sprite>("Tab1/BG");
    battleSkill_tip = Find("Tab0/tip");
    permanentSkill_tip = Find("Tab1/tip");
    Battle_Skill = Child<ui::Label>("Tab0/Battle_Skill");
    Permanent_Skill = Child<ui::Label>("Tab1/Permanent_Skill");
    scroll = Child<SimpleScrollView>("Skill_Scroll");
    // Loaded once and kept, as SkillSpawn clones it for each row.
    rowTemplate = LoadPart(kRowPath);
    Battle_Skill->SetText(Format::GetTextData(kBattleTab));
    Permanent_Skill->SetText(Format::GetTextData(kPermanentTab));
}

void UI_Hero_SkillTable::Init() {
    ui::Listen(Btn_BattleSkill->GetNode()).click = {this, &UI_Hero_SkillTable::BattleSkilClick};
    ui::Listen(Btn_PermanentSkill->GetNode()).click = {this, &UI_Hero_SkillTable::PermanentSkilClick};
    scroll->SetUp();
    // Selects and colours the tab without building rows. They appear with
    // CheckSkillTableByCaptainData or a tab click.
    SetSelectedTab(BATTLE);
    SetSelectedTabColor(BATTLE);
}

void UI_Hero_SkillTable::CheckSkillTableByCaptainData(const Maybe<CaptainData>& data) {
    // The battle rows are built from the record that SetCaptainData stored, so that call has to
    // come first.
    if (selectedTab == BATTLE) {
        InitBattleSkillTableByCaptainData();
    } else {
        InitPermanentSkillTableByCaptainData(data);
    }
}

void UI_Hero_SkillTable::BattleSkilClick() {
    Taps::PlayConfirm();
    // Storing the choice lets a later CheckSkillTableByCaptainData rebuild the tab the player is
    // on.
    SetSelectedTab(BATTLE);
    SetSelectedTabColor(BATTLE);
    InitBattleSkillTableByCaptainData();
}

void UI_Hero_SkillTable::PermanentSkilClick() {
    Taps::PlayConfirm();
    SetSelectedTab(PERMANENT);
    SetSelectedTabColor(PERMANENT);
    InitPermanentSkillTableByCaptainData(_data);
}

void UI_Hero_SkillTable::InitBattleSkillTableByCaptainData() {
    BuildTab(_data, CaptainData::MODULE);
}

void UI_Hero_SkillTable::InitPermanentSkillTableByCaptainData(const Maybe<CaptainData>& data) {
    BuildTab(data, CaptainData::MASTERY1);
}

void UI_Hero_SkillTable::BuildTab(const Maybe<CaptainData>& data, int firstSlot) {
    // The list is cleared before the data is tested, so an empty record leaves an empty list and
    // not the rows of the previous captain.
    scroll->ClearAllItem();
    if (data) {
        // This relies on the slots of a tab having consecutive numbers. From MASTERY1, which is
        // slot 4, a count of 3 visits 4, 5 and 6. The same count serves both tabs.
        for (int type = firstSlot; type < firstSlot + battleSkillCount; ++type) SkillSpawn(*data, type);
    }
    // The rows are laid out after BuildTab has returned, so code that follows a build cannot count
    // on their final positions.
    engine::Tween::After(kResetDelay, {this, &UI_Hero_SkillTable::ResetTable});
}

void UI_Hero_SkillTable::SkillSpawn(const CaptainData& data, int type) {
    const Ref<Node> node = rowTemplate->Clone(scroll->GetNode());
    node->SetActive(true);
    const Ref<Hero_SkillTableRow_Module> row = node->GetComponent<Hero_SkillTableRow_Module>();
    row->RegisterInfoClick(SkillInfoClick);
    const int skillId = data.m_SkillID.at(type);
    // A skill id of 0 marks a slot that is still locked. Its row takes a record from SkillInfoMgr,
    // as there is no id to look up.
    row->SetSkillDataAndType(
        skillId != 0 ? SysPluginData::GetSkillData(skillId) : SkillInfoMgr::Instance()->GetFirstSkillData(data, type),
        type);
    row->Init();
    row->InitUI();
    // Locking comes after Init and InitUI, so that nothing they set can replace the lock or its
    // text.
    if (skillId == 0) {
        row->SetLock();
        row->SetLockLabel(GetSkillUnLockText(data, type));
    }
    scroll->AddItem(node);
    skillSpawnObjList.push_back(row);
}

void UI_Hero_SkillTable::ResetTable() {
    scroll->ScrollViewReposition();
}

std::string UI_Hero_SkillTable::GetSkillUnLockText(const CaptainData&, int type) const {
    const int constant = UnlockConstant(type);
    if (constant == 0) return "";
    if (SysPluginData::GetModulusData(constant).empty()) {
        engine::Log::Info("[UI_Hero_SkillTable] the constant {} is not in the table and reads as 0", constant);
    }
    const float value = SysPluginData::GetModulusValue(constant);
    // The battle slots open by level and the permanent ones by rank, and this test needs the
    // battle slots to have the lower numbers. The format drops needless decimals: 20.0 is shown as
    // "20" and 7.5 as "7.5".
    if (type <= CaptainData::SKILL3) {
        return Format::Text(kUnlockAtLevel, Highlighted(fmt::format("{:.7g}", value)));
    }
    // The constant is a float while ranks are looked up by whole number, so 3.0 and 3.9 both ask
    // for rank 3.
    const Maybe<CaptainRankData> rank = SysPluginCaptain::GetRankData(engine::math::FloorToInt(value));
    // Without ranks there is no name to give.
    if (!rank) return Format::GetTextData(kUnlockAtLaterRank);
    return Format::Text(kUnlockAtRank, Highlighted(Format::GetTextData(TextId{rank->m_NameID})));
}

void UI_Hero_SkillTable::UpdateSkillSpawns(const Maybe<CaptainData>&) {
    for (const Ref<Hero_SkillTableRow_Module>& row : skillSpawnObjList) {
        // The list reaches back to earlier builds, so a handle may be empty by now.
        if (row) row->RegisterInfoClick(SkillInfoClick);
    }
}

void UI_Hero_SkillTable::SetSelectedTabColor(int tab) {
    // One flag decides all four colours, so the two tabs cannot both look selected. A value other
    // than BATTLE counts as the permanent tab.
    const bool battle = tab == BATTLE;
    SetTabColorByHtml(Btn_BattleSkill, battle ? SelectedTab : NormalTab);
    SetTabColorByHtml(Battle_Skill, battle ? SelectedColorLabel : NormalColorLabel);
    SetTabColorByHtml(Btn_PermanentSkill, battle ? NormalTab : SelectedTab);
    SetTabColorByHtml(Permanent_Skill, battle ? NormalColorLabel : SelectedColorLabel);
}

void UI_Hero_SkillTable::SetTabColorByHtml(const Ref<ui::Sprite>& sprite, std::string_view html) {
    sprite->SetColor(ParseHtml(html));
}

void UI_Hero_SkillTable::SetTabColorByHtml(const Ref<ui::Label>& label, std::string_view html) {
    label->SetColor(ParseHtml(html));
}
