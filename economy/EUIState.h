#pragma once

// What the interface shows: normal play, or the around view with the HUD out of the way.
enum class EUIState : int { None = 0, UI = 1, Screenshot = 2 };
