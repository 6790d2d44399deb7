#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

/// What one journey has opened so far: the scenes of the flow's table and the windows on the window stack. A walk
/// asks it what it has not reached yet, and a random run says at its end how much it reached. It only looks, so
/// noting every frame changes nothing in the game.
class Visits {
public:
    /// Looks at what is open now; run it after every frame.
    void Note();

    /// The scenes of the table ("1023 UI/Scenes/Mail/Mail_Main") and the shared pop-ups that have not opened, those
    /// whose path, file name or name begins with the prefix; a scene with no content yet says so.
    std::vector<std::string> Unvisited(std::string_view prefix = {}) const;
    /// Those of the names that have not opened: a scene's id, path or file name, or a window's name.
    std::vector<std::string> Missing(const std::vector<std::string>& names) const;
    /// One line: how many of the table's scenes and of the shared pop-ups opened, and which windows.
    std::string Summary() const;

    /// What a journey's next run of the game, after a `restart`, takes over with Load.
    std::string Save() const;
    void Load(std::string_view saved);

private:
    struct TableRow {
        int id = 0;
        std::string path;
        bool hasContent = false;
    };

    void LearnTable();
    void LearnPopUps();
    bool Opened(const TableRow& row) const { return m_Scenes.contains(row.id); }

    std::vector<TableRow> m_Table;
    /// The windows that the pop-up scene hosts, once it is set up.
    std::vector<Ref<TweenWindow>> m_PopUps;
    std::set<std::string> m_PopUpNames;
    std::set<int> m_Scenes;
    std::set<std::string> m_Windows;
};
