// The worksheets and cards of the logarithm topics as the pupil sees them:
// every press writes something, the hint before a step announces it and
// the last one says the exercise is done, nothing leaves the sheet and no
// text runs into another; each topic has its card, which holds what it
// writes.
#include <gtest/gtest.h>

#include "drawing/cards/explanation_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_reader.h"
#include "practice/multitopic/multitopic_fixture.h"
#include "practice/multitopic/topics/logarithm_workers.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {
namespace {

using testing::MultiTopicTest;

constexpr int kSeeds = 60;
constexpr int kHintBand = 40;
constexpr int kDone = 1540;

struct Variant {
    int topic;
    bool equation;
};
constexpr Variant kVariants[] = {{1, true},   {1, false},  {29, false},
                                 {30, false}, {31, false}, {32, false}};

class LogarithmSheets : public MultiTopicTest {
protected:
    void open_variant(const Variant& v, int level) {
        selection.solve_as_equation = v.equation;
        open(v.topic, 11, level);
    }
};

// Texts run into each other when their cells share more than a sliver:
// the cells of a small stacked fraction in an exponent, and a superscript
// under the line above, may share the few pixels of leading above and
// below the letters.
bool overlap(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.width() > 2 && i.height() > 4;
}

TEST_F(LogarithmSheets, EveryPressWritesAndTheHintsAnnounceTheSteps) {
    for (const Variant& v : kVariants) {
        for (int level = 0; level <= 2; ++level) {
            open_variant(v, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "topic " << v.topic << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                window->Button1Click();
                const auto& script = dynamic_cast<const ScriptedWorker&>(worker()).script();
                int presses = 0;
                while (window->step_available() && presses < 30) {
                    EXPECT_EQ(read_hint(window->surface().display()),
                              msg(script[presses + 1].announced_by));
                    const size_t before = window->surface().display().size();
                    window->Button2Click();
                    ++presses;
                    EXPECT_GT(window->surface().display().size(), before);
                }
                EXPECT_EQ(presses + 1, static_cast<int>(script.size()));
                EXPECT_TRUE(worker().finished);
                EXPECT_EQ(read_hint(window->surface().display()), msg(kDone));
            }
        }
    }
}

TEST_F(LogarithmSheets, NothingLeavesTheSheetAndNoTextRunsIntoAnother) {
    for (const Variant& v : kVariants) {
        for (int level = 0; level <= 2; ++level) {
            open_variant(v, level);
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "topic " << v.topic << " level " << level << " seed " << seed);
                seed_random(static_cast<quint32>(seed));
                work();
                const Surface& s = window->surface();
                const QRect sheet(0, 0, s.width(), s.height() - kHintBand);
                std::vector<DrawnText> texts;
                for (const DrawnItem& item : s.display().items()) {
                    if (std::holds_alternative<DrawnHint>(item)) continue;
                    if (const auto* t = std::get_if<DrawnText>(&item)) {
                        if (t->pos.y() >= s.height() - kHintBand) continue;  // the hint's run
                        texts.push_back(*t);
                    }
                    EXPECT_TRUE(sheet.contains(bounding_rect(item)));
                }
                for (size_t i = 0; i < texts.size(); ++i)
                    for (size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_FALSE(overlap(texts[i].rect, texts[j].rect))
                            << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
            }
        }
    }
}

TEST_F(LogarithmSheets, EachTopicHasItsCardAndTheInequalitiesSayWhereTheLogRises) {
    TtekeningForm w;
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.topic);
        open_variant(v, 1);
        window->Button1Click();
        const ExplanationCard* card = find_explanation_card(v.topic);
        ASSERT_TRUE(card);
        card->paint(w, CardRequest{v.topic, worker().explanation_values()});
        const Surface& s = w.surface();
        EXPECT_LE(s.width(), 420);
        EXPECT_LE(s.height(), 360);
        const QRect inside(0, 0, s.width(), s.height());
        for (const DrawnItem& item : s.display().items())
            EXPECT_TRUE(inside.contains(bounding_rect(item)));
        const QString all = s.display().joined_text();
        // The rules card is headed by its message; the equations card
        // shows the increasing and decreasing log only for inequalities.
        if (v.topic != 1) {
            EXPECT_TRUE(all.contains(msg(1725)));
        }
        if (v.topic == 1) {
            EXPECT_EQ(all.contains(msg(3197)), !v.equation);
        }
    }
}

}  // namespace
}  // namespace cifrala
