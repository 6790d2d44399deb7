#pragma once

#include <string_view>

#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
}
class Panel_InfoPage_New;
class UI_Format_Edit_Page;
class UI_Format_List_Page;
class UI_Format_Type_Page;
class UI_TitleController;

/// Which page decides the troop scene's background.
enum class FormatPageType { Edit_Page, List_Page };

/// The troop scene: where the player looks at, creates, edits and removes troops. It owns the title bar, the troop
/// list and troop edit pages, a camp choice page and the unit info panel, and shows the troop stage, which it loads
/// beside itself, through a texture behind the pages. Nothing opens a page until the stage has loaded.
class UI_Format_Mgr : public engine::Component {
public:
    /// The open scene; empty while it is closed.
    static inline Ref<UI_Format_Mgr> Instance;

    /// Sets the scene up for troops of that type: the PvE stage edits its own, every other opener the marches'.
    void Init(int troopType = TroopType::ATTACK);
    void OpenFormatListPage();
    /// For a new troop when the scene starts without troops.
    void OpenEditPage();
    /// For a new troop from the list page.
    void OpenEditPageByCreate(int _create_troopType);
    void OpenEditPageByTroopInfo(const TroopInfo& _info);
    void SetEnterFromList();
    void OpenTypePage();
    void OpenShipInfoPageByInsID(int InsID);
    /// Rebuilds the troop list page when it is shown.
    void RefreshListPage();
    void RefreshSingleTroopInListPage(int troop_id, int troop_type);
    void ShipUpdateCB(int result);
    bool isFormatPageOpen(FormatPageType _type) const;
    void SetTitleText(std::string_view _string);
    void SetUpTitle();
    /// The scene's camera and main panel; the edit page hides the scene while a unit's own window is open.
    void Show();
    void Hide();
    void OpenBlock();
    void CloseBlock();
    /// Exactly one of the plain background and the stage shows.
    void EnableFormat3DTexture(bool yes);
    void SetPageBackground();
    void LeaveFormat();

    // What the tutorial reaches through the scene; each is empty, or does nothing, without an edit page.
    Ref<Node> GetEditPageListBgMaskSprite() const;
    Ref<Node> GetShipTabObj() const;
    void ClickShipTab();
    Ref<Node> GetShipTypeGroupObj() const;
    Ref<Node> GetBtnAutoShipObj() const;
    void ClickAutoBtn();
    Ref<Node> GetBtnDoneObj() const;
    void ClickDoneBtn();

    Ref<UI_Format_Edit_Page> EditPage() const { return Edit_Page; }
    Ref<UI_Format_List_Page> ListPage() const { return List_Page; }
    FormatPageType PageType() const { return format_page_type; }
    bool IsLoadDone() const { return isLoadDone; }

private:
    void OnDestroyed() override;
    void OpenNewTroop(bool fromList);
    void StageLoaded();

    Ref<Node> ui_Camera, format_Main;
    Ref<UI_TitleController> top;
    Ref<UI_Format_Type_Page> Type_Page;
    Ref<UI_Format_Edit_Page> Edit_Page;
    Ref<UI_Format_List_Page> List_Page;
    Ref<Panel_InfoPage_New> Info_Page;
    Ref<Node> block;
    Color DamageColor = Color::Red();
    Ref<ui::Picture> bg_common_texture, bg_format_3D_texture;
    FormatPageType format_page_type = FormatPageType::List_Page;
    bool isLoadDone = false;

    FIELDS(ui_Camera, format_Main, DamageColor);
};
