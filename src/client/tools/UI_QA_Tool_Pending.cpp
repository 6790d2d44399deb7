/*
 * Hands out one tool whose Show only reports through NotBuilt.
 */
#include "client/tools/UI_QA_Tool.h"
#include "platform/base/NotBuilt.h"

UI_QA_Tool& UI_QA_Tool::Instance() {
    static UI_QA_Tool inert;
    return inert;
}

void UI_QA_Tool::Show() {
    NotBuilt("UI_QA_Tool::Show");
}
