#pragma once

#include <map>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Shared.h"

namespace MapObjectPopupUI {

/// A button of a map object's pop-up: its caption, colour and action.
class IMapObjectPopupCommand {
public:
    virtual ~IMapObjectPopupCommand() = default;
    virtual void SetName(const std::string& name) = 0;
    virtual const std::string& GetName() const = 0;
    virtual void Execute() = 0;
};

/// The button that does nothing yet: it says so. Of the hunting ground's actions only a chest's Collect has an order of
/// the core behind it; every other kind only shows its caption.
class MapObjectPopupCommandBase : public IMapObjectPopupCommand {
public:
    static constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1}, kRed{0.9f, 0.25f, 0.2f, 1};

    MapObjectPopupCommandBase();
    void SetName(const std::string& name) override { m_Name = name; }
    const std::string& GetName() const override { return m_Name; }
    /// Sets the caption and colour; run each time a pop-up opens.
    virtual void Setup() {}
    void Execute() override;
    Color GetColor() const { return m_Color; }
    bool IsRed() const { return m_Color.r == kRed.r && m_Color.g == kRed.g && m_Color.b == kRed.b; }

protected:
    std::string m_Name;
    Color m_Color = kGreen;
};

/// A command whose caption is its toast.
class MapObjectPopupCommandCaption : public MapObjectPopupCommandBase {
public:
    void Execute() override;
};

#define MAP_OBJECT_POPUP_COMMAND(Name)                 \
    class Name : public MapObjectPopupCommandCaption { \
    public:                                            \
        void Setup() override;                         \
    };
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterNPCAttack)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterGive)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterExplore)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterRecycle)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterTeleport)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterCure)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterLeave)
#undef MAP_OBJECT_POPUP_COMMAND

/// A chest's Collect: the player's fleet on the hunting ground sets off to camp on the chest, and the core opens it
/// when the fleet is there. Without a fleet in the match it says so.
class MapObjectPopupCommandHunterCollect : public MapObjectPopupCommandHunterRecycle {
public:
    /// The chest's cell on the hunting ground.
    void SetTarget(int x, int y) { m_Target = {static_cast<float>(x), static_cast<float>(y)}; }
    void Execute() override;

private:
    Vec2 m_Target{};
};

/// One command of each kind, for one template.
class MapObjectPopupUICommandContainer {
public:
    enum class Type {
        NoFunction = 0,
        HunterNpcAttack = 1,
        HunterGive = 2,
        HunterExplore = 3,
        HunterRecycle = 4,
        HunterTeleport = 5,
        HunterCure = 6,
        HunterLeave = 7,
        HunterCollect = 8,
    };

    void Init();
    /// Empty for a kind that is not in the map.
    Shared<MapObjectPopupCommandBase> GetCommand(Type type) const;

private:
    std::map<Type, Shared<MapObjectPopupCommandBase>> m_CommandMap;
};

}  // namespace MapObjectPopupUI
