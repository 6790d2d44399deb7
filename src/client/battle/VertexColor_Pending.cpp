/*
 * Answers SetUp and SetColor with a NotBuilt call and paints nothing.
 */
#include "client/battle/VertexColor.h"
#include "platform/base/NotBuilt.h"

void VertexColor::SetUp() {
    NotBuilt("VertexColor::SetUp");
}

void VertexColor::SetColor(const Color&) {
    NotBuilt("VertexColor::SetColor");
}
