// Worksheets rendered offscreen stay exactly what they were: every render
// topic over many seeds and its options gives the picture whose fingerprint
// is recorded in data/render_golden.txt. A change to the typesetting that is
// meant shows up here and the file is written again by
//     build/bin/test_practice --gtest_filter='RenderGolden.*'
// run with CIFRALA_WRITE_GOLDEN=$PWD/tests/practice/common/data/render_golden.txt.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <map>

#include "practice/common/render_registry.h"
#include "util/number_settings.h"
#include "util/selection.h"

namespace cifrala {
namespace {

// Each of seeds 1 to 50 gets the same set of request shapes, so the record holds fifty copies of
// the per-seed set that differ only in --seed.
constexpr int kSeeds = 50;

// One line per request: the arguments after "--render", without --out.
QStringList all_golden_requests() {
    QStringList out;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const QString s = QString::number(seed);
        // Six kinds times three levels make 18 fraction requests per seed; the two-step request
        // below brings fractions to 19.
        for (int kind = 1; kind <= 6; ++kind)
            for (int level = 1; level <= 3; ++level)
                out << QStringLiteral("fractions --kind %1 --level %2 --seed %3")
                           .arg(kind)
                           .arg(level)
                           .arg(s);
        out << QStringLiteral("fractions --kind 5 --steps 2 --seed %1").arg(s);
        // Three methods, three levels and two decimal settings make 18 division requests; the
        // three-step request below makes 19.
        for (const char* method : {"classic", "chunks", "both"})
            for (int level = 1; level <= 3; ++level)
                for (int decimals = 0; decimals <= 1; ++decimals)
                    out << QStringLiteral("division --level %1 --method %2 --decimals %3 --seed %4")
                               .arg(level)
                               .arg(QLatin1String(method))
                               .arg(decimals)
                               .arg(s);
        out << QStringLiteral("division --method classic --decimals 1 --steps 3 --seed %1").arg(s);
        for (const char* topic : {"bignumbers", "employment"}) {
            // Each of the two topics gets three variants, one request with no variant and one
            // two-step request: 5 each, 10 together.
            for (int variant = 0; variant <= 2; ++variant)
                out << QStringLiteral("%1 --variant %2 --seed %3")
                           .arg(QLatin1String(topic))
                           .arg(variant)
                           .arg(s);
            out << QStringLiteral("%1 --seed %2").arg(QLatin1String(topic), s);
            out << QStringLiteral("%1 --steps 2 --seed %2").arg(QLatin1String(topic), s);
        }
    }
    // Per seed that is 19 + 19 + 10 = 48 requests, so 2400 over 50 seeds, listed seed by seed; the
    // write mode records them in this order.
    return out;
}

QString fingerprint(const QImage& image) {
    // Converting to RGB32 first makes the hash depend on the pixels alone, not on the format
    // render_exercise hands back.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The size goes into the hash before the pixels, so two pictures whose rows hold the same
    // bytes but whose shapes differ still get different fingerprints.
    h.addData(QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return QString::fromLatin1(h.result().toHex());
}

QString render(const QString& line, QString* error) {
    // Arguments are split on single spaces, so a request line can hold no quoted value with a
    // space in it.
    QStringList args = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The parser refuses a request without --out, so one is appended; nothing is written to it
    // here.
    args << QStringLiteral("--out") << QStringLiteral("unused.png");
    RenderRequest request;
    if (!parse_render_request(args, request, error)) return {};
    // The global selection and number settings are reset before every render, so one request
    // cannot leave state that changes the picture of the next.
    selection = SelectionValues{};
    init_number_settings();
    const QImage picture = render_exercise(request, error);
    // An empty string means the request failed to parse or render; error then says why.
    return picture.isNull() ? QString() : fingerprint(picture);
}

std::map<QString, QString> read_golden(const QString& path) {
    std::map<QString, QString> out;
    QFile f(path);
    // A file that cannot be opened gives an empty map, which the size check in
    // TheRecordHasEveryRequest then reports.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // The line is split at its first bar and a line without one, or starting with one, is
        // skipped; a repeated request keeps the fingerprint of its last line.
        if (bar > 0) out[line.left(bar)] = line.mid(bar + 1);
    }
    return out;
}

// The requests of one topic.
QStringList golden_requests(const QString& topic) {
    QStringList out;
    for (const QString& r : all_golden_requests())
        if (r.section(QLatin1Char(' '), 0, 0) == topic) out << r;
    return out;
}

const QString kGoldenPath =
    QStringLiteral(CIFRALA_TEST_SOURCE_DIR "/common/data/render_golden.txt");

TEST(RenderGolden, TheRecordHasEveryRequest) {
    const QString write_to = qEnvironmentVariable("CIFRALA_WRITE_GOLDEN");
    const QStringList requests = all_golden_requests();
    // With CIFRALA_WRITE_GOLDEN set, this test rewrites the record and compares nothing.
    if (!write_to.isEmpty()) {
        QFile f(write_to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&f);
        for (const QString& r : requests) {
            QString error;
            const QString fp = render(r, &error);
            // A request that does not render stops the writing at once, leaving the file cut
            // short.
            ASSERT_FALSE(fp.isEmpty()) << r.toStdString() << ": " << error.toStdString();
            out << r << '|' << fp << '\n';
        }
        return;
    }
    const std::map<QString, QString> golden = read_golden(kGoldenPath);
    // The size check finds stale lines left in the record; the loop below finds requests the
    // record lacks.
    EXPECT_EQ(golden.size(), static_cast<size_t>(requests.size())) << kGoldenPath.toStdString();
    for (const QString& r : requests)
        EXPECT_TRUE(golden.count(r)) << r.toStdString();
}

class RenderGoldenTopic : public ::testing::TestWithParam<const char*> {};

TEST_P(RenderGoldenTopic, EverySeedGivesTheRecordedPicture) {
    // While the record is being rewritten, comparing against the old one would only report the
    // changes being recorded.
    if (!qEnvironmentVariable("CIFRALA_WRITE_GOLDEN").isEmpty()) GTEST_SKIP();
    const std::map<QString, QString> golden = read_golden(kGoldenPath);
    const QStringList requests = golden_requests(QLatin1String(GetParam()));
    // Each topic has at least one request per seed, so fewer than 50 means the topic filter lost
    // requests.
    ASSERT_GE(requests.size(), kSeeds);
    int differing = 0;
    for (const QString& r : requests) {
        QString error;
        const QString fp = render(r, &error);
        auto it = golden.find(r);
        ASSERT_NE(it, golden.end()) << r.toStdString();
        if (fp != it->second) {
            ++differing;
            ADD_FAILURE() << "render " << r.toStdString() << " differs"
                          << (error.isEmpty() ? "" : ": ") << error.toStdString();
            // After eleven differing pictures the topic stops, so a typesetting change does not
            // flood the output.
            if (differing > 10) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, RenderGoldenTopic,
                         ::testing::Values("fractions", "division", "bignumbers", "employment"));

}  // namespace
}  // namespace cifrala
