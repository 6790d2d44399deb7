#pragma once

#include <string>
#include <vector>

#include "core_api/records/CaptainRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class SimpleScrollView;

/// A level of the active skill window; tapping it marks it.
class SkillInfoWindow_LevelRow : public engine::Component {
public:
    void Init();
    void SetLevel(int level);
    void SetSelect() { Select->SetActive(true); }
    void SetUnselect() { Select->SetActive(false); }

private:
    Ref<ui::Label> Level;
    Ref<Node> Select;
};

/// The levels of one skill's group as rows, with the skill's own level marked. Whoever shows it runs ObjInit, Init
/// and InitTableBySkilldata, and then shows its node; its value labels stay as the template has them.
class UI_ActiveSkillInfo_Window : public engine::Component {
public:
    void ObjInit();
    void Init();
    void InitTableBySkilldata(const SkillData& skill);
    void InitAllByLoadData(const SkillData&) {}
    static std::string GetTargetByType(int type);
    void CloseWindow() { SetActive(false); }

private:
    void InitAllDefaultTitle();
    void InitLevel();
    void OnRowClick(int level);

    Ref<ui::Label> lv_req, target, Damage, Desc, WindowTitle;
    Ref<Node> Btn_close;
    Ref<ui::Label> lv_req_title, Target_title, Damage_title, SkillInfo_title, Level_title;
    Ref<SimpleScrollView> info_level_scroll;
    Ref<Node> rowTemplate;
    SkillData skill_data;
    std::vector<Ref<SkillInfoWindow_LevelRow>> level_rows;
    int curr_lv = 0;
};
