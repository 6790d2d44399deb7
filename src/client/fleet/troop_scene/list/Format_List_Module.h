#pragma once

#include "client/core_bridge/records/TroopInfo.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// One troop of the troop list page: its name, policy and delete button while it rests, or the busy look while it is
/// out or defends the base in a base war. The busy look is refreshed from the core at every fixed step while it lasts.
class Format_List_Module : public engine::Component {
public:
    void Init();
    /// An unnamed troop is named after `idx` here, in the record itself, so that other pages sharing it show the name.
    void SetByTroopInfoPlugin(TroopInfo& _info, int idx);
    /// Shows the troop's record afresh; an unnamed troop keeps the number of its place in the list.
    void Reshow(TroopInfo& info);
    void SetSelected();
    void UnSelected();
    void SetToMoving();
    void SetUnMoving();
    void ShowDefTroop(bool show);
    void MovingUpdate();
    void SetProcessValue(float _val);
    void SetTroopType(int _type) { _troop_type = _type; }
    int GetTroopID() const { return _troop_id; }
    bool IsCrash(const TroopInfo&) const { return false; }
    void DeleteClick(Ref<Node> go);
    void Remove();

    bool IsMoving() const { return moving; }
    bool IsSelected() const;
    Ref<Node> Button() const { return Btn_Module; }

private:
    void OnFixedStep() override;
    /// Reads its troop again and shows it as a single-row refresh does.
    void Reread();

    Ref<Node> selected;
    Ref<ui::Sprite> Format_StatusIcon;
    Ref<ui::Label> Format_Name;
    Ref<Node> Btn_Delete, Btn_Module;
    int _troop_id = 0, _troop_type = 0, _index = 0;
    Ref<Node> Moving;
    Ref<ui::Label> Format_Name_Mov;
    Ref<ui::ProgressBar> mov_process;
    Ref<ui::Label> mov_label;
    Ref<Node> troop_policy;
    bool moving = false;
    int oldBattleState = 0, currBattleState = 0;
    float battleTimer = 0;
};
