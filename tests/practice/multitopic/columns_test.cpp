// "Getallen onder elkaar" checked on what the pupil sees: for every type and
// level over many exercises the last row of the worksheet is the exact sum,
// difference or product (the test's own arithmetic on scaled integers);
// every carry and borrowed value written small above a column is that
// column's own; the special cases occur and the yellow panel names them;
// nothing leaves the worksheet or runs into another text; and the window
// shows the continue panel three line units above the worksheet's bottom.
#include <gtest/gtest.h>

#include <QFrame>
#include <cmath>
#include <map>
#include <set>

#include "formula/display_reader.h"
#include "formula/surface_pane.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/columns.h"
#include "text/messages.h"
#include "util/number_settings.h"
#include "util/random.h"

namespace cifrala {
namespace {

using namespace columns_messages;
using testing::MultiTopicTest;

constexpr int kSeeds = 50;
constexpr int kScale = 6;  // every number as an integer of millionths

qint64 scaled(qint64 digits, int decimals) {
    for (int i = decimals; i < kScale; ++i)
        digits *= 10;
    return digits;
}

// The test's own digits of a number: units first, `decimals` after the comma.
std::vector<int> digit_list(qint64 digits, int pad_to_decimals, int decimals) {
    for (int i = decimals; i < pad_to_decimals; ++i)
        digits *= 10;
    std::vector<int> out;
    do {
        out.push_back(int(digits % 10));
        digits /= 10;
    } while (digits > 0);
    return out;
}

struct Note {
    int column = 0;
    int y = 0;
    QString text;
};

class Columns : public MultiTopicTest {
protected:
    void open_type(int type, int level) {
        open(34, 14, level);
        ASSERT_TRUE(window->set_option(*find_topic_row(34, 14), QStringLiteral("type"),
                                       QString::number(type)));
    }
    const Surface& panel() { return window->Image2->surface(); }
    // A new exercise and every press; the panel's texts after each press.
    std::set<QString> work_with_panel() {
        std::set<QString> seen;
        window->Button1Click();
        auto collect = [&] {
            for (const DrawnHint& h : panel().display().hints())
                seen.insert(h.text);
        };
        collect();
        for (int presses = 0; window->step_available() && presses < 40; ++presses) {
            window->Button2Click();
            collect();
        }
        return seen;
    }
    const ColumnsExercise& exercise() { return worker_as<ColumnsWorker>().exercise; }

    // The centres of the digit columns, units first.
    std::vector<int> column_centres() {
        std::set<int> xs;
        for (const DrawnText& t : window->surface().display().texts())
            if (t.point_size == 30 && t.text.size() == 1 && t.text[0].isDigit())
                xs.insert(t.rect.center().x());
        std::vector<int> out(xs.rbegin(), xs.rend());
        return out;
    }
    // The small red notes with their columns.
    std::vector<Note> notes() {
        const std::vector<int> centres = column_centres();
        std::vector<Note> out;
        for (const DrawnText& t : window->surface().display().texts()) {
            if (t.point_size != ColumnsSheet::kNoteSize || t.colour != ColumnsSheet::kNoteColour)
                continue;
            int best = 0;
            for (size_t c = 0; c < centres.size(); ++c)
                if (std::abs(centres[c] - t.rect.center().x()) <
                    std::abs(centres[best] - t.rect.center().x()))
                    best = int(c);
            out.push_back({best, t.pos.y(), t.text});
        }
        return out;
    }
    // The last row of the worksheet up to an "=": its digits and comma.
    QString result_row() {
        const auto lines = read_lines(window->surface().display());
        if (lines.empty()) return {};
        QString t;
        for (const ReadToken& token : lines.back().tokens) {
            if (token.text.trimmed().startsWith(QLatin1Char('='))) break;
            t += token.text;
        }
        return t.remove(QLatin1Char(' '));
    }
};

// The row read as a number of millionths (-1 when it is not a number).
qint64 read_number(const QString& row) {
    const QChar separator = number_settings.decimal_separator;
    const int at = int(row.indexOf(separator));
    const QString whole = at < 0 ? row : row.left(at);
    const QString decimals = at < 0 ? QString() : row.mid(at + 1);
    bool ok = true;
    const qint64 w = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok || decimals.size() > kScale) return -1;
    qint64 d = decimals.isEmpty() ? 0 : decimals.toLongLong(&ok);
    if (!ok) return -1;
    return scaled(w, 0) + scaled(d, int(decimals.size()));
}

// The exact result of the exercise, by the test's own arithmetic.
qint64 expected_result(const ColumnsExercise& e) {
    const auto& n = e.numbers;
    if (e.operation == ColumnsExercise::Multiply) {
        // Millionths of a product of numbers with at most 2 + 1 decimals.
        qint64 p = n[0].digits * n[1].digits;
        return scaled(p, n[0].decimals + n[1].decimals);
    }
    qint64 total = scaled(n[0].digits, n[0].decimals);
    for (size_t i = 1; i < n.size(); ++i)
        total += (e.operation == ColumnsExercise::Subtract ? -1 : 1) *
                 scaled(n[i].digits, n[i].decimals);
    return total;
}

TEST_F(Columns, TheLastRowIsTheExactResult) {
    for (int type = 1; type <= 4; ++type) {
        for (int level = 0; level <= 2; ++level) {
            open_type(type, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                ASSERT_TRUE(worker().finished);
                EXPECT_EQ(read_hint(window->surface().display()), msg(kDone));
                const QString row = result_row();
                EXPECT_EQ(read_number(row), expected_result(exercise())) << row.toStdString();
                // No 0 in front of a whole part.
                EXPECT_FALSE(row.size() > 1 && row[0] == QLatin1Char('0') && row[1].isDigit())
                    << row.toStdString();
            }
        }
    }
}

// Adding (also the rows of a product): the carry of each column stands above
// the next one; subtracting: every column's values as borrowing changes them.
TEST_F(Columns, EveryNoteIsTheColumnsOwnCarryOrBorrowedValue) {
    for (int type = 1; type <= 3; ++type) {
        for (int level = 0; level <= 2; ++level) {
            open_type(type, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                const ColumnsExercise& e = exercise();
                std::map<int, std::vector<QString>> expected;  // column -> values, in order
                const std::vector<Note> written = notes();
                int decimals = 0;
                for (const ColumnNumber& n : e.numbers)
                    decimals = std::max(decimals, n.decimals);
                if (e.operation == ColumnsExercise::Add) {
                    std::vector<std::vector<int>> ds;
                    size_t width = 0;
                    for (const ColumnNumber& n : e.numbers) {
                        ds.push_back(digit_list(n.digits, decimals, n.decimals));
                        width = std::max(width, ds.back().size());
                    }
                    int carry = 0;
                    for (size_t j = 0; j < width; ++j) {
                        int s = carry;
                        for (const auto& d : ds)
                            s += j < d.size() ? d[j] : 0;
                        carry = s / 10;
                        if (carry > 0 && j + 1 < width)
                            expected[int(j) + 1].push_back(QString::number(carry));
                    }
                } else if (e.operation == ColumnsExercise::Subtract) {
                    std::vector<int> top =
                        digit_list(e.numbers[0].digits, decimals, e.numbers[0].decimals);
                    const std::vector<int> bottom =
                        digit_list(e.numbers[1].digits, decimals, e.numbers[1].decimals);
                    for (size_t j = 0; j < top.size(); ++j) {
                        const int b = j < bottom.size() ? bottom[j] : 0;
                        if (top[j] >= b) continue;
                        size_t k = j + 1;
                        while (top[k] == 0) {
                            top[k] = 9;
                            expected[int(k)].push_back(QStringLiteral("9"));
                            ++k;
                        }
                        top[k] -= 1;
                        expected[int(k)].push_back(QString::number(top[k]));
                        top[j] += 10;
                        expected[int(j)].push_back(QString::number(top[j]));
                    }
                } else {
                    // The rows' carries above the top factor, the sum's above
                    // the first row (further down).
                    const std::vector<int> a = digit_list(e.numbers[0].digits, 0, 0);
                    const std::vector<int> m = digit_list(e.numbers[1].digits, 0, 0);
                    std::vector<qint64> rows;
                    qint64 place = 1;
                    for (int digit : m) {
                        if (digit != 0) {
                            int carry = 0;
                            for (size_t i = 0; i < a.size(); ++i) {
                                carry = (a[i] * digit + carry) / 10;
                                if (carry > 0 && i + 1 < a.size())
                                    expected[int(i) + 1].push_back(QString::number(carry));
                            }
                            rows.push_back(e.numbers[0].digits * digit * place);
                        }
                        place *= 10;
                    }
                    if (rows.size() >= 2) {
                        std::vector<std::vector<int>> ds;
                        size_t width = 0;
                        for (qint64 r : rows) {
                            ds.push_back(digit_list(r, 0, 0));
                            width = std::max(width, ds.back().size());
                        }
                        int carry = 0;
                        for (size_t j = 0; j < width; ++j) {
                            int s = carry;
                            for (const auto& d : ds)
                                s += j < d.size() ? d[j] : 0;
                            carry = s / 10;
                            if (carry > 0 && j + 1 < width)
                                expected[int(j) + 1].push_back(QString::number(carry));
                        }
                    }
                }
                // The notes of a column from the lowest band up (the order in
                // which a pupil writes them); the product's row carries before
                // the sum's, which stand lower.
                std::map<int, std::vector<Note>> by_column;
                for (const Note& n : written)
                    by_column[n.column].push_back(n);
                std::map<int, std::vector<QString>> got;
                for (auto& [column, list] : by_column) {
                    std::sort(list.begin(), list.end(),
                              [](const Note& l, const Note& r) { return l.y > r.y; });
                    for (const Note& n : list)
                        got[column].push_back(n.text);
                }
                if (e.operation == ColumnsExercise::Multiply) {
                    // Compare as multisets: row and sum carries stand apart.
                    for (auto& [c, v] : expected)
                        std::sort(v.begin(), v.end());
                    for (auto& [c, v] : got)
                        std::sort(v.begin(), v.end());
                }
                EXPECT_EQ(got, expected);
            }
        }
    }
}

TEST_F(Columns, TheSpecialCasesOccurAndThePanelNamesThem) {
    std::map<int, int> named;
    std::set<int> operations;
    for (int type = 1; type <= 4; ++type) {
        for (int level = 0; level <= 2; ++level) {
            open_type(type, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                const std::set<QString> seen = work_with_panel();
                const ColumnsExercise& e = exercise();
                if (type == 4) operations.insert(e.operation);
                for (int m : {kFinalCarry, kBorrowed, kBorrowedFar, kLeadingZero, kZeroDigit,
                              kTrailingZeros})
                    if (seen.count(msg(m))) ++named[m];
                // Each case the numbers hold is named.
                const ColumnNumber result = e.result();
                if (e.operation == ColumnsExercise::Multiply) {
                    const qint64 m = e.numbers[1].digits;
                    if (m % 10 == 0) {
                        EXPECT_TRUE(seen.count(msg(kZeroDigit)));
                    }
                }
                if (e.uses_decimals() && result.digits % 10 == 0) {
                    EXPECT_TRUE(seen.count(msg(kTrailingZeros)));
                    EXPECT_TRUE(read_line_texts(window->surface().display())
                                    .back()
                                    .contains(QLatin1Char('=')));
                }
                if (e.operation == ColumnsExercise::Subtract && !e.uses_decimals()) {
                    const int top_digits = int(QString::number(e.numbers[0].digits).size());
                    const int result_digits = int(QString::number(result.digits).size());
                    if (result_digits < top_digits) {
                        EXPECT_TRUE(seen.count(msg(kLeadingZero)));
                    }
                }
            }
        }
    }
    for (int m : {kFinalCarry, kBorrowed, kBorrowedFar, kLeadingZero, kZeroDigit, kTrailingZeros})
        EXPECT_GT(named[m], 0) << m;
    EXPECT_EQ(operations, (std::set<int>{1, 2, 3}));
}

TEST_F(Columns, NothingLeavesTheSheetOrRunsIntoAnotherText) {
    const int unit = find_topic_row(34, 14)->line_unit;
    for (int type = 1; type <= 3; ++type) {
        for (int level = 0; level <= 2; ++level) {
            open_type(type, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "type " << type << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                const Surface& s = window->surface();
                // Above the hint row that stands over the continue panel.
                const QRect block(0, 0, s.width(),
                                  s.height() - ColumnsWorker::kHintRow * unit - 43);
                std::vector<DrawnText> texts;
                for (const DrawnItem& item : s.display().items()) {
                    if (std::holds_alternative<DrawnHint>(item)) continue;
                    if (const auto* t = std::get_if<DrawnText>(&item)) {
                        if (t->rect.y() >= block.bottom()) continue;  // hint texts
                        EXPECT_TRUE(block.contains(t->rect)) << t->text.toStdString();
                        if (t->text != QString(number_settings.decimal_separator))
                            texts.push_back(*t);
                    }
                }
                // Text cells are taller than their ink: two texts run into each
                // other when their cells share more than a quarter of the
                // smaller one.
                const auto area = [](const QRect& r) { return r.width() * r.height(); };
                for (size_t i = 0; i < texts.size(); ++i)
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        const QRect both = texts[i].rect.intersected(texts[j].rect);
                        EXPECT_LE(4 * area(both),
                                  std::min(area(texts[i].rect), area(texts[j].rect)))
                            << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
                    }
                for (const DrawnHint& h : panel().display().hints())
                    EXPECT_LE(h.rect.right(), panel().width());
            }
        }
    }
}

TEST_F(Columns, TheContinuePanelStandsThreeLineUnitsAboveTheBottomOnlyForThisTopic) {
    open(34, 14);
    window->show();
    ASSERT_TRUE(window->Panel4->isVisible());
    EXPECT_EQ(window->Panel4->y(), window->Image1->height() - 3 * 40);
    EXPECT_EQ(window->Image2->surface().font_family(), QStringLiteral("Courier new"));
    EXPECT_EQ(window->Image2->surface().background(), QColor(255, 255, 0));
    window->Button1Click();
    EXPECT_EQ(read_hint(window->surface().display()), msg(kStartRight));
    // The render picture holds the panel.
    const QImage picture = window->picture();
    EXPECT_EQ(picture.pixelColor(5, window->Panel4->y() + 3), QColor(255, 255, 0));
    window->hide();
    open(17, 12);
    window->show();
    EXPECT_FALSE(window->Panel4->isVisible());
    window->hide();
}

}  // namespace
}  // namespace cifrala
