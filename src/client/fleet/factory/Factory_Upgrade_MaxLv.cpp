/*
 * Fills a pop-up with one blueprint's name, picture, level and class badge, then opens it. Name
 * and picture come from the ship or module that the blueprint makes, while the badge is read from
 * the choice page's current selection. The info button closes the pop-up and hands the made unit's
 * id to the choice page's info window. SetUp must run before the first showing, because it finds
 * the widgets that the other methods fill.
 */
#include "client/fleet/factory/Factory_Upgrade_MaxLv.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Factory_Upgrade_MaxLv);

namespace {

constexpr TextId kShipHeader{148}, kModuleHeader{149};
constexpr int kLevelsPerRank = 10;

}  // namespace

void Factory_Upgrade_MaxLv::OnCreated() {
    _instance = this;
}

void Factory_Upgrade_MaxLv::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &Factory_Upgrade_MaxLv::ClosePage});
    ui::Listen(Child("Upgrade_window/Close")).click = {this, &Factory_Upgrade_MaxLv::ClosePage};
    _Label_Header = Child<ui::Label>("Upgrade_window/Title");
    _Label_Name = Child<ui::Label>("Upgrade_window/Tech_Mod/Label_Title");
    _Icon_Module = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Icon_Module");
    _Icon_Ship = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Icon_Ship");
    _Btn_Info = Child("Upgrade_window/Info");
    _Label_LV = Child<ui::Label>("Upgrade_window/Tech_Mod/Label_LV");
    _Label_MAXLV = Child<ui::Label>("Upgrade_window/Tech_Mod/Label_MAXLV");
    _Class = Child("Upgrade_window/Tech_Mod/Class");
    // Both pictures start hidden and ClosePage hides them again, so a showing has to turn on just
    // the one for its kind.
    _Icon_Module->SetActive(false);
    _Icon_Ship->SetActive(false);
}

void Factory_Upgrade_MaxLv::_SetData_Show(int drawing_id) {
    const DrawingData drawing = SysPluginData::GetDrawingData(drawing_id).Or({});
    // Stays 0 unless the made unit's row is found, and decides below whether the pop-up opens.
    int id = 0;
    if (drawing.m_Type == DrawingType::DRAWING_MODULE) {
        _Label_Header->SetText(Format::GetTextData(kModuleHeader));
        _Icon_Module->SetActive(true);
        if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(drawing.m_SearchID)) {
            _Label_Name->SetText(Format::GetTextData(module->m_NameID));
            LoadIcon::LoadSprite(_Icon_Module->GetNode(), module->m_IconName);
            id = module->m_ID;
        }
    } else if (drawing.m_Type == DrawingType::DRAWING_SHIP) {
        _Label_Header->SetText(Format::GetTextData(kShipHeader));
        _Icon_Ship->SetActive(true);
        if (const Maybe<ShipData> ship = SysPluginData::GetShipData(drawing.m_SearchID)) {
            _Label_Name->SetText(Format::GetTextData(ship->m_NameID));
            LoadIcon::LoadSprite(_Icon_Ship->GetNode(), ship->m_UIStaticDisplay);
            id = ship->m_ID;
        }
    }
    _Label_MAXLV->SetText("MAX");
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    // Stays 0 when nothing is selected or the selection is not listed, which gives the badge name
    // rank00; a quality of 3 gives rank03.
    int quality = 0;
    if (page && page->_DrawingTechList_Quailty.contains(page->_SelectedId))
        quality = page->_DrawingTechList_Quailty.at(page->_SelectedId).m_quality;
    _Class->Child<ui::Sprite>("Base")->SetSprite(Quality::GetQuality_IconBaseColor(quality));
    _Class->Child<ui::Sprite>("Base/Label")->SetSprite(engine::Concat("rank0", quality));
    // A multiple of ten counts as a top level: 20 leaves 0 and gets the top mark, while 13 leaves
    // 3 and gets the level mark with 13.
    _Label_LV->SetText(drawing.m_LV % kLevelsPerRank == 0 ? Format::GetTextData(LevelMarks::kTopLevelMark)
                                                          : Format::Text(LevelMarks::kLevelMark, drawing.m_LV));
    // Without a ship or module the info button would have nothing to show, so a message replaces
    // the opening.
    if (id < 1) return Msg::Show(Format::Fill("id : {0} is null", id));
    ui::Listen(_Btn_Info).click = {this, [this, id] { _Show_Info_Window(Factory_Upgrade_Main::_Type, id); }};
    SetActive(true);
    PlayTweenWindow();
}

void Factory_Upgrade_MaxLv::ClosePage() {
    _Icon_Module->SetActive(false);
    _Icon_Ship->SetActive(false);
    SetActive(false);
}

void Factory_Upgrade_MaxLv::_Show_Info_Window(int type, int id) {
    // Closed first so that the pop-up does not stay over the info window; it closes even when that
    // window is not there.
    ClosePage();
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    if (!page || !page->_InfoWindow) return;
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE)) page->_InfoWindow->_SetInfoModule(0, id);
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP))
        page->_InfoWindow->_SetInfoShip(0, id, false, false, false, {});
}
