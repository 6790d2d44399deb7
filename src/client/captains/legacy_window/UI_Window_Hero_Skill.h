#pragma once

#include <string_view>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace ui
class InfiniteScrollView;
class SimpleScrollView;
class WindowFrame;

// The three skill windows of the older captain page: the battlefield skill level by level, a battle slot level by
// level, and a permanent slot rank by rank. Each shows nothing without a skill row, and no list when the texts of the
// levels are missing or do not match their number.

/// A level of the battlefield skill window.
class UI_Column_Hero_Skill : public engine::Component {
public:
    void SetUp(int level, std::string_view text);

private:
    Ref<ui::Label> level, description;
};

/// A rank of the permanent skill window.
class UI_Column_Permanent_Skill : public engine::Component {
public:
    void SetUp(std::string_view icon, std::string_view title, std::string_view text);

private:
    Ref<ui::Sprite> rankIcon;
    Ref<ui::Label> rankTitle, description;
};

/// One level of the module skill window's list.
struct Module_Skill_Data {
    std::string moduleLevelStr;
    std::string moduleDescStr;
    bool bShowModuleSkillItem = false;
};

/// A cell of the module skill window's list; the marked one carries the window's marker.
class UI_Column_Module_Skill : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> manager, int index) override;

private:
    Ref<ui::Label> level, description;
    Ref<ui::Widget> thisWidget;
    Ref<Node> selectedObj, tableObj;
};

/// What the three windows share: the frame, closing, and placing the marker over a column.
class UI_Window_Skill_Base : public engine::Component {
public:
    void OnCloseBtnClick();

protected:
    /// Only the first call finds the frame.
    void FindFrame();
    void FindList(std::string_view columnPath);
    void ClearColumns(std::vector<Ref<Node>>& list);
    void SetSelectedItem(int level);

    Ref<WindowFrame> frame;
    Ref<ui::Label> effectHint;
    Ref<SimpleScrollView> scrollView;
    Ref<Node> scrollViewPanel;
    Ref<ui::Table> scrollViewTable;
    Ref<Node> columnTemplate;
    Ref<ui::Widget> columnWidget;
    Ref<Node> selectedObj;
};

class UI_Window_Hero_Skill : public UI_Window_Skill_Base {
public:
    void ObjInit();
    void SetUp(int type, const Maybe<SkillData>& skill);
    void InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain, int type);
    using UI_Window_Skill_Base::SetSelectedItem;

private:
    Ref<ui::Label> conditionHint, targetHint, levelHint, conditionLabel, targetLabel;
    std::vector<Ref<Node>> heroSkill_List;
};

class UI_Window_Module_Skill : public UI_Window_Skill_Base {
public:
    void ObjInit();
    void SetUp(int type, const Maybe<SkillData>& skill);
    void InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain, int type);

private:
    Ref<ui::Label> levelHint;
    Ref<InfiniteScrollView> moduleList;
    std::vector<Module_Skill_Data> moduleSkillDataList;
};

class UI_Window_Permanent_Skill : public UI_Window_Skill_Base {
public:
    void ObjInit();
    void SetUp(int type, const Maybe<SkillData>& skill);
    void InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain, int type);
    using UI_Window_Skill_Base::SetSelectedItem;

private:
    Ref<ui::Label> RankHint;
    std::vector<Ref<Node>> permanentSkill_List;
};
