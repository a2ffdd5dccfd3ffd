// Every topic that works an exercise, over its options and several seeds,
// worked to the end: whatever is written on the worksheet stays on it (no
// text, fraction, power or root crosses its edge or lies under a panel over
// it), and no line writes a form that repeats the one before it.
//
// The normal run takes a handful of seeds per choice of options;
// CIFRALA_LAYOUT_SEEDS=N checks N seeds.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <random>
#include <set>
#include <variant>

#include "formula/display_reader.h"
#include "formula/font_map.h"
#include "formula/surface_pane.h"
#include "practice/common/floating_panel.h"
#include "practice/common/practice_window.h"
#include "practice/common/render_registry.h"
#include "practice/common/repeated_form.h"
#include "util/number_settings.h"
#include "util/selection.h"

namespace cifrala {
namespace {

constexpr int kSeeds = 3;
// At most this many choices of options per topic (drawn when there are more).
constexpr size_t kMostChoices = 24;

int seeds() {
    const int n = qEnvironmentVariableIntValue("CIFRALA_LAYOUT_SEEDS");
    return n > 0 ? n : kSeeds;
}

// Combinations of the topic's listed option values that the topic takes
// (an option may also be left out), drawn from all of them: every value
// that some combination takes appears at least once, then more up to
// kMostChoices. Options without listed values are left to the topic.
std::vector<RenderOptions> choices(const RenderTopic& topic) {
    constexpr size_t kPool = 4096;
    std::mt19937 draw(7);
    const auto taken = [&](const RenderOptions& o) {
        return !topic.refuse || topic.refuse(o).isEmpty();
    };
    std::vector<RenderOptions> all{{}};
    for (const RenderOption& o : topic.options) {
        if (o.values.isEmpty()) continue;
        std::vector<RenderOptions> more;
        for (const RenderOptions& c : all) {
            more.push_back(c);
            for (const QString& v : o.values) {
                RenderOptions with = c;
                with.insert(o.name, v);
                if (taken(with)) more.push_back(with);
            }
        }
        std::shuffle(more.begin(), more.end(), draw);
        if (more.size() > kPool) more.resize(kPool);
        all = std::move(more);
    }
    std::vector<RenderOptions> out;
    std::set<std::pair<QString, QString>> seen;
    for (const RenderOptions& c : all) {
        bool adds = false;
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            adds = seen.insert({it.key(), it.value()}).second || adds;
        if (adds) out.push_back(c);
    }
    for (const RenderOptions& c : all) {
        if (out.size() >= kMostChoices) break;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

QString request_text(const RenderRequest& r) {
    QString t = r.topic;
    for (auto it = r.options.cbegin(); it != r.options.cend(); ++it)
        t += QStringLiteral(" --") + it.key() + QLatin1Char(' ') + it.value();
    return t + QStringLiteral(" --seed ") + QString::number(r.seed);
}

// Where a text run puts ink (its cell also holds room above and below the
// glyphs, which may reach past the edge), measured as the surface does.
QRect ink(const DrawnText& t) {
    static const QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    const QFontMetrics m(make_font(t.family, t.point_size, t.bold), &device);
    return m.tightBoundingRect(t.text).translated(t.pos.x(), t.pos.y() + m.ascent());
}

// What the pupil reads, where its ink lies: every text run (fractions,
// powers, roots and the hint are made of them), pictures and arrows.
std::vector<std::pair<QRect, QString>> written(const DisplayList& display) {
    std::vector<std::pair<QRect, QString>> out;
    for (const DrawnItem& item : display.items()) {
        if (const auto* t = std::get_if<DrawnText>(&item)) {
            if (!t->text.trimmed().isEmpty()) out.emplace_back(ink(*t), t->text);
        } else if (const auto* p = std::get_if<DrawnImage>(&item)) {
            out.emplace_back(p->rect, p->name);
        } else if (const auto* a = std::get_if<DrawnArrow>(&item)) {
            out.emplace_back(a->rect, QStringLiteral("arrow"));
        }
    }
    return out;
}

// The panels the window keeps over its worksheet, in worksheet coordinates.
// Floating panels (explanations, result boxes, the cover sheet) are left
// out: the pupil drags them where they are wanted.
std::vector<std::pair<QRect, QString>> panels_over(const PracticeWindow& w) {
    std::vector<std::pair<QRect, QString>> out;
    const QWidget* sheet = w.Image1;
    const QRect on_sheet(QPoint(0, 0), sheet->size());
    for (const QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c == sheet || !c->isVisibleTo(&w) || c->isAncestorOf(sheet)) continue;
        // A window of its own (the explanation window lent to this one).
        if (c->isWindow()) continue;
        if (qobject_cast<const SurfacePanel*>(c)) continue;
        // Below the worksheet in the stacking order: hidden by it.
        const QWidgetList siblings = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (siblings.indexOf(const_cast<QWidget*>(c)) <
            siblings.indexOf(const_cast<QWidget*>(sheet)))
            continue;
        const QRect r(sheet->mapFrom(&w, c->pos()), c->size());
        if (r.intersects(on_sheet)) out.emplace_back(r, c->objectName());
    }
    return out;
}

TEST(RenderLayout, WhatEveryTopicWritesStaysOnTheSheetAndNoFormRepeats) {
    int checked = 0;
    for (const RenderTopic* t : render_topics()) {
        if (!t->create) continue;  // a figure: no worksheet
        for (const RenderOptions& options : choices(*t)) {
            for (int seed = 1; seed <= seeds(); ++seed) {
                RenderRequest r;
                r.topic = t->name;
                r.seed = static_cast<quint32>(seed);
                r.options = options;
                const std::string name = request_text(r).toStdString();
                selection = SelectionValues{};
                init_number_settings();
                QString error;
                const std::unique_ptr<PracticeWindow> w = work_exercise(r, &error);
                ASSERT_NE(w, nullptr) << name << ": " << error.toStdString();
                const Surface& s = w->surface();
                const QRect sheet(0, 0, s.width(), s.height());
                const auto panels = panels_over(*w);
                for (const auto& [rect, what] : written(s.display())) {
                    EXPECT_TRUE(sheet.contains(rect))
                        << name << ": \"" << what.toStdString() << "\" crosses the edge at ("
                        << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
                        << rect.height() << ")";
                    for (const auto& [panel, panel_name] : panels)
                        EXPECT_FALSE(panel.intersects(rect))
                            << name << ": \"" << what.toStdString() << "\" at (" << rect.x() << ", "
                            << rect.y() << ") lies under " << panel_name.toStdString() << " at ("
                            << panel.x() << ", " << panel.y() << ", " << panel.width() << " x "
                            << panel.height() << ")";
                }
                EXPECT_EQ(testing::repeated_form(read_line_texts(s.display())), "") << name;
                ++checked;
            }
        }
    }
    // Every topic with a worksheet took part.
    EXPECT_GE(checked, 10 * seeds());
}

}  // namespace
}  // namespace cifrala
