/*
 * Declares the skill table and the state its rebuilds share: the captain record, the chosen tab,
 * the info callback and the rows made so far. The setters store a value without touching what is
 * on screen, so a rebuild or one of the update methods has to follow.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/captains/legacy_window/Hero_SkillTableRow_Module.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class SimpleScrollView;

/// The skills of the older captain page in two tabs: the battle slots 1 to 3 and the permanent slots 4 to 6.
class UI_Hero_SkillTable : public engine::Component {
public:
    enum SkillTableTabType { BATTLE = 0, PERMANENT = 1 };

    void ObjInit();
    void Init();
    // Rows take the callback when they are made. After a change, call UpdateSkillSpawns to pass
    // the new one to the rows that exist.
    void RegisterSkillInfoClick(Hero_SkillTableRow_Module::InfoClick callback) { SkillInfoClick = std::move(callback); }
    void SetCaptainData(Maybe<CaptainData> data) { _data = std::move(data); }
    // Does not recolour the tabs, so pair it with SetSelectedTabColor. The cast is unchecked, and
    // a number other than 0 leads to the permanent rows.
    void SetSelectedTab(int tab) { selectedTab = static_cast<SkillTableTabType>(tab); }
    /// Rebuilds the rows of the tab that is chosen.
    void CheckSkillTableByCaptainData(const Maybe<CaptainData>& data);
    void BattleSkilClick();
    void PermanentSkilClick();
    void InitBattleSkillTableByCaptainData();
    void InitPermanentSkillTableByCaptainData(const Maybe<CaptainData>& data);
    void SkillSpawn(const CaptainData& data, int type);
    void ResetTable();
    std::string GetSkillUnLockText(const CaptainData& data, int type) const;
    /// Gives every row made so far the click callback that the table holds now.
    void UpdateSkillSpawns(const Maybe<CaptainData>& data);
    void SetSelectedTabColor(int tab);
    static void SetTabColorByHtml(const Ref<ui::Sprite>& sprite, std::string_view html);
    static void SetTabColorByHtml(const Ref<ui::Label>& label, std::string_view html);

    // These are red, green, blue and alpha as hex pairs, and the final FF makes the colour opaque.
    // They are parsed on each use.
    static constexpr std::string_view SelectedTab = "#FFAE00FF";
    static constexpr std::string_view NormalTab = "#1C2123FF";
    static constexpr std::string_view SelectedColorLabel = "#000000FF";
    static constexpr std::string_view NormalColorLabel = "#FFFFFFFF";

private:
    void BuildTab(const Maybe<CaptainData>& data, int firstSlot);

    Ref<ui::Sprite> Btn_BattleSkill, Btn_PermanentSkill;
    Ref<Node> battleSkill_tip, permanentSkill_tip;
    Ref<ui::Label> Battle_Skill, Permanent_Skill;
    SkillTableTabType selectedTab = BATTLE;
    int battleSkillCount = 3;
    int permanentSkillCount = 3;
    Ref<SimpleScrollView> scroll;
    Ref<Node> rowTemplate;
    Maybe<CaptainData> _data;
    Hero_SkillTableRow_Module::InfoClick SkillInfoClick;
    std::vector<Ref<Hero_SkillTableRow_Module>> skillSpawnObjList;
};
