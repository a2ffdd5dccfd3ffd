// The render mode works every built topic of the multi-topic window to its
// end, as a picture and as the worksheet's description, and refuses what a
// topic does not take.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "practice/common/render_registry.h"
#include "practice/multitopic/topic_options.h"
#include "practice/multitopic/topic_routines.h"
#include "util/selection.h"

namespace cifrala {
namespace {

// Parses the given arguments after always appending "--out x.json". A parse failure is recorded as
// a test failure carrying the parser's message, but the request is still returned, so the caller
// keeps running with whatever was filled in.
RenderRequest request(const QStringList& args) {
    RenderRequest r;
    QString error;
    EXPECT_TRUE(parse_render_request(
        args + QStringList{QStringLiteral("--out"), QStringLiteral("x.json")}, r, &error))
        << error.toStdString();
    return r;
}

// The arguments that name a row.
QStringList codes(const TopicRow& row) {
    // The arguments always begin with the mode name. A topic or category equal to kAnyCode is left
    // out rather than passed. So a row with topic 9 and category kAnyCode yields "multitopic
    // --topic 9".
    QStringList a{QStringLiteral("multitopic")};
    if (row.topic != kAnyCode) a << QStringLiteral("--topic") << QString::number(row.topic);
    if (row.category != kAnyCode)
        a << QStringLiteral("--category") << QString::number(row.category);
    return a;
}

// saved_ is copied from the global selection when the fixture is built, before each test. TearDown
// copies it back, so any change a render makes to the selection does not reach the next test.
class RenderMultitopic : public ::testing::Test {
protected:
    void TearDown() override { selection = saved_; }
    SelectionValues saved_ = selection;
};

// Every registered row is rendered at levels 1, 2 and 3 with the fixed seed 3. Each render must
// report no error, give at least two lines and a non-empty answer, and also yield a non-null
// picture.
TEST_F(RenderMultitopic, EveryBuiltTopicAndLevelIsWorkedToItsEnd) {
    for (const TopicRow* row : registered_topic_rows()) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(::testing::Message() << row->name.toStdString() << " level " << level);
            const RenderRequest r =
                request(codes(*row) + QStringList{QStringLiteral("--level"), QString::number(level),
                                                  QStringLiteral("--seed"), QStringLiteral("3")});
            QString error;
            const QJsonObject o = render_exercise_json(r, &error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_GE(o.value(QStringLiteral("lines")).toArray().size(), 2);
            EXPECT_FALSE(o.value(QStringLiteral("answer")).toString().isEmpty());
            // The same error string is reused here; it is known to be empty because the assertion
            // above stops the test otherwise.
            EXPECT_FALSE(render_exercise(r, &error).isNull());
        }
    }
}

// Each option a topic declares is taken with each of its values.
TEST_F(RenderMultitopic, EveryDeclaredOptionValueIsTaken) {
    // An option that declares no values is tried once with "1". Each request also carries "--steps
    // 0". An option with values {"1","2"} therefore gives two renders for that row.
    for (const TopicRow* row : registered_topic_rows()) {
        for (const TopicOption& o : options_of(*row)) {
            const QStringList values =
                o.values.isEmpty() ? QStringList{QStringLiteral("1")} : o.values;
            for (const QString& v : values) {
                SCOPED_TRACE(row->name.toStdString() + " --" + o.name.toStdString() + " " +
                             v.toStdString());
                QString error;
                const QJsonObject json = render_exercise_json(
                    request(codes(*row) + QStringList{QStringLiteral("--") + o.name, v,
                                                      QStringLiteral("--steps"),
                                                      QStringLiteral("0")}),
                    &error);
                EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            }
        }
    }
}

// Category 7 alone must pick a topic whose first line starts with "f(x) =". Its error is not
// checked, and the string is reused for the second render. Category 6 with "--steps 0" must give
// exactly one line.
TEST_F(RenderMultitopic, ACategoryChoosesItsTopicAndSixDrawsAVariant) {
    QString error;
    const QJsonObject power = render_exercise_json(
        request({QStringLiteral("multitopic"), QStringLiteral("--category"), QStringLiteral("7")}),
        &error);
    EXPECT_TRUE(power.value(QStringLiteral("lines"))
                    .toArray()
                    .at(0)
                    .toString()
                    .startsWith(QLatin1String("f(x) =")));
    const QJsonObject all = render_exercise_json(
        request({QStringLiteral("multitopic"), QStringLiteral("--category"), QStringLiteral("6"),
                 QStringLiteral("--steps"), QStringLiteral("0")}),
        &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(all.value(QStringLiteral("lines")).toArray().size(), 1);
}

// Each list must parse, since request() fails the test otherwise. Rendering it must then return an
// empty object together with a non-empty reason.
TEST_F(RenderMultitopic, WhatNoTopicTakesIsRefusedWithAReason) {
    const QStringList refused[] = {
        {QStringLiteral("multitopic"), QStringLiteral("--topic"), QStringLiteral("7")},
        {QStringLiteral("multitopic"), QStringLiteral("--topic"), QStringLiteral("9"),
         QStringLiteral("--category"), QStringLiteral("8")},
        // the power rule has no "Type" list
        {QStringLiteral("multitopic"), QStringLiteral("--topic"), QStringLiteral("9"),
         QStringLiteral("--type"), QStringLiteral("1")},
    };
    for (const QStringList& args : refused) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QString error;
        EXPECT_TRUE(render_exercise_json(request(args), &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
}  // namespace cifrala
