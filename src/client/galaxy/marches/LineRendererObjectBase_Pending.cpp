/*
 * Defines the same LineRendererObjectBase members as LineRendererObjectBase.cpp, but each body
 * just passes its own name to NotBuilt and touches no state. A program can link only one of the
 * two sets, since a second definition of the same member breaks the one-definition rule.
 */
#include "client/galaxy/marches/LineRendererObjectBase.h"
#include "platform/base/NotBuilt.h"

void LineRendererObjectBase::SetUp() {
    NotBuilt("LineRendererObjectBase::SetUp");
}

void LineRendererObjectBase::Clear() {
    NotBuilt("LineRendererObjectBase::Clear");
}

void LineRendererObjectBase::OnRecovery() {
    NotBuilt("LineRendererObjectBase::OnRecovery");
}

void LineRendererObjectBase::SetParent(Ref<Node>) {
    NotBuilt("LineRendererObjectBase::SetParent");
}

void LineRendererObjectBase::DrawGridArea(int, GridPoint, int) {
    NotBuilt("LineRendererObjectBase::DrawGridArea");
}

void LineRendererObjectBase::DrawGridFromCenter(int, GridPoint, int, Color) {
    NotBuilt("LineRendererObjectBase::DrawGridFromCenter");
}

void LineRendererObjectBase::DrawGridAreaFromLeftUp(int, GridPoint, int, Color) {
    NotBuilt("LineRendererObjectBase::DrawGridAreaFromLeftUp");
}

// The signature must match the header's, including the non-const reference, though the list is
// left as it is.
void LineRendererObjectBase::DrawArea(int, std::vector<Vec2>&, Color) {
    NotBuilt("LineRendererObjectBase::DrawArea");
}

void LineRendererObjectBase::SetColor(Color) {
    NotBuilt("LineRendererObjectBase::SetColor");
}

void LineRendererObjectBase::SetWidth(float) {
    NotBuilt("LineRendererObjectBase::SetWidth");
}
