#pragma once

#include <string>
#include <string_view>

#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The state of the chosen map beside the universe list: who holds it, its master and how crowded it is. Shows dashes
/// until the core has told.
class UI_Universe_ServerInfo : public engine::Component {
public:
    void Init();
    void SetServerInfo(const Maybe<UniverseMapInfo>& info);
    void SetServerInfo(std::string_view controlContent, std::string_view masterContent);
    /// -1 for unknown, 0 to 2 from quiet to crowded; other levels leave the line as it is.
    void SetDensityContent(int level);
    void SetMasterEdit(bool enable);
    void SetServerNumber(int number, std::string_view mapName);
    /// No map is chosen: the name of the world in place of a map's number, and dashes for its state.
    void ShowNoMap(const std::string& worldName);
    /// Shows the overlay over a map whose state is not known, and types it out.
    void ShowUnknown();
    /// Shows the whole "Unknown" at once and hides it.
    void CloseUnknown();
    /// Types the "Unknown" overlay out again.
    void ResetWriter();

private:
    void OnClickEdit();

    Ref<ui::Label> Server_Num, Server_Name;
    Ref<Node> Btn_Edit, Unknown;
    Ref<ui::Label> Server_Density_Title, Server_ControlBy_Title, Server_Master_Title;
    Ref<ui::Label> Server_Density_Content, Server_ControlBy_Content, Server_Master_Content;
    Maybe<UniverseMapInfo> Server_Data;
    Maybe<std::string> m_UnknownText;
};
