#pragma once

/// The testers' tool window.
class UI_QA_Tool {
public:
    static UI_QA_Tool& Instance();
    /// Loads its scene.
    void Show();
};
