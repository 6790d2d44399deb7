#pragma once

/// Which of the lord's names is being changed.
enum class LordInfoChangeItem { NAME, NICKNAME };
