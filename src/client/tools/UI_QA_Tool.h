#pragma once

#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

namespace engine {
class Scene;
}

/// One building of the testers' building page: a type of the home base and the slot where its first one stands.
struct QA_BuildInfo {
    std::string Name;
    int BuildType = 0;
    int AreaID = 0;
    int SlotIndex = 0;  ///< From 1.
    int CurrLv = 0;
    int MaxLv = 0;

    void Reset() { *this = {}; }
};

/// The testers' tool window of a debug build, which grants resources, buffs, buildings and technologies through the
/// developers' chat commands. One for the whole run; it keeps the building table.
class UI_QA_Tool {
public:
    static UI_QA_Tool& Instance();

    /// Loads the window's scene; nothing while it is loading or open.
    void Show();
    /// Unloads it. Every page does so once it has sent its command.
    void Close();
    static void LoadReactorSceneFinish_Main(Ref<engine::Scene> scene);
    /// Opens the number keypad between the bounds.
    void ShowCalculor(int minimum, int maximum, Action<int> callback);
    void CloseCalculor();

    /// Every building type of the home base, in the order of their types.
    const std::vector<QA_BuildInfo>& BuildInfoList() const { return build_info_list; }

private:
    UI_QA_Tool() { SettiingBuildInfo(); }
    void SettiingBuildInfo();

    std::vector<QA_BuildInfo> build_info_list;
};
