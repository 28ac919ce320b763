#pragma once
#include <stdexcept>

namespace board {

// A store that cannot answer (file, connection or server trouble). Nothing was acknowledged.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace board
