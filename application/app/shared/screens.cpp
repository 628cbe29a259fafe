/*
 * Answers the shells' questions about the screen table: which screen to start with, which font and
 * glyph draw an icon, and which page type and page list belong to a shell. The answers depend only
 * on the arguments and the constant table.
 */
#include "app/shared/screens.h"

using namespace Qt::StringLiterals;

int Screens::startIndex(int requested)
{
    return contains(requested) ? requested : 0;
}

QString Screens::iconFamily(const ScreenEntry &entry)
{
    return entry.outlinedIcon ? u"Material Icons Outlined"_s : u"Material Icons"_s;
}

QString Screens::iconGlyph(const ScreenEntry &entry)
{
    // Converting from UCS-4 also holds for a code point above U+FFFF, which takes two UTF-16
    // units.
    return QString::fromUcs4(&entry.iconCodePoint, 1);
}

QString Screens::pageTypeName(Shell shell, int index)
{
    if (!contains(index))
        return {};
    const ScreenEntry &entry = table[index];
    switch (shell) {
    case Shell::Ios:
        return QString::fromLatin1(entry.iosPage);
    case Shell::MacOS:
        return QString::fromLatin1(entry.macPage);
    case Shell::Material:
        break;
    }
    return QString::fromLatin1(entry.typeName);
}

QString Screens::pageListName(Shell shell)
{
    switch (shell) {
    case Shell::Ios:
        return u"ios"_s;
    case Shell::MacOS:
        return u"mac"_s;
    case Shell::Material:
        break;
    }
    return u"material"_s;
}
