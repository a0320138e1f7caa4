#pragma once

// Where a visitor is on its round; None while it waits in the pool.
enum class EHumanState { None = 0, Init = 1, Ready = 2, Billing = 3, Around = 4, Quit = 5, Return = 6 };
