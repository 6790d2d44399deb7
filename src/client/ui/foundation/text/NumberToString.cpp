/*
 * Finds the marked labels, looks up their comma-separated ids and joins the texts with spaces; a
 * filled label has lost its marker, so a later call passes over it.
 */
#include "client/ui/foundation/text/NumberToString.h"

#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(NumberToString);

void NumberToString::ApplyTextIds() {
    constexpr std::string_view kMarker = "TEXT:";
    for (const Ref<ui::Label>& label : GetNode()->FindAllInChildren<ui::Label>(true)) {
        if (!label->Text().starts_with(kMarker)) continue;
        std::vector<std::string> pieces = engine::Split(label->Text().substr(kMarker.size()), ',');
        // Cleared before the hub is tested, so that without one the label is blank instead of
        // showing the raw marker.
        label->SetText("");
        if (!SysPlugin::instance) continue;
        for (std::string& piece : pieces) piece = SysPlugin::Sys_GetTextData(engine::Parse<TextId>(piece));
        label->SetText(engine::Join(pieces, " "));
    }
}
