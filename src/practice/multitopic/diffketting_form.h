#pragma once
// The multi-topic window: one practice window for some forty upper-school
// topics, chosen by the topic and category codes of the menu. Each topic is
// a row of the topic table (topic_table.h) and a registered worker
// (topic_routines.h); the window sets itself up for the row when it is
// shown (FormShow) and leaves the worksheet empty until "Volgende
// oefening". The controls a topic shows are declared once, by their flag,
// in the window's control table. It also reads the table of root equations
// ("awortel.txt") once when it is created.
#include <QPointer>

#include <utility>
#include <vector>
#include "practice/common/practice_window.h"
#include "practice/multitopic/root_table.h"
#include "practice/multitopic/topic_table.h"
#include "practice/multitopic/topic_worker.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace cifrala {

class MultiTopicMode;

class TdiffkettingForm : public PracticeWindow {
    Q_OBJECT
public:
    explicit TdiffkettingForm(QWidget* parent = nullptr);
    ~TdiffkettingForm() override;

    // --- the menu ---
    void apply_preset(Preset preset) override;
    // "awortel.txt not found" (or damaged) for the root equations without
    // their table.
    QString unavailable_caption(int topic, int category) const override;

    // --- the frame ---
    // Showing the window for a topic: controls, worksheet, no exercise yet.
    void FormShow(const TopicRow& row);
    // The hint line; rows above it (row > 0) in the size of the worksheet.
    void hint(int message, int row = 0) override;
    // Shows the explanation card of the exercise, or draws it anew.
    void explain() override;
    // The render mode: an exercise that offers its values to a card has the
    // card beside its worksheet, and its lines, values and graph (curves,
    // marked points, windows) under "card..." in the description.
    QImage picture() const override;
    QJsonObject description() const override;

    // --- state ---
    const RootTable& root_table() const { return root_table_; }
    MultiTopicMode* topic_mode() const;
    const TopicWorker* topic_worker() const;
    // Everything the pupil chose in the window and the menu, as the next
    // exercise reads it.
    TopicChoices choices() const;
    // The value of a "Type" list: the number in front of its text (0 when
    // there is none).
    static int list_value(const QComboBox* box);
    // Sets an option of the row's topic as the render mode names it
    // (topic_options.h); false for a name the topic does not have or a
    // value it does not take.
    bool set_option(const TopicRow& row, const QString& name, const QString& value);
    // Render mode: as soon as the window is shown, the options are set and
    // an exercise is started.
    void start_on_show(std::vector<std::pair<QString, QString>> options);

    // A control the topics show, declared once: the flag of the rows that
    // show it (or hide it: the standard controls), its widgets, whether it
    // stands in the group "Type", and its offset in the calibration table
    // (0: it is not moved by the calibration).
    struct TopicControl {
        unsigned flag = 0;
        std::vector<QWidget*> widgets;
        bool hides = false;  // the flag hides the widgets (else shows them)
        bool in_type_group = false;
        int calibration_offset = 0;
    };
    const std::vector<TopicControl>& topic_controls() const { return controls_; }

    // --- controls (component names as objectName) ---
    QGroupBox* GroupBox2;  // "Type"
    QComboBox* ComboBox1;  // sinusoid formula types (topic 27)
    QComboBox* ComboBox2;  // operations (topics 34 and 38)
    QComboBox* ComboBox4;  // percentage methods (topic 35)
    QComboBox* ComboBox5;  // function types (topic 33)
    QComboBox* ComboBox6;  // domain and range (topic 39)
    QComboBox* ComboBox7;  // solving for a variable (topic 40)
    QComboBox* ComboBox8;  // symmetry kind (topic 41)
    QComboBox* ComboBox9;  // symmetric functions (topic 41)
    QFrame* Panel6;        // arithmetic or geometric sequence (topic 37)
    QRadioButton* RadioButton11;
    QRadioButton* RadioButton12;
    QFrame* Panel7;  // rank number of the first term (topic 37)
    QLabel* Label7;
    QLineEdit* Edit13;
    QFrame* Panel5;  // number of decimals (topics 24 and 35)
    QLabel* Label5;
    QComboBox* ComboBox3;
    QCheckBox* CheckBox3;  // "Weegschaalmethode"
    QCheckBox* CheckBox6;  // "Ook haakjes"
    QCheckBox* CheckBox7;  // "Noemer uitwerken"
    QCheckBox* CheckBox8;  // "Exact"
    QGroupBox* GroupBox3;  // "Kies structuur van de formule"
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QGroupBox* GroupBox4;  // "Wat wil je oefenen?"
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QGroupBox* GroupBox5;  // "Aanpak"
    QRadioButton* RadioButton9;
    QRadioButton* RadioButton10;
    QFrame* Panel8;         // the bottom strip
    QFrame* Panel12;        // the number line of the estimating topics
    QLabel* Label12;        // the arrow on the number line
    SurfacePane* Image4;    // the number line's scale
    FloatingPanel* Panel3;  // the speech cloud
    SurfacePane* Image3;    // the cloud's surface

protected:
    void showing() override;
    void closing() override;
    bool before_new_exercise() override;
    void after_new_exercise() override;
    // Closing other than by "Stop" also hides the structure group.
    void reject() override;

private:
    void create_type_lists();
    void create_option_controls();
    void create_structure_group();
    void create_strips_and_cloud();
    void declare_topic_controls();
    void add_modes();
    void map_roles();
    void place_type_group();
    void use_topic_style(const TopicRow& row);
    void show_topic_controls(const TopicRow& row);
    void function_type_changed();
    bool opens_explanation(const TopicRow& row) const;
    void keep_card_off_the_buttons(QWidget& card) const;

    RootTable root_table_;
    std::vector<TopicControl> controls_;
    bool start_on_show_ = false;
    std::vector<std::pair<QString, QString>> start_options_;
};

}  // namespace cifrala
