/*
 * Holds the multi-topic window's topic rows as one static vector, built on first use. Each row is
 * made from its codes, help page, font size and line unit, then adjusted by a lambda. The lookups
 * scan the rows in order and return pointers into the vector, which never changes after it is
 * built. Window titles come from three message maps, by category, by topic and by antiderivative
 * family. They are applied in that order, so each later map overrides the earlier ones.
 */
#include "practice/multitopic/topic_table.h"

#include <map>

#include "practice/common/practice_mode.h"

namespace cifrala {

namespace {

using namespace topic_controls;

// Short local name for the code that marks "any" topic or category in the rows below.
constexpr int kAny = kAnyCode;
// The title of topic 1 when the menu opens it for equations; topic_titles holds the title it has
// otherwise.
constexpr int kLogarithmsEquation = 2071;
// The sinusoid drawing has a help page of its own (not the one of the
// differentiation topics).
constexpr int kSinusoidDrawingHelp = 3600;

// A row with only these fields set; every other field keeps its default from TopicRow.
TopicRow row(const char* name, int topic, int category, int help, int font_size, int line_unit) {
    TopicRow r;
    r.name = QString::fromLatin1(name);
    r.topic = topic;
    r.category = category;
    r.help = help;
    r.font_size = font_size;
    r.line_unit = line_unit;
    return r;
}

// The row with a change made to it.
template <typename Change>
TopicRow with(TopicRow r, Change change) {
    // `with` takes the row by value and returns the changed copy, so each row can be built as one
    // expression inside the list below.
    change(r);
    return r;
}

std::vector<TopicRow> make_rows() {
    // The shared change for rows whose sheet starts lower; power_rule and exponential_functions
    // use it alone.
    const auto lower = [](TopicRow& r) { r.frame = SheetFrame::Lower; };
    // The order here is the order of topic_rows(), and so of registered_topic_rows().
    // find_topic_row(topic, category) returns the first exact match; no two rows here share a
    // topic and category pair. The two kAny topics are told apart by their categories, 6 and 12.
    return {
        with(row("logarithmic", 1, 11, 710, 20, 37),
             [](TopicRow& r) { r.controls = kEquationChoice; }),
        with(row("linear", 2, 11, 711, 28, 60), [](TopicRow& r) { r.controls = kLinearOptions; }),
        row("power_forms", 3, 11, 712, 20, 37),
        row("brackets_extended", 4, 11, 713, 20, 37),
        row("brackets_basic", 5, 11, 715, 20, 37),
        with(row("absolute_value", 8, 10, 708, 28, 80),
             [](TopicRow& r) {
                 r.explains = Explains::Never;
                 r.card_hidden_at_end = true;
             }),
        with(row("power_rule", 9, 7, 707, 28, 68), lower),
        row("product_rule", 10, 8, 707, 22, 70),
        row("quotient_rule", 11, 9, 707, 28, 68),
        row("chain_rule", 12, 1, 707, 26, 62),
        row("chain_product_rule", 13, 2, 707, 26, 62),
        row("logarithmic_functions", 14, 3, 707, 26, 62),
        with(row("exponential_functions", 15, 4, 707, 26, 62), lower),
        row("sinusoids", 16, 5, 707, 26, 62),
        row("chain_rule_all", kAny, 6, 707, 26, 62),
        with(row("antiderivative_powers", 17, 12, 709, 26, 62),
             [](TopicRow& r) { r.integration_kind = 1; }),
        with(row("antiderivative_linear_power", 18, 12, 709, 26, 62),
             [](TopicRow& r) { r.integration_kind = 2; }),
        with(row("antiderivative_logarithms", 19, 12, 709, 24, 62),
             [](TopicRow& r) { r.integration_kind = 4; }),
        with(row("antiderivative_exponentials", 20, 12, 709, 26, 62),
             [](TopicRow& r) { r.integration_kind = 3; }),
        with(row("antiderivative_sinusoids", 21, 12, 709, 26, 62),
             [](TopicRow& r) { r.integration_kind = 5; }),
        with(row("antiderivative_all", kAny, 12, 709, 26, 62),
             [](TopicRow& r) { r.integration_kind = 6; }),
        with(row("root_equations", 23, kAny, 703, 20, 68),
             [](TopicRow& r) {
                 r.needs_root_table = true;
                 r.frame = SheetFrame::Lower;
             }),
        with(row("power_equations", 24, 15, 697, 28, 68),
             [](TopicRow& r) {
                 r.controls = kDecimals;
                 r.frame = SheetFrame::Lower;
                 r.decimals_left = 380;  // beside the level group, not over it
             }),
        with(row("trigonometric_equations", 27, 13, 700, 24, 77),
             [](TopicRow& r) {
                 // Through options_of, these flags give the row "type" with "1".."14" and
                 // "approach" with "1".."2"; kNoLevel hides the level group for every type.
                 r.controls = kSinusoidTypes | kApproach | kNoLevel;
                 r.explains = Explains::Never;
                 r.exact_roots = true;
             }),
        row("logarithms_2", 29, 11, 716, 20, 37),
        row("logarithms_1", 30, 11, 717, 20, 37),
        row("growth_functions", 31, 11, 718, 20, 37),
        row("powers_of_ten", 32, 11, 719, 20, 37),
        with(row("graph_formulas", 33, 11, 720, 20, 37),
             [](TopicRow& r) {
                 r.controls = kFunctionTypes;
                 r.explains = Explains::Always;
                 // The level group is hidden for types 3 to 6. Type 3 is also drawn with the
                 // structure group, which makes options_of add kStructure's options to this row.
                 r.types_without_level = {3, 4, 5, 6};
                 r.structure_type = 3;
             }),
        with(row("numbers_in_columns", 34, 14, 701, 30, 40),
             [](TopicRow& r) {
                 r.courier = true;
                 // kOperations brings "type" with "1".."4"; kContinuePanel brings no option.
                 r.controls = kOperations | kContinuePanel;
                 r.explains = Explains::Never;
                 r.written_at_generation = true;
             }),
        with(row("percentages", 35, 16, 698, 24, 80),
             [](TopicRow& r) {
                 // Two option lists for this row: "type" with "1".."4" and "decimals" with
                 // "0".."8".
                 r.controls = kPercentMethods | kDecimals;
                 r.frame = SheetFrame::Lined;
                 r.explains = Explains::Never;
                 r.written_at_generation = true;
                 // These replace the defaults 410 and 684 for the decimals panel.
                 r.decimals_left = 786;
                 r.decimals_top = 588;  // above the sheet's bottom frame line, clear of the hint
             }),
        with(row("factoring_out", 36, 18, 721, 28, 68),
             [](TopicRow& r) { r.explains = Explains::Never; }),
        // The lines a little closer than 60: the group with the sequence
        // kind sits over the sheet's lower band, and the geometric sum is
        // the eighth line.
        with(row("sequences", 37, 19, 722, 28, 56),
             [](TopicRow& r) { r.controls = kSequenceTypes; }),
        with(row("algebraic_fractions", 38, 20, 723, 28, 68),
             [](TopicRow& r) {
                 r.controls = kOperations;
                 r.explains = Explains::Never;
             }),
        with(row("domain_and_range", 39, kAny, 724, 20, 37),
             [](TopicRow& r) {
                 r.controls = kDomainTypes | kNoLevel;
                 r.type_hidden_while_working = true;
             }),
        with(row("solving_for_a_variable", 40, kAny, 725, 20, 37),
             [](TopicRow& r) { r.controls = kSolveTypes | kNoLevel; }),
        with(row("symmetry", 41, kAny, 738, 20, 37),
             [](TopicRow& r) { r.controls = kSymmetryTypes | kNoLevel; }),
        with(row("clever_calculation", 43, kAny, 707, 36, 90),
             [](TopicRow& r) {
                 // No help button and the bottom strip; the flags bring no options, so the render
                 // mode takes only the common ones for this topic.
                 r.controls = kBottomStrip | kNoHelp;
                 r.frame = SheetFrame::Lined;
                 r.explains = Explains::Never;
             }),
        with(row("estimating", 44, kAny, 707, 36, 90),
             [](TopicRow& r) {
                 // The same as clever_calculation, plus no copy button.
                 r.controls = kBottomStrip | kNoHelp | kNoCopy;
                 r.frame = SheetFrame::NumberLine;
                 r.explains = Explains::Never;
                 r.judged = true;
             }),
        with(row("sinusoid_drawing", 63, kAny, kSinusoidDrawingHelp, 20, 37),
             [](TopicRow& r) {
                 // Gives "structure" (1..2) and "functions" (1..3) through options_of.
                 r.controls = kStructure | kNoLevel;
                 r.explains = Explains::Never;
             }),
        with(row("fraction_inequalities", 64, 11, 736, 26, 62),
             [](TopicRow& r) {
                 r.controls = kExact | kNoLevel;
                 r.explains = Explains::Never;
             }),
        with(row("root_inequalities", 65, kAny, 737, 20, 68),
             [](TopicRow& r) {
                 r.controls = kExact;
                 r.frame = SheetFrame::Lower;
                 r.explains = Explains::Never;
             }),
    };
}

// Titles by category when no topic or antiderivative family decides.
const std::map<int, int>& category_titles() {
    // Categories 9, 10, 11, 12 and 15 have no entry, so for them the title comes only from the
    // topic or the family.
    static const std::map<int, int> t{{1, 1626},  {2, 1627},  {3, 1633},  {4, 1635},  {5, 1638},
                                      {6, 1639},  {7, 1800},  {8, 1801},  {13, 1803}, {14, 1804},
                                      {16, 1806}, {18, 1808}, {19, 1809}, {20, 1810}};
    return t;
}

// Titles by topic; topic 1 reads its own (equations or inequalities). The
// quotient rule has a title of its own, so that it does not keep the title
// of the topic shown before it.
const std::map<int, int>& topic_titles() {
    // Example: topic 11, category 9 (quotient rule): category 9 gives 0 and topic 11 gives 4951.
    // Topics 4 and 5 share a title, and so do topics 9 and 12 with categories 7 and 1.
    static const std::map<int, int> t{
        {1, 1679},  {2, 1680},  {3, 1690},  {4, 1696},  {5, 1696},  {8, 1802},  {9, 1800},
        {10, 1801}, {11, 4951}, {12, 1626}, {13, 1627}, {14, 1633}, {15, 1635}, {16, 1638},
        {23, 1807}, {24, 1805}, {27, 1803}, {29, 1722}, {30, 1724}, {31, 1736}, {32, 1737},
        {33, 1752}, {34, 1804}, {35, 1806}, {36, 1808}, {37, 1809}, {38, 1810}, {39, 1828},
        {40, 1850}, {41, 1863}, {43, 1917}, {44, 1918}, {63, 2176}, {64, 2204}, {65, 2216}};
    return t;
}

// Antiderivative families 1 to 5, and 6 for all of them.
const std::map<int, int>& family_titles() {
    // Keys match integration_kind in the rows; 3 and 4 are swapped relative to the row order above
    // (exponentials 3, logarithms 4).
    static const std::map<int, int> t{{1, 1662}, {2, 1663}, {3, 1665},
                                      {4, 1667}, {5, 1666}, {6, 1664}};
    return t;
}

// 0 for a missing key; title_message treats 0 as "no title from this map".
int lookup(const std::map<int, int>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

}  // namespace

const std::vector<TopicRow>& topic_rows() {
    // A function-local static: initialized once, on the first call, and never changed after, which
    // keeps every returned pointer valid.
    static const std::vector<TopicRow> rows = make_rows();
    return rows;
}

// The first row with this name; the names in the table are unique.
const TopicRow* find_topic_row(const QString& name) {
    for (const TopicRow& r : topic_rows())
        if (r.name == name) return &r;
    return nullptr;
}

// An exact match only, so a row with kAnyCode is found only when kAnyCode itself is passed.
const TopicRow* find_topic_row(int topic, int category) {
    for (const TopicRow& r : topic_rows())
        if (r.topic == topic && r.category == category) return &r;
    return nullptr;
}

int topic_alias(int topic) {
    // Only 25 is mapped; every other code stands for itself.
    return topic == 25 ? 1 : topic;
}

// Traced: topic 17, category 12, family 1. Category 12 and topic 17 are both absent and give 0,
// and family 1 gives 1662. For topic 9, category 7, the category gives 1800 and the topic gives
// 1800 too.
int title_message(int topic, int category, int integration_kind, bool solve_as_equation) {
    int title = lookup(category_titles(), category);
    int by_topic = lookup(topic_titles(), topic);
    // Replaces topic 1's own title only when the menu asks for equations.
    if (topic == 1 && solve_as_equation) by_topic = kLogarithmsEquation;
    if (by_topic > 0) title = by_topic;
    // The default integration_kind -1 has no entry, so the title from category or topic stays.
    if (const int by_family = lookup(family_titles(), integration_kind); by_family > 0)
        title = by_family;
    return title;
}

}  // namespace cifrala
