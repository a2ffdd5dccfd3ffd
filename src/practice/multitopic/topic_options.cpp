/*
 * Builds the named options that topics of the multi-topic window take, with the values each
 * accepts, and picks out the options of one topic row by its control flags. topic_options() holds
 * one static list, made on its first call. options_of() keeps the list entries whose flag the row
 * has and merges entries that share a name into one option. Within each option, values stay in
 * list order.
 */
#include "practice/multitopic/topic_options.h"

#include <algorithm>

namespace cifrala {

namespace {

// The decimal strings from `from` to `to`, both included; numbers(0, 8) gives "0" up to "8", and a
// `from` above `to` gives an empty list.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

}  // namespace

const std::vector<TopicOption>& topic_options() {
    using namespace topic_controls;
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    // Entries that share a name are merged by options_of in this order.
    static const std::vector<TopicOption> options{
        {kSinusoidTypes, QStringLiteral("type"), numbers(1, 14)},
        {kOperations, QStringLiteral("type"), numbers(1, 4)},
        {kPercentMethods, QStringLiteral("type"), numbers(1, 4)},
        {kFunctionTypes, QStringLiteral("type"), numbers(1, 6)},
        {kDomainTypes, QStringLiteral("type"), numbers(1, 2)},
        {kSolveTypes, QStringLiteral("type"), numbers(1, 7)},
        {kSymmetryTypes, QStringLiteral("type"), numbers(1, 2)},
        {kSymmetryTypes, QStringLiteral("family"), numbers(1, 2)},
        {kSequenceTypes,
         QStringLiteral("sequence"),
         {QStringLiteral("arithmetic"), QStringLiteral("geometric")}},
        {kSequenceTypes, QStringLiteral("rank"), {}},
        {kDecimals, QStringLiteral("decimals"), numbers(0, 8)},
        {kExact, QStringLiteral("exact"), numbers(0, 1)},
        {kLinearOptions, QStringLiteral("balance"), numbers(0, 1)},
        {kLinearOptions, QStringLiteral("brackets"), numbers(0, 1)},
        {kApproach, QStringLiteral("approach"), numbers(1, 2)},
        {kStructure, QStringLiteral("structure"), numbers(1, 2)},
        {kStructure, QStringLiteral("functions"), numbers(1, 3)},
        {kEquationChoice, QStringLiteral("equation"), numbers(0, 1)},
        // "Golven en trillingen": the menu's preset of the function types.
        {kFunctionTypes, QStringLiteral("waves"), numbers(0, 1)},
    };
    return options;
}

std::vector<TopicOption> options_of(const TopicRow& row) {
    unsigned flags = row.controls;
    // A "Type" value drawn with the structure group takes its options too.
    if (row.structure_type != 0) flags |= topic_controls::kStructure;
    std::vector<TopicOption> out;
    for (const TopicOption& o : topic_options()) {
        if (!(flags & o.flag)) continue;
        // Merging by name: a row with both kSinusoidTypes and kOperations would get one "type"
        // holding "1".."14", since "1".."4" are already there. Merging values into an entry whose
        // list is empty turns that entry's "any text" into a fixed list.
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const TopicOption& t) { return t.name == o.name; });
        if (same == out.end()) {
            out.push_back(o);
        } else {
            for (const QString& v : o.values)
                if (!same->values.contains(v)) same->values << v;
        }
    }
    return out;
}

}  // namespace cifrala
