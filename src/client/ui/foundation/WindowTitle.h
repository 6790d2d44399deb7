#pragma once

#include "platform/scene/Node.h"

/// The label of a window's title, for what must keep clear of it, such as the toasts.
namespace WindowTitle {

/// The title of a dialog's frame or of a page's bar, when the node holds one; nothing for any other node.
Ref<Node> Of(const Ref<Node>& node);

}  // namespace WindowTitle
