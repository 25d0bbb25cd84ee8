#pragma once
// The model holds UTF-8 std::string; widgets take QString.

#include <QString>
#include <string>
#include <string_view>

namespace vendilo::ui {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A caption as a tooltip or a screen reader presents it: each "&" that marks an access key left
// out, and "&&" shown as the one "&" it stands for.
inline QString withoutMarkers(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size()) break;
        shown.append(caption.at(i));
    }
    return shown;
}

}  // namespace vendilo::ui
