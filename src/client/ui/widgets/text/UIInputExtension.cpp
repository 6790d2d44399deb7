/*
 * Keeps one shared component whose limit and callback SetMaxInputLength() replaces; on a change it
 * cuts the text, writes it back and then reports it.
 */
#include "client/ui/widgets/text/UIInputExtension.h"

#include "client/core_bridge/SysPlugin.h"

UIInputExtension& UIInputExtension::Instance() {
    return *SysPlugin::instance->GetOrAddComponent<UIInputExtension>();
}

void UIInputExtension::SetMaxInputLength(int strLength, Ref<ui::TextInput> input, Action<int, std::string> callback) {
    OnTextChanged = callback;
    MAX_INPUT_LENGTH = strLength;
    // With no input given the earlier one stays current, now under the new limit and callback.
    if (!input) return;
    currInput = input;
    input->onChange.Set({this, &UIInputExtension::OnInputTextChanged});
}

void UIInputExtension::OnInputTextChanged() {
    if (!currInput) return;
    const std::string text = engine::utf8::Substring(currInput->Value(), 0, MAX_INPUT_LENGTH);
    currInput->SetValue(text);
    OnTextChanged(GetStringLength(text), text);
}
