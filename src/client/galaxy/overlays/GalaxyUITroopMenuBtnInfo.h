#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/galaxy/overlays/GalaxyStates.h"
#include "client/ui/widgets/buttons/MenuBtn.h"
#include "platform/scene/Component.h"

class GalaxyMarchController;
class GalaxyUISpacePopUp;
class MenuBtnInfo;
namespace engine {
class TextAsset;
}

/// The ring of command buttons on a selected march, or, for a monster, the map's attack menu in its place. The
/// buttons' looks come from a style file on the template: one line per button of key, icon, background, frame colour
/// and the name of the tap operation here.
class GalaxyUITroopMenuBtnInfo : public engine::Component {
public:
    static constexpr std::string_view MENU_BTN_INFO_PREFAB_PATH = "UI/Common/MenuBtnInfo";
    static constexpr int m_StartDepth = 600;

    /// Reads the style file once and makes the ring.
    void SetUp(GalaxyStates& states);
    void Show(const GalaxyStates::GalaxyBtnStates& states, Ref<GalaxyMarchController> marchCtrl);
    void Hide();

    void RegisterOnClickCampBtn(Action<> callback) { m_OnClickCampBtn = std::move(callback); }
    void RegisterOnClickAttackBtn(Action<> callback) { m_OnClickAttackBtn = std::move(callback); }
    void RegisterOnClickBackBtn(Action<> callback) { m_OnClickBackBtn = std::move(callback); }
    void RegisterOnClickDetectBtn(Action<> callback) { m_OnClickDetectBtn = std::move(callback); }
    void RegisterOnClickRallyBtn(Action<> callback) { m_OnClickRallyBtn = std::move(callback); }
    void RegisterOnClickReinforceBtn(Action<> callback) { m_OnClickReinforceBtn = std::move(callback); }

    void OnClickCampBtn() { m_OnClickCampBtn(); }
    void OnClickAttackBtn() { m_OnClickAttackBtn(); }
    void OnClickBackBtn() { m_OnClickBackBtn(); }
    void OnClickDetectBtn() { m_OnClickDetectBtn(); }
    void OnClickRallyBtn() { m_OnClickRallyBtn(); }
    void OnClickReinforceBtn() { m_OnClickReinforceBtn(); }

    /// A line with fewer than five fields is skipped; a repeated key keeps its first line; an unknown operation
    /// gives a button that does nothing.
    static std::map<std::string, MenuBtnData> LoadGalaxyMenuBtnStyle(std::string_view text,
                                                                     Ref<GalaxyUITroopMenuBtnInfo> owner);
    /// The keys of the buttons shown, in their order.
    const std::vector<std::string>& ShownKeys() const { return m_ShownKeys; }

private:
    Ref<engine::TextAsset> m_GalaxyMenuBtnStyle;
    Ref<MenuBtnInfo> m_MenuBtnInfo;
    Ref<GalaxyUISpacePopUp> m_popUp;
    std::map<std::string, MenuBtnData> m_MenuBtnStyleMap;
    std::vector<MenuBtnData> m_MenuBtnDataList;
    std::vector<std::string> m_ShownKeys;
    bool m_IsSetUp = false;
    Action<> m_OnClickCampBtn, m_OnClickAttackBtn, m_OnClickBackBtn, m_OnClickDetectBtn, m_OnClickRallyBtn,
        m_OnClickReinforceBtn;
    FIELDS(m_GalaxyMenuBtnStyle);
};
