#include "screens/zooinfoUI.h"
