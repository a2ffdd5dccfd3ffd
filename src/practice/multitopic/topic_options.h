#pragma once
// The options of the multi-topic window's topics as the render mode names
// them: each control flag of the topic table brings its options, so that a
// topic's row decides both what the window shows and what `--render
// multitopic --topic T` takes.
#include <QString>
#include <QStringList>
#include <vector>

#include "practice/multitopic/topic_table.h"

namespace cifrala {

struct TopicOption {
    unsigned flag;       // the control flag of the rows that have it
    QString name;        // the option's name, without "--"
    QStringList values;  // the values it takes; empty: any text (the topic judges it)
};

// Every option, in the order in which the usage lists them; a name may come
// with several flags (each "Type" list is `--type`, with its own values).
const std::vector<TopicOption>& topic_options();

// The options of one row: name and values, the values of one name joined
// over the row's flags.
std::vector<TopicOption> options_of(const TopicRow& row);

}  // namespace cifrala
