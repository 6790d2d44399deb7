#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui

/// The level table of a technology group: a row for each level with up to three buff columns, an optional line of
/// description, and a mark on the player's level. It is the pop-up host's child "BuffDetailInfoWindow".
///
/// An opener calls SetGuild, PopUp, then RegisterOnClickCancelBtn: PopUp forgets the cancel action, which runs once
/// when the table closes.
class BuffDetailInfoWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void SetGuild(bool isGuild) { _isGuild = isGuild; }
    void PopUp(int group, int selectTechID, const std::string& title, const std::string& desc);
    void RegisterOnClickCancelBtn(Action<> action) { OnClickCancelBtn_ = std::move(action); }
    /// Runs the cancel action, and hides the table.
    void Return();
    void SetData();

private:
    Task SetEnd(bool isLock);

    Ref<ui::Table> _Table_Info;
    Ref<ui::Table> _Table;
    Ref<ui::ScrollView> _ScrollView;
    Ref<Node> _Selected;
    Ref<ui::Label> _TitleLabel;
    Ref<ui::Label> _TableInfoLabel;
    Ref<ui::Label> _2ColumnsLvLabel, _3ColumnsLvLabel, _4ColumnsLvLabel;
    std::vector<Ref<Node>> _TechInfoList;
    std::vector<int> _TechIdList;
    int _SelectTechID = 0;
    bool _isSelected = false;
    bool _isGuild = false;
    Action<> OnClickCancelBtn_;
};
