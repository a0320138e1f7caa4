/*
 * Movement states of an animal; a value-initialised one is None.
 */
#pragma once

enum class EAnimalState { None = 0, Idle = 1, Walk = 2 };
