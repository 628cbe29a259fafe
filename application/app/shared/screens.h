#pragma once

#include "platform/android/screen_selected.h"

#include <QObject>
#include <QString>
#include <array>

/// One content screen: its QML type, the translation key of its name, its icon and the pages the Apple shells
/// wrap it in.
struct ScreenEntry {
    const char *typeName;
    const char *labelKey;
    const char *iosPage;
    const char *macPage;
    // A code point of the bundled Material Icons fonts (assets/fonts/README.md), the same in every shell.
    char32_t iconCodePoint;
    bool outlinedIcon;
};

/// The app's content screens, the one table the three shells, their navigation and `--screen` are built from.
///
/// A screen's index is its place in every shell's navigation and the number `--screen` takes:
/// 0 Home, 1 Showroom, 2 Work, 3 Company. Each shell shows a screen through its page of `ScreenPages` (QML), whose
/// root is of the type this table names (`AppScreen1`, `IOSScreen1`, `MacScreen1`, …).
class Screens : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    /// The shells that show the screens, each with its own page around them.
    enum class Shell { Material, Ios, MacOS };
    Q_ENUM(Shell)

    static constexpr std::array<ScreenEntry, 4> table{{
        {"AppScreen1", "menuScreen1", "IOSScreen1", "MacScreen1", U'\uE88A', false}, // Home: home
        {"AppScreen2", "menuScreen2", "IOSScreen2", "MacScreen2", U'\uE545', false}, // Showroom: local_florist
        {"AppScreen3", "menuScreen3", "IOSScreen3", "MacScreen3", U'\uF8D9', false}, // Work: diversity_3
        {"AppScreen4", "menuScreen4", "IOSScreen4", "MacScreen4", U'\uE8D1', true},  // Company: store (outlined)
    }};
    static_assert(table.size() == ScreenSelected::count, "one entry per ScreenSelected value");

    using QObject::QObject;

    [[nodiscard]] static constexpr int count() { return int(table.size()); }
    [[nodiscard]] static constexpr bool contains(int index) { return index >= 0 && index < count(); }
    /// The screen a shell opens with: `requested` when it names a screen, otherwise Home, every shell's first.
    [[nodiscard]] Q_INVOKABLE static int startIndex(int requested);
    /// The icon font's family of a screen's icon.
    [[nodiscard]] static QString iconFamily(const ScreenEntry &entry);
    /// The icon of a screen as one character of its icon font.
    [[nodiscard]] static QString iconGlyph(const ScreenEntry &entry);
    /// The type name of the item a shell shows for screen `index`; empty for an index outside the table.
    [[nodiscard]] static QString pageTypeName(Shell shell, int index);
    /// The name of a shell's page list in `ScreenPages` ("material", "ios", "mac").
    [[nodiscard]] static QString pageListName(Shell shell);
};
