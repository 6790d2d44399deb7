#pragma once

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

class ExpandGroup;
class UI_EmptyMemberInfo;
namespace ui {
class Label;
}

/// A marker of the rows of army members; it does nothing of its own.
class UI_ArmyMemberInfo : public engine::Component {};

/// A folding section of one army group, with its contribution and member count, and one place for its chief: the
/// chief's card or the empty card.
class UI_ArmyGroup : public engine::Component {
public:
    bool showSubInfo = true;

    void SetUp();
    void SetArmyGroup(const ArmyGroup& group);
    /// Each takes the chief's place, destroying whichever card held it.
    void SetEmptyMemberInfo(const Ref<Node>& card);
    void SetChiefMemberInfo(const Ref<Node>& card);
    void SetSubInfoActive(bool active);
    void AddItem(const Ref<Node>& item);
    void RemoveItem(const Ref<Node>& item);
    bool IsItemExists(const Ref<Node>& item) const;
    void ClearItems();
    void Reposition();
    void RegisterOnClickExpand(Action<> callback) { OnClickExpand_ = std::move(callback); }
    Ref<Node> ChiefPlace() const { return chiefPlace_; }

private:
    void TakeChiefPlace_(const Ref<Node>& card);
    void OnExpand_(bool expanded);
    void OnClickEdit_();

    Ref<ui::Label> donateLabel_, memberLabel_;
    Ref<ExpandGroup> expandGroup_;
    Ref<Node> subInfoObj_, editBtnObj_, chiefPlace_;
    Action<> OnClickExpand_;
};

/// The folding section under which a member screen lists the guild's leader.
class UI_LeaderGroup : public engine::Component {
public:
    void SetUp();
    void AddItem(const Ref<Node>& item);
    void RemoveItem(const Ref<Node>& item);
    void ClearItems();
    void RegisterOnClickExpand(Action<> callback) { OnClickExpand_ = std::move(callback); }

private:
    void ClickExpandBtn_(bool isExpand);

    Ref<ExpandGroup> expandGroup_;
    Action<> OnClickExpand_;
};
