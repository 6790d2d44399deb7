/*
 * Lets the player pick a troop and sends it to support another player's defence. SetUp binds the
 * title bar and the selection page, and Show stores the target and opens the selection. Confirming
 * a troop sends it to the stored target, and both confirming and closing end by hiding the tool
 * and unloading its scene.
 */
#include "client/galaxy/tools/GalaxyUIPlayerDefence.h"

#include "client/fleet/troop_select/UI_Format_Select_Page.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyUIPlayerDefence);

void GalaxyUIPlayerDefence::SetUp() {
    titleCtrl_ = Child<UI_TitleController>("Top03");
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText("Defence");
    titleCtrl_->RegisterOnBack(nullptr);
    titleCtrl_->RegisterOnClose({this, &GalaxyUIPlayerDefence::ClickClose_});
    formatSelectPage_ = Child<UI_Format_Select_Page>("Format_Select_Page");
    formatSelectPage_->RegisterDone_CB({this, &GalaxyUIPlayerDefence::ClickFormatSelectPageDoneBtn_});
}

void GalaxyUIPlayerDefence::Show(int64_t targetPlayerID) {
    target_player_id_ = targetPlayerID;
    formatSelectPage_->SetEnterType(Format_Enter_Type::Map_Defence);
    formatSelectPage_->OpenSelectPageFromRally(1);
    GetNode()->SetActive(true);
}

void GalaxyUIPlayerDefence::ClickFormatSelectPageDoneBtn_(const TroopInfo& troop) {
    // The selection page hands back only the troop, so the target is the one stored by the latest
    // Show.
    GuildManager::SupportDefense(target_player_id_, troop.m_ArraySize, troop.m_ShipInsIDArray,
                                 troop.m_CaptainInsIDArray);
    Hide_();
}

void GalaxyUIPlayerDefence::ClickClose_() {
    Hide_();
}

void GalaxyUIPlayerDefence::Hide_() {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ShowPopUpTool(false, nullptr);
    // Tested apart from GalaxyMain, so the scene is unloaded even when the map is not there.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GalaxyTools);
}
