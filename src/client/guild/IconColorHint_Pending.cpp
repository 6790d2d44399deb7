/*
 * Five methods of the colour grid, from set-up to registering the callback, only pass their names
 * to NotBuilt and ignore their arguments.
 */
#include "client/guild/IconColorHint.h"
#include "platform/base/NotBuilt.h"

void IconColorHint::SetUp() {
    NotBuilt("IconColorHint::SetUp");
}

void IconColorHint::Reposition() {
    NotBuilt("IconColorHint::Reposition");
}

void IconColorHint::SelectIndex(int) {
    NotBuilt("IconColorHint::SelectIndex");
}

void IconColorHint::OnClickItem(int) {
    NotBuilt("IconColorHint::OnClickItem");
}

void IconColorHint::RegisterOnSelectIndex(Action<int>) {
    NotBuilt("IconColorHint::RegisterOnSelectIndex");
}
