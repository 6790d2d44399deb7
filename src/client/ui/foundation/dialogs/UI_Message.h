#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

/// A message made on demand under a parent. There is one at a time, and its buttons only close it.
class UI_Message : public engine::Component {
public:
    /// A toast; a box with one button; one with two; one with two whose labels are given.
    enum MsgBoxType : int { MSG_TYPE_1, MSG_TYPE_2, MSG_TYPE_3, MSG_TYPE_4 };

    /// Any other kind only takes the present message away.
    static void SetMessage(Ref<Node> Parent, std::string_view showString, MsgBoxType Type, TextId textID_1 = 0,
                           TextId textID_2 = 0);

private:
    void FadeAway();
    void SetUpButton(std::string_view path, bool shown, Maybe<TextId> label);
    void Close() { GetNode()->Destroy(); }

    static inline Ref<Node> MessageObject;
};
