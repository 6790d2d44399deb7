#pragma once

#include <string_view>

#include "client/core_bridge/TextId.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

class SingleLineButton;
class UI_SpineRender;

/// What the older profile pages share.
namespace lord_pages {

/// A single-line button of the page, in text mode with a centred text; a tap plays the confirm sound and runs
/// `onTap`. Empty when the page has no such button.
Ref<SingleLineButton> SetUpTextButton(const Ref<Node>& holder, ButtonEnum::eStatus look, TextId text, Action<> onTap);
/// A tap on the node plays the confirm sound and runs `onTap`.
void OnTap(const Ref<Node>& node, Action<> onTap);
/// The figure of a lord in the render, playing its idle clip; nothing for a lord without one. Without a parent it
/// stands on the scene's figure stage, at the pages' usual place and size.
void ShowLordFigure(const Ref<UI_SpineRender>& render, int lordId, bool locked, Vec3 place = {0, 0, 0},
                    Vec3 scale = {1, 1, 1}, Ref<Node> parent = nullptr);
/// `value` / `limit` for a bar, or 0 when either is out of range.
float Fraction(int value, int limit);

}  // namespace lord_pages
