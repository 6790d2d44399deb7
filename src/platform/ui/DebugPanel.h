#pragma once

#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace engine {
class Node;
}

namespace ui {

/// A panel of debug aids drawn in immediate mode. Each frame, in the layout phase, every drawer that was added is
/// called and lays out its widgets anew, left to right in rows from the top-left corner of the screen; `Button`
/// answers true in the pass after the button that stood in its place, with the same words, was tapped. A drawer may lay
/// the items that follow out from another corner: from a right corner they run leftwards, from a bottom one the rows
/// rise. The panel lies over every other widget. While no drawer is added it has no nodes at all.
///
///     ui::DebugPanel::Add({this, &Director::DrawDebug});
///     void Director::DrawDebug() {
///         ui::DebugPanel::Label("Cam");
///         if (ui::DebugPanel::Button("1")) SetCamera(0);
///         ui::DebugPanel::NewRow();
///     }
class DebugPanel {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    static void Add(Action<> drawer);
    static void Remove(const Action<>& drawer);

    /// These are for drawers, during their call; elsewhere they do nothing and a button answers false.
    static void Label(std::string_view text);
    /// A label in a colour of its own.
    static void Label(std::string_view text, Color color);
    /// A label in a colour and a size of its own; a row as high as it follows it.
    static void Label(std::string_view text, Color color, float fontSize);
    static bool Button(std::string_view text);
    static void NewRow();
    /// The next items start a row at that corner of the screen. Each pass begins at the top left.
    static void From(Corner corner);

    /// The panel's root while it has one.
    static Ref<engine::Node> RootNode();
};

}  // namespace ui
