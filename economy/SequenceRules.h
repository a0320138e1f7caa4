#pragma once

#include <memory>

#include "tables/SequenceTable.h"

// The milestone sequence: one milestone is current at a time, the first in table order not yet rewarded.
class SequenceRules {
public:
    // The current milestone, or nothing when every milestone is done.
    static std::shared_ptr<SequenceTable::Data> Current();
    // Pays the current milestone when its goal is reached (as the milestone panel does when tapped); false
    // when there is none or it is not complete.
    static bool CollectCurrent();
};
