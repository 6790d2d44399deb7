/*
 * Fills the panel that describes one map. Init finds the parts by their node paths and writes the
 * fixed titles, so it has to run before the setters have any labels to write to. The Maybe
 * overload of SetServerInfo is the main way in: it splits a record between the text overload and
 * SetDensityContent, and ShowNoMap passes through it with an empty record. The overlay for an
 * unknown state works apart from these and keeps its own copy of the text it types.
 */
#include "client/galaxy/map_events/universe/UI_Universe_ServerInfo.h"

#include "client/core_bridge/Msg.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Universe_ServerInfo);

namespace {

constexpr TextId kDensityTitle{901110};
constexpr TextId kComingSoon{100000056};
constexpr TextId kControlTitle{208030001};
constexpr TextId kMasterTitle{208030002};
constexpr std::string_view kDash = "-";

struct DensityLook {
    int level;
    TextId text;
    Color color;
};
constexpr DensityLook kDensities[] = {
    {0, TextId{100006027}, Color::Bytes(179, 255, 59)},
    {1, TextId{100006026}, Color::Bytes(255, 222, 39)},
    {2, TextId{100006025}, Color::Bytes(255, 95, 46)},
};
constexpr Color kUnknownColor = Color::Bytes(233, 255, 255);

}  // namespace

void UI_Universe_ServerInfo::Init() {
    FindOnce(Server_Num, GetNode(), "Server_Num");
    FindOnce(Server_Name, GetNode(), "Server_Name");
    FindOnce(Btn_Edit, GetNode(), "Btn_Edit");
    FindOnce(Unknown, GetNode(), "Unknown");
    FindOnce(Server_Density_Title, GetNode(), "Table/Server_Density/Title");
    FindOnce(Server_Density_Content, GetNode(), "Table/Server_Density/Content");
    FindOnce(Server_ControlBy_Title, GetNode(), "Table/Server_ControlBy/Title");
    FindOnce(Server_ControlBy_Content, GetNode(), "Table/Server_ControlBy/Content");
    FindOnce(Server_Master_Title, GetNode(), "Table/Server_Master/Title");
    FindOnce(Server_Master_Content, GetNode(), "Table/Server_Master/Content");
    SetTextIfPresent(Server_Num, "");
    SetTextIfPresent(Server_Name, "");
    SetTextIfPresent(Server_Density_Title, Format::GetTextData(kDensityTitle));
    SetTextIfPresent(Server_ControlBy_Title, Format::GetTextData(kControlTitle));
    SetTextIfPresent(Server_Master_Title, Format::GetTextData(kMasterTitle));
    // Btn_Edit is held as a plain node because it is only shown and hidden; the button that takes
    // the tap is looked up on it once, here.
    if (const Ref<ui::Button> edit = Btn_Edit ? Btn_Edit->Find<ui::Button>(".") : nullptr) {
        edit->onClick.Set({this, &UI_Universe_ServerInfo::OnClickEdit});
    }
}

void UI_Universe_ServerInfo::OnClickEdit() {
    Msg::Show(kComingSoon);
}

void UI_Universe_ServerInfo::SetServerInfo(const Maybe<UniverseMapInfo>& info) {
    Server_Data = info;
    if (info) {
        SetServerInfo(info->m_GuildName.view(), info->m_MasterName.view());
        SetDensityContent(info->m_PopDensity);
    } else {
        SetServerInfo(kDash, kDash);
        SetDensityContent(-1);
    }
    // Each update hides the edit button, so a caller that wants it visible has to call
    // SetMasterEdit(true) after this, not before.
    SetMasterEdit(false);
}

void UI_Universe_ServerInfo::SetServerInfo(std::string_view controlContent, std::string_view masterContent) {
    // An empty name becomes a dash, so a record without a guild or a master looks the same as a
    // missing record on these lines.
    SetTextIfPresent(Server_ControlBy_Content, controlContent.empty() ? kDash : controlContent);
    SetTextIfPresent(Server_Master_Content, masterContent.empty() ? kDash : masterContent);
}

void UI_Universe_ServerInfo::SetDensityContent(int level) {
    if (!Server_Density_Content) return;
    if (level == -1) {
        Server_Density_Content->SetText(kDash);
        // The colour is reset along with the text, or the dash would keep the colour of the map
        // shown before.
        Server_Density_Content->SetColor(kUnknownColor);
        return;
    }
    for (const DensityLook& look : kDensities) {
        if (look.level != level) continue;
        Server_Density_Content->SetText(Format::GetTextData(look.text));
        Server_Density_Content->SetColor(look.color);
    }
}

void UI_Universe_ServerInfo::SetMasterEdit(bool enable) {
    ShowIfPresent(Btn_Edit, enable);
}

void UI_Universe_ServerInfo::SetServerNumber(int number, std::string_view mapName) {
    SetTextIfPresent(Server_Num, Format::Fill("#{0} {1}", number, mapName));
}

void UI_Universe_ServerInfo::ShowNoMap(const std::string& worldName) {
    SetServerInfo(Maybe<UniverseMapInfo>{});
    SetTextIfPresent(Server_Num, worldName);
}

void UI_Universe_ServerInfo::ShowUnknown() {
    ShowIfPresent(Unknown, true);
    ResetWriter();
}

void UI_Universe_ServerInfo::CloseUnknown() {
    // The writer is finished before the overlay is hidden, so no half-typed text is left running
    // behind it.
    if (const Ref<ui::Typewriter> writer = Unknown ? Unknown->GetComponent<ui::Typewriter>() : nullptr)
        writer->Finish();
    ShowIfPresent(Unknown, false);
}

void UI_Universe_ServerInfo::ResetWriter() {
    if (const Ref<ui::Typewriter> writer = Unknown ? Unknown->GetComponent<ui::Typewriter>() : nullptr) {
        // The full text is read from the label once, on the first run, and reused from then on.
        // Reading it again later could pick up a text that is only partly typed. The label has to
        // stand on the same node as the writer.
        if (!m_UnknownText) m_UnknownText = writer->GetComponent<ui::Label>()->Text();
        writer->Restart(*m_UnknownText);
    }
}
