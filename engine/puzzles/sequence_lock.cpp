/*
 * Stores progress as one count: the lit buttons are the first lit_ entries of the order.
 */
#include "engine/puzzles/sequence_lock.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SequenceLockModel::SequenceLockModel(std::vector<int> order) : order_(std::move(order)) {
    std::vector<int> sorted = order_;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the order must read 1..N: {2, 1, 3} passes, {1, 1, 3} fails at its second entry.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != static_cast<int>(i) + 1) throw std::invalid_argument("the order must name each button once");
}

bool SequenceLockModel::isLit(int button) const {
    for (int i = 0; i < lit_; ++i)
        if (order_[static_cast<std::size_t>(i)] == button) return true;
    return false;
}

bool SequenceLockModel::press(int button) {
    // The count is tested first, since with all lit there is no next entry to read.
    if (lit_ < buttons() && order_[static_cast<std::size_t>(lit_)] == button) {
        ++lit_;
        return true;
    }
    lit_ = 0;
    return false;
}

}  // namespace engine
