#pragma once

/// How a troop page was entered, and so what its troop is for.
enum class Format_Enter_Type { None, Create, Type_Select, Format_List, Guild_Rally, Guild_Defnece, Map_Defence, PVE };
