// One row or column of a table view, reused as the view scrolls.
#pragma once

#include <cstddef>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ptrdiff_t INVALID_INDEX = -1;

    static TableViewCell* create();
    const char* getKindName() const override { return "TableViewCell"; }

    // The index of the data shown, or INVALID_INDEX while the cell waits for reuse.
    ptrdiff_t getIdx() const { return _idx; }
    void setIdx(ptrdiff_t idx) { _idx = idx; }
    void reset() { _idx = INVALID_INDEX; }

private:
    ptrdiff_t _idx = INVALID_INDEX;
};

}  // namespace engine
