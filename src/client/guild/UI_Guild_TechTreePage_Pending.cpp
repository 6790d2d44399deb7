/*
 * Answers the page's lookup of a cell by group with null for every group.
 */
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/research/tree/Tech_Module.h"
#include "platform/base/NotBuilt.h"

Ref<Tech_Module> UI_Guild_TechTreePage::GetModuleByGroup(int) {
    NotBuilt("UI_Guild_TechTreePage::GetModuleByGroup");
    return nullptr;
}
