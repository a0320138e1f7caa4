#pragma once

// How the player signed in.
enum class ELoginType : int { None = 0, Google = 1, Apple = 2, Guest = 3 };
