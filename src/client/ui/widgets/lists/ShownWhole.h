#pragma once

#include "platform/scene/Node.h"

/// Whether all of a part of a scrolled list's row shows inside the list's view, as a price on a row's button. If only
/// some of it shows, the list glides until all of it does, and the answer is false: a tap on a button cut off at the
/// list's edge brings its price into view rather than paying it. A part outside any list always shows whole.
bool ShowsWholeElseReveal(const Ref<Node>& part);
