/*
 * Keeps preferences in a sorted map from key to a variant of int, float or string. The getters go
 * through find, which yields a value only when the stored type is the one asked for, and otherwise
 * give the caller's default. The setters go through put, which replaces what the key held, its
 * type included.
 */
#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

namespace {

// The stored value when the key holds a T, otherwise null.
template <class T, class Map>
const T* find(const Map& values, std::string_view key) {
    auto it = values.find(key);
    // A key of another type reads as missing: after setInt("a", 5), getFloat("a", 1.0f) gives
    // 1.0f, although hasKey("a") is true.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class Map, class Value>
void put(Map& values, std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(values_, key);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) { put(values_, key, Value(value)); }

void MemoryPreferenceStore::setFloat(std::string_view key, float value) { put(values_, key, Value(value)); }

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    put(values_, key, Value(std::string(value)));
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::deleteAll() { values_.clear(); }

std::vector<std::string> MemoryPreferenceStore::keysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys that share a prefix stand together in the sorted map, so the walk starts at the first
    // key not below the prefix and ends at the first mismatch. With "a1", "b1", "b2" and "c", the
    // prefix "b" gives "b1" and "b2".
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        keys.push_back(it->first);
    return keys;
}

}  // namespace engine
