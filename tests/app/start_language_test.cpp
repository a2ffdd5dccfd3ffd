// A Dutch start shows the texts that choosing Dutch in the menu shows: every
// caption comes from the one Dutch text file, whichever way Dutch was chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <map>

#include "app/menu_form.h"
#include "app/program.h"
#include "support/message_recorder.h"
#include "text/language.h"
#include "text/program_dir.h"

namespace cifrala {
namespace {

// The caption of every named button, label and group box, and every window's title.
std::map<QString, QString> captions() {
    std::map<QString, QString> out;
    for (QWidget* w : QApplication::allWidgets()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
        } else if (w->isWindow()) {
            text = w->windowTitle();
        } else {
            continue;
        }
        QString path = w->objectName();
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            path.prepend(p->objectName() + QLatin1Char('/'));
        out[path + QLatin1Char('#') + QString::number(reinterpret_cast<quintptr>(w))] = text;
    }
    return out;
}

TEST(StartLanguage, ADutchStartShowsTheTextsOfChoosingDutchInTheMenu) {
    testing::MessageRecorder messages;
    ASSERT_TRUE(save_language_choice(0));  // a Dutch start
    Program program(StartOptions{false, false});
    ASSERT_EQ(language_index, 0);
    const std::map<QString, QString> at_start = captions();
    TAlle_rekenoefeningenForm* menu = program.menu();
    menu->RadioButton1->setChecked(true);
    menu->Button1Click();
    const std::map<QString, QString> chosen = captions();
    int compared = 0;
    for (const auto& [control, text] : chosen) {
        const auto it = at_start.find(control);
        if (it == at_start.end()) continue;
        ++compared;
        EXPECT_EQ(it->second.toStdString(), text.toStdString())
            << control.section(QLatin1Char('#'), 0, 0).toStdString();
    }
    EXPECT_GT(compared, 500);
    QFile::remove(user_config_dir() + QStringLiteral("/language.txt"));
}

}  // namespace
}  // namespace cifrala
