#pragma once

#include <cstdint>
#include <string>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
class Tweener;
}  // namespace ui

/// How long ago a member left, in the largest whole unit: days "天", hours "小時", minutes "分鐘", or "<1分鐘".
std::string GuildTimeSince(uint32_t seconds);

/// A member's name with the time since they left and a manage button.
class UI_GuildMemberData : public engine::Component {
public:
    void SetUp();
    void RegisterOnClickManageBtn(Action<> action) { OnClickManageBtn_ = std::move(action); }
    void ActiveManageBtn(bool active);
    void SetName(const std::string& name);
    /// Shown only for a member who has left, that is for a time other than 0.
    void SetLogoutTime(int32_t time);

private:
    void OnClickManage_();

    Ref<ui::Label> name_, statusLabel_;
    Ref<Node> manageBtnObj_;
    Action<> OnClickManageBtn_;
};

/// The card of an army group that has no chief, whose button asks for one.
class UI_EmptyMemberInfo : public engine::Component {
public:
    void SetUp();
    void RegisterOnClickAssignBtn(Action<Ref<UI_EmptyMemberInfo>> action) { OnClickAssignBtn_ = std::move(action); }

private:
    void OnClickAssign_();

    Ref<ui::Table> noticeTable_;
    Action<Ref<UI_EmptyMemberInfo>> OnClickAssignBtn_;
};

/// One member in the chief's window of the army groups: name, the time since they left, and a check mark.
class UI_AssignChief_Members : public engine::Component {
public:
    void SetUp();
    void SetGuildMemberInfo(const GuildMemberInfo& info);
    const GuildMemberInfo& GetGuildMemberInfo() const { return guildMemberInfo_; }
    void Select();
    void Deselect();
    bool Selected() const;
    void RegisterOnClickBtn(Action<Ref<UI_AssignChief_Members>> callback) { OnClickBtn_ = std::move(callback); }
    static std::string SecToDateTime_(uint32_t seconds) { return GuildTimeSince(seconds); }

private:
    void OnClick_();

    Ref<ui::Label> name_, statusLabel_;
    Ref<Node> checkMark_;
    /// The check's tick pops in when chosen and shrinks away when another is.
    Ref<ui::Tweener> checkOn_;
    GuildMemberInfo guildMemberInfo_;
    Action<Ref<UI_AssignChief_Members>> OnClickBtn_;
};
