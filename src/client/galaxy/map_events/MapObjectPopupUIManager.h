#pragma once

#include <map>

#include "client/core_bridge/records/MapObjectData.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

class GalaxyMarchController;
namespace MapObjectPopupUI {
class IMapObjectPopupTemplate;
class MapObjectPopupUIHunter;
}  // namespace MapObjectPopupUI

/// Opens the pop-ups of the hunting ground's map objects on the hunter HUD, in place of the galaxy's action menu: a
/// template chosen by the object's type fills the HUD's pop-up view. One pop-up is open at a time.
class MapObjectPopupUIManager {
public:
    enum class TemplateType { General = 0, DropItem = 1, HunterNPC = 2, ScrollView = 3 };

    static MapObjectPopupUIManager& Instance();

    /// A march's pop-up, the galaxy camera following the fleet. False without a march or a live hunter HUD.
    static bool OpenPopupUI(Ref<GalaxyMarchController> marchCtrl);
    /// False without a live hunter HUD; the object has no pop-up then.
    static bool OpenPopupUI(const MapObjectData& data);
    /// Closes the open pop-up and lets the camera go.
    static void ClosePopupUI();

    void Init();
    void InitTemplate();
    void InitObjectTypeMap();
    /// The template of an object type; `fallback` for a type that is not mapped.
    TemplateType TemplateFor(int objType, TemplateType fallback) const;

private:
    static Ref<MapObjectPopupUI::MapObjectPopupUIHunter> View();
    bool Open(const MapObjectData& data);
    bool Open(const Ref<GalaxyMarchController>& march);
    void Close();

    Ref<MapObjectPopupUI::MapObjectPopupUIHunter> m_CurrentPopupUI;
    std::map<TemplateType, Shared<MapObjectPopupUI::IMapObjectPopupTemplate>> m_TemplateMap;
    std::map<int, TemplateType> m_ObjectTypeMap;
};
