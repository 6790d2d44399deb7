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

/// The button that does nothing yet: it says so.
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

/// A command carried out where the object stands: the player's fleet on the hunting ground sets off to camp on it,
/// and the core does the object's part once the fleet is there (opens a chest, picks up a relic, hands relics in,
/// explores, jumps through a teleport, takes on a pirate). Without a fleet in the match it says so.
class MapObjectPopupCommandHunterVisit : public MapObjectPopupCommandBase {
public:
    /// The object's cell on the hunting ground.
    void SetTarget(int x, int y) { m_Target = {static_cast<float>(x), static_cast<float>(y)}; }
    void Execute() override;

private:
    Vec2 m_Target{};
};

#define MAP_OBJECT_POPUP_COMMAND(Name, Base) \
    class Name : public Base {               \
    public:                                  \
        void Setup() override;               \
    };
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterGive, MapObjectPopupCommandHunterVisit)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterExplore, MapObjectPopupCommandHunterVisit)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterRecycle, MapObjectPopupCommandHunterVisit)
MAP_OBJECT_POPUP_COMMAND(MapObjectPopupCommandHunterTeleport, MapObjectPopupCommandHunterVisit)
#undef MAP_OBJECT_POPUP_COMMAND

/// A pirate's Attack: the player's fleet on the hunting ground sets off to where the pirate is, and takes it on there
/// if it can beat it.
class MapObjectPopupCommandHunterNPCAttack : public MapObjectPopupCommandHunterVisit {
public:
    void Setup() override;
};

/// The rescue boat's Heal. The fights of the hunting ground take no ships, so there is never anything to patch up;
/// it says so.
class MapObjectPopupCommandHunterCure : public MapObjectPopupCommandBase {
public:
    void Setup() override;
    void Execute() override;
};

/// The rescue boat's Leave: the player's fleet leaves the match and flies home, and the hunter HUD closes.
class MapObjectPopupCommandHunterLeave : public MapObjectPopupCommandBase {
public:
    void Setup() override;
    void Execute() override;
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
    };

    void Init();
    /// Empty for a kind that is not in the map.
    Shared<MapObjectPopupCommandBase> GetCommand(Type type) const;

private:
    std::map<Type, Shared<MapObjectPopupCommandBase>> m_CommandMap;
};

}  // namespace MapObjectPopupUI
