/*
 * Lets interface tests put up a screen from a few elements of markup and check where an element of
 * it lies.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Root.h"

/// A new root in the running scene with the given elements in it.
inline Ref<Node> ShowScreen(const std::string& elements) {
    return engine::Templates::Build({"screen.xml", "<Root>" + elements + "</Root>"})->Clone();
}

// Each corner and size may differ by 0.05, so rounding in the layout fails no test; a mismatch
// prints the actual rectangle.
inline testing::AssertionResult IsNear(Rect actual, Rect expected) {
    if (Vec2::Near(actual.Min(), expected.Min(), 0.05f) && Vec2::Near(actual.Size(), expected.Size(), 0.05f)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << actual.x << ' ' << actual.y << ' ' << actual.width << ' '
                                       << actual.height;
}

inline Rect ScreenRectOf(const Ref<Node>& root, std::string_view path) {
    return root->Child<ui::Element>(path)->ScreenRect();
}
