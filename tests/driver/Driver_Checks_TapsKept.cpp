/*
 * Asks the event system for a tap forgotten while its node still lay on top, and fails with that
 * node's path if there is one.
 */
#include "driver/Driver.h"
#include "platform/scene/Node.h"
#include "platform/ui/Events.h"

void Driver::ExpectTapKept() const {
    if (const Ref<Node> pressed = ui::Events::LastTapForgottenOnTop()) {
        Fail(
            fmt::format("a tap on {} did nothing: its click was dropped as the fingers down were forgotten, while it "
                        "still lay on top under the finger and nothing had closed there",
                        pressed->Path()));
    }
}
