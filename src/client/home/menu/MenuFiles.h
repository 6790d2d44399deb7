#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/buttons/MenuBtn.h"

/// Reads the two designer files that say which buttons the building menu shows.
class MenuFiles {
public:
    /// The name of a set of buttons, such as "ACTION_4_UPGRADE_TECH". Its number is a build position.
    using HomeMenuAction = std::string;
    using ActionMap = std::map<HomeMenuAction, std::vector<MenuBtnData>>;
    using OperationFinder = std::function<Action<>(std::string_view name)>;

    /// `styles` has lines of name, icon, background, colour and operation; `lists` of an action and its styles.
    /// Throws ParseError, quoting the line, at anything malformed, repeated or undefined.
    static ActionMap Read(std::string_view styles, std::string_view lists, const OperationFinder& findOperation);

    /// The queue that the building at a position fills by itself; 0 for none.
    static int OwnQueue(int position);
    /// `hasJob`: a build queue works on it. `isProducing`: its own queue is busy.
    static HomeMenuAction ChooseAction(int position, bool hasJob, bool isProducing);
};
