#pragma once

#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/map_events/popup/MapObjectPopupCommands.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

class GalaxyMarchController;

namespace MapObjectPopupUI {

class MapObjectPopupUIHunter;

/// What a template is handed: the object's type and either the static object or the march, and the view.
struct MapObjectPopupParam {
    int objType = 0;
    Maybe<MapObjectData> mapObjData;
    Ref<GalaxyMarchController> marchObjController;
    Ref<MapObjectPopupUIHunter> popupUI;
};

class IMapObjectPopupTemplate {
public:
    virtual ~IMapObjectPopupTemplate() = default;
    virtual void Show(const Maybe<MapObjectPopupParam>& param) = 0;
};

/// Fills the pop-up for one kind of content, and picks the object's buttons from its own commands.
class MapObjectPopupTemplateBase : public IMapObjectPopupTemplate {
public:
    using Type = MapObjectPopupUICommandContainer::Type;
    using Commands = std::vector<Shared<MapObjectPopupCommandBase>>;

    MapObjectPopupTemplateBase() { m_CommandContainer.Init(); }
    Shared<MapObjectPopupCommandBase> GetCommand(Type type) const { return m_CommandContainer.GetCommand(type); }
    void Show(const Maybe<MapObjectPopupParam>&) override {}
    /// The commands of the object's buttons, in order, each set up afresh.
    virtual Commands GetButtonSetting(int objType) const = 0;

protected:
    /// Each command is aimed at the object of the pop-up that it is set up for.
    Commands Setting(std::initializer_list<Type> types) const;

    MapObjectPopupUICommandContainer m_CommandContainer;
    /// Where the object of the open pop-up stands, in the map's units.
    int m_TargetX = 0, m_TargetY = 0;
};

/// The head that the three static templates share: title, icon and position. False without a designer row.
class MapObjectPopupStaticTemplate : public MapObjectPopupTemplateBase {
public:
    void Show(const Maybe<MapObjectPopupParam>& param) override;

protected:
    virtual void SetContent(const MapObjectPopupParam& param, const ObjectData& row) = 0;
};

/// A description under the head.
class MapObjectPopupTemplateGeneral : public MapObjectPopupStaticTemplate {
public:
    Commands GetButtonSetting(int objType) const override;

private:
    void SetContent(const MapObjectPopupParam& param, const ObjectData& row) override;
};

/// The possible rewards of the hunting ground's chests.
class MapObjectPopupTemplateDropItem : public MapObjectPopupStaticTemplate {
public:
    static constexpr int kChestDropGroup = 5566;

    Commands GetButtonSetting(int objType) const override;

private:
    void SetContent(const MapObjectPopupParam& param, const ObjectData& row) override;
};

/// The buffs that recovering the object gives.
class MapObjectPopupTemplateScrollView : public MapObjectPopupStaticTemplate {
public:
    Commands GetButtonSetting(int objType) const override;

private:
    void SetContent(const MapObjectPopupParam& param, const ObjectData& row) override;
};

/// A rival hunter's fleet: the pop-up follows it.
class MapObjectPopupTemplateHunterNPC : public MapObjectPopupTemplateBase {
public:
    void Show(const Maybe<MapObjectPopupParam>& param) override;
    Commands GetButtonSetting(int objType) const override;

private:
    void SetContent(const MapObjectPopupParam& param);
};

/// The buff names and descriptions of a drop group's items, first of a name kept.
std::vector<std::pair<std::string, std::string>> BuffTexts(int dropGroup);

}  // namespace MapObjectPopupUI
