// Every window of the program, as it is made at start-up, in both
// languages: no label, radio button or check box cuts its caption off. (The
// practice windows are also checked per topic and exercise, in the shared
// tests of every practice window.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/program.h"
#include "support/clipped_labels.h"
#include "support/message_recorder.h"
#include "text/language.h"
#include "text/translation.h"
#include "tools/tools.h"

namespace cifrala {
namespace {

TEST(WindowLabels, NoWindowCutsACaptionOffInEitherLanguage) {
    testing::MessageRecorder messages;
    destroy_tools();
    Program program(StartOptions{false, false});
    for (const int language : {1, 0}) {
        language_index = language;
        apply_language();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QStringList cut = testing::clipped_labels(*w);
            EXPECT_TRUE(cut.isEmpty())
                << (language == 1 ? "English " : "Dutch ") << w->objectName().toStdString() << ": "
                << cut.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

}  // namespace
}  // namespace cifrala
