// Label texts with colour, style and link tags, which players can type in names and chat, and where their lines may
// break.
#include "platform/ui/text/Markup.h"
#include "fuzz/Reader.h"
#include "platform/ui/text/LineBreaks.h"

FUZZ_READER(text) {
    for (const bool obeyTags : {true, false}) {
        const ui::StyledText styled = ui::ParseMarkup(text, obeyTags);
        if (styled.offsets.size() != styled.characters.size() || styled.spanOf.size() != styled.characters.size())
            __builtin_trap();
        for (size_t i = 0; i < styled.characters.size(); ++i) {
            if (styled.offsets[i] >= text.size() || styled.spanOf[i] >= styled.spans.size()) __builtin_trap();
        }
        for (const ui::TextSpan& span : styled.spans) {
            if (span.link >= static_cast<int>(styled.links.size())) __builtin_trap();
        }
        if (ui::FindBreaks(styled.characters).size() != styled.characters.size()) __builtin_trap();
    }
    (void)ui::StripMarkup(text);
}
