/*
 * Holds plain enumerations without behaviour, grouped in a struct that scopes their names.
 */
#pragma once

/// The tutorial's state, and the codes of its step and dialogue rows.
struct TutorialFlowEnums {
    // Values follow the order, from NULL_ at 0 to DONE at 11, so an insertion shifts those after
    // it.
    enum class Section {
        NULL_,
        FIRST,
        SECOND,
        THIRD,
        FOURTH,
        FIFTH,
        SIXTH,
        SEVENTH,
        TRIGGER_TUTORIAL_DONE,
        INTO_ENDING_IMMEDIATELY,
        INTO_ENDING,
        DONE,
    };
    enum class Trigger { START_GAME = 1, CLICK_EVENT };
    enum class RoleSpineAnimation { NULL_, IDLE_1, IDLE_2, TALK };
    enum class RoleSpinePosition { LEFT = 1, RIGHT };
    enum class RoleSpineMove { IN = 1, OUT };
    enum class MaskTrigger { MASK, FULL_BG };
    enum class MaskOutAlpha { DARK, LIGHT };
};
