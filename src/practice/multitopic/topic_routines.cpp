/*
 * Keeps the worker registered for each topic row in one map keyed by the row's name. A
 * registration arrives with the menu's codes, which are turned into a row first, and a lookup
 * starts from a row, so both sides meet on the name.
 */
#include "practice/multitopic/topic_routines.h"

#include <QtGlobal>
#include <map>

namespace cifrala {

namespace {

// Created on its first call, so it exists when the first registration runs, whatever the order in
// which other statics are set up.
std::map<QString, TopicRegistration>& registrations() {
    static std::map<QString, TopicRegistration> r;
    return r;
}

}  // namespace

bool register_topic_registration(int topic, int category, TopicRegistration registration) {
    const TopicRow* row = find_topic_row(topic, category);
    if (!row) {
        qWarning("multi-topic window: no row for topic %d, category %d", topic, category);
        return false;
    }
    // Only make_worker decides whether a registration is empty; a draw function without a worker
    // still takes the topic away.
    if (registration.make_worker) {
        registrations()[row->name] = std::move(registration);
    } else {
        registrations().erase(row->name);
    }
    return true;
}

const TopicRegistration* find_topic_registration(const TopicRow& row) {
    auto it = registrations().find(row.name);
    // The pointer refers into the map and stays valid until that row's entry is erased.
    return it == registrations().end() ? nullptr : &it->second;
}

std::vector<const TopicRow*> registered_topic_rows() {
    std::vector<const TopicRow*> out;
    // Follows the table's order, not the map's name order.
    for (const TopicRow& r : topic_rows())
        if (find_topic_registration(r)) out.push_back(&r);
    return out;
}

}  // namespace cifrala
