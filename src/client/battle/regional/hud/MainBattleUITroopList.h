#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/battle/regional/records/ActionData.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Sprite;
class TweenPosition;
}  // namespace ui

/// One fleet in a side's troop list: its mark in the side's colour, its name and its captains' portraits.
class MainBattleUITroopListContent : public engine::Component {
public:
    void InitObjs();
    void SetData(FriendType friendType, const std::string& name, const std::vector<uint64_t>& listCaptainID);
    /// The portrait slots in child order.
    const std::vector<Ref<Node>>& CaptainSlots() const { return listIconCaptain; }
    /// Each slot's empty-slot mark "line", in the same order; none for a slot without one.
    const std::vector<Ref<Node>>& EmptySlotMarks() const { return listbgLine; }

private:
    Ref<ui::Sprite> iconTroop;
    Ref<ui::Label> labelName;
    std::vector<Ref<Node>> listIconCaptain;
    std::vector<Ref<Node>> listbgLine;
};

/// A side's list of fleets, which slides in from its screen edge when the side panel's icon is tapped and out again
/// when its background is. Its entries are refilled whenever the fleets change, also while it is closed.
class MainBattleUITroopList : public engine::Component {
public:
    void InitObjs();
    void ShowPage(bool bLeft);
    void UpdateSafeArea();
    void OnClickBGClose(Ref<Node> = nullptr);
    /// Three parallel lists; the shortest decides how many entries show.
    void AddData(const std::vector<FriendType>& frindTypes, const std::vector<std::string>& fleetName,
                 const std::vector<std::vector<uint64_t>>& captainID);
    const std::vector<Ref<MainBattleUITroopListContent>>& Entries() const { return listContent; }

protected:
    void OnCreated() override;

private:
    bool bInit = false;
    Ref<Node> anchor;
    Ref<ui::TweenPosition> tween;
    Ref<Node> bg;
    Ref<Node> origContent;
    Ref<ui::Grid> grid;
    Ref<ui::Label> labelTitle;
    std::vector<Ref<MainBattleUITroopListContent>> listContent;
    bool _bLeft = true;
};
