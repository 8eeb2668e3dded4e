/*
 * Applies each change in a fixed order: the memory copy, then the derived store's record, then a
 * flush unless a group is open. The record must precede the flush, which writes what was recorded.
 */
#include "engine/services/CachedPreferenceStore.h"

#include "engine/core/Context.h"

namespace engine {

void CachedPreferenceStore::report(LogLevel level, const std::string& message) {
    if (hasContext()) {
        ctx().log().write(level, message);
    } else {
        static StderrLogSink fallback;
        fallback.write(level, message);
    }
}

void CachedPreferenceStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    recordChange(key, Value(value));
    flushOutsideGroup();
}

void CachedPreferenceStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    recordChange(key, Value(value));
    flushOutsideGroup();
}

void CachedPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    recordChange(key, Value(std::string(value)));
    flushOutsideGroup();
}

void CachedPreferenceStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
    recordChange(key, std::nullopt);
    flushOutsideGroup();
}

void CachedPreferenceStore::deleteAll() {
    values_.deleteAll();
    recordDeleteAll();
    flushOutsideGroup();
}

void CachedPreferenceStore::endGroup() {
    // Of two nested groups, the first end takes the depth from 2 to 1 and writes nothing; the
    // second reaches 0 and flushes. An unmatched end stays at 0, since a negative depth would hold
    // back later flushes.
    if (groupDepth_ > 0) --groupDepth_;
    flushOutsideGroup();
}

void CachedPreferenceStore::flushOutsideGroup() {
    if (groupDepth_ == 0) flush();
}

}  // namespace engine
