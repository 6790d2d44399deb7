#include "client/shop/PopSpeedup.h"
#include "platform/base/NotBuilt.h"

void PopSpeedup::ShowResourceUsePage(int) {
    NotBuilt("PopSpeedup::ShowResourceUsePage");
}

void PopSpeedup::ShowActionPointPage(Ref<Node>) {
    NotBuilt("PopSpeedup::ShowActionPointPage");
}
