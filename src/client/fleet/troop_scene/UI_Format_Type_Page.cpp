/*
 * Finds the two camp nodes, puts the page's title in the scene's title bar and connects the
 * background of each camp to a handler that writes to the log.
 */
#include "client/fleet/troop_scene/UI_Format_Type_Page.h"

#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_Format_Type_Page);

namespace {
constexpr std::string_view kTitle = "SELECT CAMP";
}

void UI_Format_Type_Page::Init() {
    Attack_Type = Child("Attack_Type");
    Defense_Type = Child("Defense_Type");
    // Without an open troop scene the title is skipped, but the taps below are still connected.
    if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        scene->SetUpTitle();
        scene->SetTitleText(kTitle);
    }
    ui::Listen(Attack_Type->Child("Select_Bg")).click = {this, [this](Ref<Node> go) { AttackClick(go); }};
    ui::Listen(Defense_Type->Child("Select_Bg")).click = {this, [this](Ref<Node> go) { DefenseClick(go); }};
}

void UI_Format_Type_Page::AttackClick(Ref<Node>) {
    engine::Log::Error("AttackClick!");
}

void UI_Format_Type_Page::DefenseClick(Ref<Node>) {
    engine::Log::Error("DefenseClick!");
}
