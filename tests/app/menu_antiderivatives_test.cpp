// "Stop" in the multi-topic window sets the category to -1 while the menu's
// group "Primitiveren" stays open: the next button of the group must still
// open its own antiderivative topic.
#include <gtest/gtest.h>

#include "app/menu_form.h"
#include "practice/catalogue.h"
#include "practice/multitopic/diffketting_form.h"
#include "practice/multitopic/multitopic_mode.h"
#include "util/selection.h"

namespace cifrala {
namespace {

TEST(MenuAntiderivatives, EveryButtonOfTheOpenGroupOpensItsTopicAfterStop) {
    register_catalogue();
    const SelectionValues saved = selection;
    TdiffkettingForm window;
    TAlle_rekenoefeningenForm menu(false);
    QString opened;
    menu.set_show_target_hook([&](Target t) {
        ASSERT_EQ(t, Target::MultiTopic);
        opened.clear();
        if (!window.serves(selection.topic_code, selection.category_code)) return;
        window.start_showing();
        opened = window.topic_mode()->row().name;
        window.Button3Click();  // "Stop"
        EXPECT_EQ(selection.category_code, -1);
    });
    menu.press("SpeedButton38");  // opens "Primitiveren"
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton41", "antiderivative_powers"},
        {"SpeedButton43", "antiderivative_linear_power"},
        {"SpeedButton39", "antiderivative_logarithms"},
        {"SpeedButton40", "antiderivative_exponentials"},
        {"SpeedButton42", "antiderivative_sinusoids"},
        {"SpeedButton45", "antiderivative_all"},
        {"SpeedButton41", "antiderivative_powers"}};
    for (const auto& [button, topic] : buttons) {
        menu.press(button);
        EXPECT_EQ(opened, QString::fromLatin1(topic)) << button;
    }
    selection = saved;
}

}  // namespace
}  // namespace cifrala
