/*
 * Registers the multi-topic window twice, as a practice window and as a render topic, after first
 * registering each built topic worker as a row with its topic and category codes. On the render
 * side, requested_row picks the row that the options name. refusal checks the remaining options
 * against that row's own options. make_multitopic builds the window, resets the global selection
 * values from the row and hands the other options to the window, which applies them when it is
 * shown. The render option list and the usage text are both read from the registered rows, so the
 * rows must exist before either is built.
 */
#include "practice/multitopic/multitopic_registration.h"

#include <set>

#include "practice/common/render_registry.h"
#include "practice/common/window_registry.h"
#include "practice/multitopic/diffketting_form.h"
#include "practice/multitopic/multitopic_texts.h"
#include "practice/multitopic/topic_options.h"
#include "practice/multitopic/topic_routines.h"
#include "practice/multitopic/topics/absolute_value.h"
#include "practice/multitopic/topics/algebraic_fractions.h"
#include "practice/multitopic/topics/antiderivatives.h"
#include "practice/multitopic/topics/brackets.h"
#include "practice/multitopic/topics/chain_rule.h"
#include "practice/multitopic/topics/clever_calculation.h"
#include "practice/multitopic/topics/columns.h"
#include "practice/multitopic/topics/domain_range.h"
#include "practice/multitopic/topics/estimating.h"
#include "practice/multitopic/topics/factoring_out.h"
#include "practice/multitopic/topics/fraction_inequalities.h"
#include "practice/multitopic/topics/graph_formulas.h"
#include "practice/multitopic/topics/linear_equations.h"
#include "practice/multitopic/topics/logarithm_workers.h"
#include "practice/multitopic/topics/percentages.h"
#include "practice/multitopic/topics/power_equations.h"
#include "practice/multitopic/topics/power_forms.h"
#include "practice/multitopic/topics/power_rule.h"
#include "practice/multitopic/topics/root_equations.h"
#include "practice/multitopic/topics/root_inequalities.h"
#include "practice/multitopic/topics/sequences.h"
#include "practice/multitopic/topics/sinusoid_drawing.h"
#include "practice/multitopic/topics/solving_for_variable.h"
#include "practice/multitopic/topics/symmetry.h"
#include "practice/multitopic/topics/trig_equations.h"
#include "practice/multitopic/topics/two_quadratics.h"
#include "text/messages.h"
#include "util/selection.h"

namespace cifrala {

namespace {

// The built topics: one line each.
void register_topics() {
    register_topic<PowerRuleWorker>(9, 7);
    register_topic<ProductRuleWorker>(10, 8);
    register_topic<QuotientRuleWorker>(11, 9);
    register_topic<ChainRuleWorker>(12, 1);
    register_topic<ChainRuleWorker>(13, 2);
    register_topic<ChainRuleWorker>(14, 3);
    register_topic<ChainRuleWorker>(15, 4);
    register_topic<ChainRuleWorker>(16, 5);
    // A row with kAnyCode as its topic fixes no topic of its own, so it passes a draw function,
    // which MultiTopicMode::next_choices applies to the window's choices to pick the variant.
    register_topic<ChainRuleWorker>(kAnyCode, 6, draw_chain_category);
    register_topic<AbsoluteValueWorker>(8, 10);
    register_topic<AlgebraicFractionsWorker>(38, 20);
    register_topic<DomainRangeWorker>(39);
    register_topic<SinusoidDrawingWorker>(63);
    register_topic<LinearEquationsWorker>(2, 11);
    register_topic<PowerFormsWorker>(3, 11);
    register_topic<BracketsWorker>(4, 11);
    register_topic<BracketsWorker>(5, 11);
    register_topic<SolvingForVariableWorker>(40);
    register_topic<LogEquationWorker>(1, 11);
    register_topic<RewritingWorker>(29, 11);
    register_topic<LogRulesWorker>(30, 11);
    register_topic<GrowthWorker>(31, 11);
    register_topic<PowersOfTenWorker>(32, 11);
    register_topic<PercentagesWorker>(35, 16);
    register_topic<FactoringOutWorker>(36, 18);
    register_topic<SequencesWorker>(37, 19);
    register_topic<CleverCalculationWorker>(43);
    register_topic<EstimatingWorker>(44);
    register_topic<RootEquationWorker>(23);
    register_topic<PowerEquationWorker>(24, 15);
    register_topic<FractionInequalityWorker>(64, 11);
    register_topic<RootInequalityWorker>(65);
    // These five topics share one worker and one category, and each gets its own row.
    for (const int topic : {17, 18, 19, 20, 21})
        register_topic<AntiderivativeWorker>(topic, 12);
    register_topic<AntiderivativeWorker>(kAnyCode, 12, draw_antiderivative_family);
    register_topic<ColumnsWorker>(34, 14);
    register_topic<TrigEquationsWorker>(27, 13);
    register_topic<GraphFormulasWorker>(33, 11);
    register_topic<SymmetryWorker>(41);
}

// kAnyCode becomes the empty text, so a row without a code never matches a non-empty --topic or
// --category value; code 12 gives "12".
QString code_text(int code) {
    return code == kAnyCode ? QString() : QString::number(code);
}

// The registered row that `--topic` and `--category` name: a topic chooses
// its row (and the row its category), a category alone the row of that
// category (the one without a topic code where it has one: "alle
// varianten"); neither, the first built topic.
const TopicRow* requested_row(const RenderOptions& o) {
    const QString topic = o.value(QStringLiteral("topic"));
    const QString category = o.value(QStringLiteral("category"));
    const TopicRow* first = nullptr;
    // Compares codes as text against the option values, so "--topic 9" matches the row whose topic
    // is 9, and a row without a topic code is skipped whenever a topic is named.
    for (const TopicRow* r : registered_topic_rows()) {
        if (!topic.isEmpty() && code_text(r->topic) != topic) continue;
        if (!category.isEmpty() && code_text(r->category) != category) continue;
        // With only a category given, a row without a topic code is returned at once: --category
        // 12 gives the kAnyCode antiderivative row, not the row of topic 17. This holds even
        // though rows with that category were already seen.
        if (topic.isEmpty() && !category.isEmpty() && r->topic == kAnyCode) return r;
        // The first match is kept as a fallback. It is returned when no row without a topic code
        // matches, or when both or neither option is given, and it is nullptr when nothing
        // matches.
        if (!first) first = r;
    }
    return first;
}

// The render options every registered row brings, joined by name.
std::vector<RenderOption> render_options() {
    QStringList topics, categories;
    std::vector<TopicOption> joined;
    for (const TopicRow* r : registered_topic_rows()) {
        // Each topic and category code is listed once, and kAnyCode is left out because it has no
        // code text.
        if (r->topic != kAnyCode && !topics.contains(code_text(r->topic)))
            topics << code_text(r->topic);
        if (r->category != kAnyCode && !categories.contains(code_text(r->category)))
            categories << code_text(r->category);
        // Options of the same name from different rows become one entry whose values are the
        // union, in first-seen order, so one render option can serve every topic that takes it.
        for (const TopicOption& o : options_of(*r)) {
            auto same = std::find_if(joined.begin(), joined.end(),
                                     [&](const TopicOption& t) { return t.name == o.name; });
            if (same == joined.end()) {
                joined.push_back(o);
                continue;
            }
            for (const QString& v : o.values)
                if (!same->values.contains(v)) same->values << v;
        }
    }
    // Only level carries a third field ("1"), and its values 1 to 3 are fixed here, not taken from
    // the rows.
    std::vector<RenderOption> out{{QStringLiteral("topic"), topics, QString()},
                                  {QStringLiteral("category"), categories, QString()},
                                  {QStringLiteral("level"),
                                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                   QStringLiteral("1")}};
    for (const TopicOption& o : joined)
        out.push_back({o.name, o.values, QString()});
    return out;
}

// A topic, its category and the options it takes, for the usage text.
QStringList usage_details() {
    QStringList lines;
    for (const TopicRow* r : registered_topic_rows()) {
        QString line = QStringLiteral("      ");
        // Gives a line such as "      --topic 12 --category 1 (name) --opt a|b". An option without
        // listed values shows "N" in place of its values.
        if (r->topic != kAnyCode) line += QStringLiteral("--topic ") + code_text(r->topic) + ' ';
        if (r->category != kAnyCode)
            line += QStringLiteral("--category ") + code_text(r->category) + ' ';
        line += QLatin1Char('(') + r->name + QLatin1Char(')');
        for (const TopicOption& o : options_of(*r))
            line += QStringLiteral(" --") + o.name + QLatin1Char(' ') +
                    (o.values.isEmpty() ? QStringLiteral("N") : o.values.join(QLatin1Char('|')));
        lines << line;
    }
    return lines;
}

// Why the options do not fit the topic they name (empty when they do).
QString refusal(const RenderOptions& o) {
    const TopicRow* row = requested_row(o);
    if (!row) {
        // msg_param1 is a global that msg reads, so it must be set before msg is called.
        msg_param1 = QStringLiteral("--topic/--category");
        return msg(multitopic_messages::kRenderNoTopic);
    }
    const std::vector<TopicOption> options = options_of(*row);
    for (auto it = o.cbegin(); it != o.cend(); ++it) {
        const QString& name = it.key();
        // topic, category and level were already consumed by requested_row or are valid for every
        // row, so they are not checked against the row's options.
        if (name == QLatin1String("topic") || name == QLatin1String("category") ||
            name == QLatin1String("level"))
            continue;
        const auto own = std::find_if(options.begin(), options.end(),
                                      [&](const TopicOption& t) { return t.name == name; });
        // Refused when the row lacks the option, or when the option lists values and the given one
        // is not among them. An option with an empty value list takes any value.
        if (own == options.end() || (!own->values.isEmpty() && !own->values.contains(it.value()))) {
            msg_param1 = QStringLiteral("--") + name + QLatin1Char(' ') + it.value();
            return msg(multitopic_messages::kRenderNoTopic);
        }
    }
    return {};
}

//   cifrala --render multitopic [--topic T] [--category C] [--level 1..3] [the topic's options]
std::unique_ptr<PracticeWindow> make_multitopic(const RenderOptions& o) {
    const TopicRow* row = requested_row(o);
    if (!row) return nullptr;
    auto window = std::make_unique<TdiffkettingForm>();
    // Level "1" to "3" becomes 0 to 2.
    window->set_level(o.value(QStringLiteral("level")).toInt() - 1);
    // Resets the shared selection so that nothing from an earlier window or render carries over,
    // then fills it from the row, with -1 where the row has kAnyCode.
    selection = SelectionValues{};
    selection.topic_code = row->topic == kAnyCode ? -1 : row->topic;
    selection.category_code = row->category == kAnyCode ? -1 : row->category;
    // Only the category-6 row (the chain rule with a drawn variant) sets a chain-rule choice.
    selection.chain_rule_choice = row->category == 6 ? 6 : -1;
    selection.integration_kind = row->integration_kind;
    selection.integration_choice = row->integration_kind;
    // Set only by an "equation" option whose value is exactly "1"; any other value leaves it
    // false.
    selection.solve_as_equation = o.value(QStringLiteral("equation")) == QLatin1String("1");
    std::vector<std::pair<QString, QString>> options;
    for (auto it = o.cbegin(); it != o.cend(); ++it)
        if (it.key() != QLatin1String("topic") && it.key() != QLatin1String("category") &&
            it.key() != QLatin1String("level"))
            options.emplace_back(it.key(), it.value());
    // All options except topic, category and level are passed on, in the order they are iterated,
    // for the window to apply when it is shown.
    window->start_on_show(std::move(options));
    return window;
}

}  // namespace

void register_multitopic_window() {
    // Must run first: render_options() in the call below reads the registered rows when the
    // initializer is evaluated.
    register_topics();
    register_practice_window({Target::MultiTopic, QStringLiteral("multitopic"), false,
                              [](QWidget* parent) { return new TdiffkettingForm(parent); }});
    register_render_topic({.name = QStringLiteral("multitopic"),
                           .description_message = multitopic_messages::kRenderDescription,
                           .options = render_options(),
                           .create = make_multitopic,
                           .refuse = refusal,
                           .usage_details = usage_details});
}

}  // namespace cifrala
