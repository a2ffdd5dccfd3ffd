// The quadratic-inequalities window: its steps and buttons, the writing of
// the special lines (a horizontal line through the origin, a root at 0),
// and the graph check with its boxes, the solution in colour and the vertex
// panel, as the explanation window draws them.
#include "drawing/cards/algebra_window_cards.h"
#include "drawing/graphs/graph_operations.h"
#include "formula/arrowhead.h"
#include "formula/display_list.h"
#include "formula/free_place.h"
#include "practice/inequalities/inequalities_fixture.h"
#include "practice/inequalities/inequality_exercise.h"
#include "text/language.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::answer_intervals;

// Adds helpers that build exercises from two points and read back the graph the explanation window
// draws.
class InequalitiesWindow : public testing::InequalitiesFixture {
public:
    // inequality_from_points fills e. If it rejects the points, the test fails here instead of
    // later on an unfilled exercise.
    InequalityExercise points(int x1, int y1, int x2, int y2, bool less) {
        InequalityExercise e;
        EXPECT_TRUE(inequality_from_points(x1, y1, x2, y2, less, e));
        return e;
    }
    // Returns null when the explanation window holds no graph, so callers must check before
    // dereferencing.
    const Figure* figure() {
        GraphDrawing* g = explanation_window()->graph();
        return g ? &g->figure : nullptr;
    }
    // Points are numbered from 1 up to point_count, and only slots marked used count.
    bool has_point(const QString& name) {
        const Figure* f = figure();
        if (!f) return false;
        for (int i = 1; i <= f->point_count; ++i)
            if (f->points[static_cast<size_t>(i)].used &&
                f->points[static_cast<size_t>(i)].name == name)
                return true;
        return false;
    }
    // Pure magenta, 255/0/255, is the colour of the solution pieces; every other curve is ignored.
    std::vector<DrawnCurve> magenta_curves() {
        std::vector<DrawnCurve> out;
        for (const DrawnCurve& c : explanation_window()->surface().display().curves())
            if (c.colour == QColor(255, 0, 255)) out.push_back(c);
        return out;
    }
};

// The first step plus three more make four. Button7, the "new exercise" button, is hidden while
// steps remain. At the end Button8 is gone and the last line starts like the closing message 1540.
TEST_F(InequalitiesWindow, FourStepsThenOnlyANewExerciseRemains) {
    ASSERT_TRUE(w.step_available());
    EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
    EXPECT_FALSE(w.level_group->isVisibleTo(&w));
    w.Button2Click();
    EXPECT_FALSE(w.Button7->isVisibleTo(&w)) << "\"Volgende oefening\" during the steps";
    EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w)) << "the graph check comes with step 1";
    EXPECT_EQ(work_to_end(), 3);
    EXPECT_TRUE(w.Button7->isVisibleTo(&w));
    EXPECT_FALSE(w.Button8->isVisibleTo(&w));
    EXPECT_TRUE(sheet().last().startsWith(msg(1540).left(5)));
}

TEST_F(InequalitiesWindow, AHorizontalLineThroughTheOriginIsWrittenAsZero) {
    // y = 0 meets the parabola at -2 and 2: x² - 4 < 0.
    w.begin(points(-2, 0, 2, 0, true));
    work_to_end();
    const QStringList l = sheet();
    EXPECT_EQ(l[0], QStringLiteral("x^2 - 4 < 0"));
    EXPECT_EQ(l[3], QStringLiteral("y 2 = 0"));
    EXPECT_EQ(l[6], QStringLiteral("x^2 - 4 = 0"));
    EXPECT_EQ(l[8], QStringLiteral("(x + 2)(x - 2) = 0"));
}

// The second point is (b, 3(b - a)), so the two points always differ. With roots 0 and 5 the
// factor form is x(x - 5); with -6 and 0 it is x(x + 6), never x - 0 or x + 0.
TEST_F(InequalitiesWindow, ARootAtZeroGivesASingleXInFront) {
    for (const auto& [a, b] : {std::pair{0, 5}, std::pair{-6, 0}}) {
        w.begin(points(a, 0, b, 3 * (b - a), false));
        work_to_end();
        const QStringList l = sheet();
        SCOPED_TRACE(sheet_text().toStdString());
        const int other = a == 0 ? b : a;
        const QString factor = other > 0 ? QStringLiteral("x(x - %1) = 0").arg(other)
                                         : QStringLiteral("x(x + %1) = 0").arg(-other);
        EXPECT_EQ(l[8], factor);
        EXPECT_FALSE(sheet_text().contains(QStringLiteral("x - 0")));
        EXPECT_FALSE(sheet_text().contains(QStringLiteral("x + 0")));
    }
}

// Through (-3, 0) and (5, -16): the line is y = -2x - 6 and the parabola is x² - 4x - 21. Their
// difference x² - 2x - 15 = (x + 3)(x - 5) has roots -3 and 5. "Less" gives (-3, 5) and "greater"
// gives the two outer rays, whether the answer is read from the graphs or without them.
TEST_F(InequalitiesWindow, TheAnswersFormFollowsTheRelationWithOrWithoutTheGraphCheck) {
    for (bool less : {true, false}) {
        for (bool check : {false, true}) {
            SCOPED_TRACE(less);
            SCOPED_TRACE(check);
            untick_graphs();
            w.begin(points(-3, 0, 5, -16, less));
            w.Button2Click();
            if (check) {
                click(w.CheckBox1);
                click(w.CheckBox3);
                click(w.CheckBox4);
                click(w.CheckBox5);
            }
            work_to_end();
            const auto set = answer_intervals(sheet());
            ASSERT_EQ(set.size(), less ? 1u : 2u) << sheet_text().toStdString();
            EXPECT_DOUBLE_EQ(set.front().lo, less ? -3 : -INFINITY);
            EXPECT_DOUBLE_EQ(set.back().hi, less ? 5 : INFINITY);
        }
    }
}

// CheckBox1 opens the group, CheckBox4 shows the line (function 2), and CheckBox3 shows the
// parabola (function 1). SpeedButton2 needs the parabola, while CheckBox5 (colour) needs both
// graphs. With no graph ticked the window hides, and unticking CheckBox1 hides both the group and
// the window.
TEST_F(InequalitiesWindow, TheGraphBoxesEnableBerekenAndTheColour) {
    w.Button2Click();
    click(w.CheckBox1);
    EXPECT_TRUE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_FALSE(w.SpeedButton2->isEnabled());
    EXPECT_FALSE(w.CheckBox5->isEnabled());
    EXPECT_FALSE(explanation_window_visible()) << "no graph box is ticked yet";
    click(w.CheckBox4);  // only the line
    EXPECT_FALSE(w.SpeedButton2->isEnabled());
    EXPECT_FALSE(w.CheckBox5->isEnabled());
    EXPECT_TRUE(explanation_window_visible());
    EXPECT_EQ(explanation_window()->shown_topic(), 7);
    EXPECT_EQ(explanation_window()->surface().width(), 400);
    EXPECT_EQ(explanation_window()->surface().height(), 300);
    EXPECT_EQ(explanation_window()->y(), 0);
    ASSERT_NE(figure(), nullptr);
    EXPECT_FALSE(figure()->functions[1].visible);
    EXPECT_TRUE(figure()->functions[2].visible);
    click(w.CheckBox3);  // both
    EXPECT_TRUE(w.SpeedButton2->isEnabled());
    EXPECT_TRUE(w.CheckBox5->isEnabled());
    click(w.CheckBox4);  // only the parabola
    EXPECT_TRUE(w.SpeedButton2->isEnabled());
    EXPECT_FALSE(w.CheckBox5->isEnabled());
    click(w.CheckBox3);  // none
    EXPECT_FALSE(explanation_window_visible());
    click(w.CheckBox3);
    EXPECT_TRUE(explanation_window_visible());
    click(w.CheckBox1);  // the check off: the window goes
    EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_FALSE(explanation_window_visible());
}

// Here the parabola is x² - 8 and the line is y = -2x; the difference is (x + 4)(x - 2), with
// roots -4 and 2. Samples within 0.05 of a root are skipped because there both sides are almost
// equal. Pixels are turned into x through the figure's origin and pixels_per_unit.
TEST_F(InequalitiesWindow, TheColouredPiecesAreWhereTheRelationHolds) {
    for (bool less : {true, false}) {
        SCOPED_TRACE(less);
        const InequalityExercise e = points(-4, 8, 2, -4, less);
        untick_graphs();
        w.begin(e);
        w.Button2Click();
        click(w.CheckBox1);
        click(w.CheckBox3);
        click(w.CheckBox4);
        EXPECT_TRUE(magenta_curves().empty());
        EXPECT_FALSE(has_point(QStringLiteral("A")));
        click(w.CheckBox5);
        ASSERT_NE(figure(), nullptr);
        const Figure& f = *figure();
        EXPECT_TRUE(has_point(QStringLiteral("A")));
        EXPECT_TRUE(has_point(QStringLiteral("B")));
        const auto curves = magenta_curves();
        ASSERT_FALSE(curves.empty());
        // Every coloured sample lies where the inequality holds (checked
        // with the engine on the exercise's own sides), never across a root.
        QString p = parabola_text(e), l = line_text(e);
        normalise_expression(p, QLatin1Char('x'), QLatin1Char('x'));
        normalise_expression(l, QLatin1Char('x'), QLatin1Char('x'));
        int samples = 0;
        for (const DrawnCurve& c : curves) {
            for (const QPointF& q : c.points) {
                const double x = (q.x() - f.origin.x()) / f.pixels_per_unit;
                if (std::fabs(x - e.x1) < 0.05 || std::fabs(x - e.x2) < 0.05) continue;
                const double py = *testing::value_at(p, x), ly = *testing::value_at(l, x);
                EXPECT_EQ(less ? py < ly : py > ly, true) << "x = " << x;
                ++samples;
            }
        }
        // More than ten checked samples are required, so a nearly empty coloured curve cannot
        // pass.
        EXPECT_GT(samples, 10);
        // Each solution piece is coloured: one between the roots, or one on
        // each side of them.
        bool left = false, middle = false, right = false;
        // A margin of 0.1 around each root decides which piece a sample belongs to.
        for (const DrawnCurve& c : curves)
            for (const QPointF& q : c.points) {
                const double x = (q.x() - f.origin.x()) / f.pixels_per_unit;
                left |= x < e.x1 - 0.1;
                middle |= x > e.x1 + 0.1 && x < e.x2 - 0.1;
                right |= x > e.x2 + 0.1;
            }
        EXPECT_EQ(middle, less);
        EXPECT_EQ(left, !less);
        EXPECT_EQ(right, !less);
    }
}

// SpeedButton2 toggles the vertex: the first click shows the three-line panel and point T, the
// second removes both.
TEST_F(InequalitiesWindow, BerekenTwiceTakesTheVertexAwayAgain) {
    w.begin(points(-4, 8, 2, -4, true));
    w.Button2Click();
    click(w.CheckBox1);
    click(w.CheckBox3);
    w.SpeedButton2Click();
    EXPECT_TRUE(w.vertex_shown());
    EXPECT_TRUE(w.Panel2->isVisibleTo(&w));
    EXPECT_TRUE(has_point(QStringLiteral("T")));
    const QStringList panel = read_line_texts(w.vertex_surface().display());
    ASSERT_EQ(panel.size(), 3) << panel.join(" | ").toStdString();
    // x² + b x + c through (-4, 8) and (2, -4): b = 0, c = -8; the vertex
    // (0, -8), computed here from the points.
    EXPECT_TRUE(panel[1].endsWith(QStringLiteral("= 0"))) << panel[1].toStdString();
    EXPECT_TRUE(panel[2].endsWith(QStringLiteral("= -8"))) << panel[2].toStdString();
    // A second click must undo everything the first one added.
    w.SpeedButton2Click();
    EXPECT_FALSE(w.vertex_shown());
    EXPECT_FALSE(w.Panel2->isVisibleTo(&w));
    EXPECT_FALSE(has_point(QStringLiteral("T")));
    // "Hide" on the panel does the same.
    w.SpeedButton2Click();
    w.SpeedButton3Click();
    EXPECT_FALSE(w.vertex_shown());
    EXPECT_FALSE(has_point(QStringLiteral("T")));
}

// The graph boxes keep the pupil's choice, but a new exercise hides the panel, the group and the
// window. With the first step the graphs return, and because the boxes are still ticked,
// SpeedButton2 and the colour box are enabled again.
TEST_F(InequalitiesWindow, ANewExerciseHidesTheVertexPanelAndKeepsThePupilsGraphs) {
    w.Button2Click();
    click(w.CheckBox1);
    click(w.CheckBox3);
    click(w.CheckBox4);
    click(w.CheckBox5);
    w.SpeedButton2Click();
    ASSERT_TRUE(w.Panel2->isVisibleTo(&w));
    work_to_end();
    EXPECT_TRUE(sheet_text().contains(msg(1532)));
    w.Button1Click();
    EXPECT_FALSE(w.Panel2->isVisibleTo(&w));
    EXPECT_FALSE(w.vertex_shown());
    for (QCheckBox* c : {w.CheckBox1, w.CheckBox3, w.CheckBox4, w.CheckBox5})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
    EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_FALSE(explanation_window_visible());
    // With the first step the graphs of the new exercise are there again.
    w.Button2Click();
    EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
    EXPECT_TRUE(w.GroupBox2->isVisibleTo(&w));
    EXPECT_TRUE(w.SpeedButton2->isEnabled());
    EXPECT_TRUE(w.CheckBox5->isEnabled());
    EXPECT_TRUE(explanation_window_visible());
}

// Twenty random exercises are checked. The rects drawn on the sheet are shifted by Image2's
// position so they share Panel2's coordinates, and none of them may overlap the panel.
TEST_F(InequalitiesWindow, TheVertexPanelCoversNoWorkedLine) {
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seed_random(seed);
        w.Button1Click();
        w.Button2Click();
        // The graphs chosen stay chosen for the next exercise.
        if (!w.CheckBox1->isChecked()) click(w.CheckBox1);
        if (!w.CheckBox3->isChecked()) click(w.CheckBox3);
        w.SpeedButton2Click();
        ASSERT_TRUE(w.Panel2->isVisibleTo(&w));
        work_to_end();
        EXPECT_TRUE(w.Image2->geometry().contains(w.Panel2->geometry()));
        for (const QRect& r : drawn_rects(w.Image2->surface().display(), w.Image2->pos()))
            EXPECT_FALSE(r.intersects(w.Panel2->geometry()))
                << "seed " << seed << ": " << sheet_text().toStdString();
    }
}

// Without any graph the sheet never writes message 1532 and uses 4642 instead. Ticking only
// CheckBox1 still shows no graph, so 1532 stays absent.
TEST_F(InequalitiesWindow, WithoutGraphsTheAnswerIsNotReadFromThem) {
    w.Button2Click();
    work_to_end();
    EXPECT_FALSE(sheet_text().contains(msg(1532))) << sheet_text().toStdString();
    EXPECT_TRUE(sheet_text().contains(msg(4642)));
    // The check ticked without a graph shows no graph either.
    w.Button1Click();
    w.Button2Click();
    click(w.CheckBox1);
    work_to_end();
    EXPECT_FALSE(sheet_text().contains(msg(1532)));
}

// English writes interval notation, with ∞ and ∪ for two pieces and no " ; ". The vertex is called
// "vertex" and its point V, where Dutch uses T.
TEST_F(InequalitiesWindow, EnglishWritesItsOwnIntervalNotationAndVertexNames) {
    language_index = 1;
    set_language_prefix_from_index();
    for (bool less : {true, false}) {
        untick_graphs();
        w.begin(points(-3, 0, 5, -16, less));
        w.Button2Click();
        click(w.CheckBox1);
        click(w.CheckBox3);
        w.SpeedButton2Click();
        work_to_end();
        const QString text = sheet_text();
        const QStringList pieces = less
                                       ? QStringList{QStringLiteral("(-3, 5)")}
                                       : QStringList{QStringLiteral("(-∞, -3)"),
                                                     QStringLiteral("∪"), QStringLiteral("(5, ∞)")};
        for (const QString& piece : pieces)
            EXPECT_TRUE(text.contains(piece)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(" ; ")));
        const QString panel = w.vertex_surface().display().joined_text();
        EXPECT_TRUE(panel.contains(QStringLiteral("vertex"))) << panel.toStdString();
        EXPECT_FALSE(panel.contains(QStringLiteral("top")));
        EXPECT_TRUE(has_point(QStringLiteral("V")));
        EXPECT_FALSE(has_point(QStringLiteral("T")));
    }
    language_index = 0;
    set_language_prefix_from_index();
}

// With the show_theory_windows option off, ticking the graphs shows no window; the option is set
// back for the other tests.
TEST_F(InequalitiesWindow, WithoutTheoryWindowsTheGraphIsNotShown) {
    program_options.show_theory_windows = false;
    w.Button2Click();
    click(w.CheckBox1);
    click(w.CheckBox3);
    EXPECT_FALSE(explanation_window_visible());
    program_options.show_theory_windows = true;
}

// For 200 random exercises the y axis reaches at least 10 and graph_top, goes down to -12 or lower
// and below the vertex, and has at most 4 major divisions. The x axis always runs from -11 to 12.
TEST_F(InequalitiesWindow, TheGraphWindowFitsTheTopAndTheVertex) {
    for (int seed = 1; seed <= 200; ++seed) {
        seed_random(static_cast<quint32>(seed));
        w.Button1Click();
        const InequalityExercise& e = w.worker().exercise;
        const GraphDrawing g = quadratic_inequality_graph(w.graph_record(), QSize(400, 300));
        const FigureAxis& y = g.figure.axes[1];
        EXPECT_GE(y.hi, 10);
        EXPECT_GE(y.hi, e.graph_top);
        EXPECT_LE(y.lo, -12);
        EXPECT_LT(y.lo, e.vertex_y);
        EXPECT_LE((y.hi - y.lo) / y.major, 4 + 1e-9);
        EXPECT_DOUBLE_EQ(g.figure.axes[0].lo, -11);
        EXPECT_DOUBLE_EQ(g.figure.axes[0].hi, 12);
    }
}

// Button3 closes with result 1 and hides the graph. The global arrowhead_length is set to 15 while
// a window shows and, on stop, put back to the value it had before, here 22.
TEST_F(InequalitiesWindow, StopRestoresTheArrowheadAndHidesTheGraph) {
    w.Button2Click();
    click(w.CheckBox1);
    click(w.CheckBox3);
    ASSERT_TRUE(explanation_window_visible());
    w.Button3Click();
    EXPECT_FALSE(explanation_window_visible());
    EXPECT_EQ(w.result(), 1);
    arrowhead_length = 22;
    TOngelijkhedenForm other;
    other.start_showing();
    EXPECT_DOUBLE_EQ(arrowhead_length, 15);
    other.Button3Click();
    EXPECT_DOUBLE_EQ(arrowhead_length, 22);
}

}  // namespace
}  // namespace cifrala

namespace cifrala {
namespace {

// Checks where the cover sheet sits in the inequalities window.
class InequalitiesCover : public testing::InequalitiesFixture {};

// With distance 0 the cover lies exactly over Image2, though it may still be dragged down as far
// as 50 pixels.
TEST_F(InequalitiesCover, TheCoverSheetLiesOverTheWholeSheetAndStays50PixelsDown) {
    EXPECT_EQ(w.cover_sheet()->distance(), 0);
    EXPECT_EQ(w.cover_sheet()->drag_limit(), 50);
    w.show_cover_sheet();
    EXPECT_EQ(w.cover_sheet()->geometry(), w.Image2->geometry());
}

}  // namespace
}  // namespace cifrala
