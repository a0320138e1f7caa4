#pragma once

#include <stdexcept>

// Raised by a record's Init() when its loaded columns do not fit the other tables (an animal item naming an
// animal kind the zoo table lacks). The parser that called Init() turns it into a TableLoadError naming the
// table and the row.
class TableRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
