#pragma once

#include <map>

#include "platform/scene/Component.h"

/// Fills a step of the step-selection prototype from the designer tables, one row a frame: the hulls by class, the
/// modules by kind, and for the commander step nothing. Each item is a copy of its list's "Button" template.
class CreateItemList : public engine::Component {
public:
    enum Step { kHulls = 0, kCommanders = 1, kModules = 2 };

    /// Which list this scene builds.
    int currentStep = kHulls;
    static inline int LoadIndex = 0;
    static inline bool ListLoaded = false;

    static Ref<CreateItemList> Instance() { return instance; }

    void MakeItemList();
    void MakeShipList(int& index);
    void MakeWeaponList(int& index);
    void MakeCommanderList(int&) {}
    /// The list of a hull class or a module kind: "List1/Table" and on; none for a class or kind without one.
    static int ListOfHull(int shipType);
    static int ListOfModule(int moduleType);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    Task SetUnit_ShipInfo(Ref<Node> item, int id);
    Task SetUnit_CaptainInfo(Ref<Node> item, int id);
    Task SetUnit_ModuleInfo(Ref<Node> item, int id);
    Task ListDone();
    /// Adds the item of a row to its list; false when the row has no list.
    Ref<Node> AddItem(int list, int id, std::string_view infoButton);
    void Advance(int& index, int rows);

    static inline Ref<CreateItemList> instance;

    FIELDS(currentStep);
};

/// On an item of the prototype's lists: choosing it records the step's choice; in the weapon step it adds the module
/// to the parts list, and a parts item takes one away.
class SelectObject : public engine::Component {
public:
    int Step = 0;
    /// Carries the step's NewShipStep.
    Ref<Node> StepTab;
    /// The modules added in the weapon step, for the run of the application.
    static inline std::map<int, int> Add_Module_List;

    void Selected();
    void SetShip(int step, int id);
    void AddWeapon();
    /// On a parts item.
    void SubWeapon();

private:
    static Ref<Node> Container();
    static void Tint(const Ref<Node>& container);

    FIELDS(Step, StepTab);
};
