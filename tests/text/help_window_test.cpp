// The help window and the large message window as the pupil sees them.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

#include "support/message_recorder.h"
#include "support/temp_data_dir.h"
#include "text/big_message_form.h"
#include "text/help.h"
#include "text/help_form.h"
#include "text/language.h"
#include "text/program_dir.h"

namespace cifrala {
namespace {

// The help window is program-wide, so TearDown closes it and the next test starts with it closed.
// The message file holds only 1478.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        language_index = 0;
        set_language_prefix_from_index();
        // Page 10 gives five shown lines: plain, bold, two bullets, then red. The code lines and
        // ">" "<" are not lines.
        dir.write_lines("anederlands.hlp",
                        {"10", "Titel tien", "gewoon", "+b", "vet", "-b", ">", "punt", "punt 2",
                         "<", "+r", "rood", "<<", "11", "Elf", "x", "<<"});
        dir.write_lines("anederlands.msg", {"1478", "fout"});
    }
    void TearDown() override { close_help(); }
    testing::TempDataDir dir;
};

TEST_F(HelpWindowTest, RequestShowsThePageFormatted) {
    // request_help opens the window on the page; help_open and help_number follow it.
    request_help(10);
    EXPECT_TRUE(help_open);
    EXPECT_EQ(help_number, 10);
    THelpForm* f = help_form();
    EXPECT_FALSE(f->isHidden());
    // RichEdit2 holds the title and RichEdit1 the body.
    EXPECT_EQ(f->RichEdit2->toPlainText(), "Titel tien");
    QTextDocument* doc = f->RichEdit1->document();
    // Blocks 0 to 4 are "gewoon", "vet", "punt", "punt 2" and "rood".
    ASSERT_EQ(doc->blockCount(), 5);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), "gewoon");
    const QTextBlock bold = doc->findBlockByNumber(1);
    EXPECT_EQ(bold.text(), "vet");
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(doc->findBlockByNumber(2).textList(), nullptr);
    // Both bullet lines share one list rather than starting two.
    EXPECT_EQ(doc->findBlockByNumber(2).textList(), doc->findBlockByNumber(3).textList());
    const QTextBlock red = doc->findBlockByNumber(4);
    EXPECT_EQ(red.textList(), nullptr);
    // "+r" colours the text pure red, (255, 0, 0).
    EXPECT_EQ(red.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(f->RichEdit1->isReadOnly());
}

// The help file has no root sign; its V before a number or a bracket is
// shown as one, but not in words or in what the pupil is to type.
TEST(HelpRootSigns, TheVOfARootIsShownAsTheRootSign) {
    // U+2212A is not meant here: QChar 0x221A is the square-root sign.
    const QString root(QChar(0x221A));
    // A V before a digit or "(" becomes the sign, also after a digit, as in "6V2".
    EXPECT_EQ(with_root_signs(QStringLiteral("V72 = V(36 × 2) = 6V2, 3 + 2·V(x + 1)")),
              root + "72 = " + root + "(36 × 2) = 6" + root + "2, 3 + 2·" + root + "(x + 1)");
    // A V inside a word, before "-", or just after another letter, as in "VV2", stays a V.
    EXPECT_EQ(with_root_signs(QStringLiteral("Volgende V-vorm VV2")),
              QStringLiteral("Volgende V-vorm VV2"));
    // Text in quotes is what the pupil types and keeps its V; the same "V16" outside the quotes
    // gets the sign.
    EXPECT_EQ(with_root_signs(QStringLiteral("typ \"V16\": V16")), "typ \"V16\": " + root + "16");
}

TEST_F(HelpWindowTest, SetHelpNumberLoadsOnlyWhileOpen) {
    // While the window is closed, set_help_number only stores the number and nothing is shown.
    // Once it is open, the same call reloads the page.
    close_help();
    set_help_number(11);
    EXPECT_EQ(help_number, 11);
    EXPECT_TRUE(help_form()->isHidden());
    request_help(10);
    set_help_number(11);  // the open window follows
    EXPECT_EQ(help_form()->RichEdit2->toPlainText(), "Elf");
}

TEST_F(HelpWindowTest, ClosingClearsTheOpenFlag) {
    request_help(10);
    // Closing the window itself, not only close_help, clears help_open, and show_help then does
    // nothing.
    help_form()->close();
    EXPECT_FALSE(help_open);
    show_help(11);  // nothing happens while it is closed
    EXPECT_TRUE(help_form()->isHidden());
}

TEST_F(HelpWindowTest, LayoutFollowsTheWindowSize) {
    request_help(10);
    THelpForm* f = help_form();
    // At 500 by 400 the title sits above the body inside a 4-pixel margin. The body is at least
    // 480 wide and reaches down to 390 at least.
    f->resize(500, 400);
    // Title above the body, both inside a margin: the window's frame covers
    // no line of either.
    const QRect inside = f->rect().adjusted(4, 4, -4, -4);
    EXPECT_TRUE(inside.contains(f->RichEdit2->geometry()));
    EXPECT_TRUE(inside.contains(f->RichEdit1->geometry()));
    EXPECT_LT(f->RichEdit2->geometry().bottom(), f->RichEdit1->y());
    EXPECT_GE(f->RichEdit1->width(), 480);
    EXPECT_GE(f->RichEdit1->geometry().bottom(), 390);
    // The text keeps clear of its box's edges.
    EXPECT_GE(f->RichEdit1->document()->documentMargin(), 8);
    EXPECT_GE(f->RichEdit2->document()->documentMargin(), 4);
}

TEST_F(HelpWindowTest, ItCanBeResizedAndShowsMoreThanAFewLines) {
    // The window is never opened here. Differing minimum and maximum sizes mean it can be resized,
    // and its default body holds at least 14 lines of its own font.
    THelpForm* f = help_form();
    EXPECT_NE(f->minimumSize(), f->maximumSize());
    EXPECT_GE(f->width(), 400);
    EXPECT_GE(f->RichEdit1->height() / QFontMetrics(f->RichEdit1->font()).lineSpacing(), 14);
}

TEST_F(HelpWindowTest, ItsSizeIsKeptForTheNextRun) {
    // A throwaway config folder, so the saved size reaches no other test's; the previous one is
    // set back at the end.
    QTemporaryDir config;
    const QString previous = user_config_dir();
    set_user_config_dir(config.path());
    {
        THelpForm f;
        f.show();
        f.resize(600, 500);
        // Hiding the window writes its size, and a new window reads it back as its own.
        f.hide();  // closing keeps the size
    }
    THelpForm again;
    EXPECT_EQ(again.size(), QSize(600, 500));
    // A damaged file is passed over.
    QFile file(config.path() + QLatin1Char('/') + QString::fromLatin1(THelpForm::kSizeFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A size file holding a word and a negative number is ignored. The window falls back to some
    // positive size, not the 600 by 500 saved before.
    file.write("breed\n-3\n");
    file.close();
    THelpForm fresh;
    EXPECT_NE(fresh.size(), QSize(600, 500));
    EXPECT_GT(fresh.width(), 0);
    set_user_config_dir(previous);
}

TEST_F(HelpWindowTest, NextPageStartsWithTheDefaultFormat) {
    // Page 1 is larger and bold. Page 2, shown next in the same window, must start with smaller
    // and not bold text, so formats do not carry over between pages.
    dir.write_lines("anederlands.hlp",
                    {"1", "A", "+1", "+b", "groot", "<<", "2", "B", "klein", "<<"});
    request_help(1);
    const qreal big = help_form()->RichEdit1->document()->firstBlock().charFormat().fontPointSize();
    request_help(2);
    const QTextBlock b = help_form()->RichEdit1->document()->firstBlock();
    EXPECT_LT(b.charFormat().fontPointSize(), big);
    EXPECT_NE(b.charFormat().fontWeight(), QFont::Bold);
}

TEST(BigMessageWindow, ShowsOnlyTheNonEmptyLines) {
    TGrootMessageForm form;
    // Empty texts hide their labels, but each line keeps its slot: Label3 sits 80 pixels below
    // Label1 with the hidden Label2 between. The button stays below Label4 even though it is
    // hidden.
    form.set_texts("Goed zo!", "", "3 van de 4", "");
    EXPECT_EQ(form.Label1->text(), "Goed zo!");
    EXPECT_FALSE(form.Label1->isHidden());
    EXPECT_TRUE(form.Label2->isHidden());
    EXPECT_FALSE(form.Label3->isHidden());
    EXPECT_TRUE(form.Label4->isHidden());
    EXPECT_EQ(form.Label3->y() - form.Label1->y(), 80);
    EXPECT_GT(form.Button1->y(), form.Label4->geometry().bottom());
    // The text keeps clear of the window's edges.
    EXPECT_GE(form.Label1->x(), 12);
    EXPECT_GE(form.Label1->y(), 8);
    // A long first line widens the window, and a 12-pixel margin stays on the right.
    form.set_texts(QStringLiteral("Een heel lange regel die het venster breed maakt"), "", "", "");
    EXPECT_GE(form.width() - form.Label1->geometry().right(), 12);
}

TEST(BigMessageWindow, OkEndsTheModalRunWithResultOne) {
    TGrootMessageForm form;
    // The zero timer fires once the modal run has started and clicks OK. showmessageGROOT then
    // returns with result 1, the window having been placed at (10, 100).
    QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
    form.showmessageGROOT("a", "b", "c", "d");
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(form.pos(), QPoint(10, 100));
}

TEST(BigMessageWindow, RequestsReachTheRecorder) {
    testing::MessageRecorder rec;
    // A big message goes through the program-wide handler. The recorder sees one message marked
    // big, with its four texts joined by line ends, empty ones included.
    show_big_message("Fout", "probeer", "", "");
    ASSERT_EQ(rec.count(), 1);
    EXPECT_TRUE(rec.shown()[0].big);
    EXPECT_EQ(rec.texts()[0], "Fout\nprobeer\n\n");
}

}  // namespace
}  // namespace cifrala
