#pragma once

/// Where a window stands with its request to the server. It acts on taps only in MODE_NORMAL.
struct UI_Mode {
    enum ENUM_Mode { MODE_PREPARE, MODE_NORMAL, MODE_SEND_REQ, MODE_WAIT_RESP };

    ENUM_Mode _Mode = MODE_PREPARE;
};
