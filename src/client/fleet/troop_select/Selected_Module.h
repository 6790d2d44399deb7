#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One slot of the quick troop picker: a ship half and a captain half.
class Selected_Module : public engine::Component {
public:
    static constexpr float OriginXPos = -68.0f;
    static constexpr float OriginXSize = 282.0f;

    void Init();
    void SetShipClick(Action<Ref<Node>> click);
    void SetCaptainClick(Action<Ref<Node>> click);
    /// Hears the captain's id whenever the slot's captain leaves.
    void RegisterCaptainUnlocked(Action<int> callback) { SetSelectPageCaptainUnlocked = std::move(callback); }
    void SetShipByInsID(int shipInsID);
    void SetCaptainByInsID(int captainId);
    /// Also clears the captain.
    void ClearShip();
    void ClearCaptain();
    void CheckAndSetEmpty();
    void SetSelected() { selectedMark->SetActive(true); }
    void UnSelected() { selectedMark->SetActive(false); }

    int ShipInsID = 0;
    int CaptainInsID = 0;

private:
    Ref<Node> ship, captain, middleLine, selectedMark;
    Ref<ui::Sprite> shipImg, captainImg;
    Ref<ui::Label> emptyHint;
    Action<int> SetSelectPageCaptainUnlocked;
};

/// One ship stack in the quick troop picker's list.
class Format_Select_Ship_Module : public engine::Component {
public:
    void Init();
    void SetShipClick(Action<Ref<Node>> click);
    void SetByShipInstancePlugin(const struct ShipInstancePlugin& stack);
    void SetShipAmount(int count);

    int ShipInsID = 0;

private:
    Ref<ui::Label> level, amount, weight, name;
    Ref<ui::Sprite> image;
};

/// One captain in the quick troop picker's list.
class Format_Select_Captain_Module : public engine::Component {
public:
    void Init();
    void SetCaptainClick(Action<Ref<Node>> click);
    void SetByCaptainInstance(const struct CaptainInstance& captain);

    int CaptainInsID = 0;

private:
    Ref<ui::Sprite> image;
    Ref<ui::Label> level, name;
};
