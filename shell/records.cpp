/*
 * Moves unlock count, times and scores between memory and the store, where a valid stored value
 * replaces the one in memory. Finishing a room goes through incFunc, which raises the unlock
 * count, runs the record steps and ends in a single save. A new score must be computed before that
 * to be part of it. useStore has to come first, as store_ is used unchecked.
 */
#include "shell/records.h"

#include <cmath>
#include <limits>

#include "shell/save.h"

namespace shell {

int Records::storedOr(const std::string& key, int current, WholeNumberRange range) const {
    return storedWholeNumber(*store_, key, range).value_or(current);
}

void Records::readRecords() {
    for (int n = 1; n <= kRooms; ++n) gameScore(n) = storedOr(scoreKey(n), gameScore(n), kScoreRange);
    for (int n = 1; n <= kRooms; ++n) timeCount(n) = storedOr(timeKey(n), timeCount(n), kTimeRange);
}

void Records::readAtStartUp() {
    selectCnt = storedOr("selectCnt", selectCnt, kUnlockRange);
    readRecords();
}

void Records::incFunc(int lev) {
    if (selectCnt < kUnlockCap) {
        selectCnt = storedOr("selectCnt", selectCnt, kUnlockRange);
        // The count only rises: with 4 unlocked, finishing room 3 keeps 4 and finishing room 4
        // gives 5.
        if (selectCnt < lev + 1) selectCnt = lev + 1;
        store_->set("selectCnt", static_cast<double>(selectCnt));
    }
    recordSteps();
}

void Records::recordStep(const std::string& key, int& field, WholeNumberRange range) {
    if (field <= 0) return;
    // The stored value wins: a replay in 80 seconds after a stored 95 brings 95 back and writes it
    // again.
    field = storedOr(key, field, range);
    store_->set(key, static_cast<double>(field));
}

void Records::recordSteps() {
    for (int n = 1; n <= kRooms; ++n) recordStep(scoreKey(n), gameScore(n), kScoreRange);
    for (int n = 1; n <= kRooms; ++n) recordStep(timeKey(n), timeCount(n), kTimeRange);
    save(*store_);
}

int Records::scoreOf(int seconds) {
    double score = 50000.0 / static_cast<double>(seconds) * 100.0;
    // An infinite or out-of-range quotient (a time of 0) reaches the int field as 0.
    if (!std::isfinite(score) || score > std::numeric_limits<int>::max()) return 0;
    // The fraction is cut off: 120 seconds give 41666.67 and so 41666.
    return static_cast<int>(score);
}

void Records::computeScore(int room) { gameScore(room) = scoreOf(timeCount(room)); }

void Records::totalScrCalculation() {
    // Starting from 0 lets the sums be made again without doubling.
    overallScore = 0;
    overallTime = 0;
    for (int n = 1; n <= kRooms; ++n) {
        overallScore += gameScore(n);
        overallTime += timeCount(n);
    }
}

void Records::finalRefresh() { readRecords(); }

std::string Records::minutesAndSeconds(int seconds) {
    auto twoDigits = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    // 125 gives "02:05"; minutes are not carried into hours, so 6000 gives "100:00".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace shell
