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

}  // namespace vendilo::ui
