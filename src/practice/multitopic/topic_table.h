#pragma once
// What the multi-topic window does for each of its topics, as data: one row
// per topic with the codes the menu writes, the help page, the worksheet's
// font and line unit and the controls the topic shows on top of the common
// ones; and the window titles by category, topic and antiderivative family.
// A topic whose worker is not registered (topic_routines.h) is not built
// yet. Nothing outside this table decides by a topic or category number.
#include <QString>
#include <vector>

#include "util/selection.h"

namespace cifrala {

// The controls a topic shows besides the common ones (or hides).
namespace topic_controls {
enum : unsigned {
    kNone = 0,
    kNoLevel = 1u << 0,          // the level group hidden
    kLinearOptions = 1u << 1,    // "Weegschaalmethode" and "Ook haakjes"
    kDecimals = 1u << 2,         // the decimals panel (Panel5)
    kSinusoidTypes = 1u << 3,    // "Type" with ComboBox1
    kApproach = 1u << 4,         // "Aanpak"
    kOperations = 1u << 5,       // "Type" with ComboBox2
    kPercentMethods = 1u << 6,   // "Type" with ComboBox4
    kFunctionTypes = 1u << 7,    // "Type" with ComboBox5
    kDomainTypes = 1u << 8,      // "Type" with ComboBox6
    kSolveTypes = 1u << 9,       // "Type" with ComboBox7
    kSymmetryTypes = 1u << 10,   // "Type" with ComboBox8 and ComboBox9
    kSequenceTypes = 1u << 11,   // "Type" with Panel6 and Panel7
    kExact = 1u << 12,           // "Exact"
    kStructure = 1u << 13,       // the structure group of the sinusoid drawing
    kBottomStrip = 1u << 14,     // the bottom strip (Panel8)
    kNoHelp = 1u << 15,          // no help button
    kNoCopy = 1u << 16,          // no copy button
    kEquationChoice = 1u << 17,  // no control: the menu opens it for equations or inequalities
    kContinuePanel = 1u << 18,   // the continue panel with the second surface (yellow)
};
}  // namespace topic_controls

// Where the worksheet's cursor starts and what frame the sheet has.
enum class SheetFrame {
    Top,         // (3, 15)
    Lower,       // (3, 20)
    Lined,       // (100, 10), with the blue frame lines of the ratio layout
    NumberLine,  // (100, 20)
};

// When a new exercise opens the explanation window.
enum class Explains {
    WithTheoryOption,  // when the menu's "Toon theorievensters" is ticked
    Never,             // the topic shows its card itself, or has none
    Always,            // whatever the menu's option says
};

struct TopicRow {
    QString name;      // the topic's name, also the mode's name
    int topic = 0;     // kAnyCode: the menu does not write it
    int category = 0;  // kAnyCode: any category
    int help = 0;
    int font_size = 26;
    int line_unit = 62;
    bool courier = false;  // "Courier new" bold instead of "verdana"
    unsigned controls = topic_controls::kNone;
    bool needs_root_table = false;  // only with "awortel.txt"
    SheetFrame frame = SheetFrame::Top;
    Explains explains = Explains::WithTheoryOption;
    // The generation writes the exercise itself (no step 0 after it).
    bool written_at_generation = false;
    // The pupil's own actions are judged (no worked steps to the end), and
    // the calculator would give the answers away.
    bool judged = false;
    // The decimals panel's left edge, and its top on a screen that has not
    // been calibrated.
    int decimals_left = 410;
    int decimals_top = 684;
    // A topic without levels of its own for some of its types: the values
    // of the "Type" list that hide the level group.
    std::vector<int> types_without_level;
    // The antiderivative family the menu writes for the row (-1: none).
    int integration_kind = -1;
    // The value of the "Type" list that is drawn with the structure group
    // instead of "Toon hint" (0: none).
    int structure_type = 0;
    // The group "Type" is hidden while an exercise is worked and shown again
    // at its end.
    bool type_hidden_while_working = false;
    // The end of an exercise hides the explanation window (a side sheet that
    // belongs to the working only).
    bool card_hidden_at_end = false;
    // The topic writes exact roots while the window is shown for it.
    bool exact_roots = false;
};

// Every topic of the window, in the order in which its modes are added.
const std::vector<TopicRow>& topic_rows();
const TopicRow* find_topic_row(const QString& name);
// The row with exactly these codes (nullptr when there is none).
const TopicRow* find_topic_row(int topic, int category);
// The topic code a menu value stands for (the old code 25 is topic 1).
int topic_alias(int topic);

// The window title: the category's message, overridden by the topic's,
// then by the antiderivative family's; 0 when none applies.
int title_message(int topic, int category, int integration_kind, bool solve_as_equation);
inline int title_message(const SelectionValues& s) {
    return title_message(s.topic_code, s.category_code, s.integration_kind, s.solve_as_equation);
}

}  // namespace cifrala
