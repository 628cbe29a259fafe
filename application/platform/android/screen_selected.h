#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <optional>

/// The four content screens in screen-index order, the same in every shell (C++: `ScreenSelected::Value`).
namespace ScreenSelected {
Q_NAMESPACE
/// Home, Showroom, Work and Company; the value is the screen index.
enum class Value { screen1, screen2, screen3, screen4 };
Q_ENUM_NS(Value)

inline constexpr int count = 4;

/// The screen of an index 0..3; nullopt for any other index.
[[nodiscard]] inline std::optional<Value> fromIndex(int index)
{
    if (index < 0 || index >= count) {
        return std::nullopt;
    }
    return static_cast<Value>(index);
}

/// "ScreenSelected." followed by the value's name ("ScreenSelected.screen1"); empty for a value outside the four.
[[nodiscard]] inline QString toString(Value value)
{
    const char *name = QMetaEnum::fromType<Value>().valueToKey(static_cast<int>(value));
    return name ? QStringLiteral("ScreenSelected.") + QString::fromLatin1(name) : QString();
}

} // namespace ScreenSelected
