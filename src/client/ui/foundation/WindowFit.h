#pragma once

#include "platform/scene/Node.h"

namespace ui {
class Label;
class ScrollView;
class Widget;
}  // namespace ui

/// Gives a pop-up's window the height of what it holds, so that a line of text does not sit in a window made for a
/// page. The window keeps its width and its middle; the parts that must follow its edges (its frame, title and close
/// button, and a label that holds the content) are pinned to it in the template (`pin="parent"`).
namespace WindowFit {

/// The height at which a window that is `window` high shows a part of itself `wanted` high instead of `shown`, within
/// [least, most].
float Height(float window, float shown, float wanted, float least, float most);
/// Sets the height, about the window's pivot, and brings its pinned parts along at once.
void SetHeight(const Ref<ui::Widget>& window, float height);
/// So high that the label, pinned to the window, holds its text on its width.
void ToText(const Ref<ui::Widget>& window, const Ref<ui::Label>& label, float least, float most);
/// So high that the scroll view shows all its content, which starts again at its top; more than `most` scrolls. The
/// scroll view is not pinned: it grows with the window about its own middle, so it keeps its margins.
void ToScroll(const Ref<ui::Widget>& window, const Ref<ui::ScrollView>& scroll, float least, float most);

}  // namespace WindowFit
