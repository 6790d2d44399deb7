/*
 * Sets up the blueprint upgrade scene and holds the mode and tab that its pages share. Creation
 * finds the three pages and publishes them through their static instances, and the start then sets
 * them up, so by then a page can reach the root and its siblings. The mode gates leaving: closing
 * and going back act only at rest, while the pages change the mode through the static accessors.
 * Those accessors fall back to defaults without a live scene, so a late callback can still ask.
 */
#include "client/fleet/factory/Factory_Upgrade_Main.h"

#include "client/core_bridge/TextId.h"
#include "client/fleet/factory/Factory_Upgrade_MaxLv.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/SequenceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(Factory_Upgrade_Main);

namespace {

constexpr TextId kShipBlueprints{148}, kModuleBlueprints{149};

TimeoutManager::Waits g_UpgradeWaits;

}  // namespace

void Factory_Upgrade_Main::OnCreated() {
    _instance = this;
    Child<ui::Label>("Panel_Static/Top03/Title/Label_Title")
        ->SetText(Format::GetTextData(_Type == DrawingType::DRAWING_SHIP ? kShipBlueprints : kModuleBlueprints));
    _Panel_Page1 = Child("Panel_Page1");
    _Panel_Page2 = Child("Panel_Page2");
    _Panel_PageMaxLv = Child("Panel_MaxLV");
    // Published here rather than left to the pages, since OnStarted and SwitchPage use these
    // instances without checking them.
    Factory_Upgrade_Page1::_instance = _Panel_Page1->GetComponent<Factory_Upgrade_Page1>();
    Factory_Upgrade_Page2::_instance = _Panel_Page2->GetComponent<Factory_Upgrade_Page2>();
    Factory_Upgrade_MaxLv::_instance = _Panel_PageMaxLv->GetComponent<Factory_Upgrade_MaxLv>();
    g_UpgradeWaits.Start(true);
}

TimeoutManager::Waits& Factory_Upgrade_Main::Waits() {
    return g_UpgradeWaits;
}

void Factory_Upgrade_Main::OnStarted() {
    _Cpn = Child<UI_TitleController>("Panel_Static/Top03");
    _Cpn->RegisterOnClose({this, &Factory_Upgrade_Main::OnClick_Button_Close});
    _Cpn->SetUp(false);
    _Cpn->SetBackButtonEnable(false);
    Factory_Upgrade_Page1::_instance->SetUp();
    Factory_Upgrade_Page2::_instance->SetUp();
    Factory_Upgrade_MaxLv::_instance->SetUp();
    _Page = 0;
    SwitchPage();
    GetNode()->GetOrAddComponent<NumberToString>();
    _Panel_Page2->SetActive(false);
    _Panel_PageMaxLv->SetActive(false);
}

void Factory_Upgrade_Main::SwitchPage() {
    // The parity of _Page picks the action: OnStarted calls with 0, which hides the upgrade page
    // and leaves 1, so the next call shows and fills it and leaves 2, and the one after hides it
    // again.
    if (_Page % 2 == 1) {
        _Panel_Page2->SetActive(true);
        Factory_Upgrade_Page2::_instance->InitPage();
    } else {
        _Panel_Page2->SetActive(false);
        Factory_Upgrade_Page2::_instance->_Obj_Working->SetActive(false);
    }
    ++_Page;
}

void Factory_Upgrade_Main::CloseUI() {
    // Busy with a request or a list.
    const Delegate<bool()> busy{this, [this] { return _UIMode != UI_Mode::MODE_NORMAL; }};
    // MODE_PREPARE counts as busy too, so a list that is still being built holds the scene open;
    // without a title bar the same test is made directly.
    if (_Cpn ? _Cpn->StaysOpenWhileBusy(busy) : busy()) return;
    _Function = 1;
    FlowMgr::instance->BackToMainScene(true);
}

void Factory_Upgrade_Main::OnClick_Button_Back() {
    if (_UIMode == UI_Mode::MODE_NORMAL) SwitchPage();
}

bool Factory_Upgrade_Main::ListsShips() {
    return _Type == DrawingType::DRAWING_SHIP;
}

Factory_Upgrade_Main::UI_Mode Factory_Upgrade_Main::Mode() {
    return _instance ? _instance->_UIMode : UI_Mode::MODE_PREPARE;
}

void Factory_Upgrade_Main::SetMode(UI_Mode mode) {
    if (_instance) _instance->_UIMode = mode;
}

int Factory_Upgrade_Main::Function() {
    return _instance ? _instance->_Function : 1;
}

int Factory_Upgrade_Main::LevelQueue() {
    return ListsShips() ? SequenceType::DRAWING_TECH_SHIP : SequenceType::DRAWING_TECH_MODULE;
}

int Factory_Upgrade_Main::ClassQueue() {
    return ListsShips() ? SequenceType::DRAWING_TECH_SHIP_QUALITY : SequenceType::DRAWING_TECH_MODULE_QUALITY;
}
