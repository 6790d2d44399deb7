#include "client/shop/UI_UseStateDeveloping.h"
#include "platform/base/NotBuilt.h"

void UI_UseStateDeveloping::ShowDeveloping(bool, const std::string&, int, int) {
    NotBuilt("UI_UseStateDeveloping::ShowDeveloping");
}

void UI_UseStateDeveloping::Refresh() {
    NotBuilt("UI_UseStateDeveloping::Refresh");
}
