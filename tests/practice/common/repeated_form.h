#pragma once
// Whether a worked line writes the same form twice in a row.
#include <QString>
#include <QStringList>
#include <string>

namespace cifrala::testing {

// The first of these lines (as the display reader reads them) that writes a
// form after " = " which repeats the form before it ("-7/2 = - 7/2": a
// minus in front reads as the minus of the numerator); empty when none does.
// A line that is only one number equal to itself is the statement an
// equation comes to when x cancels.
inline std::string repeated_form(const QStringList& lines) {
    const auto form = [](QString f) {
        f = f.simplified();
        if (f.startsWith(QStringLiteral("- "))) f.remove(1, 1);
        return f;
    };
    const auto number = [](const QString& f) {
        bool ok = false;
        f.simplified().remove(QLatin1Char(' ')).toLongLong(&ok);
        return ok;
    };
    for (const QString& line : lines) {
        const QStringList forms = line.split(QStringLiteral(" = "));
        // "0 = 0": where an equation's x cancels, a true statement.
        if (forms.size() == 2 && number(forms[0]) && number(forms[1])) continue;
        for (qsizetype i = 1; i < forms.size(); ++i)
            if (!form(forms[i]).isEmpty() && form(forms[i]) == form(forms[i - 1]))
                return line.toStdString();
    }
    return {};
}

}  // namespace cifrala::testing
