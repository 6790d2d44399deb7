#pragma once

#include <string_view>

#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One skill of the older captain page's skill table. A locked slot shows its lock and the unlock condition, and still
/// carries the row that stands for it.
class Hero_SkillTableRow_Module : public engine::Component {
public:
    using InfoClick = Action<Maybe<SkillData>, int>;

    void Init();
    void RegisterInfoClick(InfoClick callback) { info_click = std::move(callback); }
    void SetSkillDataAndType(Maybe<SkillData> skill, int type);
    void InitUI();
    /// From the atlas that the skill names; a missing atlas leaves the icon empty.
    void SetSprite(std::string_view iconName);
    void SetSkillName(std::string_view name);
    void SetSkillDescName(std::string_view text);
    void SetLock();
    void SetLockLabel(std::string_view text);
    void RefreshSkillShowMode();
    void Info_Click();

private:
    Ref<ui::Sprite> skill_icon;
    Ref<ui::Label> skill_name, skill_desc;
    Ref<Node> Btn_info, Lock;
    Ref<ui::Label> lock_label;
    Maybe<SkillData> skill_data;
    int skill_type = 0;
    InfoClick info_click;
};
