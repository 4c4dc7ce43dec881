#pragma once

#include "base/text.h"

#include <QString>

#include <string>
#include <string_view>

/// The rules' texts are Windows-1252, one byte a character; the windows show them as Unicode.
namespace editor {

inline QString toQString(std::string_view gameText)
{
    return QString::fromStdString(base::toUtf8(gameText));
}

inline std::string toGameText(const QString& text)
{
    return base::fromUtf8(text.toStdString());
}

} // namespace editor
