/*
 * Gives each method it defines for UI_ItemSelectCount a body that only passes the method's own
 * qualified name to NotBuilt. The arguments are not read and the bodies touch no member, which is
 * why the parameters are left unnamed. Clicks, drags and page updates therefore all end in the
 * same call, and the name tells which method was reached.
 */
#include "client/shop/UI_ItemSelectCount.h"
#include "platform/base/NotBuilt.h"

void UI_ItemSelectCount::ShowPage(std::vector<int>, ItemSelectBehavior, std::string, std::string, std::string,
                                  std::string, std::string, std::string, int, float, Action<std::vector<int>, int>, int,
                                  int, bool, std::string, int) {
    // The name is a hand-written string, so renaming a method means changing its text as well.
    NotBuilt("UI_ItemSelectCount::ShowPage");
}

void UI_ItemSelectCount::UpdatePage(int, int, int) {
    NotBuilt("UI_ItemSelectCount::UpdatePage");
}

void UI_ItemSelectCount::GetFromCalculator(int) {
    NotBuilt("UI_ItemSelectCount::GetFromCalculator");
}

void UI_ItemSelectCount::OnClickAdd() {
    NotBuilt("UI_ItemSelectCount::OnClickAdd");
}

void UI_ItemSelectCount::OnClickSub() {
    NotBuilt("UI_ItemSelectCount::OnClickSub");
}

void UI_ItemSelectCount::OnClickOK() {
    NotBuilt("UI_ItemSelectCount::OnClickOK");
}

void UI_ItemSelectCount::OnClickAmount() {
    NotBuilt("UI_ItemSelectCount::OnClickAmount");
}

void UI_ItemSelectCount::CancelPanel() {
    NotBuilt("UI_ItemSelectCount::CancelPanel");
}

void UI_ItemSelectCount::ClosePanel() {
    NotBuilt("UI_ItemSelectCount::ClosePanel");
}

void UI_ItemSelectCount::DragSilderThumb() {
    NotBuilt("UI_ItemSelectCount::DragSilderThumb");
}
