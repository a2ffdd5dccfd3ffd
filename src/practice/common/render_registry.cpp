/*
 * Keeps the shared list of topics that can be worked offscreen, turns the arguments after
 * "--render" into a RenderRequest, and produces the picture or JSON for that request.
 * render_exercise and render_exercise_json first look for a topic with a `draw` function and draw
 * it straight from its completed options. Otherwise work_exercise creates the topic's window,
 * seeds the random source, starts the window and clicks its step button. complete_render_options
 * is where a topic's declared values and defaults are applied, both for drawing and for creating.
 */
#include "practice/common/render_registry.h"

#include <algorithm>

#include "formula/display_json.h"
#include "practice/common/practice_window.h"
#include "text/messages.h"
#include "util/random.h"

namespace cifrala {

namespace {

// A function-local static, so the vector exists before the first registration. Pointers from
// find_render_topic and render_topics point into it, so they hold only until the next
// registration.
std::vector<RenderTopic>& topics() {
    static std::vector<RenderTopic> t;
    return t;
}

// Messages of the render mode.
constexpr int kUnknownTopic = 1361;
constexpr int kBadValue = 1362;
constexpr int kMissingValue = 1363;
constexpr int kUsage = 1364;
constexpr int kUsageSteps = 1365;
constexpr int kUsageTopics = 1366;
constexpr int kNoTopic = 1367;
// A safety limit for "--steps all": no exercise has this many steps.
constexpr int kMaxSteps = 1000;

// The message text, a space, then the offending argument, e.g. the bad-value message followed by
// "--seed x".
QString with_value(int message, const QString& value) {
    return msg(message) + QLatin1Char(' ') + value;
}

}  // namespace

void register_render_topic(RenderTopic topic) {
    auto& t = topics();
    // A later registration under the same name replaces the earlier one, so each name occurs at
    // most once; the new entry goes to the end.
    std::erase_if(t, [&](const RenderTopic& r) { return r.name == topic.name; });
    t.push_back(std::move(topic));
}

const RenderTopic* find_render_topic(const QString& name) {
    for (const RenderTopic& t : topics())
        if (t.name == name) return &t;
    return nullptr;
}

std::vector<const RenderTopic*> render_topics() {
    std::vector<const RenderTopic*> out;
    for (const RenderTopic& t : topics())
        out.push_back(&t);
    std::sort(out.begin(), out.end(),
              [](const RenderTopic* a, const RenderTopic* b) { return a->name < b->name; });
    return out;
}

// The request is reset first, so after a failure it holds only what was read before the error. A
// name given twice keeps its last value. Any name other than seed, steps and out goes into options
// unchecked, for complete_render_options to judge.
bool parse_render_request(const QStringList& args, RenderRequest& request, QString* error) {
    request = RenderRequest{};
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        if (error) *error = msg(kNoTopic);
        return false;
    }
    request.topic = args.first();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // A bare "--" or a word without "--" is refused; otherwise the next argument is taken as
        // the value, whatever it looks like.
        if (!a.startsWith(QLatin1String("--")) || a.size() < 3) {
            if (error) *error = with_value(kBadValue, a);
            return false;
        }
        if (i + 1 >= args.size()) {
            if (error) *error = with_value(kMissingValue, a);
            return false;
        }
        const QString name = a.mid(2);
        const QString value = args[++i];
        bool ok = true;
        if (name == QLatin1String("seed")) {
            request.seed = value.toUInt(&ok);
        } else if (name == QLatin1String("steps")) {
            if (value == QLatin1String("all")) {
                request.steps = -1;
            } else {
                request.steps = value.toInt(&ok);
                // Negative counts are refused; -1 is reached only through "all".
                ok = ok && request.steps >= 0;
            }
        } else if (name == QLatin1String("out")) {
            request.out = value;
        } else {
            request.options.insert(name, value);
        }
        if (!ok) {
            if (error) *error = with_value(kBadValue, a + QLatin1Char(' ') + value);
            return false;
        }
    }
    if (request.out.isEmpty()) {
        if (error) *error = with_value(kMissingValue, QStringLiteral("--out"));
        return false;
    }
    return true;
}

// `complete` is cleared first, and after a failure it holds the options accepted so far. A
// declared option with an empty default that was not given stays absent.
bool complete_render_options(const RenderTopic& topic, const RenderOptions& given,
                             RenderOptions& complete, QString* error) {
    complete.clear();
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        const auto o = std::find_if(topic.options.begin(), topic.options.end(),
                                    [&](const RenderOption& r) { return r.name == it.key(); });
        if (o == topic.options.end()) {
            if (error) *error = with_value(kBadValue, QStringLiteral("--") + it.key());
            return false;
        }
        if (!o->values.isEmpty() && !o->values.contains(it.value())) {
            if (error)
                *error = with_value(
                    kBadValue, QStringLiteral("--") + it.key() + QLatin1Char(' ') + it.value());
            return false;
        }
        complete.insert(it.key(), it.value());
    }
    // Defaults are added only after every given option has passed, so a given value always wins
    // over the default.
    for (const RenderOption& o : topic.options)
        if (!complete.contains(o.name) && !o.default_value.isEmpty())
            complete.insert(o.name, o.default_value);
    return true;
}

// The order matters. The options are checked before `create`, and `refuse` sees the completed
// options. The seed is set after the window is built but before start_showing, so what
// start_showing draws from the random source follows from the seed.
std::unique_ptr<PracticeWindow> work_exercise(const RenderRequest& request, QString* error) {
    const RenderTopic* topic = find_render_topic(request.topic);
    if (!topic) {
        if (error) *error = with_value(kUnknownTopic, request.topic);
        return nullptr;
    }
    RenderOptions options;
    if (!complete_render_options(*topic, request.options, options, error)) return nullptr;
    // A draw-only topic has no `create`, so it is reported as unknown here.
    if (!topic->create) {
        if (error) *error = with_value(kUnknownTopic, request.topic);
        return nullptr;
    }
    if (topic->refuse) {
        const QString why = topic->refuse(options);
        if (!why.isEmpty()) {
            if (error) *error = why;
            return nullptr;
        }
    }
    std::unique_ptr<PracticeWindow> window = topic->create(options);
    // A factory that returns nullptr gives nullptr without an error text.
    if (!window) return nullptr;
    seed_random(request.seed);
    window->start_showing();
    // An option value the topic cannot work with (a rank number "abc").
    if (!window->refused_reason().isEmpty()) {
        if (error) *error = window->refused_reason();
        return nullptr;
    }
    // "all" becomes kMaxSteps. The loop also stops once step_available is false, so --steps 0
    // returns the window just as it is after starting.
    const int steps = request.steps < 0 ? kMaxSteps : request.steps;
    for (int i = 0; i < steps && window->step_available(); ++i)
        window->Button2Click();
    return window;
}

namespace {

// A topic that draws its figure straight from the options; nullptr for one
// that works an exercise (or an unknown topic, with the error text).
const RenderTopic* figure_topic(const RenderRequest& request, RenderOptions& options,
                                QString* error, bool& failed) {
    // `failed` tells an option error of a draw topic apart from a topic that is unknown or has no
    // `draw`. In that second case the caller falls back to work_exercise, which reports an unknown
    // name.
    failed = false;
    const RenderTopic* topic = find_render_topic(request.topic);
    if (!topic || !topic->draw) return nullptr;
    failed = !complete_render_options(*topic, request.options, options, error);
    return failed ? nullptr : topic;
}

}  // namespace

QImage render_exercise(const RenderRequest& request, QString* error) {
    RenderOptions options;
    bool failed = false;
    if (const RenderTopic* figure = figure_topic(request, options, error, failed))
        return figure->draw(options, error, nullptr);
    if (failed) return {};
    const std::unique_ptr<PracticeWindow> window = work_exercise(request, error);
    return window ? window->picture() : QImage();
}

QJsonObject render_exercise_json(const RenderRequest& request, QString* error) {
    RenderOptions options;
    bool failed = false;
    QJsonObject o;
    if (const RenderTopic* figure = figure_topic(request, options, error, failed)) {
        DisplayList items;
        const QImage image = figure->draw(options, error, &items);
        if (image.isNull()) return {};
        o = display_to_json(items, image.size());
    } else {
        if (failed) return {};
        const std::unique_ptr<PracticeWindow> window = work_exercise(request, error);
        if (!window) return {};
        // Only a worked exercise gets a seed in its JSON; a drawn figure gets none.
        o = window->description();
        o.insert(QStringLiteral("seed"), static_cast<qint64>(request.seed));
    }
    o.insert(QStringLiteral("topic"), request.topic);
    return o;
}

// Three fixed lines come first, then one line per topic in name order, e.g. "  exponential
// [--level 1|2|3 (1)]" followed by its description. An option that takes any value is shown as
// "N".
QStringList render_usage() {
    QStringList lines;
    lines << msg(kUsage) << msg(kUsageSteps) << msg(kUsageTopics);
    for (const RenderTopic* t : render_topics()) {
        QString line = QStringLiteral("  ") + t->name;
        for (const RenderOption& o : t->options) {
            line += QStringLiteral(" [--") + o.name + QLatin1Char(' ') +
                    (o.values.isEmpty() ? QStringLiteral("N") : o.values.join(QLatin1Char('|')));
            if (!o.default_value.isEmpty()) line += QStringLiteral(" (") + o.default_value + ')';
            line += QLatin1Char(']');
        }
        // A description above 5000 names its topic where it holds a "#".
        msg_param1 = t->name;
        // msg_param1 is set just before the description is read, so each topic's description sees
        // its own name.
        if (t->description_message != 0) line += QStringLiteral("  ") + msg(t->description_message);
        lines << line;
        if (t->usage_details) lines << t->usage_details();
    }
    return lines;
}

}  // namespace cifrala
