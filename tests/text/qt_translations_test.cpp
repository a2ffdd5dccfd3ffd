// Qt's own dialog texts follow the chosen language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "support/required_tools.h"
#include "text/language.h"
#include "text/qt_translations.h"
#include "text/translation.h"

namespace cifrala {
namespace {

// The fixture needs Qt's Dutch qtbase catalogue in qt_translations_dir(); SetUp returns early when
// that file is listed there.
class QtTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDir(qt_translations_dir()).entryList({QStringLiteral("qtbase_nl.qm")}).isEmpty())
            return;
        const std::string why = "Qt's Dutch translations (qtbase_nl.qm) are not in " +
                                qt_translations_dir().toStdString() +
                                ": install qt6-translations-l10n";
        // When the required tools are reported installed, a missing catalogue fails the test
        // instead of quietly skipping it.
        if (testing::tools_installed()) GTEST_FAIL() << why;
        GTEST_SKIP() << why;
    }
    // Resets the language index and prefix to index 0 and loads Qt's index-1 texts, so the next
    // test does not inherit Dutch Qt texts a test has loaded.
    void TearDown() override {
        language_index = 0;
        set_language_prefix_from_index();
        apply_qt_translations(1);
    }
    // A fresh button box takes its text from whatever catalogue is loaded at that moment; removing
    // '&' drops the mnemonic marker so the comparison does not depend on where it sits.
    static QString cancel_text() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
    }
};

TEST_F(QtTranslationsTest, StandardButtonsSwitchWithTheLanguage) {
    language_index = 0;
    // Index 0 is Dutch here ("Annuleren") and index 1 English ("Cancel").
    apply_language();
    EXPECT_EQ(cancel_text(), QStringLiteral("Annuleren"));
    language_index = 1;
    apply_language();
    EXPECT_EQ(cancel_text(), QStringLiteral("Cancel"));
}

TEST_F(QtTranslationsTest, AnOpenDialogFollowsTheSwitch) {
    ASSERT_TRUE(apply_qt_translations(0));
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annuleren"));
    apply_qt_translations(1);
    // A box that already exists only retranslates on a LanguageChange event, which is posted; the
    // test runs no event loop, so the posted events are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Cancel"));
}

TEST_F(QtTranslationsTest, TheFileDialogSpeaksDutch) {
    ASSERT_TRUE(apply_qt_translations(0));
    QFileDialog dialog;
    // The Qt widget dialog is forced because findChild can only find a button box in a
    // widget-based dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annuleren"));
}

}  // namespace
}  // namespace cifrala
