// The squares card of "Wortels herleiden" (topic 22): the squares of 1 to
// 20, and below them every larger square the exercise uses, all on the card
// and clear of its Copy button, in both languages.
#include <gtest/gtest.h>

#include <QToolButton>

#include "drawing/cards/explanation_cards.h"
#include "drawing/cards/roots_cards.h"
#include "drawing/explanation/tekening_form.h"
#include "formula/display_list.h"
#include "text/language.h"
#include "util/selection.h"

namespace cifrala {
namespace {

// Each test runs once per language index, 0 and 1. SetUp registers the roots cards and selects
// topic 22 so that show_for finds the squares card.
class RootsSquaresCard : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        register_roots_cards();
        language_index = GetParam();
        set_language_prefix_from_index();
        selection.topic_code = 22;
    }
    // Language index 0 is restored so the language chosen here does not carry over into later
    // tests.
    void TearDown() override {
        w.hide();
        language_index = 0;
        set_language_prefix_from_index();
    }
    // The lambda captures the list by value, so the exercise still holds the squares when show_for
    // calls it.
    void show(const QVariantList& squares) {
        w.show_for(nullptr, [squares] {
            return QVariantMap{{QStringLiteral("squares"), squares}};
        });
    }
    bool shows(const QString& text) const {
        return !w.surface().display().find_texts(text).empty();
    }
    void expect_on_the_card() const {
        const QRect card(0, 0, w.surface().width(), w.surface().height());
        // adjusted(-2, -2, 2, 2) grows the Copy button's rectangle by 2 pixels on every side, so a
        // text within 2 pixels of the button fails.
        const QRect button = w.SpeedButton1->geometry().adjusted(-2, -2, 2, 2);
        for (const DrawnText& t : w.surface().display().texts()) {
            EXPECT_TRUE(card.contains(t.rect)) << t.text.toStdString();
            EXPECT_FALSE(button.intersects(t.rect)) << t.text.toStdString();
        }
    }
    TtekeningForm w;
};

TEST_P(RootsSquaresCard, ShowsTheSquaresUpToTwentyAndTheLargerOnesTheExerciseUses) {
    // 6 and 12 both lie within 1 to 20, so the card shows the table up to 20² = 400 and nothing
    // beyond it, not 82² = 6724.
    show({6, 12});
    EXPECT_TRUE(shows(QStringLiteral("400")));
    EXPECT_FALSE(shows(QStringLiteral("6724")));
    expect_on_the_card();
    const int plain_height = w.surface().height();
    // 82 and 150 exceed 20, so 6724 and 22500 are added below the table and the surface grows
    // taller than before. 3 is already in the table.
    show({82, 3, 150});
    EXPECT_TRUE(shows(QStringLiteral("6724")));
    EXPECT_TRUE(shows(QStringLiteral("22500")));
    EXPECT_GT(w.surface().height(), plain_height);
    expect_on_the_card();
}

INSTANTIATE_TEST_SUITE_P(Languages, RootsSquaresCard, ::testing::Values(0, 1));

}  // namespace
}  // namespace cifrala
