#pragma once

#include <string>
#include <string_view>

#include "platform/base/Utf8.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/TextInput.h"

/// Cuts the text of one input at a time to a length, and reports each change.
class UIInputExtension : public engine::Component {
public:
    /// It lives on the hub's node.
    static UIInputExtension& Instance();

    /// The callback gets the length and the text. This becomes the input's only listener.
    void SetMaxInputLength(int strLength, Ref<ui::TextInput> input, Action<int, std::string> callback);
    void OnInputTextChanged();
    /// In UTF-16 units.
    static int GetStringLength(std::string_view text) { return engine::utf8::Length(text); }
    static bool CompareString(std::string_view first, std::string_view second) { return first == second; }

private:
    int MAX_INPUT_LENGTH = 0;
    Ref<ui::TextInput> currInput;
    Action<int, std::string> OnTextChanged;
};
