#pragma once

#include <vector>

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Tweener;
}  // namespace ui

/// One waiting time of a rally: a button with a plain and a selected look. The window selects it.
class UI_RallyTime : public engine::Component {
public:
    using RallyTimeType = GuildManagerData::RallyTimeType;

    void RegisterOnSelect(Action<Ref<UI_RallyTime>> action) { OnSelect_ = std::move(action); }
    void RegisterOnSetting(Action<> action) { OnSetting_ = std::move(action); }
    void SetUp();
    void SetTimeType(RallyTimeType type);
    RallyTimeType GetTimeType() const { return timeType_; }
    void Select();
    void UnSelect();
    void OnTimeSelect_(Ref<Node> tapped);

    bool IsSelected() const;
    std::string Text() const;

private:
    Ref<ui::Label> activeLabel_, selectedLabel_;
    Ref<Node> selectedObj_, timeBtn_;
    RallyTimeType timeType_ = RallyTimeType::MIN_5;
    Action<Ref<UI_RallyTime>> OnSelect_;
    Action<> OnSetting_;
};

/// The panel on which the player picks how long a rally that he starts waits for its members.
class UI_Main_RallyTimeWindow : public engine::Component {
public:
    /// Once; the panel is then only shown and hidden.
    void SetUp();
    void PopUp() { GetNode()->SetActive(true); }
    void OnSelectTimeType_(Ref<UI_RallyTime> item);
    void OnSetting_();
    void OnClose_();

    const std::vector<Ref<UI_RallyTime>>& Items() const { return ui_RallyTimeList_; }

    Ref<Node> timeTypePrefab;

private:
    std::vector<Ref<UI_RallyTime>> ui_RallyTimeList_;
    FIELDS(timeTypePrefab);
};
