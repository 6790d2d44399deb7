#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Node.h"

class SingleLineButton;

// What the settings' pages share.

/// Shows the address in the web-view window, made on first use under the interface root above `from` and kept in
/// `window`.
void OpenInWebView(Ref<Node>& window, const Ref<Node>& from, const std::string& url);

/// Shows one of the game's own documents, its name as the title, in the same window.
void ShowInWebView(Ref<Node>& window, const Ref<Node>& from, TextId title, TextId text);

/// Sets up the one-line button at the object's child "SingleLineButton", when there is one, as a text button of that
/// look and caption whose tap runs `click`.
Ref<SingleLineButton> BindTextButton(const Ref<Node>& object, ButtonEnum::eStatus look, TextId caption, Action<> click);
