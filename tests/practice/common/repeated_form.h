#pragma once
// Whether a worked line writes the same form twice in a row.
#include <QString>
#include <QStringList>
#include <string>

namespace cifrala::testing {

// The first of these lines (as the display reader reads them) that writes a
// form after " = " which repeats the form before it ("-7/2 = - 7/2": a
// minus in front reads as the minus of the numerator); empty when none does.
inline std::string repeated_form(const QStringList& lines) {
    const auto form = [](QString f) {
        f = f.simplified();
        if (f.startsWith(QStringLiteral("- "))) f.remove(1, 1);
        return f;
    };
    for (const QString& line : lines) {
        const QStringList forms = line.split(QStringLiteral(" = "));
        for (qsizetype i = 1; i < forms.size(); ++i)
            if (!form(forms[i]).isEmpty() && form(forms[i]) == form(forms[i - 1]))
                return line.toStdString();
    }
    return {};
}

}  // namespace cifrala::testing
