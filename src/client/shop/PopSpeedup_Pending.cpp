#include "client/shop/PopSpeedup.h"
#include "platform/base/NotBuilt.h"

void PopSpeedup::ShowResourceUsePage(int) {
    NotBuilt("PopSpeedup::ShowResourceUsePage");
}

void PopSpeedup::ShowActionPointPage(Ref<Node>) {
    NotBuilt("PopSpeedup::ShowActionPointPage");
}

void PopSpeedup::ShowNormalSpeedUpPage(int, int, bool) {
    NotBuilt("PopSpeedup::ShowNormalSpeedUpPage");
}

void PopSpeedup::ShowResourceUsePage(std::vector<int>, std::vector<int>, int, bool) {
    NotBuilt("PopSpeedup::ShowResourceUsePage");
}

void PopSpeedup::ShowBuffItemUsePage(const BuffItemData&, bool) {
    NotBuilt("PopSpeedup::ShowBuffItemUsePage");
}

void PopSpeedup::SetBackCallback(Action<>) {
    NotBuilt("PopSpeedup::SetBackCallback");
}

void PopSpeedup::SetCloseCallback(Action<>) {
    NotBuilt("PopSpeedup::SetCloseCallback");
}

void PopSpeedup::SetGemUsedSpeedUpCallback(Action<>) {
    NotBuilt("PopSpeedup::SetGemUsedSpeedUpCallback");
}

void PopSpeedup::SetItemUsedCallback(Action<>) {
    NotBuilt("PopSpeedup::SetItemUsedCallback");
}

void PopSpeedup::SetFreeCallback(Action<>) {
    NotBuilt("PopSpeedup::SetFreeCallback");
}

void PopSpeedup::SetTitleText(const std::string&) {
    NotBuilt("PopSpeedup::SetTitleText");
}
