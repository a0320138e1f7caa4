#pragma once

#include "player/User.h"

// Puts every saved field of `user` back to its starting value in the saved fields' table, notifying
// subscribers of each field that changes, so a record loaded next holds exactly what the save file says. The
// tables' progress starts again with the tables; the sign-in kind and the owned packages are left: they are
// not saved and are rebuilt after a load.
void ResetRecord(User& user);
